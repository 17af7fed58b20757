/*
 * Converts between calendar fields and the serial number that DateTime stores. Conversions with a
 * time of day go through split and join, which hold the sign rule for days before the zero date.
 * Dates are counted with QDate's day arithmetic, and no time zone enters into it.
 */
#include "platform/vb/datetime.h"

#include "platform/vb/error.h"

#include <cmath>
#include <cstdint>

namespace vb {

namespace {

constexpr int64_t msPerDay = 86400000;

QDate zeroDate() { return QDate(1899, 12, 30); }

// Whole days and milliseconds of the day. For a serial before the zero date
// the day part counts backwards while the time of day still counts forward
// (-1.25 is 29 December 1899, 06:00).
void split(double serial, int64_t& days, int64_t& ms) {
    double whole = std::trunc(serial);
    ms = std::llround(std::fabs(serial - whole) * msPerDay);
    days = static_cast<int64_t>(whole);
    // Rounding to milliseconds can fill the whole day: 1.9999999999 gives 86400000 ms, which
    // becomes day 2 at midnight.
    if (ms >= msPerDay) {
        ms -= msPerDay;
        days += serial < 0 ? -1 : 1;
    }
}

// Before the zero date the fraction is subtracted: day -1 at 06:00 is -1.25.
double join(int64_t days, int64_t ms) {
    double frac = static_cast<double>(ms) / msPerDay;
    return days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac;
}

}  // namespace

DateTime DateTime::fromQDateTime(const QDateTime& dt) {
    // An invalid QDateTime becomes the zero date instead of an error, unlike the two functions
    // below, which throw on bad fields.
    if (!dt.isValid()) return DateTime();
    int64_t days = zeroDate().daysTo(dt.date());
    int64_t ms = dt.time().msecsSinceStartOfDay();
    return DateTime(join(days, ms));
}

DateTime DateTime::fromDate(int year, int month, int day) {
    QDate d(year, month, day);
    if (!d.isValid()) throw Error::of(err::InvalidProcedureCall);
    return DateTime(static_cast<double>(zeroDate().daysTo(d)));
}

DateTime DateTime::fromDateTime(int year, int month, int day, int hour, int minute, int second) {
    QDate d(year, month, day);
    QTime t(hour, minute, second);
    if (!d.isValid() || !t.isValid()) throw Error::of(err::InvalidProcedureCall);
    return DateTime(join(zeroDate().daysTo(d), t.msecsSinceStartOfDay()));
}

DateTime DateTime::now() { return fromQDateTime(QDateTime::currentDateTime()); }

DateTime DateTime::today() {
    const QDate d = QDate::currentDate();
    return fromDate(d.year(), d.month(), d.day());
}

QDate DateTime::date() const {
    int64_t days = 0, ms = 0;
    // date() and time() share split, so a time rounded up to midnight also moves the date.
    split(serial_, days, ms);
    return zeroDate().addDays(days);
}

QTime DateTime::time() const {
    int64_t days = 0, ms = 0;
    split(serial_, days, ms);
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime DateTime::toQDateTime() const { return QDateTime(date(), time()); }

}  // namespace vb
