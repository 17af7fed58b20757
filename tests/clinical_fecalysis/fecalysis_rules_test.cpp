// The texts the fecalysis form makes from its pickers and the clock.
#include "forms/clinical_microscopy/fecalysis/fecalysis_rules.h"

#include <gtest/gtest.h>

namespace {

using lab::fecalysis::accessionPrefix;
using lab::fecalysis::reportDateText;
using lab::fecalysis::reportTimeText;
using vb::DateTime;

// Each part is padded on its own: month 5 and day 2 become 05 and 02, and 2024 keeps its last two
// digits. The closing hyphen belongs to the prefix, so a serial number can be typed straight after
// it.
TEST(FecalysisRules, TheAccessionPrefixIsTheDateAsMonthDayYearWithTwoDigitsEach) {
    EXPECT_EQ(accessionPrefix(DateTime::fromDate(2024, 5, 2)), "050224-");
    EXPECT_EQ(accessionPrefix(DateTime::fromDate(2009, 12, 31)), "123109-");
}

TEST(FecalysisRules, TheReportDateIsTheShortDateWithTheTimeOnlyWhenNotMidnight) {
    struct Case {
        DateTime value;
        const char* text;
    } cases[] = {
        {DateTime::fromDate(2024, 5, 2), "5/2/2024"},
        {DateTime::fromDateTime(2024, 11, 12, 14, 5, 9), "11/12/2024 2:05:09 PM"},
        {DateTime::fromDateTime(2024, 1, 9, 0, 0, 1), "1/9/2024 12:00:01 AM"},
    };
    // The date part is not padded, so January 9 gives 1/9/2024. One second past midnight already
    // brings the time in, as 12:00:01 AM.
    for (const Case& c : cases) EXPECT_EQ(reportDateText(c.value), c.text);
}

TEST(FecalysisRules, TheReportTimeHasTwoDigitHoursOnATwelveHourClockWithSeconds) {
    EXPECT_EQ(reportTimeText(DateTime::fromDateTime(2024, 5, 2, 14, 5, 9)), "02:05:09 PM");
    // Hour 0 is written as 12 AM, never as 00.
    EXPECT_EQ(reportTimeText(DateTime::fromDateTime(2024, 5, 2, 0, 30, 0)), "12:30:00 AM");
    EXPECT_EQ(reportTimeText(DateTime::fromDateTime(2024, 5, 2, 11, 59, 59)), "11:59:59 AM");
}

}  // namespace
