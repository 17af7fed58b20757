// The acid-fast bacilli smear form driven from Show_ResultEntry to the
// closed report preview.
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "entry/request_context.h"
#include "forms/microbiology/afb/frm_afb.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/flat_button.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/microbiology_tb/micro_fixture.h"

namespace {

using micro_test::MicroFormTest;
using micro_test::Modes;

// The cast to a reference throws std::bad_cast if the form on screen is of another class, so a
// step cannot go on with the wrong form's members.
lab::frmAfb& afbForm(ui::Form& f) { return dynamic_cast<lab::frmAfb&>(f); }

class AfbForm : public MicroFormTest {
protected:
    // Today's date in the same MM/DD/YYYY shape as dateText, so the two compare as strings.
    // SQLite's 'now' is UTC; without 'localtime' the date would be a day off for part of each day.
    QString serverToday() const { return scalar("SELECT strftime('%m/%d/%Y', 'now', 'localtime')"); }
};

// The scripts for the form, the frmMedTech dialog and the viewer are set up before openRequest,
// and the database is read after it, when the whole run is over.
TEST_F(AfbForm, ANewResultIsSavedWithItsTakesLoggedVerifiedBookedAndPrinted) {
    const QString today = serverToday();
    ui::TestOperator op;
    op.on("frmAfb")
        .run([today](ui::Form& f) {
            auto& form = afbForm(f);
            EXPECT_TRUE(form.frLegend->Visible());
            EXPECT_EQ(form.txtResult[0]->Text(), "SPUTUM");  // the request's specimen
            EXPECT_EQ(form.header.txtMethod->Text(), "");
            for (ui::DTPicker* p : form.dtCollection) EXPECT_EQ(lab::HeaderDateTime::dateText(p->dateTime()), today);
            EXPECT_EQ(lab::HeaderDateTime::dateText(form.header.dtLRADate->dateTime()), today);
            EXPECT_TRUE(form.reagentPanel->controls().cboReagent->Visible());
            // Three different dates, none of them the default, so the columns Result5 to Result7
            // show which picker each value came from.
            form.dtCollection[0]->setValue("03/05/2024");
            form.dtCollection[1]->setValue("03/06/2024");
            form.dtCollection[2]->setValue("03/07/2024");
            // Date and time sit in separate pickers and are stored as one value: 03/05/2024 with
            // 07:30:00 AM is read back below as 2024-03-05 07:30.
            form.header.dtSubmitted->setValue("03/05/2024");
            form.header.dtSubmittedTime->setValue("07:30:00 AM");
            form.header.dtLRADate->setValue("03/05/2024");
            form.header.dtLRATime->setValue("08:05:00 AM");
        })
        .type("txtAccNum", "AFB-24-0101")  // the focus starts there, and an empty one cannot be left
        .choose("cboReagent", "ZIEHL-NEELSEN STAIN KIT")
        .type("txtResult", 1, " 0 ")
        .type("txtResult", 2, "1")
        .type("txtResult", 3, "2")
        .type("rtfComments", "Salivary specimen.")
        .type("txtMethod", "Ziehl-Neelsen, hot")
        .picture(micro_test::outputFolder() + "/afb_new_result.png")
        .click("cmdPrint");
    // The dialog is closed without signing off, and the report is still expected to come out.
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("640011");

    EXPECT_TRUE(op.messages().empty());
    // Results as typed (not trimmed); the first collection date carries one blank.
    EXPECT_EQ(rows("SELECT Result1, Result2, Result3, Result4, '[' || Result5 || ']', '[' || Result6 || ']', "
                   "'[' || Result7 || ']', Result20 FROM tbLabResultValues WHERE RequestNum = ?",
                   {"640011"}),
              "SPUTUM| 0 |1|2|[03/05/2024 ]|[03/06/2024]|[03/07/2024]|Salivary specimen.");
    // strftime brings both times to the minute, so stored seconds play no part in the comparison.
    // Verified must be 1 although the button clicked was cmdPrint.
    EXPECT_EQ(rows("SELECT AccessionNum, strftime('%Y-%m-%d %H:%M', SampleSubmitted), strftime('%Y-%m-%d %H:%M', LRATime), Verified FROM tbLabLogbook WHERE RequestNum = ?",
                   {"640011"}),
              "AFB-24-0101|2024-03-05 07:30|2024-03-05 08:05|1");
    EXPECT_EQ(rows("SELECT AccessionNum, Method FROM tbLabResultHeader WHERE RequestNum = ?", {"640011"}),
              "AFB-24-0101|Ziehl-Neelsen, hot");
    EXPECT_EQ(count("tbLabResultLastEdit", "640011"), 0);  // logged by this save: no stamp
    // Arg03 holds the request number with an L in front. Choosing the one kit books two items,
    // I0641 with 2 and I0643 with 1; ordering by StockCardID fixes the order of the rows, which
    // are joined by semicolons.
    EXPECT_EQ(rows("SELECT Arg02, Arg04, Arg08 FROM Inventory..tbStockCard WHERE Arg03 = ? ORDER BY StockCardID",
                   {"L640011"}),
              "MR641|I0641|2;MR641|I0643|1");
    const auto reports = report::recorder::reports();
    // A fatal check, because indexing an empty list in the lines below would crash the test
    // program instead of failing this test.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_Afb.RPT");
    EXPECT_EQ(reports[0].caption, "AFB Result");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "640011");
    EXPECT_EQ(reports[0].parameter("Address"), "123 Mabini Street, Riverside City");
    // The printed text must hold the second collection date, so a report that opens with the right
    // template but without the result's data fails here.
    EXPECT_TRUE(reports[0].plainText.contains("03/06/2024")) << reports[0].plainText.toStdString();
}

// Request 640012 already has a result and a logbook row. The booking is inserted before the form
// opens, so that the form can load it and a second booking by the save would raise the final count
// to 2.
TEST_F(AfbForm, ALoggedResultReopensAndASaveStampsTheEditAndBooksNothingTwice) {
    // The first save books the reagent; the reopened form shows the booking.
    execute("INSERT INTO Inventory..tbStockCard (Arg01, Arg02, Arg03, Arg04, Arg07) "
            "VALUES ('CS', 'MR641', 'L640012', 'I0641', 'CH640012')");
    ui::TestOperator op;
    op.on("frmAfb")
        .run([](ui::Form& f) {
            auto& form = afbForm(f);
            EXPECT_EQ(form.header.txtAccNum->Text(), "AFB-24-0012");
            EXPECT_EQ(form.txtResult[0]->Text(), "SPUTUM");
            EXPECT_EQ(form.txtResult[1]->Text(), "0");
            EXPECT_EQ(form.txtResult[3]->Text(), "2");
            EXPECT_EQ(lab::HeaderDateTime::dateText(form.dtCollection[0]->dateTime()), "04/01/2024");
            EXPECT_EQ(lab::HeaderDateTime::dateText(form.dtCollection[2]->dateTime()), "04/03/2024");
            EXPECT_EQ(form.rtfComments->Text(), "Specimen adequate.");
            // The method saved with the result, not the request's.
            EXPECT_EQ(form.header.txtMethod->Text(), "Cold stain");
            EXPECT_EQ(lab::HeaderDateTime::dateText(form.header.dtFinishedDate->dateTime()), "04/04/2024");
            EXPECT_EQ(lab::HeaderDateTime::dateText(form.header.dtReportDate->dateTime()), "04/04/2024");
            ui::ComboBox* combo = form.reagentPanel->controls().cboReagent;
            EXPECT_EQ(combo->Text(), "ZIEHL-NEELSEN STAIN KIT");
            // A reagent that is already booked is shown but cannot be changed, which is why the
            // combo box must be disabled.
            EXPECT_FALSE(combo->Enabled());
            EXPECT_EQ(form.reagentPanel->controls().grdReagent->CellText(1, 1), "I0641");
        })
        .fill("txtResult", 2, "3")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    // MT002 is passed in here so that EditedBy and VerifiedBy can be traced to this user and not
    // to a value already in the database.
    openRequest("640012", Modes{.editMode = true, .employeeCode = "MT002"});

    // txtResult counts from 0 and the columns from 1, so the text filled into index 2 is stored in
    // Result3.
    EXPECT_EQ(scalar("SELECT Result3 FROM tbLabResultValues WHERE RequestNum = ?", {"640012"}), "3");
    EXPECT_EQ(rows("SELECT EditedBy FROM tbLabResultLastEdit WHERE RequestNum = ?", {"640012"}), "MT002");
    // The request had a logbook row before this save; a count of 2 would mean that the save added
    // a row instead of updating the existing one.
    EXPECT_EQ(count("tbLabLogbook", "640012"), 1);
    EXPECT_EQ(scalar("SELECT Verified || '|' || VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?", {"640012"}),
              "1|MT002");
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = ?", {"L640012"}), "1");
}

// The trigger makes each update of a result row fail with a known text, which must reach the user
// word for word. RAISE(ABORT) undoes only the failing statement and leaves an open transaction
// open, so an edit stamp written earlier in it disappears only through a rollback.
TEST_F(AfbForm, AFailingSaveRollsBackTheStampAndKeepsWhatWasTyped) {
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_afb BEFORE UPDATE ON tbLabResultValues "
           "BEGIN SELECT RAISE(ABORT, 'the result store is read-only'); END;");
    ui::TestOperator op;
    op.on("frmAfb")
        .fill("txtResult", 1, "1")
        .click("cmdSave")
        .run([this](ui::Form& f) {
            auto& form = afbForm(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.txtResult[1]->Text(), "1");
            // Save must stay enabled, so that the user can try again with the text still in the
            // box.
            EXPECT_TRUE(form.flatSave->Enabled());
            // These reads run while the form is still open, right after the refused save. The box
            // shows the typed 1 while Result2 still holds the old 0.
            EXPECT_EQ(count("tbLabResultLastEdit", "640012"), 0);
            EXPECT_EQ(scalar("SELECT Result2 FROM tbLabResultValues WHERE RequestNum = ?", {"640012"}), "0");
        })
        .click("cmdExam", 1);
    // Set after the form's script but before openRequest, which is early enough, as the message
    // appears only during that call.
    op.answer(ui::vbOK, "the result store is read-only");

    openRequest("640012", Modes{.clerk = true});

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, micro_test::kSaveFailedTitle);
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

// Request 640011 has no saved result, so its sample number starts empty. The check for it must
// stop the click on Save before anything is written.
TEST_F(AfbForm, AnEmptySampleNumberStopsTheSave) {
    ui::TestOperator op;
    op.on("frmAfb")
        .click("cmdSave")
        .run([this](ui::Form& f) {
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(count("tbLabLogbook", "640011"), 0);
            // The focus starts in the empty sample number: its check stops the click before Save.
            EXPECT_EQ(lab::ctx().SavePressed, 0);
        })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");

    openRequest("640011", Modes{.clerk = true});

    // Exactly one message: leaving through cmdExam with the number still empty must not bring up
    // the check a second time.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(lab::ctx().SavePressed, 0);  // unloading the form resets it
    EXPECT_EQ(lab::ctx().AutoClose, 0);
    EXPECT_EQ(count("tbLabResultValues", "640011"), 0);
}

}  // namespace
