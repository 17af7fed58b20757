// The typhoid rapid-test form, used through the thread's one instance,
// driven from Show_ResultEntry to the closed preview.
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "entry/shared_forms.h"
#include "forms/coagulation_serology/typhidot/frm_typhidot.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/coag_aptt/aptt_fixture.h"

#include <QRegularExpression>

namespace {

using aptttest::ApttFormTest;
using formtest::Modes;

// Throws std::bad_cast if the visited form is of another type, instead of letting a step read the
// wrong controls.
lab::frmtyphidot& ty(ui::Form& f) { return dynamic_cast<lab::frmtyphidot&>(f); }

// Only the opening words of the longer interpretation, so it is meant for startsWith and not for
// equality.
const QString kIgG = QStringLiteral("Implication for the presence of IgG antibodies include previous infection");

using Typhidot = ApttFormTest;

// Checks the key table without a form or database. Codes 112 to 115 are the function keys F1 to
// F4, which the scenarios below press in the result box.
TEST(TyphidotCodes, TheFourKeysGiveTheirResultAndInterpretation) {
    struct Case {
        int16_t key;
        const char* result;
        const char* interpretation;
    };
    const Case cases[] = {{112, "IgM (+) Positive only", "Acute Typhoid Fever"},
                          {113, "IgM and IgG (+) Positive", "Acute Typhoid Fever (in the middle stage of infection)"},
                          {115, "IgM and IgG (-) Negative", "Probably not Typhoid"}};
    for (const Case& c : cases) {
        QString result, interpretation;
        ASSERT_TRUE(lab::typhidotCommonResult(c.key, result, interpretation)) << c.key;
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(interpretation, c.interpretation);
    }
    // Key 114 is checked apart from the table because its interpretation is long; its beginning
    // and end are enough to recognise it.
    QString result = "kept", interpretation = "kept";
    EXPECT_TRUE(lab::typhidotCommonResult(114, result, interpretation));
    EXPECT_TRUE(interpretation.startsWith(kIgG));
    EXPECT_TRUE(interpretation.endsWith("currently having typhoid."));
    // 111 and 116 lie just outside the range on either side. An unknown key must return false and
    // leave the caller's text alone, which the "kept" value makes visible.
    for (int16_t other : {int16_t(111), int16_t(116), int16_t(13), int16_t('A')}) {
        result = interpretation = "kept";
        EXPECT_FALSE(lab::typhidotCommonResult(other, result, interpretation));
        EXPECT_EQ(result, "kept");
    }
}

// Covers a shortcut key together with free typing: F3 fills the result box and the interpretation,
// and the user may still add to the result before "cmdVerify" saves it.
TEST_F(Typhidot, ANewResultTakesTheCommonCodesAndIsVerifiedAfterTheSave) {
    ui::TestOperator op;
    op.on("frmtyphidot")
        .run([](ui::Form& f) {
            auto& form = ty(f);
            EXPECT_EQ(form.txtResult0->Text(), "SERUM");  // the request's specimen
            EXPECT_EQ(form.Interpretation->Caption(), "");
            EXPECT_EQ(form.header.txtAccNum->Text(), "");
            EXPECT_EQ(form.header.txtMethod->Text(), "");
            // No reagent is offered for this request, so both the list and its frame are hidden.
            EXPECT_FALSE(form.reagentPanel->controls().cboReagent->Visible());
            EXPECT_FALSE(form.reagentPanel->controls().frmReagent->Visible());
            EXPECT_EQ(form.header.dtSubmitted->Text(), form.header.dtReportDate->Text());
            EXPECT_TRUE(form.header.dtLRATime->Text().contains(":00 "));
        })
        .type("txtAccNum", "TY-24-0001")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), ty(f).header.dtSubmittedTime); })
        .focus("txtResult", 0).press("F3")
        .run([](ui::Form& f) {
            // One key press sets both the box and the caption, and focus stays in the box. That
            // lets the next steps move to the end of the text and append " weak" to it.
            EXPECT_EQ(ty(f).txtResult0->Text(), "IgG (+) Positive Only");
            EXPECT_TRUE(ty(f).Interpretation->Caption().startsWith(kIgG));
            EXPECT_EQ(f.ActiveControl(), ty(f).txtResult0);
        })
        .press("End")
        .keys(" weak")
        .type("txtMethod", "Dot EIA")
        .type("rtfComments", "patient's 2nd sample")
        .picture(aptttest::pictures() + "/typhidot.png")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();  // every button prints

    openRequest("710011");

    EXPECT_TRUE(op.messages().empty());
    // The columns are read one by one instead of joined, because the interpretation in Result2 is
    // compared only by its beginning.
    const lab::QueryRows saved =
        sql("SELECT Result1, Result2, Result20 FROM tbLabResultValues WHERE RequestNum = ?", {"710011"});
    ASSERT_EQ(saved.count(), 1);
    // The typed addition is stored with the code's text, while the interpretation below remains
    // the one F3 gave.
    EXPECT_EQ(saved.text(0, "Result1"), "IgG (+) Positive Only weak");
    EXPECT_TRUE(saved.text(0, "Result2").startsWith(kIgG));
    // The comments of this form go to Result20 and keep their small letters and their apostrophe.
    EXPECT_EQ(saved.text(0, "Result20"), "patient's 2nd sample");
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Method FROM tbLabResultHeader WHERE RequestNum = ?", {"710011"}),
              "TY-24-0001|Dot EIA");
    // The request was not logged before, so the logbook row is both written and verified within
    // this one visit.
    EXPECT_EQ(verified("710011"), "1");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_Typhidot.RPT");
    EXPECT_EQ(reports[0].caption, "typhidot Result");
    EXPECT_TRUE(reports[0].plainText.contains("IgG (+) Positive Only weak"));
}

// One form object serves request after request, so whatever a load does not reset would appear
// under the next patient's request. The test saves 710011, opens the untouched 710013, and then
// returns to 710011 to see its own values again.
TEST_F(Typhidot, TheSharedInstanceShowsNothingOfThePreviousRequest) {
    ui::TestOperator op;
    // F1 is followed by F4 in the same box; the second code must replace the first text and not be
    // added to it.
    op.on("frmtyphidot")
        .type("txtAccNum", "TY-24-0001")
        .focus("txtResult", 0).press("F1")
        .focus("txtResult", 0).press("F4")  // replaces all of it
        .run([](ui::Form& f) { EXPECT_EQ(ty(f).txtResult0->Text(), "IgM and IgG (-) Negative"); })
        .type("rtfComments", "first")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("710011", Modes{.verifyMode = true});
    ASSERT_TRUE(op.messages().empty());
    EXPECT_EQ(verified("710011"), "0");  // "&Save" never verifies, VerifyMode or not
    // Kept so that the later opening can be shown to use this very object and not a new one.
    auto first = lab::existingSharedForm("frmtyphidot");
    ASSERT_TRUE(first);

    op.on("frmtyphidot")
        .run([](ui::Form& f) {
            auto& form = ty(f);
            // These fields were filled for 710011 and must be blank for 710013; the result box is
            // back to the specimen.
            EXPECT_EQ(form.header.txtAccNum->Text(), "");
            EXPECT_EQ(form.Interpretation->Caption(), "");
            EXPECT_EQ(form.rtfComments->Text(), "");
            EXPECT_EQ(form.txtResult0->Text(), "SERUM");
        })
        .click("cmdExam", 1);
    openRequest("710013");
    EXPECT_EQ(lab::existingSharedForm("frmtyphidot"), first);

    // The saved one reopened: every field as saved (no method was typed).
    op.on("frmtyphidot")
        .run([](ui::Form& f) {
            auto& form = ty(f);
            EXPECT_EQ(form.header.txtAccNum->Text(), "TY-24-0001");
            EXPECT_EQ(form.txtResult0->Text(), "IgM and IgG (-) Negative");
            EXPECT_EQ(form.Interpretation->Caption(), "Probably not Typhoid");
            EXPECT_EQ(form.rtfComments->Text(), "first");
            EXPECT_EQ(form.header.txtMethod->Text(), "");
        })
        .click("cmdExam", 1);
    openRequest("710011", Modes{.editMode = true});
    // Leaving through Exit writes no last-edit stamp, even in edit mode.
    EXPECT_EQ(count("tbLabResultLastEdit", "710011"), 0);
}

// Request 710012 does offer a reagent. The kit is booked by the first save, and the second save,
// made after reopening, must leave the stock card as it is.
TEST_F(Typhidot, TheReagentIsBookedOnceAndShownBookedOnReopening) {
    ui::TestOperator op;
    op.on("frmtyphidot")
        .run([](ui::Form& f) { EXPECT_TRUE(ty(f).reagentPanel->controls().cboReagent->Visible()); })
        .type("txtAccNum", "TY-24-0012")
        .choose("cboReagent", "HBSAG RAPID TEST KIT")
        .type("rtfComments", "kit lot 7")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("710012", Modes{.clerk = true});
    ASSERT_TRUE(op.messages().empty());
    // This kit books a single row, the figure that must be unchanged after the resave.
    EXPECT_EQ(stockCardRows("710012"), "1");
    EXPECT_EQ(verified("710012"), "0");

    op.on("frmtyphidot")
        .run([](ui::Form& f) {
            const lab::ReagentPanelControls& rp = ty(f).reagentPanel->controls();
            EXPECT_FALSE(ty(f).fraMedTech->Enabled());  // a clerk
            EXPECT_EQ(rp.cboReagent->Text(), "HBSAG RAPID TEST KIT");
            // The list is locked once the kit is booked, so the second "&Save" carries no new
            // choice.
            EXPECT_FALSE(rp.cboReagent->Enabled());
            EXPECT_EQ(rp.grdReagent->CellText(1, 1), "I0004");
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("710012", Modes{.clerk = true, .editMode = true});
    EXPECT_TRUE(op.messages().empty());
    // Still one row after two saves, while the last-edit stamp shows that the second save really
    // took place.
    EXPECT_EQ(stockCardRows("710012"), "1");
    EXPECT_EQ(scalar("SELECT EditedBy FROM tbLabResultLastEdit WHERE RequestNum = ?", {"710012"}), "MT001");
}

// The first "&Save" fails on the trigger and the second succeeds, both within one visit to the
// form. Nothing is typed again in between, so the stored row proves that the entries survived the
// failure.
TEST_F(Typhidot, AFailedSaveKeepsTheEntriesAndASecondSaveWorks) {
    rawSql("LABORATORY",
           "CREATE TRIGGER failTyphidot BEFORE INSERT ON tbLabResultValues "
           "BEGIN SELECT RAISE(ABORT, 'disk quota exceeded'); END;");
    ui::TestOperator op;
    op.on("frmtyphidot")
        .type("txtAccNum", "TY-24-0001")
        .focus("txtResult", 0).press("F2")
        .click("cmdSave")
        .run([this](ui::Form& f) {
            // These checks run between the two saves. The trigger is dropped at their end, since
            // the second save would otherwise fail the same way; the lambda captures the fixture
            // for its database helpers.
            EXPECT_TRUE(f.Visible());
            EXPECT_EQ(ty(f).txtResult0->Text(), "IgM and IgG (+) Positive");
            EXPECT_EQ(count("tbLabLogbook", "710011"), 0);
            rawSql("LABORATORY", "DROP TRIGGER failTyphidot;");
        })
        .click("cmdSave");
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("710011");

    // One message for two saves: the second raised none.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, aptttest::kSaveFailedTitle);
    EXPECT_EQ(savedValues("710011", "Result1, Result2"),
              "IgM and IgG (+) Positive|Acute Typhoid Fever (in the middle stage of infection)");
    // Only the successful save printed.
    EXPECT_EQ(report::recorder::reports().size(), 1);
}

TEST_F(Typhidot, AFailingFillLeavesTheSharedInstanceReadyToLoadAgain) {
    // With the table renamed, the query that fills the form fails, and the exception leaves
    // openRequest before there is a form to operate, so no visit is scripted for this opening.
    rawSql("LABORATORY", "ALTER TABLE tbLabResultValues RENAME TO tbLabResultValuesAway;");
    ui::TestOperator op;
    EXPECT_ANY_THROW(openRequest("710011"));
    auto form = lab::existingSharedForm("frmtyphidot");
    ASSERT_TRUE(form);
    // The shared object exists but must not count as loaded; otherwise the next opening could show
    // it without filling it.
    EXPECT_FALSE(form->isLoaded());
    // The table must be back under its name before the second opening, which then loads normally
    // and shows the specimen.
    rawSql("LABORATORY", "ALTER TABLE tbLabResultValuesAway RENAME TO tbLabResultValues;");

    op.on("frmtyphidot")
        .run([](ui::Form& f) { EXPECT_EQ(ty(f).txtResult0->Text(), "SERUM"); })
        .click("cmdExam", 1);
    openRequest("710011");
}

}  // namespace
