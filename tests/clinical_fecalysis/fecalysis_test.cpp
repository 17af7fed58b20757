// The fecalysis form driven as the laboratory's users do, from
// Show_ResultEntry to the sign-off (and, from the print button, the report
// preview), and what the database holds afterwards.
#include "dialogs/reagent_panel.h"
#include "forms/clinical_microscopy/fecalysis/fecalysis_rules.h"
#include "forms/clinical_microscopy/fecalysis/frm_fecalysis.h"
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/clinical_fecalysis/microscopy_fixture.h"

namespace {

using microscopy_test::Modes;

// The cast is to a reference, so if another form is showing it throws std::bad_cast and the test
// fails there instead of reading members of the wrong type.
lab::frmFecalysis& fecalysis(ui::Form& f) { return dynamic_cast<lab::frmFecalysis&>(f); }

// Builds one query that joins Result1 to Result13 with bars, so a single comparison covers every
// picker: xCbo[i] is stored in Result(i+1). The ifnull is needed because in SQL a NULL joined to a
// text makes the whole text NULL, and one empty finding would hide the other twelve.
QString findingsSql() {
    QStringList cols;
    for (int i = 1; i <= 13; ++i) cols << QStringLiteral("ifnull(Result%1, '')").arg(i);
    return QStringLiteral("SELECT ") + cols.join(QStringLiteral(" || '|' || ")) +
           QStringLiteral(" FROM tbLabResultValues WHERE RequestNum = ?");
}

class Fecalysis : public microscopy_test::MicroscopyFormTest {};

TEST_F(Fecalysis, ANewResultStartsFromTheListDefaultsAndVerifyAndSaveStoresItWithoutPrinting) {
    const QString prefix = lab::fecalysis::accessionPrefix(vb::DateTime::today());
    // The steps for each form are written down first and run while openRequest has the form open.
    // The checks on the database therefore stand after openRequest, and the checks on the form sit
    // inside run.
    ui::TestOperator op;
    op.on("frmFecalysis")
        .run([&](ui::Form& f) {
            auto& form = fecalysis(f);
            EXPECT_EQ(form.xCbo[0]->ListValue(), "Brown");
            EXPECT_EQ(form.xCbo[1]->ListValue(), "Formed");
            EXPECT_EQ(form.xCbo[12]->ListValue(), "None seen");
            EXPECT_EQ(form.header.txtAccNum->Text(), prefix);
            // The cursor has to stand behind the prefix. Typing 0001 then adds to it, and on May
            // 2, 2024 the number would become 050224-0001; a cursor at the start would put the
            // digits in front of the date.
            EXPECT_EQ(form.header.txtAccNum->SelStart(), prefix.size());
            EXPECT_EQ(form.header.dtSubmitted->Text(), microscopy_test::todayText());
            EXPECT_EQ(form.header.dtReportDate->Text(), microscopy_test::todayText());
            EXPECT_EQ(form.txtResult->Text(), "");
            // The reagent picker stays hidden for this request; request 520004 further down is one
            // that shows it.
            EXPECT_FALSE(form.reagentPanel->controls().cboReagent->Visible());
        })
        .type("txtAccNum", "0001")
        .fill("xCbo", 0, "Yellow")
        .fill("xCbo", 6, "Few")
        .type("txtResult", "ova")
        .press("txtResult", "F3")  // replaces what was typed
        .type("rtfComments", "Patient's second sample")  // key preview: ' becomes `
        .picture(microscopy_test::outputFolder() + "/fecalysis_new.png")
        .click("cmdVerify");
    // Verifying brings up the sign-off form, which has to be closed before openRequest can return.
    op.on("frmMedTech").close();

    openRequest("520001");

    EXPECT_TRUE(op.messages().empty());
    // Only pickers 0 and 6 were changed, so Result1 and Result7 hold the chosen texts and the
    // other eleven columns hold the defaults of their lists, which are saved although nobody
    // touched them.
    EXPECT_EQ(scalar(findingsSql(), {"520001"}),
              "Yellow|Formed|0-2 /hpf|0-2 /hpf|None|None|Few|None seen|None seen|None seen|None seen|None seen|"
              "None seen");
    // Result16 holds the phrase F3 put in place of the typed "ova", and Result17 the comments with
    // the apostrophe already turned into a backtick.
    EXPECT_EQ(scalar("SELECT Result16 || '|' || Result17 FROM tbLabResultValues WHERE RequestNum = ?", {"520001"}),
              "NO INTESTINAL PARASITE SEEN|Patient`s second sample");
    // Verified is 1 because cmdVerify was used; the clerk's test shows cmdSave leaving it at 0.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {"520001"}),
              prefix + "0001|1");
    // SaveMode is 0 for a request saved for the first time and 1 for one opened in edit mode. A
    // second save would add a second row to this text.
    EXPECT_EQ(rows("SELECT Procedure_, SaveMode FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"520001"}),
              "Lab_Save_Fecalysis|0");
    EXPECT_TRUE(report::recorder::reports().isEmpty());  // only the print button prints
}

TEST_F(Fecalysis, ASavedResultReopensAndThePrintButtonPreviewsTheReport) {
    ui::TestOperator op;
    op.on("frmFecalysis")
        .run([](ui::Form& f) {
            auto& form = fecalysis(f);
            EXPECT_EQ(form.xCbo[0]->ListValue(), "Yellow");
            EXPECT_EQ(form.xCbo[5]->ListValue(), "");  // a Null finding shows empty
            EXPECT_EQ(form.xCbo[11]->ListValue(), "Rare");
            EXPECT_EQ(form.txtResult->Text(), "ASCARIS OVA SEEN");
            EXPECT_EQ(form.rtfComments->Text(), "Re-check advised");
            EXPECT_EQ(form.header.txtAccNum->Text(), "F-24-0003");
            // The picker pads the date to 05/02/2024, while the stored text checked below is
            // 5/2/2024. The two forms are not interchangeable in a comparison.
            EXPECT_EQ(form.header.dtReportDate->Text(), "05/02/2024");
            EXPECT_EQ(form.header.dtReportTime->Text(), "11:00:00 AM");
            EXPECT_EQ(form.header.dtSubmittedTime->Text(), "09:00:00 AM");
            EXPECT_EQ(form.header.dtLRATime->Text(), "09:05:00 AM");
        })
        .fill("xCbo", 2, "Many")
        .click("cmdPrint");
    // Printing goes through the sign-off before the preview, so both forms need a closing step.
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("520003", Modes{.editMode = true});

    EXPECT_TRUE(op.messages().empty());
    // Result3 is picker 2, changed to Many. Result6 was Null when the form opened; had it stayed
    // so, ifnull would give "Many|null|5/2/2024|11:00:00 AM". The empty place between the two bars
    // shows that an empty text was written instead.
    EXPECT_EQ(scalar("SELECT Result3 || '|' || ifnull(Result6, 'null') || '|' || Result19 || '|' || Result21 "
                     "FROM tbLabResultValues WHERE RequestNum = ?",
                     {"520003"}),
              "Many||5/2/2024|11:00:00 AM");  // the empty finding goes back as an empty text
    EXPECT_EQ(rows("SELECT SaveMode FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"520003"}), "1");
    // Saving an edit keeps to the one logbook row of the request and does not add another.
    EXPECT_EQ(count("tbLabLogbook", "520003"), 1);
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"520003"}), "1");
    const auto reports = report::recorder::reports();
    // This is an ASSERT because the lines below index reports[0], which must not be touched when
    // the list is empty.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_Fecalysis.RPT");
    EXPECT_EQ(reports[0].caption, "Clinical Microscopy Result");
    EXPECT_EQ(reports[0].parameter("Address"), "123 Mabini Street, Riverside City");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "520003");
    EXPECT_TRUE(reports[0].plainText.contains("ASCARIS OVA SEEN")) << reports[0].plainText.toStdString();
    // "Many" was picked during this visit to the form, so finding it in the report shows that the
    // preview carries the edited finding and not the one the form opened with.
    EXPECT_TRUE(reports[0].plainText.contains("Many")) << reports[0].plainText.toStdString();
}

TEST_F(Fecalysis, AClerkSavesAFecalOccultBloodRequestOnTheSameScreenWithoutVerifying) {
    ui::TestOperator op;
    op.on("frmFecalysis")
        .run([](ui::Form& f) {
            // In clerk mode the medical technologist's frame is disabled, but the findings still
            // start from the list defaults and can be saved.
            EXPECT_FALSE(fecalysis(f).fraMedTech->Enabled());
            EXPECT_EQ(fecalysis(f).xCbo[0]->ListValue(), "Brown");
        })
        .fill("txtAccNum", "O-24-0002")
        .click("cmdSave");
    op.on("frmMedTech").close();

    openRequest("520002", Modes{.clerk = true, .employeeCode = "CLK01"});

    // The employee code passed in Modes ends up in LoggedBy. The accession number has no date in
    // front because fill replaces the content of the box, where type adds to the prefix.
    EXPECT_EQ(scalar("SELECT LoggedBy || '|' || Verified || '|' || AccessionNum FROM tbLabLogbook WHERE RequestNum = ?",
                     {"520002"}),
              "CLK01|0|O-24-0002");
    EXPECT_EQ(scalar("SELECT Result1 FROM tbLabResultValues WHERE RequestNum = ?", {"520002"}), "Brown");
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

TEST_F(Fecalysis, LeavingAnEmptyAccessionNumberIsRefused) {
    ui::TestOperator op;
    // The expected message and its answer are given beforehand, since the box appears in the
    // middle of the scripted steps.
    op.answer(ui::vbOK, "You have to fill-in the ACCESSION NUMBER first.");
    op.on("frmFecalysis")
        .fill("txtAccNum", "   ")
        .press("Tab")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), fecalysis(f).header.txtAccNum); })
        .click("cmdExam", 1);

    // The accession number is filled with three spaces, which count as empty. Tab then brings the
    // message and leaves the focus in the same box, and cmdExam 1 closes the form without saving.
    openRequest("520001");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(count("tbLabLogbook", "520001"), 0);
}

TEST_F(Fecalysis, AFailingSaveLeavesNoLogbookRowAndKeepsTheForm) {
    // The trigger refuses only rows whose Result16 is "bad", the column txtResult is saved to, so
    // typing that word picks the failing save. In SQLite, ABORT undoes just the statement that
    // failed and leaves an open transaction standing, so it would not by itself remove a logbook
    // row written earlier in the same save.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_fecalysis BEFORE INSERT ON tbLabResultValues WHEN NEW.Result16 = 'bad' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    ui::TestOperator op;
    // The text ends at the opening bracket, so the test does not depend on the wording of the
    // database error that follows.
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    op.on("frmFecalysis")
        .type("txtAccNum", "0009")
        .type("txtResult", "bad")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            // These checks run right after the failed save, while the form is still open: the
            // entry is kept and the button is enabled, so the user can correct the value and try
            // again.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(fecalysis(f).txtResult->Text(), "bad");
            EXPECT_TRUE(fecalysis(f).cmdVerify->Enabled());
            EXPECT_EQ(count("tbLabLogbook", "520001"), 0);
        })
        .click("cmdExam", 1);

    openRequest("520001");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    // The save log and the header are checked as well, because a save that stopped halfway could
    // leave a row in either of them.
    EXPECT_EQ(count("tbLabMicroscopySaveLog", "520001"), 0);
    EXPECT_EQ(count("tbLabResultHeader", "520001"), 0);
}

TEST_F(Fecalysis, TheChosenReagentIsBookedOnceAndABookedOneShowsDisabledOnReopening) {
    ui::TestOperator op;
    op.on("frmFecalysis")
        .run([](ui::Form& f) {
            EXPECT_TRUE(fecalysis(f).reagentPanel->controls().cboReagent->Visible());
        })
        .type("txtAccNum", "0004")
        .choose("cboReagent", "FECAL CONCENTRATION KIT")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    // The first visit has to finish before the steps for the second are written, as both use the
    // same operator and the same form name.
    openRequest("520004");
    // Stock card rows are found by the letter L and the request number. Rows are parted by
    // semicolons and columns by bars, so this text stands for two bookings of different items,
    // I0520 and I0006, with neither repeated.
    EXPECT_EQ(rows("SELECT Arg02, Arg04 FROM Inventory..tbStockCard WHERE Arg03 = ? ORDER BY StockCardID", {"L520004"}),
              "MR520|I0520;MR520|I0006");

    op.on("frmFecalysis")
        .run([](ui::Form& f) {
            auto* combo = fecalysis(f).reagentPanel->controls().cboReagent;
            EXPECT_EQ(combo->Text(), "FECAL CONCENTRATION KIT");
            // The combo still names the booked reagent but is disabled, so it cannot be exchanged
            // for another one from this form.
            EXPECT_FALSE(combo->Enabled());
            EXPECT_EQ(fecalysis(f).header.txtAccNum->Text(), "F-24-0005");
            // No report date saved (Result35 is Null): the workstation's date.
            EXPECT_EQ(fecalysis(f).header.dtReportDate->Text(), microscopy_test::todayText());
            EXPECT_EQ(fecalysis(f).xCbo[1]->ListValue(), "Soft");
            EXPECT_EQ(fecalysis(f).xCbo[2]->ListValue(), "");
        })
        .click("cmdVerify");
    op.on("frmMedTech").close();
    openRequest("520005", Modes{.editMode = true});
    // The count is 1 after the reopened result is saved, so saving with the combo disabled does
    // not book the reagent again.
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = ?", {"L520005"}), "1");
    EXPECT_EQ(rows("SELECT SaveMode FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"520005"}), "1");
}

TEST_F(Fecalysis, EnterInAFilledAccessionNumberGoesOnToTheSubmittedTime) {
    ui::TestOperator op;
    op.on("frmFecalysis")
        .type("txtAccNum", "0001")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), fecalysis(f).header.dtSubmittedTime); })
        .click("cmdExam", 1);

    openRequest("520001");

    // Moving between the fields writes nothing; the logbook gets its row from a save.
    EXPECT_EQ(count("tbLabLogbook", "520001"), 0);
}

}  // namespace
