// The normal-values form driven as a user drives it, from Show_ResultEntry
// to the closed preview, with what the database holds afterwards.
#include "tests/numeric_normal_values/nv_form_fixture.h"

#include "dialogs/grid_entry.h"
#include "forms/numeric/normal_values/frm_with_normal_values.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QFile>
#include <QProcess>
#include <ostream>

namespace nvtest {
namespace {

// Rows of the renal function panel (350001 to 350004, 350006, 350007).
constexpr int kCreatinine = 1;
// These constants serve both as grid rows and as RowNum in the saved table. Results start at 1
// because grid row 0 holds none: three exams make Rows() 4.
constexpr int kUrea = 2;
constexpr int kUricAcid = 3;

QString text(ui::Form& f, const char* control) { return f.control<ui::TextBox>(control)->Text(); }
QString labelOf(ui::Form& f, const char* control, int index = -1) {
    return f.control<ui::Label>(control, index)->Caption();
}

// Types a result into a row's result column of the grid.
ui::Visit& typeResult(ui::Visit& v, int row, int col, const QString& value) {
    // The click comes first so that the keys land in that cell. They go in as keystrokes, so the
    // grid's own key handling sees them, which the test of refused characters relies on.
    return clickCell(v, row, col).keys(value);
}

ui::Visit& withSampleNumber(ui::Visit& v, const QString& number = QStringLiteral("S-24-9001")) {
    return v.type(QStringLiteral("txtAccNum"), number);
}

// The column name is put into the statement text because SQL can't bind an identifier; request and
// row are bound values. A missing row reads as an empty string, just like a Null.
QString saved(DemoDatabase& db, const QString& request, int row, const QString& field) {
    return db.scalar(QStringLiteral("SELECT %1 FROM tbLabResultNormalValues WHERE RequestNum = ? AND RowNum = ?")
                         .arg(field),
                     {request, row});
}

// ---------------------------------------------------------------- sources

struct SexCase {
    const char* request;
    // The ranges are the texts expected in grid column 4 and, after saving, in sNValues.
    const char* creatinine;
    const char* uricAcid;
};

// GoogleTest finds this overload through the argument's namespace and names a failing case by its
// request instead of dumping the struct's bytes.
void PrintTo(const SexCase& c, std::ostream* os) { *os << c.request; }

class PatientsOfEachSex : public NormalValuesFormTest, public ::testing::WithParamInterface<SexCase> {};

// The ranges are read from the grid before typing and from the table after the save, so both the
// choice by sex and its storage are checked. Urea has one range for both patients.
TEST_P(PatientsOfEachSex, GetTheirOwnRangesAndSaveThem) {
    const SexCase c = GetParam();
    ui::Visit& v = form();
    v.run([c](ui::Form& f) {
        EXPECT_EQ(cell(f, kCreatinine, 4), c.creatinine);
        EXPECT_EQ(cell(f, kUricAcid, 4), c.uricAcid);
        EXPECT_EQ(cell(f, kUrea, 4), "2.5 - 7.1");
    });
    withSampleNumber(v);
    typeResult(v, kCreatinine, 3, "70").click("cmdVerify");
    signOffAndClosePreview();
    open(c.request);

    EXPECT_EQ(saved(*db, c.request, kCreatinine, "sNValues"), c.creatinine);
    EXPECT_EQ(saved(*db, c.request, kUricAcid, "sNValues"), c.uricAcid);
    EXPECT_EQ(saved(*db, c.request, kCreatinine, "sResult"), "70");
    // 70 / 88.4 = 0.792, stored with two decimals.
    EXPECT_EQ(saved(*db, c.request, kCreatinine, "CResult"), "0.79");
    EXPECT_EQ(saved(*db, c.request, kCreatinine, "Verified"), "Y");
}

INSTANTIATE_TEST_SUITE_P(Renal, PatientsOfEachSex,
                         ::testing::Values(SexCase{"350001", "62 - 106", "208 - 428"},
                                           SexCase{"350002", "44 - 80", "155 - 357"}));

struct AgeCase {
    const char* request;
    const char* bracket;
    const char* creatinine;
    const char* urea;
};

void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.request << ' ' << c.bracket; }

class PatientsOfEachAge : public NormalValuesFormTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(PatientsOfEachAge, GetTheirBracketWhenAgeValuesAreAsked) {
    const AgeCase c = GetParam();
    ui::Visit& v = withSampleNumber(form());
    // Ticking the box is enough: the form shows the frame, selects the bracket and swaps the
    // ranges without a choice in the combo. Column 13 still holds 88.4, the factor between the two
    // creatinine units.
    v.click("chkAge").run([c](ui::Form& f) {
        EXPECT_TRUE(f.control<ui::Frame>("fraAge")->Visible());
        EXPECT_EQ(f.control<ui::ComboBox>("cboAge")->Text(), c.bracket);
        EXPECT_EQ(cell(f, kCreatinine, 4), c.creatinine);
        EXPECT_EQ(cell(f, kUrea, 4), c.urea);
        EXPECT_EQ(cell(f, kCreatinine, 13), "88.4");
    });
    typeResult(v, kCreatinine, 3, "50").click("cmdSave");
    signOffAndClosePreview();
    open(c.request);

    EXPECT_EQ(saved(*db, c.request, kCreatinine, "sNValues"), c.creatinine);
    EXPECT_EQ(saved(*db, c.request, kUrea, "sNValues"), c.urea);
}

// Request 350001 shows the effect: its creatinine range is 62 - 106 by sex alone and becomes 53 -
// 106 in the adult bracket.
INSTANTIATE_TEST_SUITE_P(Renal, PatientsOfEachAge,
                         ::testing::Values(AgeCase{"350003", "CHILD (0 - 12 YEARS)", "27 - 62", "1.8 - 6.4"},
                                           AgeCase{"350001", "ADULT (18 - 59 YEARS)", "53 - 106", "2.5 - 7.1"},
                                           AgeCase{"350004", "ELDERLY (60 YEARS AND OVER)", "62 - 115",
                                                   "2.9 - 8.2"}));

// Patients exactly on a bracket limit, and a day short of it: a bracket holds
// the ages from its lower limit up to, not including, its upper limit.
struct BracketLimitCase {
    const char* birthDate;  // 350001 was requested on 2024-04-02
    const char* bracket;
    const char* creatinine;
};

void PrintTo(const BracketLimitCase& c, std::ostream* os) { *os << c.birthDate << ' ' << c.bracket; }

class PatientsOnABracketLimit : public NormalValuesFormTest,
                                public ::testing::WithParamInterface<BracketLimitCase> {};

TEST_P(PatientsOnABracketLimit, GetTheBracketThatStartsThere) {
    const BracketLimitCase c = GetParam();
    // The birth date must change before open, because the form picks the bracket while it is
    // running. P0001 is the patient of request 350001.
    db->exec("UPDATE Patient_Data..tbPatient SET BirthDate = ? WHERE HospNum = 'P0001'", {c.birthDate});
    withSampleNumber(form())
        .click("chkAge")
        .run([c](ui::Form& f) {
            EXPECT_EQ(f.control<ui::ComboBox>("cboAge")->Text(), c.bracket);
            EXPECT_EQ(cell(f, kCreatinine, 4), c.creatinine);
        })
        .click("cmdExam", 1);
    // The script leaves through cmdExam 1, which closes the form without saving, so there is
    // nothing to sign off.
    open("350001");
}

// Counted at 2024-04-02: born 2011-04-03 is still 12 and a child, born 2011-04-02 is 13 that day
// and an adolescent. The later pairs do the same at 18 and 60; the first case is age 0, the lowest
// limit.
INSTANTIATE_TEST_SUITE_P(
    Renal, PatientsOnABracketLimit,
    ::testing::Values(BracketLimitCase{"2024-04-02", "CHILD (0 - 12 YEARS)", "27 - 62"},
                      BracketLimitCase{"2011-04-03", "CHILD (0 - 12 YEARS)", "27 - 62"},
                      BracketLimitCase{"2011-04-02", "ADOLESCENT (13 - 17 YEARS)", "44 - 88"},
                      BracketLimitCase{"2006-04-03", "ADOLESCENT (13 - 17 YEARS)", "44 - 88"},
                      BracketLimitCase{"2006-04-02", "ADULT (18 - 59 YEARS)", "53 - 106"},
                      BracketLimitCase{"1964-04-03", "ADULT (18 - 59 YEARS)", "53 - 106"},
                      BracketLimitCase{"1964-04-02", "ELDERLY (60 YEARS AND OVER)", "62 - 115"}));

// The patient is a child, so ticking the box first puts in 27 - 62 and 1.8 - 6.4. Choosing
// adolescents replaces creatinine with 44 - 88, but urea keeps the child's 1.8 - 6.4 and doesn't
// go back to the range it had before the box was ticked.
TEST_F(NormalValuesFormTest, ABracketWithoutValuesForARowLeavesThatRowAsItWas) {
    withSampleNumber(form())
        .click("chkAge")
        .choose("cboAge", 1)  // adolescents: no urea range
        .run([](ui::Form& f) {
            EXPECT_EQ(cell(f, kCreatinine, 4), "44 - 88");
            EXPECT_EQ(cell(f, kUrea, 4), "1.8 - 6.4");
            EXPECT_EQ(cell(f, kUricAcid, 4), "208 - 428");  // no age ranges at all
        })
        .click("cmdExam", 1);
    open("350003");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tbLabResultNormalValues WHERE RequestNum = '350003'"), "0");
}

struct InstrumentCase {
    const char* request;
    // The ID is looked up in the dialog's grid; the name is the caption the form then shows for
    // it.
    const char* instrument;
    const char* name;
    const char* creatinine;
    const char* urea;
};

void PrintTo(const InstrumentCase& c, std::ostream* os) { *os << c.request << ' ' << c.instrument; }

class PickingAnInstrument : public NormalValuesFormTest, public ::testing::WithParamInterface<InstrumentCase> {};

// The 88 is typed before the instrument is chosen and is gone afterwards, so 75 has to be typed
// before saving. With an instrument chosen, columns 3 and 8 both accept typing; without one, in SI
// units, column 8 does not.
TEST_P(PickingAnInstrument, SwitchesTheRangesAndDiscardsTypedResults) {
    const InstrumentCase c = GetParam();
    ui::Visit& v = form();
    withSampleNumber(v);
    typeResult(v, kCreatinine, 3, "88").click("chkInstrument").run([c](ui::Form& f) {
        EXPECT_EQ(labelOf(f, "lblInstrumentName"), c.name);
        EXPECT_EQ(nvForm(f).ChosenInstrumentID, c.instrument);
        EXPECT_EQ(cell(f, kCreatinine, 4), c.creatinine);
        EXPECT_EQ(cell(f, kUrea, 4), c.urea);
        EXPECT_EQ(cell(f, kCreatinine, 3), "");
        EXPECT_TRUE(gridOf(f).columnTables().enabled(3));
        EXPECT_TRUE(gridOf(f).columnTables().enabled(8));
    });
    typeResult(v, kCreatinine, 3, "75").click("cmdSave");
    // This visit is queued after the form's steps but plays when the chkInstrument click brings up
    // the dialog, since visits are matched by form name.
    op.on("frmSearchInstrument")
        .run([c](ui::Form& f) {
            auto* g = f.control<ui::FlexGrid>("grdInstrument");
            // The row is found by its ID in column 1, so the test doesn't depend on the order of
            // the list. The search starts at row 1, past the heading.
            for (int r = 1; r < g->Rows(); ++r)
                if (g->TextMatrix(r, 1) == c.instrument) g->operatorAction("clickCell", r, 1);
        })
        .click("cmdSelect");
    signOffAndClosePreview();
    open(c.request);

    EXPECT_EQ(saved(*db, c.request, kCreatinine, "sNValues"), c.creatinine);
    EXPECT_EQ(saved(*db, c.request, kCreatinine, "sResult"), "75");
    EXPECT_EQ(saved(*db, c.request, kUrea, "sNValues"), c.urea);
}

// With an instrument both result columns take typing. Entering a cell, or
// Enter in it, never rewrites the other side: 90 typed stays 90, though the
// rounded conventional 1.02 times 88.4 would be 90.17.
TEST_F(NormalValuesFormTest, TheTypedSideKeepsTheValueTypedWhenTheOtherCellIsEntered) {
    ui::Visit& v = form();
    withSampleNumber(v);
    v.click("chkInstrument");
    op.on("frmSearchInstrument")
        .run([](ui::Form& f) {
            auto* g = f.control<ui::FlexGrid>("grdInstrument");
            for (int r = 1; r < g->Rows(); ++r)
                if (g->TextMatrix(r, 1) == "NVI-02") g->operatorAction("clickCell", r, 1);
        })
        .click("cmdSelect");
    typeResult(v, kCreatinine, 3, "90")
        .press("Enter")
        .run([](ui::Form& f) {
            // Enter in the SI cell moves to the conventional cell, where 90 / 88.4 = 1.018 shows
            // as 1.02.
            EXPECT_EQ(gridOf(f).col(), 8);
            EXPECT_EQ(cell(f, kCreatinine, 3), "90");
            EXPECT_EQ(cell(f, kCreatinine, 8), "1.02");
        })
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(cell(f, kCreatinine, 3), "90"); });
    // A value typed into the conventional cell does convert.
    typeResult(v, kUrea, 8, "20").run([](ui::Form& f) { EXPECT_EQ(cell(f, kUrea, 3), "7.14"); });
    v.click("cmdSave");
    signOffAndClosePreview();
    open("350001");

    EXPECT_EQ(saved(*db, "350001", kCreatinine, "sResult"), "90");
    EXPECT_EQ(saved(*db, "350001", kCreatinine, "CResult"), "1.02");
}

// NV-1 runs the creatinine kit: its range for the patient's sex, without
// blanks; urea keeps the instrument's own range. NV-2 has no kit.
INSTANTIATE_TEST_SUITE_P(
    Renal, PickingAnInstrument,
    ::testing::Values(InstrumentCase{"350001", "NVI-01", "CHEMISTRY ANALYZER NV-1", "59-104", "2.8 - 7.5"},
                      InstrumentCase{"350002", "NVI-01", "CHEMISTRY ANALYZER NV-1", "45-84", "2.8 - 7.5"},
                      InstrumentCase{"350001", "NVI-02", "CHEMISTRY ANALYZER NV-2", "50 - 100", "2.1 - 7.0"}));

// F4 opens the search dialog twice here, and its two queued visits are used in order: the first
// picks a set for creatinine, the second cancels for urea. Cancelling leaves no valid code, so a
// message appears and needs its own answer.
TEST_F(NormalValuesFormTest, F4PicksAReagentSetThroughTheSearchDialog) {
    ui::Visit& v = form();
    withSampleNumber(v);
    clickCell(v, kCreatinine, 2).press("F4").run([](ui::Form& f) {
        // A picked set replaces the SI and the conventional range of the row together.
        EXPECT_EQ(cell(f, kCreatinine, 4), "59 - 104");
        EXPECT_EQ(cell(f, kCreatinine, 9), "0.67 - 1.18");
        EXPECT_EQ(cell(f, kCreatinine, 15), "R351");
        EXPECT_EQ(cell(f, kUrea, 4), "2.5 - 7.1");  // the current row only
    });
    clickCell(v, kUrea, 2).press("F4");  // closed without a pick
    typeResult(v, kCreatinine, 3, "100").click("cmdSave");
    op.on("frmSearchNormalValues").type("txtSearch", "NV3511").click("cmdOK");
    op.on("frmSearchNormalValues").click("cmdCancel");
    op.answer(ui::vbOK, "Invalid Reagent Code!");
    signOffAndClosePreview();
    open("350001");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Invalid Code");
    EXPECT_EQ(op.messages()[0].icon, ui::vbExclamation);
    EXPECT_EQ(saved(*db, "350001", kCreatinine, "sNValues"), "59 - 104");
    EXPECT_EQ(saved(*db, "350001", kCreatinine, "cNValues"), "0.67 - 1.18");
    EXPECT_EQ(saved(*db, "350001", kUrea, "sNValues"), "2.5 - 7.1");
}

// ---------------------------------------------------------------- entry

struct UnitCase {
    // Handed on by open: with 0 the SI column takes the typing, with 160 the conventional one
    // does.
    int16_t intResult;
    int typedColumn;
    const char* typed;
    int otherColumn;
    const char* other;
    const char* siHeading;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << "intResult " << c.intResult << ", " << c.typed << " in column " << c.typedColumn;
}

class TypingAResult : public NormalValuesFormTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(TypingAResult, ShowsTheOtherUnitWithTwoDecimals) {
    const UnitCase c = GetParam();
    ui::Visit& v = form();
    withSampleNumber(v);
    typeResult(v, 1, c.typedColumn, c.typed).run([c](ui::Form& f) {
        EXPECT_EQ(cell(f, 1, c.typedColumn), c.typed);
        EXPECT_EQ(cell(f, 1, c.otherColumn), c.other);
        EXPECT_EQ(labelOf(f, "Label1", 1), c.siHeading);
    });
    v.click("cmdSave");
    signOffAndClosePreview();
    open("350005", c.intResult);

    // SI = conventional x 0.0555 (glucose, mmol/L and mg/dL), whichever side was typed.
    const QString si = c.typedColumn == 3 ? c.typed : c.other;
    const QString conventional = c.typedColumn == 8 ? c.typed : c.other;
    // sResult holds the SI side and CResult the conventional side in both modes, so the columns
    // don't swap with the typed unit.
    EXPECT_EQ(saved(*db, "350005", 1, "sResult"), si);
    EXPECT_EQ(saved(*db, "350005", 1, "CResult"), conventional);
    EXPECT_EQ(saved(*db, "350005", 1, "sUnit"), "mmol/L");
    EXPECT_EQ(saved(*db, "350005", 1, "CUnit"), "mg/dL");
}

INSTANTIATE_TEST_SUITE_P(Glucose, TypingAResult,
                         ::testing::Values(UnitCase{0, 3, "5.55", 8, "100.00", "SI"},
                                           UnitCase{0, 3, "4", 8, "72.07", "SI"},
                                           UnitCase{160, 8, "100", 3, "5.55", "CONVENTIONAL"},
                                           UnitCase{160, 8, "90.5", 3, "5.02", "CONVENTIONAL"}));

TEST_F(NormalValuesFormTest, TheSIResultTakesDigitsAndThePointOnly) {
    ui::Visit& v = withSampleNumber(form());
    // The letter and the apostrophe are refused with a beep each, which gives the two beeps
    // counted below and leaves 5.5. The other side is worked out from what remains: 5.5 / 0.0555 =
    // 99.10.
    typeResult(v, 1, 3, "5a'.5").run([](ui::Form& f) {
        EXPECT_EQ(cell(f, 1, 3), "5.5");
        EXPECT_EQ(cell(f, 1, 8), "99.10");
        EXPECT_FALSE(gridOf(f).columnTables().enabled(8));
    });
    v.click("cmdExam", 1);
    open("350005");
    EXPECT_EQ(op.beeps(), 2);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tbLabResultNormalValues WHERE RequestNum = '350005'"), "0");
}

struct LimitCase {
    const char* result;
    const char* flag;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.result << (*c.flag ? " flagged " : " unflagged") << c.flag;
}

class AResultAgainstItsRange : public NormalValuesFormTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AResultAgainstItsRange, IsWithinRangeOnALimit) {
    const LimitCase c = GetParam();
    ui::Visit& v = form();
    withSampleNumber(v);
    typeResult(v, 1, 3, c.result).click("cmdSave");
    signOffAndClosePreview();
    open("350005");  // glucose 3.9 - 6.1 mmol/L
    EXPECT_EQ(saved(*db, "350005", 1, "sFlag"), c.flag);
}

// Both limits count as inside: 6.1 and 3.9 get no flag, while 6.2, just above, gets H and 3.8,
// just below, gets L.
INSTANTIATE_TEST_SUITE_P(Glucose, AResultAgainstItsRange,
                         ::testing::Values(LimitCase{"6.1", ""}, LimitCase{"3.9", ""}, LimitCase{"5", ""},
                                           LimitCase{"6.2", "H"}, LimitCase{"3.8", "L"}));

TEST_F(NormalValuesFormTest, F3OpensTheNormalValueOfTheChosenRowForTyping) {
    ui::Visit& v = withSampleNumber(form());
    // F3 acts on the row of the clicked cell: txtEditCell takes its number, 2 for urea, and column
    // 4 then accepts typing.
    clickCell(v, kUrea, 2).press("F3").run([](ui::Form& f) {
        EXPECT_EQ(f.control<ui::TextBox>("txtEditCell")->Text(), "2");
        EXPECT_TRUE(gridOf(f).columnTables().enabled(4));
    });
    typeResult(v, kUrea, 4, "2.0 - 7.0").run([](ui::Form& f) { EXPECT_EQ(cell(f, kUrea, 4), "2.0 - 7.0"); });
    // Another row's normal value is written only by Enter.
    typeResult(v, kUricAcid, 4, "150 - 400").run([](ui::Form& f) { EXPECT_EQ(cell(f, kUricAcid, 4), "208 - 428"); });
    v.press("Enter").run([](ui::Form& f) { EXPECT_EQ(cell(f, kUricAcid, 4), "150 - 400"); });
    typeResult(v, kUrea, 3, "5").click("cmdSave");
    signOffAndClosePreview();
    open("350001");

    EXPECT_EQ(saved(*db, "350001", kUrea, "sNValues"), "2.0 - 7.0");
    EXPECT_EQ(saved(*db, "350001", kUricAcid, "sNValues"), "150 - 400");
    EXPECT_EQ(saved(*db, "350001", kCreatinine, "sNValues"), "62 - 106");
}

// The remarks box is 2000 high while it has the focus and goes back to 315 when the focus moves on
// to another control.
TEST_F(NormalValuesFormTest, EnterInTheMethodGoesToTheGridAndTheRemarksGrowWhileWritten) {
    withSampleNumber(form())
        .type("txtMethod", "Jaffe")
        .press("Enter")
        .run([](ui::Form& f) {
            // The form asks for the conventional column, which takes no typing in SI
            // units: the grid makes its first editable cell current, so digits land.
            EXPECT_EQ(gridOf(f).col(), 3);
            EXPECT_EQ(gridOf(f).Row(), 1);
            EXPECT_TRUE(gridOf(f).editor()->hasFocus());
        })
        .focus("txtRemarks")
        .run([](ui::Form& f) { EXPECT_EQ(f.control<ui::RichTextBox>("txtRemarks")->Height(), 2000); })
        .focus("txtProfNum")
        .run([](ui::Form& f) { EXPECT_EQ(f.control<ui::RichTextBox>("txtRemarks")->Height(), 315); })
        .click("cmdExam", 1);
    open("350001");
}

// ---------------------------------------------------------------- saving

TEST_F(NormalValuesFormTest, ASavedRequestReopensWithTheSameValues) {
    ui::Visit& first = form();
    withSampleNumber(first, "S-24-3501");
    first.type("txtMethod", "Enzymatic").type("txtRemarks", "Fasting sample");
    typeResult(first, kCreatinine, 3, "70");
    typeResult(first, kUrea, 3, "5.0");
    typeResult(first, kUricAcid, 3, "300").click("cmdVerify");
    signOffAndClosePreview();
    open("350001");
    // Taken between the two sessions, so that the re-save can be compared with what the first save
    // stored. Ordering by RowNum makes index r the same exam on both sides.
    const Rows before = db->sql("SELECT * FROM tbLabResultNormalValues WHERE RequestNum = '350001' ORDER BY RowNum");
    ASSERT_EQ(before.count(), 3);

    form()
        .run([](ui::Form& f) {
            EXPECT_EQ(gridOf(f).Rows(), 4);
            EXPECT_EQ(cell(f, kCreatinine, 3), "70");
            EXPECT_EQ(cell(f, kCreatinine, 8), "0.79");
            EXPECT_EQ(cell(f, kUrea, 3), "5.0");
            // 5.0 / 0.357 = 14.006 shows as 14.01, while the typed side comes back with its
            // trailing zero.
            EXPECT_EQ(cell(f, kUrea, 8), "14.01");
            EXPECT_EQ(cell(f, kUricAcid, 3), "300");
            EXPECT_EQ(cell(f, kUricAcid, 4), "208 - 428");
            EXPECT_EQ(text(f, "txtAccNum"), "S-24-3501");
            EXPECT_EQ(text(f, "txtMethod"), "Enzymatic");
            EXPECT_EQ(f.control<ui::RichTextBox>("txtRemarks")->Text(), "Fasting sample");
            EXPECT_EQ(nvForm(f).LastResultRow, 3);
        })
        .click("cmdSave");
    signOffAndClosePreview();
    Modes edit;
    edit.edit = true;
    open("350001", 0, edit);

    const Rows after = db->sql("SELECT * FROM tbLabResultNormalValues WHERE RequestNum = '350001' ORDER BY RowNum");
    // Asserting the count keeps the loop from asking for missing rows, and three rows, not six,
    // show that the re-save replaced the old ones.
    ASSERT_EQ(after.count(), 3);
    for (const char* field : {"ExamCode", "sResult", "CResult", "sNValues", "cNValues", "Factor"})
        for (int r = 0; r < 3; ++r) EXPECT_EQ(after.at(r, field), before.at(r, field)) << field << r;
    EXPECT_EQ(db->scalar("SELECT Method FROM tbLabResultHeader WHERE RequestNum = '350001'"), "Enzymatic");
}

// The demo database already holds results for 350006, so no first session is needed. No visit is
// scripted for the instrument dialog: the form restores NVI-02 by itself, with the typed results
// that choosing an instrument by hand would have emptied.
TEST_F(NormalValuesFormTest, AResultSavedOnAnInstrumentReopensWithItsSavedRows) {
    form()
        .run([](ui::Form& f) {
            EXPECT_EQ(labelOf(f, "lblInstrumentName"), "CHEMISTRY ANALYZER NV-2");
            EXPECT_EQ(nvForm(f).ChosenInstrumentID, "NVI-02");
            EXPECT_EQ(cell(f, kCreatinine, 3), "120");
            EXPECT_EQ(cell(f, kCreatinine, 4), "50 - 100");
            EXPECT_EQ(cell(f, kUrea, 3), "6.5");
            EXPECT_EQ(cell(f, kUricAcid, 3), "400");
            EXPECT_EQ(text(f, "txtAccNum"), "S-24-3506");
        })
        .click("cmdSave");
    signOffAndClosePreview();
    Modes edit;
    edit.edit = true;
    open("350006", 0, edit);

    EXPECT_EQ(saved(*db, "350006", kCreatinine, "sResult"), "120");
    EXPECT_EQ(saved(*db, "350006", kUrea, "sResult"), "6.5");
    EXPECT_EQ(saved(*db, "350006", kUricAcid, "sResult"), "400");
    EXPECT_EQ(db->scalar("SELECT InstrumentID FROM tbLabResultHeader WHERE RequestNum = '350006'"), "NVI-02");
}

TEST_F(NormalValuesFormTest, AFailingSaveStoresNothingKeepsTheFormAndNeitherSignsOffNorPrints) {
    db->close();
    // The trigger refuses the second row only, so row 1 may already be in. ABORT undoes just the
    // failing statement, so an empty table at the end means that the save rolled back its whole
    // transaction.
    db->execRaw("LABORATORY", "CREATE TRIGGER trgTestFailSecondRow BEFORE INSERT ON tbLabResultNormalValues "
                              "WHEN NEW.RowNum = 2 BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    ui::Visit& v = form();
    withSampleNumber(v);
    typeResult(v, kCreatinine, 3, "70");
    typeResult(v, kUrea, 3, "5.0")
        .click("cmdVerify")
        .run([](ui::Form& f) {
            // The form must stay open with its entries and buttons intact, so that the user can
            // save again once the cause is gone.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(cell(f, kCreatinine, 3), "70");
            EXPECT_EQ(cell(f, kUrea, 3), "5.0");
            EXPECT_EQ(text(f, "txtAccNum"), "S-24-9001");
            EXPECT_TRUE(f.control<ui::CommandButton>("cmdSave")->Enabled());
            EXPECT_TRUE(f.control<ui::CommandButton>("cmdVerify")->Enabled());
        })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "ERROR: ");
    open("350001");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_TRUE(op.messages()[0].prompt.contains("the disk is full"));
    // No sign-off visit is scripted, and the list of shown forms proves that the dialog never
    // appeared.
    for (const ui::ShownForm& s : op.shownForms()) EXPECT_NE(s.name, "frmMedTech");
    EXPECT_TRUE(report::recorder::reports().isEmpty());
    // Rows, header and logbook belong to one save: a failure in the rows must leave none of the
    // three behind.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tbLabResultNormalValues WHERE RequestNum = '350001'"), "0");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tbLabResultHeader WHERE RequestNum = '350001'"), "0");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tbLabLogbook WHERE RequestNum = '350001'"), "0");
}

struct VerifyCase {
    bool clerk;
    bool verifyMode;
    const char* button;
    // Y or N as stored in the result rows; the logbook stores the same state as 1 or 0.
    const char* verified;
};

void PrintTo(const VerifyCase& c, std::ostream* os) {
    *os << c.button << (c.clerk ? " clerk" : "") << (c.verifyMode ? " verify mode" : "");
}

class EachActionButton : public NormalValuesFormTest, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(EachActionButton, MarksTheRowsVerifiedOrNotAndPrints) {
    const VerifyCase c = GetParam();
    ui::Visit& v = form();
    withSampleNumber(v);
    typeResult(v, 1, 3, "5").click(c.button);
    signOffAndClosePreview();
    Modes m;
    m.clerk = c.clerk;
    m.verify = c.verifyMode;
    open("350005", 0, m);

    EXPECT_EQ(saved(*db, "350005", 1, "Verified"), c.verified);
    // The expected value is wrapped in QString to compare its text; two plain character pointers
    // would compare addresses.
    EXPECT_EQ(db->scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = '350005'"),
              QString(c.verified) == "Y" ? "1" : "0");
    EXPECT_EQ(lastReport().templateName, "LabPrint_With_NormalValues.RPT");
}

// The same cmdSave gives N for a clerk and Y in verify mode, so the mode decides for that button,
// while cmdVerify and cmdPrint mark Y without either mode.
INSTANTIATE_TEST_SUITE_P(Buttons, EachActionButton,
                         ::testing::Values(VerifyCase{true, false, "cmdSave", "N"},
                                           VerifyCase{false, false, "cmdVerify", "Y"},
                                           VerifyCase{false, false, "cmdPrint", "Y"},
                                           VerifyCase{false, true, "cmdSave", "Y"}));

TEST_F(NormalValuesFormTest, TheChosenReagentIsBookedOnceAndShownBookedOnReopening) {
    ui::Visit& v = form();
    withSampleNumber(v);
    v.choose("cboReagent", "GLUCOSE REAGENT, ANALYZER A");
    typeResult(v, 1, 3, "5").click("cmdSave");
    signOffAndClosePreview();
    open("350005");
    // One save with a reagent leaves two stock card rows under L and the request number. The
    // second save must leave the count at 2; 4 would mean that the reagent was booked again.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L350005'"), "2");

    form()
        .run([](ui::Form& f) {
            auto* combo = f.control<ui::ComboBox>("cboReagent");
            EXPECT_EQ(combo->Text(), "GLUCOSE REAGENT, ANALYZER A");
            // The combo is disabled so that a reagent already booked can't be exchanged in a later
            // edit.
            EXPECT_FALSE(combo->Enabled());
        })
        .click("cmdSave");
    signOffAndClosePreview();
    Modes edit;
    edit.edit = true;
    open("350005", 0, edit);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L350005'"), "2");
}

// ---------------------------------------------------------------- printing

TEST_F(NormalValuesFormTest, TheReportShowsBothUnitsAndTheRangesUsed) {
    ui::Visit& v = form();
    withSampleNumber(v);
    // 106 / 88.4 = 1.199 prints as 1.20, and 8.0 / 0.357 = 22.41; both are looked for in the
    // report text below.
    typeResult(v, kCreatinine, 3, "106");
    typeResult(v, kUrea, 3, "8.0").click("cmdPrint");
    signOffAndClosePreview();
    open("350001");

    const report::RecordedReport r = lastReport();
    EXPECT_EQ(r.templateName, "LabPrint_With_NormalValues.RPT");
    EXPECT_EQ(r.caption, "Laboratory Result");
    EXPECT_EQ(r.parameter("RequestNum"), "350001");
    // The request number has to arrive under SI and Conversion as well as in the main report, as
    // each takes its own parameter.
    EXPECT_EQ(r.parameter("RequestNum", "SI"), "350001");
    EXPECT_EQ(r.parameter("RequestNum", "Conversion"), "350001");
    ASSERT_FALSE(r.pdfPath.isEmpty());
    QProcess pdftotext;
    // pdftotext must be installed on the path. The -layout option keeps the columns in place, and
    // the final dash sends the text to standard output.
    pdftotext.start("pdftotext", {"-layout", r.pdfPath, "-"});
    // The wait also returns false when the program can't be started, so a missing pdftotext fails
    // the test here instead of giving empty text.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The recorder's own text and the text taken from the PDF must both hold each entry, so a loss
    // in writing the PDF is noticed too.
    for (const QString& t : {r.plainText, pdf}) {
        for (const char* expected : {"SI UNITS", "CONVENTIONAL UNITS", "CREATININE", "62 - 106", "0.70 - 1.20",
                                     "µmol/L", "mg/dL", "2.5 - 7.1", "7 - 20", "1.20", "22.41", "DELA CRUZ"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected << "\n" << t.toStdString();
    }
    // 106 is on the creatinine limit; urea 8.0 is above its range.
    EXPECT_EQ(saved(*db, "350001", kCreatinine, "sFlag"), "");
    EXPECT_EQ(saved(*db, "350001", kUrea, "sFlag"), "H");
}

TEST_F(NormalValuesFormTest, PictureOfTheForm) {
    const QString path = outputFolder("pictures") + "/frmWithNormalValues.png";
    // A picture from an earlier run would satisfy the check at the end, so it is removed first.
    QFile::remove(path);
    ui::Visit& v = form();
    withSampleNumber(v);
    typeResult(v, kCreatinine, 3, "70");
    typeResult(v, kUrea, 3, "5.2");
    // The picture is taken after the box is ticked, so the age frame is in it; the form then
    // closes without saving.
    v.click("chkAge").picture(path).click("cmdExam", 1);
    open("350001");
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace nvtest
