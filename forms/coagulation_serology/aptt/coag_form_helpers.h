#pragma once
// Small steps the clotting-time, typhoid rapid-test and antiphospholipid
// forms share: their pickers filled from the server's clock, and which saved
// date-time each picker pair shows on reopen.
#include "forms/frame/saved_header.h"
#include "platform/vb/datetime.h"

#include <vector>

namespace lab {

struct ResultHeader;

namespace coag {

// "Select getdate() as DateToday": the clock a new result starts from.
vb::DateTime serverToday();

// Every picker pair of the header given `clock`, the time to the minute.
void showClockShort(const ResultHeader& header, vb::DateTime clock);

// The clotting-time and typhoid forms' reopened pairs: the report and
// finished times to the minute, the submitted and LRA times to the second.
std::vector<SavedPair> savedPairs();

}  // namespace coag
}  // namespace lab
