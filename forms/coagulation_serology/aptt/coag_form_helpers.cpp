/*
 * Puts one clock reading into the header's date and time pickers, and reads a request's saved row
 * with that clock as the fallback.
 */
#include "forms/coagulation_serology/aptt/coag_form_helpers.h"

#include "dialogs/dialog_queries.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/frame/result_header.h"
#include "forms/frame/saved_header.h"
#include "platform/vb/conversions.h"

namespace lab::coag {

void showClockShort(const ResultHeader& header, vb::DateTime clock) {
    for (const SavedPair& p : everyPair()) {
        const auto [date, time] = header.pairOf(p.value);
        ResultHeader::showPairShort(date, time, clock);
    }
}

// The clock is shown on the empty path alone; a caller that gets a row fills the pickers itself.
QueryRows savedRowOrClock(const ResultHeader& header) {
    LoadFormMakerResult();
    QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultHcodes"), {ctx().RequestNum});
    if (saved.isEmpty()) showClockShort(header, GetServerDate());
    return saved;
}

}  // namespace lab::coag
