// The stool examination form driven as the laboratory's users do, from
// Show_ResultEntry to the closed report preview, and what the database holds.
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "forms/clinical_microscopy/stool/frm_stool.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"
#include "tests/clinical_fecalysis/microscopy_fixture.h"

namespace {

using microscopy_test::Modes;

// Throws std::bad_cast when the form is not a frmStool, which ends the step before any member is
// read.
lab::frmStool& stool(ui::Form& f) { return dynamic_cast<lab::frmStool&>(f); }

// Reads the eight pickers from Result1 to Result8, txtResult from Result9 and rtfOthers from
// Result20. There is no ifnull here, so a single NULL column would make the whole text NULL; a
// match therefore also shows that all ten columns were filled.
const char* const kStoolSql =
    "SELECT Result1 || '|' || Result2 || '|' || Result3 || '|' || Result4 || '|' || Result5 || '|' || Result6 || '|' "
    "|| Result7 || '|' || Result8 || '|' || Result9 || '|' || Result20 FROM tbLabResultValues WHERE RequestNum = ?";

class Stool : public microscopy_test::MicroscopyFormTest {};

TEST_F(Stool, ANewResultTakesTheServerClockAndEveryButtonSignsOffAndPrints) {
    // The finished time comes from the clock and cannot be written into the test as a constant. A
    // step copies it from the form just before the save, and the variable is declared out here so
    // that it is still there for the logbook check.
    QString finished;
    ui::TestOperator op;
    op.on("frmStool")
        .run([&](ui::Form& f) {
            auto& form = stool(f);
            for (auto* p : {form.header.dtSubmittedTime, form.header.dtFinishedTime, form.header.dtReportTime})
                EXPECT_EQ(p->Second(), 0);  // the server's time to the minute
            EXPECT_EQ(form.header.dtSubmitted->Text(), microscopy_test::todayText());
            // The box starts empty, without the date prefix the fecalysis form puts there.
            EXPECT_EQ(form.header.txtAccNum->Text(), "");
            EXPECT_EQ(form.xCbo[0]->ListValue(), "Brown");  // the list's default
            EXPECT_TRUE(form.header.dtFinishedDate->Visible());
        })
        .type("txtAccNum", "S'24-0011")  // no key preview: the accession number keeps its apostrophe
        .fill("xCbo", 2, "Negative")
        .fill("xCbo", 7, "5-10 /hpf")
        .type("txtResult", "O'Neil's ova")  // the one box that guards apostrophes
        .type("rtfOthers", "it's mucoid")
        .run([&](ui::Form& f) { finished = stool(f).header.finished().text(); })
        .picture(microscopy_test::outputFolder() + "/stool_new.png")
        .click("cmdSave");
    op.on("frmMedTech").close();
    // Even cmdSave leads to the report preview on this form, so every successful save in these
    // tests needs a step that closes the viewer.
    op.on("frmReportViewer").close();

    openRequest("520011");

    EXPECT_TRUE(op.messages().empty());
    // The same key gives two results: txtResult stores O`Neil`s with backticks, while rtfOthers
    // keeps "it's" as typed. Pickers 2 and 7 appear as the third and eighth values, and the other
    // six are list defaults.
    EXPECT_EQ(scalar(kStoolSql, {"520011"}),
              "Brown|Formed|Negative|0-2 /hpf|None|None|None seen|5-10 /hpf|O`Neil`s ova|it's mucoid");
    // Verified stays 0 although the sign-off and the print both took place, because the request
    // was not opened in verify mode.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {"520011"}),
              "S'24-0011|0");
    // The logbook's second date-time is the finished time.
    EXPECT_EQ(scalar("SELECT LRATime FROM tbLabLogbook WHERE RequestNum = ?", {"520011"}),
              vb::CStr(vb::Variant(vb::CDate(vb::Variant(finished)))));
    EXPECT_EQ(rows("SELECT Procedure_, SaveMode FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"520011"}),
              "Lab_Save_StoolExam|0");
    const auto reports = report::recorder::reports();
    // Stops the test unless there is exactly one report, since the checks below read its first
    // element.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_StoolExam.RPT");
    EXPECT_EQ(reports[0].caption, "KWR Result");
    EXPECT_EQ(reports[0].parameter("Title"), "DEPARTMENT OF PATHOLOGY AND LABORATORY MEDICINE");
    EXPECT_EQ(reports[0].parameter("Address"), "123 Mabini Street, Riverside City");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "520011");
    // The report shows the backticks too, so it carries the text as it was stored and not as it
    // was typed.
    EXPECT_TRUE(reports[0].plainText.contains("O`Neil`s ova")) << reports[0].plainText.toStdString();
}

TEST_F(Stool, ASavedResultReopensAndVerifyModeVerifiesTheLoggedRequest) {
    ui::TestOperator op;
    op.on("frmStool")
        .run([](ui::Form& f) {
            auto& form = stool(f);
            const char* expected[] = {"Green", "Mushy", "Negative", "Present", "None seen", "Positive",
                                      "2-5 /hpf", "5-10 /hpf"};
            // The expected texts stand in the order of the pickers, so both arrays share one
            // index. The index is added to the failure message, because otherwise a mismatch would
            // not tell which picker was wrong.
            for (int i = 0; i < lab::frmStool::kFindings; ++i)
                EXPECT_EQ(form.xCbo[size_t(i)]->ListValue(), expected[i]) << i;
            EXPECT_EQ(form.txtResult->Text(), "No ova or parasites seen");
            EXPECT_EQ(form.rtfOthers->Text(), "Few yeast cells");
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-0012");
            EXPECT_EQ(form.header.dtSubmittedTime->Text(), "09:40:00 AM");
            EXPECT_EQ(form.header.dtFinishedTime->Text(), "10:15:00 AM");  // from "lratime"
            EXPECT_EQ(form.header.dtReportDate->Text(), "05/03/2024");
            EXPECT_EQ(form.header.dtReportTime->Text(), "11:30:00 AM");
        })
        .fill("xCbo", 0, "Yellow")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    // Edit mode loads the saved result and makes the save an update; verify mode is what makes the
    // same save mark the request as verified.
    openRequest("520012", Modes{.verifyMode = true, .editMode = true});

    EXPECT_EQ(scalar("SELECT Result1 FROM tbLabResultValues WHERE RequestNum = ?", {"520012"}), "Yellow");
    EXPECT_EQ(rows("SELECT SaveMode FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"520012"}), "1");
    // Verifying records who did it along with the flag.
    EXPECT_EQ(scalar("SELECT Verified || '|' || VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?", {"520012"}),
              "1|MT001");
    // The row that was already logged is the one that gets verified; no second row appears.
    EXPECT_EQ(count("tbLabLogbook", "520012"), 1);
}

TEST_F(Stool, VerifyAndSaveInVerifyModeAlsoVerifiesARequestThisSaveLogs) {
    ui::TestOperator op;
    op.on("frmStool").type("txtAccNum", "S-24-0011").click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    // Edit mode is off, so the logbook has no row for this request until this save writes it. The
    // verifying must come after that row exists, or it would find nothing to mark and Verified
    // would stay 0.
    openRequest("520011", Modes{.verifyMode = true});

    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"520011"}), "1");
}

TEST_F(Stool, AFailingSaveStoresNothingAndKeepsTheForm) {
    // Result20 is where rtfOthers is saved, so the word typed there decides that this save fails,
    // and only rows with that value are refused.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_stool BEFORE INSERT ON tbLabResultValues WHEN NEW.Result20 = 'bad' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    ui::TestOperator op;
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    op.on("frmStool")
        .type("txtAccNum", "S-24-0011")
        .type("rtfOthers", "bad")
        .click("cmdPrint")
        .run([this](ui::Form& f) {
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(stool(f).rtfOthers->Text(), "bad");
            // The button is enabled again after the failure, and the typed text is still there for
            // another attempt.
            EXPECT_TRUE(stool(f).cmdSave->Enabled());
            EXPECT_EQ(count("tbLabLogbook", "520011"), 0);
        })
        .click("cmdExam", 1);

    openRequest("520011");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    // The failed save was started from cmdPrint, so an empty list shows that no report is made
    // when the data could not be stored. No closing steps for the sign-off or the viewer are
    // needed in this test.
    EXPECT_TRUE(report::recorder::reports().isEmpty());
    // The result header must be empty too, not just the table whose trigger raised the error.
    EXPECT_EQ(count("tbLabResultHeader", "520011"), 0);
}

}  // namespace
