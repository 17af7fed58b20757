// The positions of the cut-off form's save statements.
#include "forms/numeric/cutoff/cutoff_statements.h"
#include "forms/frame/header_datetime.h"

#include <gtest/gtest.h>

using namespace lab::cutoff;

namespace {

// Cells named after their place: "r2c3".
QString cellName(int r, int c) { return QStringLiteral("r%1c%2").arg(r).arg(c); }

// Gives every field a different value, the three times included, so that a value sent in the wrong
// position shows up in the comparison.
CapturedHeader header() {
    CapturedHeader h;
    h.accessionNum = "S-1";
    h.sampleSubmitted = vb::DateTime::fromDateTime(2024, 3, 5, 8, 15);
    h.lraTime = vb::DateTime::fromDateTime(2024, 3, 5, 8, 40);
    h.dateFinished = vb::DateTime::fromDateTime(2024, 3, 5, 14, 5);
    h.remarks = "remarks";
    h.method = "method";
    return h;
}

}  // namespace

TEST(CutOffStatements, SaveWithCutOffSendsFourteenValues) {
    // cellName answers with the place it was asked for, so each value tells which cell it was read
    // from. With row 2, position 4 must be r2c0 and position 9 r2c4.
    const Values v = saveWithCutOffValues(header(), "360006", "5", cellName, 2);
    ASSERT_EQ(v.size(), 14u);
    EXPECT_EQ(v[0].toString(), "S-1");
    EXPECT_EQ(v[1].toDate(), header().sampleSubmitted);
    EXPECT_EQ(v[3].toString(), "360006");
    EXPECT_EQ(v[4].toString(), "r2c0");
    EXPECT_EQ(v[5].toString(), "5");
    EXPECT_EQ(v[9].toString(), "r2c4");  // the hidden value of a ratio row goes back unchanged
    EXPECT_EQ(v[11].toString(), "2");
    EXPECT_EQ(v[12].toString(), "method");
    EXPECT_EQ(v[13].toDate(), header().dateFinished);
}

TEST(CutOffStatements, TheShortFormSendsTwentyThreeValues) {
    const Values v = individualResultValues(header(), "360008", cellName, 1);
    ASSERT_EQ(v.size(), 23u);
    EXPECT_EQ(v[3].toString(), "r1c3");   // the unit
    EXPECT_EQ(v[5].toString(), "r1c2");   // the result
    EXPECT_EQ(v[13].toString(), "remarks");
    EXPECT_EQ(v[18].toString(), "1");
    EXPECT_EQ(v[19].toString(), "r1c0");
    EXPECT_EQ(v[20].toString(), "r1c4");  // the row's remark
    EXPECT_EQ(v[21].toString(), "method");
    EXPECT_EQ(v[22].toDate(), header().dateFinished);
    // These positions have nothing to carry on the short form but are still sent as empty text,
    // which keeps the later values in their places.
    for (int empty : {1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 17}) EXPECT_EQ(v[size_t(empty)].toString(), "") << empty;
}

TEST(CutOffStatements, WidalSendsTheTableRowByRowAndTheMethodTwice) {
    const WidalHeaderTexts h{"03/05/2024 08:15 AM", "03/05/2024 08:40 AM", "03/05/2024 02:05 PM", "S-5", "Tube", "r"};
    // Only row 1, column 3 holds a plus, so exactly one of the sent cells may be filled.
    auto onlyO80 = [](int r, int c) { return r == 1 && c == 3 ? QStringLiteral("+") : QString(); };
    const Values v = saveWidalValues("360005", h, onlyO80, 5, 6);
    ASSERT_EQ(v.size(), 28u);
    EXPECT_EQ(v[1].toString(), "03/05/2024 08:15 AM");
    EXPECT_EQ(v[3].toString(), "S-5");
    // The sizes 5 and 6 include the heading row and column, leaving 4 rows of 5 cells, which fill
    // positions 4 to 23. Row 1, column 3 lands at 4 + 0 * 5 + 2 = 6.
    for (int i = 4; i < 24; ++i) EXPECT_EQ(v[size_t(i)].toString(), i == 6 ? "+" : "") << i;
    EXPECT_EQ(v[24].toString(), "Tube");
    EXPECT_EQ(v[25].toString(), "r");
    EXPECT_EQ(v[26].toString(), "Tube");
    EXPECT_EQ(v[27].toString(), "03/05/2024 02:05 PM");
}

TEST(HeaderDateTime, TheTextAndTheValueDropTheSeconds) {
    // The date comes from the first part and the time from the second, whose own date of 1899 must
    // not show. The 59 seconds are cut off, not rounded up to 14:06.
    const lab::HeaderDateTime pair{vb::DateTime::fromDate(2024, 12, 31), vb::DateTime::fromDateTime(1899, 12, 30, 14, 5, 59)};
    EXPECT_EQ(pair.text(), "12/31/2024 02:05 PM");
    EXPECT_EQ(pair.value(), vb::DateTime::fromDateTime(2024, 12, 31, 14, 5, 0));
    // Seven minutes past midnight has hour 0, which the 12-hour text must write as 12 AM.
    const lab::HeaderDateTime midnight{vb::DateTime::fromDate(2024, 1, 2), vb::DateTime::fromDateTime(2024, 1, 2, 0, 7)};
    EXPECT_EQ(midnight.text(), "01/02/2024 12:07 AM");
}
