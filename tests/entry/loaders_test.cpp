// The loaders: what they copy, their Null rules, and that a row that does
// not convert completely changes nothing.
#include "entry/loader_rows.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/ui/test_operator.h"
#include "tests/entry/entry_fixture.h"

#include <gtest/gtest.h>

namespace {

using entrytest::EntryTest;
using lab::ctx;

// Serves both to build the rows and to find a column's place in them, so the spelling and case of
// each name matter.
const QStringList PatientColumns = {
    "HospNum",  "IDNum",    "PatientName", "Sex",        "Age",       "CivilStatus", "RoomID",
    "Class",    "Ward",     "requestdate", "Doctor",     "Rush",      "RefNum",      "Transplant",
    "Dialysis", "ORNum",    "ExamName",    "LabSection", "SectionID", "Code",        "FormType",
    "ValueType", "Pathologist", "SpecimenID", "Specimen", "Reader",   "ReaderID",    "Physician",
    "PhysicianID", "SupExamID", "SupExam",  "ResidentId", "Resident", "WithReagent", "PatientType",
    "Method",   "BloodType"};

// A request row with every column given, then the overrides.
ado::Recordset patientRow(const QList<QPair<QString, vb::Variant>>& overrides = {}) {
    ado::ResultData data;
    data.hasResultSet = true;
    data.columns = std::make_shared<ado::Columns>(PatientColumns);
    ado::Row row;
    // Each text carries its column's name, so a value copied into the wrong field shows where it
    // came from.
    for (const QString& c : PatientColumns) row.push_back(vb::Variant(c + "-value"));
    // These two columns need values that convert: "requestdate-value" is no date and
    // "WithReagent-value" is no truth value, and either would make the whole row fail.
    row[PatientColumns.indexOf("requestdate")] = vb::Variant(vb::DateTime::fromDateTime(2024, 3, 2, 8, 7));
    row[PatientColumns.indexOf("WithReagent")] = vb::Variant(int32_t(1));
    // The name must be one of PatientColumns exactly as written there; indexOf gives -1 for any
    // other, which is no valid index.
    for (const auto& [name, value] : overrides) row[PatientColumns.indexOf(name)] = value;
    data.rows.push_back(row);
    return ado::Recordset(data);
}

TEST(PatientRow, CopiesEveryColumnToItsFieldAndTheCodeTwice) {
    lab::RequestContext c;
    lab::detail::copyPatientRow(patientRow(), c);
    EXPECT_EQ(c.HospNum, "HospNum-value");
    // The column is spelled ResidentId and the field ResidentID.
    EXPECT_EQ(c.ResidentID, "ResidentId-value");
    EXPECT_EQ(c.Code, "Code-value");
    // One column feeds two fields, so both must change together when a new request is loaded.
    EXPECT_EQ(c.ReagentInfoCode, "Code-value");
    EXPECT_EQ(c.BloodType, "BloodType-value");
    EXPECT_EQ(c.RequestDate, vb::DateTime::fromDateTime(2024, 3, 2, 8, 7));
    EXPECT_TRUE(c.WithReagent);
}

TEST(PatientRow, NullRequestDateIsToday) {
    lab::RequestContext c;
    // Null is accepted for this column and replaced by the current date without a time, while a
    // text that is no date raises a type mismatch, as a later test shows.
    lab::detail::copyPatientRow(patientRow({{"requestdate", vb::Variant::null()}}), c);
    EXPECT_EQ(c.RequestDate, vb::DateTime::today());
}

TEST(PatientRow, WithReagentEmptyNullOrZeroIsFalse) {
    for (const vb::Variant& v : {vb::Variant(""), vb::Variant::null(), vb::Variant(int32_t(0)), vb::Variant("0")}) {
        lab::RequestContext c;
        // Starts as true so that the copy has to write false; a loader that skipped empty or Null
        // values would leave the old flag standing.
        c.WithReagent = true;
        lab::detail::copyPatientRow(patientRow({{"WithReagent", v}}), c);
        EXPECT_FALSE(c.WithReagent) << v.debugText().toStdString();
    }
    lab::RequestContext c;
    // Text is converted and not just tested for being present: "True" sets the flag, while "0"
    // above, also a non-empty text, clears it.
    lab::detail::copyPatientRow(patientRow({{"WithReagent", vb::Variant("True")}}), c);
    EXPECT_TRUE(c.WithReagent);
}

TEST(PatientRow, NullTextReadsAsEmpty) {
    lab::RequestContext c;
    // These columns tolerate Null. Code and RefNum do not, so the rule depends on the column.
    lab::detail::copyPatientRow(patientRow({{"Pathologist", vb::Variant::null()}, {"Sex", vb::Variant::null()}}), c);
    EXPECT_TRUE(c.Pathologist.isEmpty());
    EXPECT_TRUE(c.Sex.isEmpty());
}

struct FailingRow {
    const char* column;
    vb::Variant value;
    int error;
};

TEST(PatientRow, ARowThatFailsChangesNothing) {
    // Two kinds of failure: Null where a value is required, and text that does not convert. The
    // columns lie at different places in the row, so some fail after others could already have
    // been read.
    const FailingRow cases[] = {
        {"Code", vb::Variant::null(), vb::err::InvalidUseOfNull},
        {"RefNum", vb::Variant::null(), vb::err::InvalidUseOfNull},
        {"WithReagent", vb::Variant("maybe"), vb::err::TypeMismatch},
        {"requestdate", vb::Variant("not a date"), vb::err::TypeMismatch},
    };
    for (const FailingRow& f : cases) {
        lab::RequestContext c;
        // Marks the context with old values. If fields were assigned one by one, HospNum would
        // already hold the new value when a later column failed.
        c.HospNum = "old";
        c.Code = "old-code";
        try {
            lab::detail::copyPatientRow(patientRow({{f.column, f.value}}), c);
            // Records the failure and goes on, so the remaining cases are still tried.
            ADD_FAILURE() << f.column << " did not fail";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), f.error) << f.column;
        }
        EXPECT_EQ(c.HospNum, "old") << f.column;
        EXPECT_EQ(c.Code, "old-code") << f.column;
        // Empty because the context is new. A value here would mean the second copy of Code was
        // made before the row had converted completely.
        EXPECT_TRUE(c.ReagentInfoCode.isEmpty()) << f.column;
    }
}

TEST(PatientRow, AMissingColumnFailsWithItemNotFound) {
    ado::ResultData data;
    data.hasResultSet = true;
    QStringList columns = PatientColumns;
    columns.removeAll("BloodType");
    data.columns = std::make_shared<ado::Columns>(columns);
    ado::Row row(columns.size(), vb::Variant("x"));
    // Null and "0" are both acceptable in these columns, so the missing BloodType is the only
    // reason left for the copy to fail.
    row[columns.indexOf("requestdate")] = vb::Variant::null();
    row[columns.indexOf("WithReagent")] = vb::Variant("0");
    data.rows.push_back(row);
    lab::RequestContext c;
    try {
        lab::detail::copyPatientRow(ado::Recordset(data), c);
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::ItemNotFound);
    }
    EXPECT_TRUE(c.HospNum.isEmpty());
}

ado::Recordset headerRow(const vb::Variant& dateFinished, const vb::Variant& remarks) {
    ado::ResultData data;
    data.hasResultSet = true;
    data.columns = std::make_shared<ado::Columns>(QStringList{"lratime", "samplesubmitted", "ResultDate", "EntryMode",
                                                              "Remarks", "AccessionNum", "Method", "DateFinished",
                                                              "InstrumentID"});
    const vb::Variant d(vb::DateTime::fromDateTime(2024, 3, 21, 8, 45));
    // Values go by position and must follow the column list above. Only DateFinished and Remarks
    // vary; AccessionNum and InstrumentID are Null in every row built here.
    data.rows.push_back({d, d, d, vb::Variant(int32_t(2)), remarks, vb::Variant::null(), vb::Variant("M"),
                         dateFinished, vb::Variant::null()});
    return ado::Recordset(data);
}

TEST(SavedHeaderRow, NullTextsReadAsEmptyNullDatesFailAndChangeNothing) {
    lab::RequestContext c;
    // One row tests three Null texts at once: Remarks from the argument, the other two from the
    // builder.
    lab::detail::copySavedHeader(headerRow(vb::Variant(vb::DateTime::fromDate(2024, 3, 21)), vb::Variant::null()), c);
    EXPECT_EQ(c.EntryMode, 2);
    EXPECT_TRUE(c.Remarks.isEmpty());
    EXPECT_TRUE(c.AccessionNum.isEmpty());
    EXPECT_TRUE(c.InstrumentID.isEmpty());
    EXPECT_EQ(c.ResultMethod, "M");

    lab::RequestContext d;
    d.Remarks = "kept";
    try {
        // Remarks stands before DateFinished in the row and is valid, so its staying "kept" shows
        // that the good values were held back until the whole header had converted.
        lab::detail::copySavedHeader(headerRow(vb::Variant::null(), vb::Variant("new")), d);
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::InvalidUseOfNull);
        // The description names the column, which the error number alone would not tell.
        EXPECT_TRUE(e.description().contains("DateFinished"));
    }
    EXPECT_EQ(d.Remarks, "kept");
    EXPECT_TRUE(d.LRATime.isZero());
}

TEST_F(EntryTest, PaddedRequestNumberFindsItsRowButNotItsSavedHeader) {
    ui::TestOperator op;
    // Trailing blanks: the row is found (trimmed) and the header procedure
    // ignores trailing blanks, as the laboratory's server does.
    op.on("frmWithCutOff").run([](ui::Form&) {
        // The context keeps the number as it was given, blanks included; trimming applies only to
        // the row lookup. LoadFormMakerResult then works from the context, so it has to be called
        // after the request has been loaded.
        EXPECT_EQ(ctx().RequestNum, "100020  ");
        EXPECT_EQ(ctx().Code, "1120");
        lab::LoadFormMakerResult();
        EXPECT_EQ(ctx().AccessionNum, "S-24-0020");
    }).click("cmdClose");
    show("100020  ");
    // A leading blank reaches the header procedure as given: no header.
    op.on("frmWithCutOff").run([](ui::Form&) {
        EXPECT_EQ(ctx().Code, "1120");
        lab::LoadFormMakerResult();
        // The same context held S-24-0020 from the first request, so an empty number also shows
        // that an earlier header does not linger when none is found.
        EXPECT_TRUE(ctx().AccessionNum.isEmpty());
    }).click("cmdClose");
    show(" 100020");
}

TEST_F(EntryTest, LoadsTheDemoRequestRowAndReagent) {
    ui::TestOperator op;
    // The checks run while the modal form is open, when the context has been filled for this
    // request and before closing the form can alter it.
    op.on("frmWithNormalValues").run([](ui::Form&) {
        const auto& c = ctx();
        EXPECT_EQ(c.HospNum, "P0001");
        EXPECT_EQ(c.PatientName, "DELA CRUZ, JUAN SANTOS");
        EXPECT_EQ(c.Sex, "M");
        EXPECT_EQ(c.RefNum, "CH100026");
        EXPECT_EQ(c.ExamName, "FASTING BLOOD SUGAR");
        EXPECT_EQ(c.FormType, "P");
        EXPECT_EQ(c.ValueType, "1");
        EXPECT_EQ(c.RequestDate, vb::DateTime::fromDateTime(2024, 3, 27, 13, 2));
        EXPECT_TRUE(c.WithReagent);
        EXPECT_EQ(c.ReagentCode, "R004");
        // The reagent found for the examination is also preset as the chosen one.
        EXPECT_EQ(c.ChoiceReagentCode, "R004");
        EXPECT_EQ(c.LocationID, "LAB-CHEM");
        EXPECT_EQ(c.Quantity, 1.0);
        EXPECT_EQ(c.Reagent, "GLUCOSE REAGENT, ANALYZER A");
        // Loading the request does not fill these two fields, so they must hold no date and no
        // text from an earlier request.
        EXPECT_TRUE(c.FinishedDate.isZero());
        EXPECT_TRUE(c.LogbookSecondValue.isEmpty());
    }).click("cmdClose");
    show("100026");
}

TEST_F(EntryTest, DemoRequestWithoutRequestDateGetsToday) {
    ui::TestOperator op;
    op.on("frmWithNormalValues").run([](ui::Form&) {
        // The same rule as for the hand-built row, here with a demo request that has no date,
        // taken through the entry object.
        EXPECT_EQ(ctx().RequestDate, vb::DateTime::today());
    }).click("cmdClose");
    show("100057");
}

}  // namespace
