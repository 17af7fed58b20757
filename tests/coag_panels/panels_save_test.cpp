// Saving a panel as the laboratory's users do, from Show_ResultEntry to the
// closed preview, and what the database holds afterwards.
#include "forms/coagulation_serology/normal_range/frm_normal_range.h"
#include "platform/controls/date_picker.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/command_button.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/coag_panels/panels_fixture.h"

namespace {

using panels_test::Modes;
using panels_test::PanelsFormTest;
using panels_test::panelsForm;

// Joins the 22 result columns into one string with 21 bars, so a single comparison covers the
// whole row. In SQLite a NULL operand makes the whole || chain NULL, so a match also proves that
// the unused columns hold empty text and not NULL. To read an expected value, count the bars:
// FormType is the tenth column and comes after nine of them.
const char* const kSavedColumns =
    "SELECT Patient || '|' || Control || '|' || Activity || '|' || INR || '|' || Report || '|' || Direct || '|' || "
    "Indirect || '|' || Bleeding || '|' || Clotting || '|' || FormType || '|' || TUptake || '|' || T3 || '|' || "
    "T4 || '|' || FTI || '|' || PBI || '|' || TSH || '|' || FT4 || '|' || LH || '|' || FSH || '|' || Prolactin || "
    "'|' || TotalPSA || '|' || FreePSA FROM tbLabResultNormalRange WHERE RequestNum = ?";

// Sets the picker directly by its control name, so it is called from a run step, when the form
// exists.
void setPicker(ui::Form& f, const char* name, const char* value) {
    f.control<ui::DTPicker>(QString::fromLatin1(name))->setValue(QString::fromLatin1(value));
}

class PanelsSave : public PanelsFormTest {};

TEST_F(PanelsSave, ACoombsTestSavesOnlyItsPanelVerifiesAndPrintsItsReport) {
    // The steps are queued before openPanel because they run while the form is open. The checks
    // after openPanel therefore see the finished state.
    ui::TestOperator op;
    op.on("frmNormalRange")
        .run([](ui::Form& f) { EXPECT_FALSE(panelsForm(f).header.txtAccNum->Visible()); })
        .choose("cboDirect", "POSITIVE")
        .run([](ui::Form& f) {
            // Other panels' boxes are never sent, whatever they hold.
            panelsForm(f).txtResult[1]->setText("99");
            panelsForm(f).txtResult[11]->setText("1.0");
        })
        .click("cmdVerify");
    // A verifying save brings up two more forms after the panel, the sign-off and then the
    // preview, and each one needs its own scripted close.
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openPanel("730002", 1);

    // Direct is the sixth column, so five bars come before POSITIVE. Four more lead to FormType,
    // which holds the panel number 1 given to openPanel. The 99 and the 1.0 put into boxes 1 and
    // 11 appear nowhere.
    EXPECT_EQ(scalar(kSavedColumns, {"730002"}).toStdString(), "|||||POSITIVE||||1||||||||||||");
    // The sample number box is hidden for this panel, so the request is logged with an empty
    // accession number instead of being refused.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified || '|' || VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?",
                     {"730002"}),
              "|1|MT001");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName.toLower(), "coombstest.rpt");
    EXPECT_EQ(reports[0].caption, "Coomb's Test");
    ASSERT_FALSE(reports[0].parameters.isEmpty());
    EXPECT_EQ(reports[0].parameters[0].value.toString(), "730002");
    EXPECT_TRUE(reports[0].plainText.contains("POSITIVE")) << reports[0].plainText.toStdString();
}

TEST_F(PanelsSave, TheLogbookTakesTheFinishedTimeForTheLraTimeAndValuesAreTrimmed) {
    ui::TestOperator op;
    op.on("frmNormalRange")
        .run([](ui::Form& f) {
            // Dates are given month first and times with seconds. The logbook keeps whole minutes:
            // 08:15:42 AM is stored as 08:15:00 and 10:20:30 AM as 10:20:00.
            setPicker(f, "dtSubmitted", "03/05/2024");
            setPicker(f, "dtSubmittedTime", "08:15:42 AM");
            setPicker(f, "dtFinishedDate", "03/05/2024");
            setPicker(f, "dtFinishedTime", "10:20:30 AM");
        })
        .type("txtAccNum", " S-24-7301")
        .type("txtResult", 0, "  Within normal limits ")
        .type("txtResult", 1, " 13.1 ")
        .type("txtResult", 2, "12.0")
        .type("txtResult", 3, "95")
        .type("txtResult", 4, "1.05")
        .fill("txtResult", 5, "11 - 13 seconds")  // a normal box: never saved
        .click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openPanel("730001", 0, Modes{.verifyMode = true});

    // Box 0 goes to Report, the fifth column, while boxes 1 to 4 fill Patient, Control, Activity
    // and INR. Outer blanks are cut from these results, but the sample number checked next keeps
    // its leading blank.
    EXPECT_EQ(scalar(kSavedColumns, {"730001"}), "13.1|12.0|95|1.05|Within normal limits|||||0||||||||||||");
    // Verify & Save verifies also a request that this very save logged.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || SampleSubmitted || '|' || LRATime || '|' || Verified "
                     "FROM tbLabLogbook WHERE RequestNum = ?",
                     {"730001"}),
              " S-24-7301|2024-03-05 08:15:00|2024-03-05 10:20:00|1");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName.toLower(), "prothrombintime.rpt");
    EXPECT_EQ(reports[0].caption, "Prothrombin Time");
    // The printed range is 12 - 14 seconds even though box 5 was given 11 - 13 seconds on the
    // form.
    EXPECT_TRUE(reports[0].plainText.contains("12 - 14 seconds"));
    EXPECT_TRUE(reports[0].plainText.contains("Within normal limits"));
}

TEST_F(PanelsSave, ASavedThyroidPanelIsSavedAgainUnderItsOwnPanelByAClerk) {
    ui::TestOperator op;
    op.on("frmNormalRange")
        .run([](ui::Form& f) { EXPECT_FALSE(panelsForm(f).fraMedTech->Enabled()); })
        .fill("txtResult", 29, " 3.20 ")
        .type("txtResult", 31, "1.1")
        .click("cmdSave");  // a clerk's save also signs off and previews
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    // Panel 2 is asked for, but this request already has a saved row of panel 8, and that row
    // decides which panel is shown and saved.
    openPanel("730020", 2, Modes{.clerk = true, .editMode = true});

    // FormType stays 8. Boxes 29 and 31 land in TSH, trimmed to 3.20, and in FT4. The five values
    // before them, 0.95 to 5.5, were not touched on the form and must survive the second save.
    EXPECT_EQ(scalar(kSavedColumns, {"730020"}).toStdString(), "|||||||||8|0.95|1.4|7.10|8.2|5.5|3.20|1.1|||||");
    // The logbook row stays as it was: no verification by a clerk.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || SampleSubmitted || '|' || Verified FROM tbLabLogbook "
                     "WHERE RequestNum = ?",
                     {"730020"}),
              "S-24-7320|2024-04-01 08:00:00|0");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName.toLower(), "normalrangepanel.rpt");
    EXPECT_EQ(reports[0].caption, "Normal Range");
    EXPECT_TRUE(reports[0].plainText.contains("3.20"));
}

TEST_F(PanelsSave, APanelNumberOutsideTheTwelveLogsAndVerifiesOnlyAndPrintsNothing) {
    ui::TestOperator op;
    op.on("frmNormalRange").click("cmdVerify");  // no sample number to fill: the header is hidden
    op.on("frmMedTech").close();

    // Panels count from 0, so 12 is the first number past the twelve. No close is queued for the
    // report viewer because no preview opens.
    openPanel("730009", 12);

    EXPECT_EQ(count("tbLabResultNormalRange", "730009"), 0);
    // The logbook row is still written and verified although there is no result row to go with it.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {"730009"}),
              "|1");
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

TEST_F(PanelsSave, AnEmptySampleNumberIsRefusedWhereTheFormShowsIt) {
    ui::TestOperator op;
    op.on("frmNormalRange")
        .click("cmdSave")
        .run([this](ui::Form& f) {
            // This step runs after the refusal was answered: the form is still up and nothing has
            // been logged. The click on cmdExam that follows then leaves the form without saving.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(count("tbLabLogbook", "730004"), 0);
        })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");

    openPanel("730004", 3);

    // One message in all, so leaving the form afterwards does not raise the complaint again.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(count("tbLabResultNormalRange", "730004"), 0);
}

TEST_F(PanelsSave, AFailingSaveStoresNothingAndKeepsTheFormOpenWithItsEntries) {
    // The trigger aborts the insert only when TotalPSA is exactly 40. The first save thus fails
    // inside the database, and the corrected 4.0 goes through with the trigger still in place.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_psa BEFORE INSERT ON tbLabResultNormalRange WHEN NEW.TotalPSA = '40' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    ui::TestOperator op;
    op.on("frmNormalRange")
        .type("txtResult", 32, "40")
        .type("txtResult", 34, "0.5")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            auto& form = panelsForm(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.txtResult[32]->Text(), "40");
            EXPECT_TRUE(form.cmdVerify->Enabled());
            EXPECT_TRUE(form.cmdSave->Enabled());
            // Both tables must be empty. A logbook row left behind by the failed save would mean
            // that its two writes are not undone together.
            EXPECT_EQ(count("tbLabLogbook", "730011"), 0);
            EXPECT_EQ(count("tbLabResultNormalRange", "730011"), 0);
            EXPECT_TRUE(report::recorder::reports().isEmpty());
        })
        .fill("txtResult", 32, "4.0")
        .click("cmdVerify");
    // Only the start of the message is matched here; the database's own reason, which follows it,
    // is checked below.
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openPanel("730011", 10);

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_TRUE(op.messages()[0].prompt.contains("the result store refused the row"));
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    // The second attempt on the same open form stores 4.0, since fill replaces the 40 still in the
    // box. Eleven bars separate FormType, the tenth column, from TotalPSA, the twenty-first.
    EXPECT_EQ(scalar(kSavedColumns, {"730011"}).toStdString(), "|||||||||10|||||||||||4.0|0.5");
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"730011"}), "1");
}

}  // namespace
