/*
 * Checks the mapping between calendar dates and serial numbers, where the whole part counts days
 * from 30 December 1899 and the fraction is the time of day. Serials are turned into QDateTime and
 * back, and rounding near midnight is tested separately.
 */
#include "platform/vb/conversions.h"
#include "platform/vb/datetime.h"

#include <gtest/gtest.h>

using vb::DateTime;

TEST(DateTime, ZeroDateIs30December1899) {
    EXPECT_EQ(DateTime().date(), QDate(1899, 12, 30));
    EXPECT_EQ(DateTime().time(), QTime(0, 0));
    EXPECT_TRUE(DateTime().isZero());
    EXPECT_EQ(DateTime::fromDate(1899, 12, 30).serial(), 0.0);
    EXPECT_EQ(DateTime::fromDate(1900, 1, 1).serial(), 2.0);
    EXPECT_EQ(DateTime::fromDate(2000, 1, 1).serial(), 36526.0);
}

TEST(DateTime, SerialsRoundTrip) {
    struct Case {
        double serial;
        QDateTime at;
    };
    const Case cases[] = {
        {45000.5, QDateTime(QDate(2023, 3, 15), QTime(12, 0))},
        {0.25, QDateTime(QDate(1899, 12, 30), QTime(6, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},  // day counts back, time forward
        {1.0 + (13 * 3600 + 5 * 60 + 9) / 86400.0, QDateTime(QDate(1899, 12, 31), QTime(13, 5, 9))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime(c.serial).toQDateTime(), c.at) << c.serial;
        EXPECT_NEAR(DateTime::fromQDateTime(c.at).serial(), c.serial, 1e-9) << c.serial;
    }
}

TEST(DateTime, TimeOfDayRoundsToTheMillisecond) {
    // One second short of midnight computed in floating point stays 23:59:59.
    const double s = 45000 + 86399.0 / 86400.0;
    EXPECT_EQ(DateTime(s).time(), QTime(23, 59, 59));
    // This serial is about 9 microseconds short of midnight, so rounding to the millisecond must
    // also move the date on from March 15.
    EXPECT_EQ(DateTime(45000.9999999999).date(), QDate(2023, 3, 16));
}

TEST(DateTime, BadPartsAreInvalidArgument) {
    // Invalid parts throw; they are not normalized into March 1 or the next day.
    EXPECT_THROW(DateTime::fromDate(2024, 2, 30), vb::Error);
    EXPECT_THROW(DateTime::fromDateTime(2024, 1, 1, 24, 0), vb::Error);
}

TEST(DateTime, TodayIsMidnight) {
    const DateTime t = DateTime::today();
    EXPECT_EQ(t.time(), QTime(0, 0));
    EXPECT_EQ(t.date(), QDate::currentDate());
    EXPECT_LE(t, DateTime::now());
}
