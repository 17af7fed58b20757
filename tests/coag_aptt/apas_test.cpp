// The antiphospholipid panel form driven from Show_ResultEntry to the
// closed preview, and what the database holds afterwards.
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "forms/coagulation_serology/apas/frm_apas.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/coag_aptt/aptt_fixture.h"

namespace {

using aptttest::ApttFormTest;
using formtest::Modes;

// Throws if the open form is not the antiphospholipid one, so the steps can use its members
// directly.
lab::frmAPAS& apas(ui::Form& f) { return dynamic_cast<lab::frmAPAS&>(f); }

// The nine boxes are saved from Result6 on, so box n is in column n + 6: box 0 in Result6 and box
// 8 in Result14. Result20 holds the remarks.
const QString kResults = QStringLiteral("Result6, Result7, Result8, Result9, Result10, Result11, Result12, Result13, "
                                        "Result14, Result20");

class Apas : public ApttFormTest {
protected:
    // This declaration hides the base class's function of the same name, so the base's preparation
    // runs only through the call made here.
    static void SetUpTestSuite() { ApttFormTest::SetUpTestSuite(); }

    // The nine results typed in focus order, the ratio sending the focus to the second tab.
    static void enterPanel(ui::Visit& v) {
        // Adds steps to the caller's visit; they are played when the form opens. The ratio in box
        // 6 is typed and not worked out by the form, though 52.5 / 35.0 does give 1.50. Enter
        // there must turn the tab, since boxes 7 and 8 are on the second one.
        v.type("txtResult", 0, "30.1")
            .type("txtResult", 1, "45.2")
            .type("txtResult", 2, "33.0")
            .type("txtResult", 3, "0.12")
            .type("txtResult", 4, "35.0")
            .type("txtResult", 5, "52.5")
            .type("txtResult", 6, "1.50")
            .press("Enter")
            .run([](ui::Form& f) {
                EXPECT_EQ(apas(f).sstbMain->Tab(), 1);
                EXPECT_EQ(f.ActiveControl(), apas(f).txtResult[7]);
            })
            .type("txtResult", 7, "12")
            .type("txtResult", 8, "8.5");
    }
};

// The apostrophes in the sample number, the method and the remarks check that quoted text gets
// through the save.
TEST_F(Apas, ANewPanelIsVerifiedSavedSignedOffAndPrintedFromPrint) {
    ui::TestOperator op;
    // The visit is kept by reference so that enterPanel and the lines after it go on with the same
    // script.
    ui::Visit& v = op.on("frmAPAS")
                       .run([](ui::Form& f) {
                           auto& form = apas(f);
                           EXPECT_EQ(form.sstbMain->Tab(), 0);
                           EXPECT_FALSE(form.header.dtLRADate->Visible());
                           EXPECT_FALSE(form.fraResultDate->Visible());
                           EXPECT_EQ(form.header.dtSubmitted->Text(), form.header.dtReportDate->Text());
                           EXPECT_TRUE(form.header.dtSubmittedTime->Text().contains(":00 "));
                           EXPECT_EQ(form.header.txtMethod->Text(), "");
                           // This request offers no reagent; the tests that book one use 710022.
                           EXPECT_FALSE(form.reagentPanel->controls().cboReagent->Visible());
                       })
                       .type("txtAccNum", "AP'24-01")
                       .press("Enter")
                       .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), apas(f).header.dtSubmittedTime); })
                       .type("txtMethod", "Clot 'n ELISA")
                       .picture(aptttest::pictures() + "/apas.png");
    enterPanel(v);
    v.type("rtfComments", "patient's first panel")
        .picture(aptttest::pictures() + "/apas_anticardiolipin.png")
        .click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("710021");

    EXPECT_TRUE(op.messages().empty());
    // The values are stored as the text that was typed, so 33.0 and 1.50 keep their closing zeros.
    // The apostrophe is stored as a backtick.
    EXPECT_EQ(savedValues("710021", kResults), "30.1|45.2|33.0|0.12|35.0|52.5|1.50|12|8.5|patient`s first panel");
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Method FROM tbLabResultHeader WHERE RequestNum = ?", {"710021"}),
              "AP`24-01|Clot `n ELISA");
    EXPECT_EQ(verified("710021"), "1");
    // The LRA controls are hidden on this form, yet a time is still stored.
    EXPECT_NE(scalar("SELECT LRATime FROM tbLabLogbook WHERE RequestNum = ?", {"710021"}), "");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_APAS.RPT");
    EXPECT_EQ(reports[0].caption, "");
    EXPECT_TRUE(reports[0].plainText.contains("52.5"));
}

// Characters are judged one by one as they are typed, and the text as a whole is not checked for
// being a number.
TEST_F(Apas, ResultBoxesTakeOnlyDigitsAndPoints) {
    ui::TestOperator op;
    op.on("frmAPAS")
        .type("txtAccNum", "AP-24-02")
        .type("txtResult", 0, "1a2,-'.3.4")
        .run([](ui::Form& f) { EXPECT_EQ(apas(f).txtResult[0]->Text(), "12.3.4"); })
        .click("cmdExam", 1);
    openRequest("710021");
    // Of the ten keys the letter, the comma, the minus and the apostrophe are refused with a beep
    // each. What is left is 12.3.4, with both points.
    EXPECT_EQ(op.beeps(), 4);
    EXPECT_EQ(count("tbLabLogbook", "710021"), 0);
}

// Two visits to one request: the first saves with a reagent, the second changes the ratio and
// verifies.
TEST_F(Apas, SaveNeitherVerifiesNorPrintsAndAResaveIsNotStamped) {
    ui::TestOperator op;
    ui::Visit& v = op.on("frmAPAS").type("txtAccNum", "AP-24-22").choose("cboReagent", "APTT REAGENT KIT");
    enterPanel(v);
    v.click("cmdSave");
    op.on("frmMedTech").close();
    // Verify mode is set on purpose: on this form a save with cmdSave must leave the request
    // unverified all the same.
    openRequest("710022", Modes{.verifyMode = true});
    // Fatal, because the second visit has no meaning if the first save failed.
    ASSERT_TRUE(op.messages().empty());
    EXPECT_TRUE(report::recorder::reports().isEmpty());
    EXPECT_EQ(verified("710022"), "0");  // VerifyMode plays no part
    // Choosing the kit books two stock rows.
    EXPECT_EQ(stockCardRows("710022"), "2");

    // The same operator plays the second visit, so its messages still cover both.
    op.on("frmAPAS")
        .run([](ui::Form& f) {
            auto& form = apas(f);
            EXPECT_EQ(form.header.txtAccNum->Text(), "AP-24-22");
            EXPECT_EQ(form.txtResult[6]->Text(), "1.50");
            EXPECT_EQ(form.txtResult[8]->Text(), "8.5");
            EXPECT_EQ(form.header.txtMethod->Text(), "");  // the saved method: none was typed
            const lab::ReagentPanelControls& rp = form.reagentPanel->controls();
            EXPECT_EQ(rp.cboReagent->Text(), "APTT REAGENT KIT");
            // The reagent is shown as booked but can no longer be changed.
            EXPECT_FALSE(rp.cboReagent->Enabled());
            EXPECT_EQ(rp.grdReagent->CellText(2, 1), "I0002");
        })
        .fill("txtResult", 6, "2.10")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    openRequest("710022", Modes{.editMode = true});
    EXPECT_TRUE(op.messages().empty());
    EXPECT_TRUE(report::recorder::reports().isEmpty());
    // Box 6, the ratio, is saved in Result12.
    EXPECT_EQ(savedValues("710022", "Result12"), "2.10");
    EXPECT_EQ(verified("710022"), "1");
    // Saving a reopened result leaves no row in the last-edit table.
    EXPECT_EQ(count("tbLabResultLastEdit", "710022"), 0);
    // Still the two rows of the first save, so the loaded reagent was not booked again.
    EXPECT_EQ(stockCardRows("710022"), "2");
}

// The visit chooses a reagent so that the stock booking is part of the save that fails.
TEST_F(Apas, AFailedSaveStoresNothingAndKeepsTheFormOpen) {
    // The refusal comes from the values table, while the logbook and the stock card are written to
    // by the same save.
    rawSql("LABORATORY",
           "CREATE TRIGGER failApas BEFORE INSERT ON tbLabResultValues "
           "BEGIN SELECT RAISE(ABORT, 'disk quota exceeded'); END;");
    ui::TestOperator op;
    op.on("frmAPAS")
        .type("txtAccNum", "AP-24-22")
        .choose("cboReagent", "APTT REAGENT KIT")
        .type("txtResult", 1, "45.2")
        .click("cmdPrint")
        .run([](ui::Form& f) {
            // The form must be ready for another try: still visible, the button enabled and the
            // typed value in place.
            EXPECT_TRUE(f.Visible());
            EXPECT_TRUE(apas(f).cmdPrint->Enabled());
            EXPECT_EQ(apas(f).txtResult[1]->Text(), "45.2");
        })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openRequest("710022");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, aptttest::kSaveFailedTitle);
    EXPECT_EQ(count("tbLabLogbook", "710022"), 0);
    // The stock must not be charged for a result that was not stored.
    EXPECT_EQ(stockCardRows("710022"), "0");
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

// The second click, on cmdExam, works only because the refused save left the form open.
TEST_F(Apas, AnEmptySampleNumberStopsTheSave) {
    ui::TestOperator op;
    op.on("frmAPAS").click("cmdVerify").click("cmdExam", 1);
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");
    openRequest("710021");
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    // The refusal comes before the first write, so the logbook has no row for the request.
    EXPECT_EQ(count("tbLabLogbook", "710021"), 0);
}

}  // namespace
