#pragma once
// Small steps the clotting-time, typhoid rapid-test and antiphospholipid
// forms share: their pickers filled from the server's clock.
#include "dialogs/dialog_queries.h"
#include "platform/vb/datetime.h"

namespace lab {

struct ResultHeader;

namespace coag {

// Every picker pair of the header given `clock`, the time to the minute.
void showClockShort(const ResultHeader& header, vb::DateTime clock);

// The request's saved row (Lab_GetResultHcodes, once LoadFormMakerResult has
// read the saved header); a request without one shows the server's clock in
// every pair and gives no row.
QueryRows savedRowOrClock(const ResultHeader& header);

}  // namespace coag
}  // namespace lab
