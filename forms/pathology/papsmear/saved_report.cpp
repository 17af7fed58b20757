/*
 * Fills the date and time pairs of the result header, from the server's clock for a new report or
 * from the first row of a saved one. A saved column falls back on the date its pair already shows,
 * so the header must be filled before showSavedTimes runs.
 */
#include "forms/pathology/papsmear/saved_report.h"

#include "dialogs/dialog_queries.h"
#include "entry/shared_services.h"
#include "forms/frame/result_header.h"
#include "platform/controls/date_picker.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

// The shown date is read before the pair is written, which lets a pair serve as its own fallback.
vb::DateTime savedOrShown(const QueryRows& saved, const char* column, const ui::DTPicker* shown) {
    return HeaderDateTime::savedOr(saved.value(0, QString::fromLatin1(column)), shown->dateTime());
}

}  // namespace

void showNewReportTime(ResultHeader& header) {
    ResultHeader::showPairShort(header.dtReportDate, header.dtReportTime, GetServerDate());
}

void showSavedTimes(ResultHeader& header, const QueryRows& saved) {
    ResultHeader::showPairShort(header.dtReportDate, header.dtReportTime,
                                savedOrShown(saved, "ResultDate", header.dtReportDate));
    ResultHeader::showPair(header.dtSubmitted, header.dtSubmittedTime,
                           savedOrShown(saved, "samplesubmitted", header.dtSubmitted));
    ResultHeader::showPair(header.dtLRADate, header.dtLRATime, savedOrShown(saved, "lratime", header.dtLRADate));
}


}  // namespace lab
