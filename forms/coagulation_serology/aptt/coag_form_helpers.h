#pragma once
// Small steps the clotting-time, typhoid rapid-test and antiphospholipid
// forms share: their pickers filled from the server's clock or a saved
// value, and the reagent already booked for a reopened request.
#include "platform/vb/datetime.h"
#include "platform/vb/variant.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace ui {
class DTPicker;
}

namespace lab {

class ReagentPanel;

namespace coag {

using PickerPair = std::pair<ui::DTPicker*, ui::DTPicker*>;

// A picker pair given a date-time as "mm/dd/yyyy" and "HH:mm AM/PM" (seconds zero).
void showPairShort(const PickerPair& pair, vb::DateTime value);
void showPairsShort(std::initializer_list<PickerPair> pairs, vb::DateTime value);

// "Select getdate() as DateToday": the clock a new result starts from.
vb::DateTime serverToday();

// A saved date-time column; an absent or unreadable one gives `fallback`.
vb::DateTime savedDateTime(const vb::Variant& v, vb::DateTime fallback);

}  // namespace coag
}  // namespace lab
