#pragma once
// The texts the fecalysis form makes from its pickers and the clock.
#include "platform/vb/datetime.h"

#include <QString>

namespace lab::fecalysis {

// The text a new accession number starts with: the date as "MMDDYY" and "-".
QString accessionPrefix(vb::DateTime today);
// The report date as the save sends it: the short date, with the time of
// day when it is not midnight ("5/2/2024", "5/2/2024 2:05:09 PM").
QString reportDateText(vb::DateTime reportDate);
// The report time as the save sends it ("02:05:09 PM").
QString reportTimeText(vb::DateTime reportTime);

// The fixed-list findings, in index order, and their captions.
inline constexpr int kFindings = 13;
extern const char* const kFindingCaptions[kFindings];

}  // namespace lab::fecalysis
