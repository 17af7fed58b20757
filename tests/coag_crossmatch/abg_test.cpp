// The arterial blood gas form driven from Show_ResultEntry to the closed
// preview, and what the database holds afterwards.
#include "forms/coagulation_serology/abg/frm_abg.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/command_button.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/coag_crossmatch/coag_fixture.h"

namespace {

using coagtest::CoagFormTest;
using formtest::Modes;

// Throws std::bad_cast if a step meets another form.
lab::frmABG& abg(ui::Form& f) { return dynamic_cast<lab::frmABG&>(f); }

class BloodGas : public CoagFormTest {
protected:
    // Adds the same entries to whichever visit is passed in, so a test can put its own steps
    // before and after them. It only queues steps; they run during openRequest.
    static void enterGases(ui::Visit& v) {
        v.type("txtAccNum", "ABG-0011")
            .type("txtResults", 0, "120/80")
            .type("txtResults", 5, "0.21")
            .type("txtResults", 8, "7.41")
            .type("txtResults", 9, "40")
            .type("txtResults", 14, "19")
            .type("txtResults", 22, "Dr. O'Neil")
            .type("rtfComments", "Room air");
    }
};

TEST(BloodGasRules, DesignedNormalValuesByLine) {
    EXPECT_EQ(lab::abgDefaultNormalValue(15).toStdString(), "7.35 - 7.45");
    EXPECT_EQ(lab::abgDefaultNormalValue(20).toStdString(), "97%");
    EXPECT_EQ(lab::abgDefaultNormalValue(21).toStdString(), "17 - 21 ml/dl");
    EXPECT_EQ(lab::abgDefaultNormalValue(14).toStdString(), "");
    EXPECT_EQ(lab::abgDefaultNormalValue(22).toStdString(), "");
}

// Follows a new request from the filled-in normal values to the stored rows and the printed
// report. The normal values are never typed here, so finding them in the result row shows that the
// save stores them too.
TEST_F(BloodGas, ANewResultIsLoggedSavedSignedOffAndPrinted) {
    ui::TestOperator op;
    // The visit is kept by reference because the shared entries and the later steps have to be
    // added to this same visit, in the order they are to run.
    ui::Visit& v = op.on("frmABG").run([](ui::Form& f) {
        auto& form = abg(f);
        // The normal values come from two sources: a row in the laboratory's table wins, and the
        // designed text fills in where there is no row.
        EXPECT_EQ(form.txtResults[17]->Text(), "83 - 108 mmHg");  // the laboratory's value
        EXPECT_EQ(form.txtResults[20]->Text(), "97%");            // no row: the designed default
        EXPECT_FALSE(form.header.dtFinishedDate->Visible());
        EXPECT_TRUE(form.header.dtSubmitted->Visible());
        EXPECT_TRUE(form.header.dtReportTime->Text().contains(":00 "));  // the clock without seconds
    });
    enterGases(v);
    v.picture(coagtest::pictures() + "/abg.png")
        .run([](ui::Form& f) {
            // Fixed values replace the clock here, so that the stored report date can be compared
            // exactly further down.
            abg(f).header.dtReportDate->setValue("03/05/2024");
            abg(f).header.dtReportTime->setValue("02:07 PM");
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();  // every action prints

    openRequest("720011");

    EXPECT_TRUE(op.messages().empty());
    // Boxes 0 to 17 checked here are stored one column further on, as box 8 in Result9. Result20
    // holds the comments, which pushes the later boxes on by two: box 20 with 97% is read from
    // Result22 and box 22 from Result24.
    EXPECT_EQ(rows("SELECT Result1, Result6, Result9, Result10, Result15, Result16, Result18, Result20, Result21, "
                   "Result22, Result24 FROM tbLabResultValues WHERE RequestNum = ?",
                   {"720011"}),
              "120/80|0.21|7.41|40|19|7.35 - 7.45|83 - 108 mmHg|Room air|-2 to +2 mmol/L|97%|Dr. O'Neil");
    // Concatenation with a NULL gives NULL, so this also fails if the number or the flag is
    // missing. The result reads as accession number, not verified, LRATime present.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified || '|' || (LRATime IS NOT NULL) FROM tbLabLogbook "
                     "WHERE RequestNum = ?",
                     {"720011"}),
              "ABG-0011|0|1");
    // The report date arrives as a short date and a time with seconds; the header keeps it whole.
    EXPECT_EQ(scalar("SELECT 'at ' || ResultDate FROM tbLabResultHeader WHERE RequestNum = ?", {"720011"}),
              "at 2024-03-05 14:07:00");
    // The comparison itself is selected: 1 means that both times are equal, and a NULL on either
    // side would not give 1.
    EXPECT_EQ(scalar("SELECT SampleSubmitted = LRATime FROM tbLabLogbook WHERE RequestNum = ?", {"720011"}), "1");

    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_abg.RPT");
    EXPECT_EQ(reports[0].caption, "Urine Wright Result");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "720011");
    EXPECT_TRUE(reports[0].plainText.contains("7.41"));
}

// The pickers' texts as the saves send them, read into the database's date-time form.
TEST_F(BloodGas, PickerTextsBecomeDatabaseDateTimes) {
    struct Case {
        const char* date;
        const char* time;
        const char* stored;
    };
    // The time may stand in the date text or come as a second text. "3/4/2024" with "7:45:09 PM"
    // gives 19:45:09, so leading zeros are not required. 12:05 AM becomes 00:05, 12:05 PM stays
    // 12:05, and a date alone is stored as midnight.
    const Case cases[] = {{"03/04/2024 07:45 AM", "", "2024-03-04 07:45:00"},
                          {"3/4/2024", "7:45:09 PM", "2024-03-04 19:45:09"},
                          {"12/31/2024 12:05 AM", "", "2024-12-31 00:05:00"},
                          {"12/31/2024 12:05 PM", "", "2024-12-31 12:05:00"},
                          {"11/30/2024", "", "2024-11-30 00:00:00"},
                          {"", "", ""}};
    // A NULL from the function is read as an empty string, which is what the last case expects.
    for (const Case& c : cases)
        EXPECT_EQ(scalar("SELECT 'at ' || ifnull(dbo.fn_CoagPickerDateTime(?, ?), '')", {c.date, c.time}),
                  QString("at ") + c.stored)
            << c.date << " " << c.time;
}

// The first save is made in a block of its own, so its operator is gone before the second one is
// scripted. The second visit edits one gas value and verifies.
TEST_F(BloodGas, AReopenedResultShowsItsSavedNormalValuesAndVerifies) {
    {
        ui::TestOperator op;
        ui::Visit& v = op.on("frmABG");
        enterGases(v);
        // The finished date is not visible on this form, so its value is set on the control
        // directly instead of being typed.
        v.run([](ui::Form& f) {
             abg(f).header.dtFinishedDate->setValue("03/04/2024");
             abg(f).header.dtFinishedTime->setValue("07:45 AM");
         })
            .click("cmdSave");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest("720011");
        ASSERT_TRUE(op.messages().empty());
    }
    // Changes the laboratory's normal value after the first save. A form that looked it up again
    // would now show CHANGED in box 15.
    execute("UPDATE tbLabABGNormalValue SET ResultValue = 'CHANGED' WHERE LineNum = '15'");
    ui::TestOperator op;
    op.on("frmABG")
        .run([](ui::Form& f) {
            auto& form = abg(f);
            EXPECT_EQ(form.txtResults[15]->Text(), "7.35 - 7.45");  // the saved value, not today's
            EXPECT_EQ(form.txtResults[22]->Text(), "Dr. O'Neil");
            EXPECT_EQ(form.rtfComments->Text(), "Room air");
            EXPECT_EQ(form.header.txtAccNum->Text(), "ABG-0011");
            EXPECT_EQ(form.header.dtFinishedDate->Text(), "03/04/2024");
        })
        .fill("txtResults", 8, "7.38")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("720011", Modes{.editMode = true});

    EXPECT_TRUE(op.messages().empty());
    // Only the edited value in Result9 differs from the first save; the resave writes the old
    // normal value back and not the changed one.
    EXPECT_EQ(scalar("SELECT Result9 || '|' || Result16 FROM tbLabResultValues WHERE RequestNum = ?", {"720011"}),
              "7.38|7.35 - 7.45");
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"720011"}), "1");
    // The first 16 characters reach to the minute, so the seconds do not matter. The finished date
    // and time set in the first visit are found in the header's LRATime and have survived the
    // resave.
    EXPECT_EQ(scalar("SELECT substr(LRATime, 1, 16) FROM tbLabResultHeader WHERE RequestNum = ?", {"720011"}),
              "2024-03-04 07:45");
}

// Enter on the empty box raises the message and keeps the focus; with a number typed, the same key
// moves on to the submitted date without a message. That is why a single answer is queued for two
// presses.
TEST_F(BloodGas, EnterInAnEmptySampleNumberAsksForTheAccessionNumber) {
    ui::TestOperator op;
    op.on("frmABG")
        .focus("txtAccNum")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), abg(f).header.txtAccNum); })
        .type("txtAccNum", "ABG-0012")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), abg(f).header.dtSubmitted); })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "You have to fill-in the ACCESSION NUMBER first.");

    openRequest("720011");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    // Exit after typing a number still logs nothing.
    EXPECT_EQ(count("tbLabLogbook", "720011"), 0);
}

TEST_F(BloodGas, AFailedSaveLeavesNoLogbookRowAndKeepsTheForm) {
    // The trigger rejects the values row, so the save breaks off in the database after the form
    // has accepted the entries.
    rawSql("LABORATORY",
           "CREATE TRIGGER failAbg BEFORE INSERT ON tbLabResultValues "
           "BEGIN SELECT RAISE(ABORT, 'server went away'); END;");
    ui::TestOperator op;
    ui::Visit& v = op.on("frmABG");
    enterGases(v);
    v.click("cmdVerify")
        .run([](ui::Form& f) {
            // The button must be usable again and the entries still in place, so that the user can
            // retry. This test leaves through Exit instead, which ends the visit.
            EXPECT_TRUE(abg(f).cmdVerify->Enabled());
            EXPECT_EQ(abg(f).txtResults[8]->Text(), "7.41");
        })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openRequest("720011");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, coagtest::kSaveFailedTitle);
    // The logbook must be empty even though only the values table refused its row, and a failed
    // save must not print.
    EXPECT_EQ(count("tbLabLogbook", "720011"), 0);
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

}  // namespace
