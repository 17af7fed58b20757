// The entry rules and the prepared statements of the configurable forms, on their own.
#include "forms/configurable/exam_entry/exam_report.h"
#include "forms/configurable/exam_entry/exam_statements.h"
#include "forms/configurable/nv_exams/nv_entry_rules.h"
#include "platform/vb/conversions.h"

#include <gtest/gtest.h>

namespace {

using namespace lab;

struct RangeCase {
    const char* value;
    const char* low;
    const char* high;
    const char* flag;
    // Empty when no check was possible. That is a different result from the plain colour, which a
    // check that ran gives to a row in range or to a value that is no number.
    std::optional<uint32_t> colour;
};

TEST(ExamRules, RangeFlagsAgainstTheLimits) {
    const RangeCase cases[] = {
        {"9.9", "10", "20", "LOW", nvexams::kOutOfRangeColour},
        {"10", "10", "20", "", nvexams::kPlainColour},   // the limits belong to the range
        {"20", "10", "20", "", nvexams::kPlainColour},
        {"20.1", "10", "20", "HIGH", nvexams::kOutOfRangeColour},
        {"<0.5", "10", "20", "", nvexams::kPlainColour},  // not a number: plain
        {"", "10", "20", "", nvexams::kPlainColour},
        {"5", "", "20", "", std::nullopt},                // no low limit: no flag, colour untouched
        {"5", "10", "abc", "", std::nullopt},             // a limit that is no number: the same
        {"5", "20", "10", "LOW", nvexams::kOutOfRangeColour},  // reversed limits: the low one first
    };
    for (const RangeCase& c : cases) {
        const auto check = nvexams::checkRange(c.value, c.low, c.high);
        EXPECT_EQ(check.flag, QString::fromLatin1(c.flag)) << c.value << " " << c.low << " " << c.high;
        EXPECT_EQ(check.rowColour, c.colour) << c.value << " " << c.low << " " << c.high;
    }
}

// The first argument picks the kind of panel: 9 and P drop letters, while 2 and 3 are panels that
// take text. A dropped key comes back as 0.
TEST(ExamRules, NumericPanelsTakeOnlyDigitsPointAndComparisons) {
    EXPECT_EQ(nvexams::filterGridKey("9", 'a'), 0);
    EXPECT_EQ(nvexams::filterGridKey("P", 'X'), 0);
    EXPECT_EQ(nvexams::filterGridKey("P", '-'), 0);
    // Backspace and Enter, \b and \r, have to pass, or a typed value could not be corrected or
    // left. The QByteArray keeps the literal's closing zero out of the loop.
    for (char k : QByteArray("1234567890.<>\b\r")) EXPECT_EQ(nvexams::filterGridKey("9", k), k) << int(k);
    EXPECT_EQ(nvexams::filterGridKey("2", 'n'), 'N');  // other panels take letters, in upper case
    EXPECT_EQ(nvexams::filterGridKey("3", '-'), '-');
}

TEST(ExamRules, QuickResultsByExaminationCode) {
    EXPECT_EQ(nvexams::quickResultsFor("37").f1, "POSITIVE");
    EXPECT_EQ(nvexams::quickResultsFor("37").f2, "NEGATIVE");
    EXPECT_EQ(nvexams::quickResultsFor("125").f1, "NO MALARIAL PARASITE SEEN");
    // An examination may have one text only; the other is then empty.
    EXPECT_TRUE(nvexams::quickResultsFor("125").f2.isEmpty());
    EXPECT_EQ(nvexams::quickResultsFor("45").f2, "NO FUNGAL ELEMENTS SEEN");
    EXPECT_EQ(nvexams::quickResultsFor("300").f1, "REACTIVE");
    EXPECT_EQ(nvexams::quickResultsFor("300").f2, "NON-REACTIVE");
}

// A cell that is no number counts as 0, also "<0.5", which does not become 0.5. Writing the number
// back drops trailing zeros, so "12.50" ends as 12.5.
TEST(ExamRules, NumbersAsTheStatementCarriesThem) {
    EXPECT_EQ(exams::plainNumber(exams::cellNumber("12.50")), "12.5");
    EXPECT_EQ(exams::plainNumber(exams::cellNumber("")), "0");
    EXPECT_EQ(exams::plainNumber(exams::cellNumber("POS")), "0");
    EXPECT_EQ(exams::plainNumber(exams::cellNumber("<0.5")), "0");
    EXPECT_EQ(exams::plainNumber(exams::cellNumber("1.28")), "1.28");
    EXPECT_EQ(exams::plainNumber(300), "300");
}

// Fixed values for the statement tests: the sample number comes back at position 15 and Giemsa at
// 25.
exams::CapturedHeader header() {
    return {"S-1", vb::DateTime::fromDateTime(2024, 4, 2, 10, 15), vb::DateTime::fromDateTime(2024, 4, 2, 10, 20),
            vb::DateTime::fromDateTime(2024, 4, 2, 11, 0), "HEMOLYZED", "Giemsa"};
}

// Positions count from 1 as the procedure's parameters do, the values from 0: position 15 is
// values[14]. A position outside the list throws instead of reading past it.
QString at(const exams::Statement& s, int position) { return vb::CStr(s.values.at(size_t(position - 1))); }

TEST(ExamStatements, ShortAndNumericRowsFillTheirPositions) {
    exams::ExamRowValues row;
    row.ExamCode = "4105A";
    row.RowRequestNum = "400005";
    row.ResultEntry = "4.2";
    row.RowRemarks = "HEMOLYZED";
    const exams::Statement s = exams::shortResultStatement(row, header(), "2");
    // Stops here on a wrong count, since the positions below go up to 25.
    ASSERT_EQ(s.values.size(), 26u);
    EXPECT_EQ(s.procedure, "SorvaneDLL_SaveIndividualResultEntries");
    EXPECT_EQ(at(s, 1), "400005");
    EXPECT_EQ(at(s, 6), "4.2");
    EXPECT_EQ(at(s, 14), "HEMOLYZED");
    EXPECT_EQ(at(s, 15), "S-1");
    EXPECT_EQ(at(s, 19), "2");
    EXPECT_EQ(at(s, 20), "4105A");
    EXPECT_EQ(at(s, 25), "Giemsa");
    // Index 15 is position 16. It is read directly, because at() would turn the date into text and
    // hide its type.
    EXPECT_TRUE(s.values[15].isDate());
    for (int p : {2, 3, 4, 5, 7, 13, 18, 21, 24}) EXPECT_EQ(at(s, p), "") << p;

    row.LowLimit = 0.8;
    row.HighLimit = 2.0;
    row.Column7Text = "1.28";
    // Set by hand: ResultEntry still holds 4.2 from above, yet position 5 shows this 0, so the
    // statement does not work the number out from the text.
    row.ResultNumber = 0;
    const exams::Statement n = exams::numericResultStatement(row, header());
    EXPECT_EQ(at(n, 2), "0.8");
    EXPECT_EQ(at(n, 3), "2");
    EXPECT_EQ(at(n, 4), "1.28");
    EXPECT_EQ(at(n, 5), "0");
    EXPECT_EQ(at(n, 6), "");  // the result text stays empty for a numeric panel
    EXPECT_EQ(at(n, 19), "");

    // A typed "<0.5" is no number: stored as 0 with the text kept, not lost.
    row.ResultEntry = "<0.5";
    const exams::Statement below = exams::numericResultStatement(row, header());
    EXPECT_EQ(at(below, 5), "0");
    EXPECT_EQ(at(below, 6), "<0.5");
}

// The line's text goes to positions 18 and 23, its index 3 to 19 and its grid 2 to 24.
TEST(ExamStatements, TextRowsCarryLineIndexAndGrid) {
    const exams::Statement s = exams::textRowStatement("400006", "4106", "CELLULARITY", "HYPERCELLULAR", 3, 2, header());
    EXPECT_EQ(at(s, 6), "HYPERCELLULAR");
    EXPECT_EQ(at(s, 18), "CELLULARITY");
    EXPECT_EQ(at(s, 19), "3");
    EXPECT_EQ(at(s, 20), "4106");
    EXPECT_EQ(at(s, 23), "CELLULARITY");
    EXPECT_EQ(at(s, 24), "2");
}

TEST(ExamStatements, SummaryText) {
    EXPECT_EQ(exams::rowSummary("POSITIVE", "HEMOLYZED"), "POSITIVE; Remarks: HEMOLYZED");
    // The label stays when there are no remarks, with the blank after it.
    EXPECT_EQ(exams::rowSummary("12", ""), "12; Remarks: ");
}

TEST(ExamReport, TemplateBySectionAndFormat) {
    EXPECT_EQ(exams::chooseExamReport("FLW", "P").templateFile, "LabPrint_Campath.RPT");
    EXPECT_EQ(exams::chooseExamReport("FLW", "P").subreports, QStringList{"mm3"});
    EXPECT_EQ(exams::chooseExamReport("CEL", "2").templateFile, "LabPrint_Interpretation.RPT");
    EXPECT_TRUE(exams::chooseExamReport("CEL", "2").entryModeParameter);
    // The section is compared with its case: flw is not FLW and gets the template of the general
    // case.
    EXPECT_EQ(exams::chooseExamReport("flw", "P").templateFile, "LabPrint_PreFormattedExams.RPT");
    EXPECT_EQ(exams::chooseExamReport("CEL", "P").templateFile, "LabPrint_PreFormattedExams.RPT");
    const auto other = exams::chooseExamReport("HEMA", "4");
    EXPECT_FALSE(other.entryModeParameter);
    EXPECT_EQ(other.subreports.size(), 6);
    EXPECT_EQ(other.subreports.front(), "ShortForm.rpt");
    EXPECT_EQ(other.subreports.back(), "NormalValueRangeFormat.rpt");
}

}  // namespace
