#pragma once
// Small steps the clotting-time, typhoid rapid-test and antiphospholipid
// forms share: their pickers filled from the server's clock.
#include "platform/vb/datetime.h"

namespace lab {

struct ResultHeader;

namespace coag {

// "Select getdate() as DateToday": the clock a new result starts from.
vb::DateTime serverToday();

// Every picker pair of the header given `clock`, the time to the minute.
void showClockShort(const ResultHeader& header, vb::DateTime clock);

}  // namespace coag
}  // namespace lab
