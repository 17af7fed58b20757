// The tuberculosis form driven as the laboratory's users do, from
// Show_ResultEntry to the closed report preview.
#include "forms/microbiology/tb/frm_tb.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/option_button.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/microbiology_tb/micro_fixture.h"

namespace {

using micro_test::MicroFormTest;
using micro_test::Modes;

// A cast to a reference throws std::bad_cast when the form is of another type, so a step can't go
// on with the wrong form.
lab::frmTB& tbForm(ui::Form& f) { return dynamic_cast<lab::frmTB&>(f); }

// Goes through the same formatter as the picker checks, so both sides compare as text in one
// format.
QString today() { return lab::HeaderDateTime::dateText(vb::DateTime::now()); }

class TbForm : public MicroFormTest {};

// The operator's steps are queued first and play out inside openRequest, when each form comes up.
// What stands after openRequest therefore sees the finished save and the recorded report.
TEST_F(TbForm, ANewResultIsEnteredSavedVerifiedAndPrintedAsFinal) {
    ui::TestOperator op;
    op.on("frmTB")
        .run([](ui::Form& f) {
            auto& form = tbForm(f);
            EXPECT_EQ(form.SSTab1->Tab(), 1);  // opens on "TB Result"
            for (ui::CheckBox* b : form.chkLJ) EXPECT_EQ(b->Value(), 0);
            for (ui::CheckBox* b : form.chkMGIT) EXPECT_EQ(b->Value(), 0);
            for (ui::CheckBox* b : form.chkID) EXPECT_EQ(b->Value(), 0);
            // Each drug has a pair of option buttons: index 0 is "Resistant" and index 1 is
            // sensitive, the same numbers that are stored as its code.
            for (const auto& pair : form.drugs) {
                EXPECT_TRUE(pair[0]->Value());  // every drug on "Resistant"
                EXPECT_FALSE(pair[1]->Value());
            }
            EXPECT_EQ(form.txtSpecimen->Text(), "");
            EXPECT_EQ(form.header.txtAccNum->Text(), "");
            for (ui::DTPicker* p : {form.header.dtSubmitted, form.header.dtLRADate, form.header.dtFinishedDate,
                                    form.header.dtReportDate})
                EXPECT_EQ(lab::HeaderDateTime::dateText(p->dateTime()), today());
            EXPECT_EQ(form.cboAFB->ListCount(), 4);
            // Fixed moments replace the clock's so that the logbook query below can compare with
            // literals; 04:45:00 PM is expected there as 16:45.
            form.header.dtSubmitted->setValue("05/18/2024");
            form.header.dtSubmittedTime->setValue("08:15:00 AM");
            form.header.dtFinishedDate->setValue("05/20/2024");
            form.header.dtFinishedTime->setValue("04:45:00 PM");
        })
        .picture(micro_test::outputFolder() + "/tb_new_result.png")
        .type("txtAccNum", "TB-24-0101")
        .type("txtSpecimen", "  SPUTUM  ")
        .type("cboAFB", "4+ (many) ")
        .click("chkLJ", 0)
        .click("chkLJ", 1)
        .click("chkMGIT", 2)
        .type("txtDays", " 14 ")
        .type("txtHrs", "6")
        .click("chkID", 0)
        .click("optRif", 1)
        .type("txtOthers", "  No contaminants  ")
        .clickTab("SSTab1", 0)
        .type("txtPreReport", " AFB seen on direct smear. ")
        .click("cmdVerify");
    // Closing the sign-off form without a choice doesn't undo the save: the rows, the verified
    // mark and one report are still expected below.
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("640001");

    EXPECT_TRUE(op.messages().empty());
    // Typed padding is gone from the stored texts: "  SPUTUM  " comes back as "SPUTUM" and " 14 "
    // as 14. The ticked boxes become index strings, chkLJ 0 and 1 giving "01" and chkMGIT 2 giving
    // "2". Rifampicin is the one drug with code 1, since only optRif was moved to its second
    // button.
    EXPECT_EQ(rows("SELECT Specimen, AFBSmear, Conventional, MGIT, Days, Hours, Identification, Streptomycin, "
                   "Isoniazid, Rifampicin, Etambutol, Pyrazinamide, Others, PreReport FROM tbLabResultTB "
                   "WHERE RequestNum = ?",
                   {"640001"}),
              "SPUTUM|4+ (many)|01|2|14|6|0|0|0|1|0|0|No contaminants|AFB seen on direct smear.");
    // The header reaches the database through the logbook, the finished time as its second date-time.
    EXPECT_EQ(rows("SELECT AccessionNum, strftime('%Y-%m-%d %H:%M', SampleSubmitted), strftime('%Y-%m-%d %H:%M', LRATime), Verified FROM tbLabLogbook WHERE RequestNum = ?",
                   {"640001"}),
              "TB-24-0101|2024-05-18 08:15|2024-05-20 16:45|1");
    const auto reports = report::recorder::reports();
    // An assertion that ends the test here keeps the lines below from indexing an empty list.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_TB.rpt");
    EXPECT_EQ(reports[0].caption, "TB RESULT");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "640001");
    // A specimen was saved, so the report runs in mode 2 and prints as final; without one it would
    // be mode 1.
    EXPECT_EQ(reports[0].parameter("Mode"), "2");
    EXPECT_TRUE(reports[0].plainText.contains("FINAL REPORT")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("Positive for MOTT")) << reports[0].plainText.toStdString();
}

// Request 640002 already has a result and a logbook row in the demo data. The test checks what is
// loaded, changes two findings and one header date, and then checks that the findings are replaced
// while the logbook row stays as it was.
TEST_F(TbForm, ASavedResultReopensWithItsFindingsAndHeaderAndReSavesWithoutALogbookRow) {
    ui::TestOperator op;
    op.on("frmTB")
        .run([](ui::Form& f) {
            auto& form = tbForm(f);
            EXPECT_EQ(form.header.txtAccNum->Text(), "TB-24-0002");
            EXPECT_EQ(lab::HeaderDateTime::dateText(form.header.dtSubmitted->dateTime()), "04/02/2024");
            EXPECT_EQ(lab::HeaderDateTime::dateText(form.header.dtFinishedDate->dateTime()), "05/20/2024");
            EXPECT_EQ(lab::HeaderDateTime::shortTimeText(form.header.dtFinishedTime->dateTime()), "04:45 PM");
            // The LRA and report pickers show the workstation's clock.
            EXPECT_EQ(lab::HeaderDateTime::dateText(form.header.dtLRADate->dateTime()), today());
            EXPECT_EQ(form.txtSpecimen->Text(), "SPUTUM");
            EXPECT_EQ(form.cboAFB->Text(), "2+");
            EXPECT_EQ(form.chkLJ[0]->Value(), 1);
            EXPECT_EQ(form.chkLJ[1]->Value(), 0);
            // "02" ticks the first and the third box.
            EXPECT_EQ(form.chkMGIT[0]->Value(), 1);
            EXPECT_EQ(form.chkMGIT[1]->Value(), 0);
            EXPECT_EQ(form.chkMGIT[2]->Value(), 1);
            // True means that the sensitive button is on. Only the second drug starts as
            // resistant, and the optIso click further down turns isoniazid to 1.
            const bool sensitive[] = {true, false, true, true, true};
            for (size_t d = 0; d < 5; ++d) EXPECT_EQ(form.drugs[d][1]->Value(), sensitive[d]) << d;
            EXPECT_EQ(form.txtPreReport->Text(), "AFB seen on direct smear; culture in progress.");
            form.header.dtSubmitted->setValue("01/01/2025");  // not stored: the request is logged already
        })
        .click("optIso", 1)
        .click("chkMGIT", 0)
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("640002", Modes{.clerk = true, .editMode = true, .employeeCode = "CLK01"});

    // The loaded "02" loses its first box through the chkMGIT click, which leaves "2".
    EXPECT_EQ(rows("SELECT MGIT, Isoniazid FROM tbLabResultTB WHERE RequestNum = ?", {"640002"}), "2|1");
    // The submitted date set on the form, 01/01/2025, must not show up here, and the row keeps
    // MT001 as its logger although CLK01 does this save.
    EXPECT_EQ(rows("SELECT strftime('%Y-%m-%d %H:%M', SampleSubmitted), LoggedBy, Verified FROM tbLabLogbook WHERE RequestNum = ?", {"640002"}),
              "2024-04-02 09:30|MT001|0");
    // A second row here would mean that saving again had logged the request again.
    EXPECT_EQ(scalar("SELECT count(*) FROM tbLabLogbook WHERE RequestNum = ?", {"640002"}), "1");
    ASSERT_EQ(report::recorder::reports().size(), 1);
    EXPECT_EQ(report::recorder::reports()[0].parameter("Mode"), "2");
}

// Uses request 640001 like the first test, and expects exactly one result row, so each test has to
// start from data without the saves of the others.
TEST_F(TbForm, APreliminaryReportAlonePrintsInModeOne) {
    ui::TestOperator op;
    op.on("frmTB").clickTab("SSTab1", 0).type("txtPreReport", "Smear negative; culture set up.").click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("640001", Modes{.clerk = true});

    // Groups of boxes with nothing ticked are stored as empty text, whereas an untouched drug is
    // stored as "0", because its pair starts on "Resistant".
    EXPECT_EQ(rows("SELECT Specimen, Conventional, MGIT, Identification, Streptomycin, PreReport FROM tbLabResultTB "
                   "WHERE RequestNum = ?",
                   {"640001"}),
              "||||0|Smear negative; culture set up.");
    // No sample number was asked for: the form has no check on it.
    EXPECT_TRUE(op.messages().empty());
    EXPECT_EQ(scalar("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?", {"640001"}), "");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    // The specimen stayed empty, so the mode is 1 even though a result row was saved.
    EXPECT_EQ(reports[0].parameter("Mode"), "1");
    EXPECT_TRUE(reports[0].plainText.contains("PRELIMINARY REPORT")) << reports[0].plainText.toStdString();
}

TEST_F(TbForm, AFailingSaveStoresNothingAndKeepsTheFormOpen) {
    // The trigger makes the database itself refuse the insert. SQLite's ABORT takes back only the
    // failing statement, so the empty logbook checked below shows that the save as a whole leaves
    // nothing behind. It has to be in place before the form opens.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_tb BEFORE INSERT ON tbLabResultTB "
           "BEGIN SELECT RAISE(ABORT, 'the TB store refused the row'); END;");
    ui::TestOperator op;
    op.on("frmTB")
        .type("txtAccNum", "TB-24-0900")
        .type("txtSpecimen", "SPUTUM")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            auto& form = tbForm(f);
            // Runs after the refused cmdVerify with the form still up: the typed text is kept and
            // the button is enabled, so the user can try again.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.txtSpecimen->Text(), "SPUTUM");
            EXPECT_TRUE(form.cmdVerify->Enabled());
            EXPECT_EQ(count("tbLabLogbook", "640001"), 0);
            EXPECT_EQ(count("tbLabResultTB", "640001"), 0);
            EXPECT_TRUE(report::recorder::reports().isEmpty());
        })
        .click("cmdExam", 1);
    // The reply has to be queued before openRequest, since the message box comes up in the middle
    // of the cmdVerify click. No steps are queued for the sign-off form or the preview, as a
    // refused save doesn't reach them.
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openRequest("640001");

    ASSERT_EQ(op.messages().size(), 1u);
    // The trigger's own text must reach the user inside the longer prompt.
    EXPECT_TRUE(op.messages()[0].prompt.contains("the TB store refused the row"));
    EXPECT_EQ(op.messages()[0].title, micro_test::kSaveFailedTitle);
    EXPECT_EQ(op.messages()[0].icon, ui::vbCritical);
    // Counted again after the form has closed, so that leaving it doesn't write the row late.
    EXPECT_EQ(count("tbLabLogbook", "640001"), 0);
}

}  // namespace
