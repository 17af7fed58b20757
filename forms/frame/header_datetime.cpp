/*
 * Joins the two pickers' halves into one text or date-time and reads saved columns back, with all
 * formatting kept in the three static text functions.
 */
#include "forms/frame/header_datetime.h"

#include "platform/vb/conversions.h"

namespace lab {

QString HeaderDateTime::text() const {
    return dateText(date) + QLatin1Char(' ') + shortTimeText(time);
}

// The time picker's seconds are dropped: 14:07:45 is stored as 14:07:00.
vb::DateTime HeaderDateTime::value() const {
    const QDate d = date.date();
    const QTime t = time.time();
    return vb::DateTime::fromDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), 0);
}

QString HeaderDateTime::dateText(vb::DateTime v) { return vb::Format(vb::Variant(v), "mm/dd/yyyy"); }
QString HeaderDateTime::timeText(vb::DateTime v) { return vb::Format(vb::Variant(v), "HH:mm:ss AM/PM"); }
QString HeaderDateTime::shortTimeText(vb::DateTime v) { return vb::Format(vb::Variant(v), "HH:mm AM/PM"); }

vb::DateTime HeaderDateTime::savedOr(const vb::Variant& v, vb::DateTime fallback) {
    if (v.isNull() || v.isEmpty()) return fallback;
    // Only a text is trimmed; a value that is already a date goes to the check unchanged.
    const vb::Variant trimmed = v.isString() ? vb::Variant(vb::Trim(v.toString())) : v;
    if (!vb::IsDate(trimmed)) return fallback;
    return vb::CDate(trimmed);
}

}  // namespace lab
