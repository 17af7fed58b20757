// The normal-value procedures on the demo database: what the form is given.
#include "tests/numeric_normal_values/nv_database_fixture.h"

#include "platform/vb/datetime.h"

#include <gtest/gtest.h>

#include <ostream>

namespace nvtest {
namespace {

// Finds a row by its code, so an expectation does not depend on the order of the rows; the first
// match wins. An absent code adds a failure without stopping the test and returns an empty string,
// so the caller's own comparison still runs.
QString column(const Rows& rows, const QString& code, const QString& field) {
    for (int i = 0; i < rows.count(); ++i)
        if (rows.at(i, "Code") == code) return rows.at(i, field);
    ADD_FAILURE() << "no row for " << code.toStdString();
    return {};
}

// One request and the creatinine (1127) and uric acid (1129) ranges expected for it. The urea
// range is not a field, because both requests must give the same one.
struct SexCase {
    const char* request;
    const char* creatinine;
    const char* uricAcid;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SexCase. Without it a failing case would be reported as raw bytes instead of its request number.
void PrintTo(const SexCase& c, std::ostream* os) { *os << c.request; }

class DefaultRowsBySex : public ::testing::TestWithParam<SexCase> {};

TEST_P(DefaultRowsBySex, GiveThePatientsOwnRangeAndTheCommonOnesElse) {
    DemoDatabase db;
    const Rows rows = db.call("Lab_FormMaker_FillReagentValues", {QString(GetParam().request), QString("0")});
    ASSERT_EQ(rows.count(), 3);
    EXPECT_EQ(rows.at(0, "Code"), "1127");  // the panel's order
    EXPECT_EQ(column(rows, "1127", "sNValue"), GetParam().creatinine);
    EXPECT_EQ(column(rows, "1129", "sNValue"), GetParam().uricAcid);
    EXPECT_EQ(column(rows, "1128", "sNValue"), "2.5 - 7.1");  // one range for both
    EXPECT_EQ(column(rows, "1128", "Factor"), "0.357");
    EXPECT_EQ(rows.at(0, "RequestNum"), GetParam().request);
}

INSTANTIATE_TEST_SUITE_P(Patients, DefaultRowsBySex,
                         ::testing::Values(SexCase{"350001", "62 - 106", "208 - 428"},
                                           SexCase{"350002", "44 - 80", "155 - 357"}));

// Request 350005 has no item rows to list, so the examination comes back as a single row under its
// own code 1126. An empty result would leave the form without a line to fill.
TEST(NormalValueProcedures, AnExaminationWithoutItemsIsItsOwnItem) {
    DemoDatabase db;
    const Rows rows = db.call("Lab_FormMaker_FillReagentValues", {QString("350005"), QString("0")});
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0, "Code"), "1126");
    EXPECT_EQ(rows.at(0, "Exam"), "FASTING BLOOD SUGAR");
    EXPECT_EQ(rows.at(0, "CUnit"), "mg/dL");
}

// The fallback works per item, not per instrument: for NVI-02, 1127 takes the instrument's 50 -
// 100 while 1129 keeps 208 - 428, the default of the same request. An empty instrument code gives
// the defaults, here 62 - 106 for 1127.
TEST(NormalValueProcedures, InstrumentRowsFallBackToTheDefaultsItemByItem) {
    DemoDatabase db;
    const Rows nv2 =
        db.call("Lab_FormMaker_FillInstrumentValues", {QString("350001"), QString("NVI-02"), QString("0")});
    ASSERT_EQ(nv2.count(), 3);
    EXPECT_EQ(column(nv2, "1127", "sNValue"), "50 - 100");
    EXPECT_EQ(column(nv2, "1129", "sNValue"), "208 - 428");  // NV-2 has no uric acid range
    const Rows none = db.call("Lab_FormMaker_FillInstrumentValues", {QString("350001"), QString(""), QString("0")});
    EXPECT_EQ(column(none, "1127", "sNValue"), "62 - 106");
}

// An empty second argument lists all four brackets of kit 3501, while "1" narrows kit 1127 to one
// row. A kit without a matching bracket gives zero rows rather than an error, as 1128 with "2"
// shows.
TEST(NormalValueProcedures, AgeBracketsAreListedInOrderWithTheirAges) {
    DemoDatabase db;
    const Rows list = db.call("Lab_BF_GetAgeNValues", {QString("3501"), QString("")});
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.at(0, "Age"), "CHILD (0 - 12 YEARS)");
    EXPECT_EQ(list.at(2, "FromYears"), "18");
    const Rows child = db.call("Lab_BF_GetAgeNValues", {QString("1127"), QString("1")});
    ASSERT_EQ(child.count(), 1);
    EXPECT_EQ(child.at(0, "RangeValue"), "27 - 62");
    EXPECT_EQ(child.at(0, "ConversionFactor"), "88.4");
    EXPECT_EQ(db.call("Lab_BF_GetAgeNValues", {QString("1128"), QString("2")}).count(), 0);
}

// "No age code" and "age code 0" are different answers: R352 returns a row holding "0", R351
// returns no row. A caller has to check the count before it reads row 0.
TEST(NormalValueProcedures, AgeFormatAndAgeCodeOfAKit) {
    DemoDatabase db;
    EXPECT_EQ(db.call("dbo.fn_LabIsAgeNValueFormat", {QString("1127")}).at(0, "IsAge"), "1");
    EXPECT_EQ(db.call("dbo.fn_LabIsAgeNValueFormat", {QString("1129")}).at(0, "IsAge"), "0");
    EXPECT_EQ(db.call("Lab_GetAgeCode", {QString("R352")}).at(0, "AgeCode"), "0");
    EXPECT_EQ(db.call("Lab_GetAgeCode", {QString("R351")}).count(), 0);
}

// No request is passed, so the procedure cannot choose by the patient's sex. The single row
// therefore carries the limits of both sexes in separate columns, such as 59 for the male minimum
// and 84 for the female maximum.
TEST(NormalValueProcedures, AReagentGivesSexSpecificLimits) {
    DemoDatabase db;
    const Rows r = db.call("Lab_BF_GetReagentNValues", {QString("1127"), QString("R351")});
    ASSERT_EQ(r.count(), 1);
    EXPECT_EQ(r.at(0, "Maleminvalue"), "59");
    EXPECT_EQ(r.at(0, "feMaleMaxVAlue"), "84");
    EXPECT_EQ(r.at(0, "SIUnit"), "µmol/L");
}

// The 24 values of one saved row.
QList<vb::Variant> saveArgs(const QString& request, int row, const QString& code, const QString& sResult,
                            const QString& sMin, const QString& sMax, const QString& verified = "N") {
    // One fixed moment fills all three date arguments, so the saved rows do not depend on the
    // clock.
    const vb::DateTime at = vb::DateTime::fromDateTime(2024, 4, 2, 9, 30);
    // The values are matched by position, so their order must follow the procedure's parameters.
    // The limits go in twice, joined as text and as separate values: "3.9" and "6.1" also give
    // "3.9 - 6.1".
    return {request, code, sResult, sMin + " - " + sMax, "mmol/L", sMin, sMax,
            "", "", "mg/dL", "", "", "0.0555", "1", QString::number(row),
            "S-1", "note", at, at, "", "MT001", verified, "Photometry", at};
}

struct FlagCase {
    const char* result;
    const char* flag;
};

// An empty result would print as nothing, so it is named. {"6.11", "H"} prints "6.11 flagged H"
// and {"", ""} prints "empty unflagged".
void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << (*c.result ? c.result : "empty") << (*c.flag ? " flagged " : " unflagged") << c.flag;
}

class SaveFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(SaveFlags, AValueOnALimitIsWithinRange) {
    DemoDatabase db;
    db.call("Lab_FormMaker_SaveResultWithNormalValues",
            saveArgs("350005", 1, "1126", GetParam().result, "3.9", "6.1"));
    EXPECT_EQ(db.scalar("SELECT sFlag FROM tbLabResultNormalValues WHERE RequestNum = '350005'"), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(Values, SaveFlags,
                         ::testing::Values(FlagCase{"6.1", ""}, FlagCase{"6.10", ""}, FlagCase{"3.9", ""},
                                           FlagCase{"6.11", "H"}, FlagCase{"3.89", "L"}, FlagCase{"", ""},
                                           FlagCase{"1.2.3", ""}));

TEST(NormalValueProcedures, TheFirstRowReplacesAnEarlierSaveAndTheHeaderKeepsItsInstrument) {
    DemoDatabase db;
    // The three earlier rows are the precondition: without them, the count of 1 after the save
    // would not show that anything was replaced.
    ASSERT_EQ(db.scalar("SELECT count(*) FROM tbLabResultNormalValues WHERE RequestNum = '350006'"), "3");
    // Row number 1 starts a new save of the request, so the three old rows give way to this one.
    // The arguments do not contain NVI-02, so the header can show it afterwards only if the save
    // left that column alone.
    db.call("Lab_FormMaker_SaveResultWithNormalValues", saveArgs("350006", 1, "1127", "99", "50", "100"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tbLabResultNormalValues WHERE RequestNum = '350006'"), "1");
    const Rows h = db.sql("SELECT AccessionNum, Remarks, Method, InstrumentID FROM tbLabResultHeader "
                          "WHERE RequestNum = '350006'");
    EXPECT_EQ(h.at(0, "AccessionNum"), "S-1");
    EXPECT_EQ(h.at(0, "Method"), "Photometry");
    EXPECT_EQ(h.at(0, "InstrumentID"), "NVI-02");
}

TEST(NormalValueProcedures, ASaveLogsTheRequestOnceAndYVerifiesIt) {
    DemoDatabase db;
    db.call("Lab_FormMaker_SaveResultWithNormalValues", saveArgs("350001", 1, "1127", "70", "62", "106"));
    // Row 2 adds to the save that row 1 began, and its "Y" marks the request's one log entry as
    // verified by MT001. Row 1 was saved with "N" and keeps it, so verification is held per row as
    // well as per request.
    db.call("Lab_FormMaker_SaveResultWithNormalValues", saveArgs("350001", 2, "1128", "5", "2.5", "7.1", "Y"));
    const Rows log = db.sql("SELECT AccessionNum, Verified, VerifiedBy FROM tbLabLogbook WHERE RequestNum = '350001'");
    ASSERT_EQ(log.count(), 1);
    EXPECT_EQ(log.at(0, "AccessionNum"), "S-1");
    EXPECT_EQ(log.at(0, "Verified"), "1");
    EXPECT_EQ(log.at(0, "VerifiedBy"), "MT001");
    EXPECT_EQ(db.scalar("SELECT Verified FROM tbLabResultNormalValues WHERE RequestNum = '350001' AND RowNum = 1"),
              "N");
}

}  // namespace
}  // namespace nvtest
