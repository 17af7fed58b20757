#pragma once
// A header picker pair (a date picker and its time picker) as the database
// receives it: the text "mm/dd/yyyy HH:mm AM/PM", or that text read back as
// a date-time (the picker's date, the time picker's hour and minute, seconds
// zero).
#include "platform/vb/datetime.h"
#include "platform/vb/variant.h"

#include <QString>

namespace lab {

struct HeaderDateTime {
    vb::DateTime date;  // the date picker's value (its time is ignored)
    vb::DateTime time;  // the time picker's value (its date is ignored)

    QString text() const;
    vb::DateTime value() const;

    // The texts a picker pair is given when the form shows a saved value.
    static QString dateText(vb::DateTime v);          // "mm/dd/yyyy"
    static QString timeText(vb::DateTime v);          // "HH:mm:ss AM/PM"
    static QString shortTimeText(vb::DateTime v);     // "HH:mm AM/PM"
    // A saved date-time column (a date, or a text that reads as one once
    // trimmed); an absent or unreadable one gives `fallback`, never the zero date.
    static vb::DateTime savedOr(const vb::Variant& v, vb::DateTime fallback);
};

}  // namespace lab
