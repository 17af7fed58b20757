/*
 * Joins the values of a date picker and a time picker into one moment, as display text or as a
 * date value.
 */
#include "forms/numeric/frame/header_datetime.h"

#include "platform/vb/conversions.h"

namespace lab {

QString HeaderDateTime::text() const {
    return dateText(date) + QLatin1Char(' ') + shortTimeText(time);
}

vb::DateTime HeaderDateTime::value() const {
    const QDate d = date.date();
    const QTime t = time.time();
    // Seconds are dropped: 14:05:37 becomes 14:05:00, in line with text(), which shows none
    // either.
    return vb::DateTime::fromDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), 0);
}

QString HeaderDateTime::dateText(vb::DateTime v) { return vb::Format(vb::Variant(v), "mm/dd/yyyy"); }
QString HeaderDateTime::timeText(vb::DateTime v) { return vb::Format(vb::Variant(v), "HH:mm:ss AM/PM"); }
QString HeaderDateTime::shortTimeText(vb::DateTime v) { return vb::Format(vb::Variant(v), "HH:mm AM/PM"); }

}  // namespace lab
