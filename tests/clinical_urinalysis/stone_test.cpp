// The stone analysis form driven from Show_ResultEntry to the closed report
// preview, and what the database holds afterwards.
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "forms/clinical_microscopy/stone/frm_stone.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"
#include "tests/clinical_urinalysis/urinalysis_fixture.h"

namespace {

using urinalysis_test::ClinicalFormTest;
using urinalysis_test::Modes;

// Throws std::bad_cast if the visited form is not the stone form.
lab::frmStone& stone(ui::Form& f) { return dynamic_cast<lab::frmStone&>(f); }

// Combo n is saved in column n + 1, so Result10 is xCbo 9; Result20 takes the remarks. A Null in
// one column would make the whole joined text Null.
const char* kFindings =
    "SELECT Result1 || '|' || Result2 || '|' || Result3 || '|' || Result10 || '|' || Result20 "
    "FROM tbLabResultValues WHERE RequestNum = ?";
// The inner query sorts by SaveID so that the modes are joined in the order of the saves. The
// procedure is named because other forms write to the same log table.
const char* kModes =
    "SELECT group_concat(SaveMode, ',') FROM (SELECT SaveMode FROM tbLabMicroscopySaveLog "
    "WHERE RequestNum = ? AND Procedure_ = 'Lab_Save_StoneAnalysis' ORDER BY SaveID)";

class Stone : public ClinicalFormTest {};

// A clerk's plain save, from the default values to the printed report.
TEST_F(Stone, AClerksSaveLogsSignsOffAndPrints) {
    ui::TestOperator op;
    // fill replaces the default already standing in a combo, such as Brown in xCbo 0. xCbo 1 is
    // left alone to see that a default is saved too.
    op.on("frmStone")
        .run([](ui::Form& f) {
            auto& form = stone(f);
            // A clerk cannot choose the technologist on the form, so this frame is disabled.
            EXPECT_FALSE(form.fraMedTech->Enabled());
            EXPECT_TRUE(form.header.txtMethod->hasFocus());  // first in tab order
            EXPECT_FALSE(form.header.dtLRADate->Visible());
            EXPECT_EQ(form.xCbo[0]->ListValue(), "Brown");  // the shared list of index 0
        })
        .picture(urinalysis_test::outputFolder() + "/stone_new.png")
        .type("txtMethod", "Chemical")
        .type("txtAccNum", "ST-24-01")
        .fill("xCbo", 0, "Yellowish brown")
        .fill("xCbo", 2, "Positive")
        .fill("xCbo", 9, "0.5 x 0.3 cm")
        .type("rtfComments", "Patient's second stone")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("510003", Modes{.clerk = true, .employeeCode = "CLK01"});

    EXPECT_TRUE(op.messages().empty());
    // xCbo 0, 2 and 9 give the first, third and fourth values; "Formed" is the untouched default
    // of xCbo 1. The apostrophe in the remarks is stored as typed.
    EXPECT_EQ(scalar(kFindings, {"510003"}), "Yellowish brown|Formed|Positive|0.5 x 0.3 cm|Patient's second stone");
    EXPECT_EQ(scalar(kModes, {"510003"}), "0");
    // LoggedBy is the employee code passed with the clerk mode. The request stays unverified
    // because the form was not opened in verify mode.
    EXPECT_EQ(scalar("SELECT LoggedBy || '|' || AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?",
                     {"510003"}),
              "CLK01|ST-24-01|0");
    EXPECT_EQ(scalar("SELECT Method FROM tbLabResultHeader WHERE RequestNum = ?", {"510003"}), "Chemical");
    const auto reports = report::recorder::reports();
    // The visit clicked cmdSave and not a print button, and still one report is expected.
    ASSERT_EQ(reports.size(), 1);  // every successful save prints
    EXPECT_EQ(reports[0].templateName, "LabPrint_StoneAnalysis.RPT");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "510003");
}

// Leaving a filled sample number forward goes on to the submitted time; an
// empty one keeps the focus with its message.
TEST_F(Stone, AFilledSampleNumberGoesOnToTheSubmittedTime) {
    // Each key gets a pass with its own operator, so the message count starts again from zero.
    for (const char* key : {"Tab", "Enter"}) {
        // Names the key in a failure, which would otherwise look the same for both passes.
        SCOPED_TRACE(key);
        ui::TestOperator op;
        op.on("frmStone")
            .focus("txtAccNum")
            .press(key)
            .run([](ui::Form& f) { EXPECT_TRUE(stone(f).header.txtAccNum->hasFocus()); })
            .keys("ST-24-04")
            .press(key)
            .run([](ui::Form& f) {
                EXPECT_TRUE(stone(f).header.dtSubmittedTime->hasFocus()) << f.ActiveControl()->Name().toStdString();
            })
            .click("cmdExam", 1);
        // The first press finds the box empty and brings up this message; the second finds a
        // number and moves on.
        op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");
        openRequest("510003");
        // One message per pass shows that the second press was silent.
        EXPECT_EQ(op.messages().size(), 1u);
    }
}

// The first pass makes a saved result without verifying it; the second reopens it in verify mode
// and saves again.
TEST_F(Stone, AReopenedResultComesBackAndVerifyModeVerifiesBeforeTheSave) {
    {
        // The block ends the first operator before the second is made, so the two scripts do not
        // overlap.
        ui::TestOperator op;
        op.on("frmStone")
            .type("txtAccNum", "ST-24-02")
            .type("txtMethod", "Infrared")
            .fill("xCbo", 5, "Trace")
            .click("cmdSave");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest("510003");
    }
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"510003"}), "0");
    // Read between the two saves, to show afterwards that the second one sends back the same
    // finished time and does not take the clock.
    const QString finished = scalar("SELECT DateFinished FROM tbLabResultHeader WHERE RequestNum = ?", {"510003"});
    ui::TestOperator op;
    op.on("frmStone")
        .run([finished](ui::Form& f) {
            auto& form = stone(f);
            EXPECT_EQ(form.xCbo[5]->ListValue(), "Trace");
            EXPECT_EQ(form.header.txtAccNum->Text(), "ST-24-02");
            EXPECT_EQ(form.header.txtMethod->Text(), "Infrared");  // the saved method, not the request's
            // The date control shows only the day, so the stored date and time is cut to the same
            // format.
            EXPECT_EQ(form.header.dtFinishedDate->Text(), vb::Format(vb::CDate(finished), "mm/dd/yyyy"))
                << finished.toStdString();
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    // Edit mode brings back the saved result; verify mode makes the save verify it.
    openRequest("510003", Modes{.verifyMode = true, .editMode = true});

    // The button was cmdSave, so the mark comes from the verify mode alone.
    EXPECT_EQ(scalar("SELECT Verified || '|' || VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?", {"510003"}),
              "1|MT001");
    // 0 for the first save, then 1 for the save of the reopened result.
    EXPECT_EQ(scalar(kModes, {"510003"}), "0,1");
    EXPECT_EQ(scalar("SELECT DateFinished FROM tbLabResultHeader WHERE RequestNum = ?", {"510003"}), finished);
    // The second save replaces the values row and does not add another.
    EXPECT_EQ(count("tbLabResultValues", "510003"), 1);
}

// The values insert is refused, so the logbook and header rows of the same save must not remain
// either.
TEST_F(Stone, AFailedSaveStoresNothingAndNeitherSignsOffNorPrints) {
    // RAISE(ABORT) makes SQLite refuse the insert and hand its text back as the error of the save.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_stone BEFORE INSERT ON tbLabResultValues "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    ui::TestOperator op;
    op.on("frmStone")
        .type("txtAccNum", "ST-24-03")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            // Looked at before the form closes: the sample number is still there for another try,
            // and nothing of the request is in the tables.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(stone(f).header.txtAccNum->Text(), "ST-24-03");
            EXPECT_EQ(count("tbLabLogbook", "510003"), 0);
            EXPECT_EQ(count("tbLabResultHeader", "510003"), 0);
        })
        .click("cmdExam", 1);
    // The start of the message only; the database's own text comes after the bracket.
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openRequest("510003");
    EXPECT_EQ(op.messages().size(), 1u);
    // Printing follows a successful save, so a refused one must not reach the report.
    EXPECT_TRUE(report::recorder::reports().isEmpty());
    EXPECT_EQ(count("tbLabMicroscopySaveLog", "510003"), 0);
}

}  // namespace
