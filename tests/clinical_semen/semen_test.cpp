// The semen analysis form driven as the laboratory's users do, from
// Show_ResultEntry to the closed preview, and what the database holds.
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "forms/clinical_microscopy/semen/frm_semen_analysis.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/support/form_scenario.h"

#include <QDate>

namespace {

using formtest::Modes;

// A form of another type makes this cast throw std::bad_cast, so a wrong form is noticed at once.
lab::frmSemenAnalysis& semenForm(ui::Form& f) { return dynamic_cast<lab::frmSemenAnalysis&>(f); }

// Result1 to Result5 are the five pickers, and txtResult[i] is stored in Result(i+6): box 0 in
// Result6, box 8 in Result14 and box 13 in Result19. Result20 holds the remarks. Boxes the tests
// leave empty are not listed, since one NULL among the joined columns would turn the whole text
// into NULL.
const char* const kSavedRow =
    "SELECT Result1 || '|' || Result2 || '|' || Result3 || '|' || Result4 || '|' || Result5 || '|' || "
    "Result6 || '|' || Result14 || '|' || Result15 || '|' || Result18 || '|' || Result19 || '|' || Result20 "
    "FROM tbLabResultValues WHERE RequestNum = ?";

class SemenAnalysis : public formtest::FormScenarioTest {
protected:
    // Runs once before the first test of the suite. The form has to be registered before a test
    // opens a request that needs it.
    static void SetUpTestSuite() {
        lab::registerSemenAnalysisForm();
        prepareDemoDatabase();
    }
    QString area() const override { return QStringLiteral("clinical_semen"); }
};

TEST_F(SemenAnalysis, ANewResultIsEnteredVerifiedSavedAndPrinted) {
    ui::TestOperator op;
    op.on("frmSemenAnalysis")
        .run([](ui::Form& f) {
            auto& form = semenForm(f);
            EXPECT_EQ(form.xCbo[0]->ListValue(), "GRAYISH WHITE");  // the lists' defaults
            EXPECT_EQ(form.xCbo[4]->ListValue(), "30 minutes");
            EXPECT_EQ(form.xCbo[1]->ListCount(), 5);
            EXPECT_EQ(form.txtResult[13]->Text(), "");
            EXPECT_EQ(form.header.txtMethod->Text(), "");
            EXPECT_FALSE(form.header.dtLRADate->Visible());
            // The picker is hidden but still holds a date, today's, so its value has to be right
            // even though the user cannot see it.
            EXPECT_EQ(form.header.dtLRADate->dateTime().date(), QDate::currentDate());
            EXPECT_EQ(form.header.dtSubmitted->dateTime().date(), QDate::currentDate());
        })
        .type("txtAccNum", "S-24-5601")
        .run([](ui::Form& f) { semenForm(f).xCbo[0]->setListValue("YELLOWISH"); })
        .type("txtResult", 13, "75")
        .type("txtResult", 9, "55")
        .type("txtResult", 12, "10")
        .type("txtResult", 0, "62 ")  // sent as it stands
        .type("txtResult", 8, "2")
        .picture(formtest::outputFolder("clinical_semen") + "/semen_results.png")
        .press("Enter")  // the last morphology box brings the remarks forward
        .run([](ui::Form& f) {
            // Enter in txtResult[8] switches to the second tab, counted from 0, and puts the focus
            // in the remarks. The next step types with keys, which names no box, so the text
            // reaches the remarks only if this move has worked.
            EXPECT_EQ(semenForm(f).sstbMain->Tab(), 1);
            EXPECT_TRUE(semenForm(f).rtfComments->hasFocus());
        })
        .keys("Abstinence of 4 days'")
        .picture(formtest::outputFolder("clinical_semen") + "/semen_remarks.png")
        .click("cmdPrint");
    op.on("frmMedTech").close();
    // cmdPrint opens the preview after the sign-off; the test that uses cmdSave has no such step.
    op.on("frmReportViewer").close();

    openRequest("560001");

    // The space in "62 " survives, so the boxes are not trimmed before saving. The apostrophe in
    // the remarks became a backtick. The second to fifth values are list defaults, as only the
    // first picker was changed.
    EXPECT_EQ(scalar(kSavedRow, {"560001"}),
              "YELLOWISH|3.0 ml|7.5|NORMAL|30 minutes|62 |2|55|10|75|Abstinence of 4 days`");
    // group_concat puts the modes of all saves into one text, so "0" means one save of a new
    // result; two saves would read "0,0".
    EXPECT_EQ(scalar("SELECT group_concat(SaveMode) FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"560001"}), "0");
    // Printing also verifies the request here, which gives the 1 after the bar.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {"560001"}),
              "S-24-5601|1");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    // The name is compared in lower case, so the spelling of capitals in the template name does
    // not matter.
    EXPECT_EQ(reports[0].templateName.toLower(), "labprint_semenanalysis.rpt");
    EXPECT_TRUE(reports[0].plainText.contains("YELLOWISH")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("Abstinence of 4 days"));
}

TEST_F(SemenAnalysis, ASavedResultReopensAndASaveNeitherVerifiesNorPrints) {
    ui::TestOperator op;
    op.on("frmSemenAnalysis")
        .run([](ui::Form& f) {
            auto& form = semenForm(f);
            EXPECT_EQ(form.xCbo[0]->ListValue(), "WHITE");
            EXPECT_EQ(form.xCbo[3]->ListValue(), "VISCOUS");
            EXPECT_EQ(form.txtResult[0]->Text(), "60");
            EXPECT_EQ(form.txtResult[5]->Text(), "");  // a saved null
            EXPECT_EQ(form.txtResult[13]->Text(), "85");
            EXPECT_EQ(form.rtfComments->Text(), "Abstinence of 3 days.");
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-5602");
            EXPECT_EQ(form.header.txtMethod->Text(), "Manual count");  // the saved one, not the request's
            EXPECT_EQ(form.header.dtSubmittedTime->dateTime().time().hour(), 8);
            EXPECT_EQ(form.header.dtFinishedDate->dateTime().date(), QDate(2024, 5, 5));
            // The hidden date falls back to today when nothing was saved for it, while the
            // finished date above comes from the saved result.
            EXPECT_EQ(form.header.dtLRADate->dateTime().date(), QDate::currentDate());  // a Null LRA time
        })
        .fill("txtResult", 13, "90")
        .click("cmdSave");
    op.on("frmMedTech").close();

    openRequest("560002", Modes{.editMode = true});

    // Box 13 went from 85 to 90, which is Result19. The other values were loaded into the form and
    // written back unchanged, so an edit saves the whole result and relies on the form having
    // loaded all of it.
    EXPECT_EQ(scalar(kSavedRow, {"560002"}), "WHITE|2.5 ml|8.0|VISCOUS|60 minutes|60|5|40|25|90|Abstinence of 3 days.");
    EXPECT_EQ(scalar("SELECT group_concat(SaveMode) FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"560002"}), "1");
    // cmdSave leaves the request unverified, in contrast to cmdPrint in the test above.
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"560002"}), "0");
    EXPECT_EQ(scalar("SELECT DateFinished FROM tbLabResultHeader WHERE RequestNum = ?", {"560002"}),
              "5/5/2024 9:45:00 AM");  // the finished time shown is sent again
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

TEST_F(SemenAnalysis, AFailingSaveStoresNothingAndKeepsTheFormOpen) {
    // Box 13 is saved in Result19, so typing 0 there sets off the trigger. The comparison is with
    // the text '0', and other counts are stored as usual.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_count BEFORE INSERT ON tbLabResultValues WHEN NEW.Result19 = '0' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    ui::TestOperator op;
    op.on("frmSemenAnalysis")
        .type("txtAccNum", "S-24-5601")
        .type("txtResult", 13, "0")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            // The form has to stay open with the value in place and the button enabled, or the
            // user would lose the entries after a failed save.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(semenForm(f).txtResult[13]->Text(), "0");
            EXPECT_TRUE(semenForm(f).cmdVerify->Enabled());
            EXPECT_EQ(count("tbLabLogbook", "560001"), 0);
            // Neither the logbook nor the result table may hold the request at this point, while
            // the form is still open.
            EXPECT_EQ(count("tbLabResultValues", "560001"), 0);
        })
        .click("cmdExam", 1);
    // The answer may be given after the form's steps, because nothing runs until openRequest
    // below; it only has to be known before the message appears.
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openRequest("560001");

    // Just one message is expected, and the size is asserted first because the next line reads
    // messages()[0].
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    // The save log stays empty as well, so a refused save is not recorded as one that took place.
    EXPECT_EQ(count("tbLabMicroscopySaveLog", "560001"), 0);
}

}  // namespace
