#pragma once
// The language's date-time: days since the zero date, 30 December 1899
// midnight, with the time of day as the fraction.
#include <QDateTime>

namespace vb {

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(double serial) : serial_(serial) {}

    static DateTime fromQDateTime(const QDateTime& dt);
    static DateTime fromDate(int year, int month, int day);
    static DateTime fromDateTime(int year, int month, int day, int hour, int minute, int second = 0);
    static DateTime now();    // the workstation's clock
    static DateTime today();  // the workstation's date, midnight

    constexpr double serial() const { return serial_; }
    QDateTime toQDateTime() const;  // local time, no time zone shift
    QDate date() const;
    QTime time() const;
    constexpr bool isZero() const { return serial_ == 0.0; }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.serial_ == b.serial_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.serial_ <=> b.serial_; }

private:
    double serial_ = 0.0;
};

}  // namespace vb
