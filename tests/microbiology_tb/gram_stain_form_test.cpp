// The Gram stain form driven from Show_ResultEntry to the closed report
// preview.
#include "dialogs/reagent_panel.h"
#include "forms/microbiology/gram_stain/frm_gram_stain.h"
#include "platform/controls/date_picker.h"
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

// The steps receive a plain ui::Form, and this gives them the typed members.
lab::frmGramStain& gramForm(ui::Form& f) { return dynamic_cast<lab::frmGramStain&>(f); }

class GramStainForm : public MicroFormTest {};

// The twelve boxes map in order to the twelve columns read below, from box 0 for Specimen to box
// 11 for Remarks. Unlike the smear form, this one trims: "  SPUTUM  " is stored as "SPUTUM" and
// the three blanks of box 4 as an empty text.
TEST_F(GramStainForm, FunctionKeysFillTheBoxesAndVerifyAndSaveVerifiesARequestItLogs) {
    ui::TestOperator op;
    op.on("frmGramStain")
        .run([](ui::Form& f) {
            auto& form = gramForm(f);
            // The typing steps below therefore name their box and do not rely on where the focus
            // starts.
            EXPECT_EQ(f.ActiveControl(), form.cmdExit);  // the exit button is first in the tab order
            for (ui::TextBox* box : form.txtResult) EXPECT_EQ(box->Text(), "");
            // Both sides are reduced to the date, since the time of day moves on between opening
            // the form and this check.
            EXPECT_EQ(lab::HeaderDateTime::dateText(form.header.dtSubmitted->dateTime()),
                      lab::HeaderDateTime::dateText(vb::DateTime::now()));
            // 02:10 PM is expected back from the logbook as 14:10, in the column LRATime.
            form.header.dtFinishedDate->setValue("04/05/2024");
            form.header.dtFinishedTime->setValue("02:10:00 PM");
        })
        .type("txtAccNum", "GS-24-0101")
        .type("txtResult", 0, "  SPUTUM  ")
        .press("Enter")  // Enter moves on to the next box
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), gramForm(f).txtResult[1]); })
        .press("F1")
        .type("txtResult", 2, "++")
        .press("F3")  // the key replaces the text, it does not append
        .type("txtResult", 3, "5 - 10")
        .type("txtResult", 4, "   ")
        .focus("txtResult", 6)
        .press("F6")
        .type("txtResult", 10, "Good quality")
        .type("txtResult", 11, "O'Brien lab")
        .choose("cboReagent", "GRAM STAIN KIT")
        .picture(micro_test::outputFolder() + "/gram_stain_new_result.png")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    // The request has no logbook row yet, so this one save has to log it first and verify it
    // afterwards.
    openRequest("640021", Modes{.verifyMode = true});

    EXPECT_TRUE(op.messages().empty());
    // The function keys leave fixed texts: F1 the sentence in box 1, F3 a single "+" in place of
    // the typed "++", F6 "++++" in box 6. The empty fields between the bars are the boxes left
    // blank. The apostrophe in the last box must reach the table unchanged.
    EXPECT_EQ(rows("SELECT Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2, Organism, Seen, AFB, Smear, KOH, "
                   "Remarks FROM tbLabResultGramStain WHERE RequestNum = ?",
                   {"640021"}),
              "SPUTUM|No Micro-organisms seen|+|5 - 10|||++++||||Good quality|O'Brien lab");
    // The finished time is the logbook's second date-time; "Verify & Save" verified the request it logged.
    EXPECT_EQ(rows("SELECT AccessionNum, strftime('%Y-%m-%d %H:%M', LRATime), Verified FROM tbLabLogbook WHERE RequestNum = ?", {"640021"}),
              "GS-24-0101|2024-04-05 14:10|1");
    // A fresh booking of this kit writes two stock rows, a number that matters for the booked case
    // in the last test.
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = ?", {"L640021"}), "2");
    const auto reports = report::recorder::reports();
    // The list must hold one report before its first entry is read below.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "GramStain.rpt");
    EXPECT_EQ(reports[0].caption, "GRAM STAIN");
    EXPECT_EQ(reports[0].parameter("Address"), "123 Mabini Street, Riverside City");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "640021");
    EXPECT_TRUE(reports[0].plainText.contains("No Micro-organisms seen")) << reports[0].plainText.toStdString();
}

// The save starts from a loaded form, so the boxes that are not touched must be written back with
// the texts they were loaded with.
TEST_F(GramStainForm, ASavedResultReopensWithItsTextsAndLoggedHeaderAndAClerkReSaves) {
    ui::TestOperator op;
    op.on("frmGramStain")
        .run([](ui::Form& f) {
            auto& form = gramForm(f);
            // The form is opened with the clerk mode on, and the technologist's frame must not
            // take input then.
            EXPECT_FALSE(form.fraMedTech->Enabled());
            EXPECT_EQ(form.txtResult[0]->Text(), "SPUTUM");
            EXPECT_EQ(form.txtResult[1]->Text(), "Gram-positive cocci seen");
            EXPECT_EQ(form.txtResult[3]->Text(), ">25");
            EXPECT_EQ(form.txtResult[10]->Text(), "Good quality specimen");
            // The header shows what the save logged: the sample number, the
            // submitted time and the finished time (the logbook's second).
            EXPECT_EQ(form.header.txtAccNum->Text(), "GS-24-0022");
            // The pickers show the logged values and not the current time, which a new result
            // would start with.
            EXPECT_EQ(form.header.dtSubmitted->Text(), "04/04/2024");
            EXPECT_EQ(form.header.dtSubmittedTime->Text(), "11:30:00 AM");
            EXPECT_EQ(form.header.dtFinishedDate->Text(), "04/04/2024");
            EXPECT_EQ(form.header.dtFinishedTime->Text(), "11:40:00 AM");
            // Nothing booked yet: the combo box is empty.
            EXPECT_EQ(form.reagentPanel->controls().cboReagent->Text(), "");
        })
        .fill("txtResult", 7, "+")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("640022", Modes{.clerk = true, .editMode = true, .employeeCode = "CLK01"});

    // Seen belongs to box 7, the one that was changed. Result is read along with it to show that
    // an untouched box keeps its text.
    EXPECT_EQ(scalar("SELECT Seen || '|' || Result FROM tbLabResultGramStain WHERE RequestNum = ?", {"640022"}),
              "+|Gram-positive cocci seen");
    // CLK01 makes this save, yet LoggedBy stays MT001 and Verified stays 0: a clerk's save neither
    // takes over the logbook row nor verifies it.
    EXPECT_EQ(rows("SELECT AccessionNum, LoggedBy, Verified FROM tbLabLogbook WHERE RequestNum = ?", {"640022"}),
              "GS-24-0022|MT001|0");  // the logbook row stays as it was
    // The clerk's save still produces the report, though no print button was pressed.
    EXPECT_EQ(report::recorder::reports().size(), 1);
}

TEST_F(GramStainForm, ABookedReagentShowsDisabledAndIsNotBookedAgain) {
    // Just one stock row is inserted, where a real booking of the kit writes two. If the save
    // booked again, the count at the end could not stay at 1.
    execute("INSERT INTO Inventory..tbStockCard (Arg01, Arg02, Arg03, Arg04, Arg07) "
            "VALUES ('CS', 'MR642', 'L640022', 'I0642', 'CH640022')");
    ui::TestOperator op;
    op.on("frmGramStain")
        .run([](ui::Form& f) {
            // The kit's name is found through the booking, which holds codes and not the name.
            ui::ComboBox* combo = gramForm(f).reagentPanel->controls().cboReagent;
            EXPECT_EQ(combo->Text(), "GRAM STAIN KIT");
            EXPECT_FALSE(combo->Enabled());
        })
        .focus("txtResult", 10)
        .press("Enter")  // the tab order runs from the last result box to the print button
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), gramForm(f).cmdPrint); })
        .type("txtAccNum", "GS-24-0022")
        .click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("640022");

    EXPECT_TRUE(op.messages().empty());
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = ?", {"L640022"}), "1");
    // The same request stays unverified after the clerk's save above. Here it is opened without
    // the clerk mode and printed, which sets Verified to 1 on a row that was logged before.
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"640022"}), "1");
}

}  // namespace
