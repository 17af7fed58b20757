// The doctor groups of the histopathology form: look-ups through the doctor
// search, the free-text code "0" of the physician and the resident, and the
// "Invalid Doctor!" answer to a search that chose nothing.
#include "forms/pathology/histopath/frm_histopath.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/pathology_histopath/histopath_fixture.h"

namespace {

using pathtest::PathologyFormTest;
using pathtest::setFixedTimes;
using pathtest::textOf;

// The cast is to a reference, so a form of another type throws std::bad_cast rather than giving a
// null pointer.
lab::frmHistopath& histopath(ui::Form& f) { return dynamic_cast<lab::frmHistopath&>(f); }
// Gives an empty name when no control has the focus, so comparing it cannot dereference a null
// pointer.
QString focused(ui::Form& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : QString(); }
// What the search window starts from.
auto expectSearchText(const char* text) {
    // The lambda keeps the pointer and not a copy, and it runs later, when the form is shown. The
    // text must live until then, as a string literal does.
    return [text](ui::Form& f) { EXPECT_EQ(f.control<ui::TextBox>("txtSearch")->Text(), text); };
}

class DoctorPickers : public PathologyFormTest {
protected:
    // The histopathology number first: leaving it empty is refused.
    static ui::Visit& start(ui::TestOperator& op) {
        // Returns the visit itself, so each test goes on chaining its own steps after the number
        // has been entered.
        return op.on("frmHistopath").run(setFixedTimes).type("txtHistopathNum", "D-1").press("Enter");
    }
};

// Even a known code goes through the search window: it opens with D004 already filled in, and OK
// accepts it. The name is filled in and the focus moves on after that.
TEST_F(DoctorPickers, AKnownPhysicianCodeFillsTheNameAndMovesOn) {
    ui::TestOperator op;
    start(op).fill("txtPhysicianID", "D004").press("Enter").run([](ui::Form& f) {
        EXPECT_EQ(textOf(f, "txtPhysicianID"), "D004");
        EXPECT_EQ(textOf(f, "txtPhysician"), "ELENA R. TORRES, M.D.");
        EXPECT_NE(focused(f), "txtPhysicianID");
    }).click("cmdSave");
    op.on("frmSearchDoctor").run(expectSearchText("D004")).click("cmdOK");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("810001");
    // In SQL, joining with || gives NULL if either part is NULL, so the one comparison also shows
    // that both columns were stored.
    EXPECT_EQ(scalar("SELECT PhysicianID || '|' || Physician FROM tbLabHistopathResult WHERE RequestNum = ?",
                     {"810001"}),
              "D004|ELENA R. TORRES, M.D.");
}

TEST_F(DoctorPickers, ZeroUnlocksTheNameBoxForFreeTextWithoutASearch) {
    ui::TestOperator op;
    start(op)
        .fill("txtPhysicianID", "0")
        .press("Enter")
        .run([](ui::Form& f) {
            auto& d = histopath(f).doctors;
            EXPECT_TRUE(d.txtPhysician->Enabled());
            EXPECT_FALSE(d.txtPhysician->Locked());
            EXPECT_EQ(focused(f), "txtPhysician");
        })
        .fill("txtPhysician", "DR. OUTSIDE REFERRAL")
        .click("cmdPhysician")  // "..." also unlocks on "0": still no search
        .run([](ui::Form& f) {
            // The resident's group is hidden on this form; its procedure unlocks all the same.
            auto& d = histopath(f).doctors;
            // The group is hidden, so the test sets the code and calls the procedure directly
            // instead of typing and pressing Enter. The stored ResidentID of "0" comes from this
            // step.
            d.txtResidentID->setText("0");
            histopath(f).SelectResident(QString());
            EXPECT_TRUE(d.txtResidentName->Enabled());
            EXPECT_FALSE(d.txtResidentName->Locked());
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("810001");
    EXPECT_EQ(scalar("SELECT PhysicianID || '|' || Physician || '|' || ResidentID FROM tbLabHistopathResult "
                     "WHERE RequestNum = ?",
                     {"810001"}),
              "0|DR. OUTSIDE REFERRAL|0");
    // No visit to the search form is scripted, and the list of shown forms confirms that neither
    // Enter nor the button opened it.
    for (const auto& shown : op.shownForms()) EXPECT_NE(shown.name, "frmSearchDoctor");
}

// The code is compared as text and not as a number, so "00" is searched although its value is
// zero. Both searches are cancelled, and each one brings up the message, which is why two answers
// are queued.
TEST_F(DoctorPickers, OnlyTheExactZeroIsFreeTextOthersAreSearched) {
    ui::TestOperator op;
    op.answer(ui::vbOK, "Invalid Doctor!");
    op.answer(ui::vbOK, "Invalid Doctor!");
    start(op)
        .fill("txtPhysicianID", "00")
        .press("Enter")
        .run([](ui::Form& f) {
            EXPECT_EQ(textOf(f, "txtPhysicianID"), "00");  // the code stays as typed
            EXPECT_FALSE(histopath(f).doctors.txtPhysician->Enabled());
            EXPECT_EQ(focused(f), "txtPhysicianID");        // no move after a failed search
        })
        .fill("txtDoctorID", "0")
        .press("Enter")  // the reader has no free text: "0" is searched
        .run([](ui::Form& f) {
            EXPECT_EQ(textOf(f, "txtDoctorID"), "0");
            EXPECT_TRUE(textOf(f, "txtDoctorName").contains("VILLANUEVA"));  // the previous name stays
            EXPECT_NE(focused(f), "txtDoctorID");  // moves on even after the message
        })
        .click("cmdExam", 1);
    // The two visits are used in the order of the searches: first the physician's "00", then the
    // reader's "0".
    op.on("frmSearchDoctor").run(expectSearchText("00")).click("cmdCancel");
    op.on("frmSearchDoctor").run(expectSearchText("0")).click("cmdCancel");
    openRequest("810001");
    ASSERT_EQ(op.messages().size(), 2u);
    EXPECT_EQ(op.messages()[0].title, "Invalid Code");
    EXPECT_EQ(op.messages()[0].icon, ui::vbExclamation);
}

// The button starts the search with empty text whatever the form holds. Typing SANTIAGO and
// pressing Enter is enough to choose D001, without a click on OK.
TEST_F(DoctorPickers, TheBrowseButtonsSearchWithTheEmptyCode) {
    ui::TestOperator op;
    start(op)
        .click("cmdBrowseDoctor")
        .run([](ui::Form& f) {
            EXPECT_EQ(textOf(f, "txtDoctorID"), "D001");
            EXPECT_EQ(textOf(f, "txtDoctorName"), "ROBERTO L. SANTIAGO, M.D.");
        })
        .click("cmdExam", 1);
    op.on("frmSearchDoctor").run(expectSearchText("")).type("txtSearch", "SANTIAGO").press("Enter");
    openRequest("810001");
}

// With no reader code stored, the name has to stay empty as well, so no other doctor may be filled
// in as a default.
TEST_F(DoctorPickers, ARequestWithoutAReaderCodeShowsNoReaderName) {
    ui::TestOperator op;
    op.on("frmHistopath")
        .run([](ui::Form& f) {
            EXPECT_EQ(textOf(f, "txtDoctorID"), "");
            EXPECT_EQ(textOf(f, "txtDoctorName"), "");
            EXPECT_EQ(textOf(f, "txtPhysicianID"), "");
        })
        .run(setFixedTimes)
        .type("txtHistopathNum", "N-1")
        .press("Enter")
        .click("cmdExam", 1);
    openRequest("810006");
}

}  // namespace
