// Entering a surgical pathology report: a new report saved, signed off and
// printed; a saved report reopened and saved again; the checks that keep the
// user in a field; the page keys; a failing save.
#include "forms/pathology/histopath/frm_histopath.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/pathology_histopath/histopath_fixture.h"

namespace {

using pathtest::Modes;
using pathtest::PathologyFormTest;
using pathtest::picture;
using pathtest::setFixedTimes;
using pathtest::textOf;

// The cast to a reference throws std::bad_cast when a scripted step meets a form of another class,
// so a misrouted step fails there and does not go on to read members of the wrong type.
lab::frmHistopath& histopath(ui::Form& f) { return dynamic_cast<lab::frmHistopath&>(f); }
// No control may hold the focus, and ActiveControl() is then null; the empty name makes the
// comparison fail with a readable value where a plain call would dereference null.
QString focused(ui::Form& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : QString(); }

class HistopathEntry : public PathologyFormTest {};

// The steps are registered first and run while openRequest has the form open. The tables and the
// report recorder are read after it returns, when the save, the sign-off and the print are over.
TEST_F(HistopathEntry, ANewReportIsSavedWithItsLogbookRowSignedOffAndPrinted) {
    ui::TestOperator op;
    op.on("frmHistopath")
        .run([](ui::Form& f) {
            auto& h = histopath(f);
            EXPECT_EQ(h.txtHistopathNum->Text(), "");
            EXPECT_EQ(h.rtfSpecimen->Text(), "");
            EXPECT_EQ(h.TabMain->Tab(), 0);
            EXPECT_EQ(h.cmdSave->Caption(), "&Save and Print");
            EXPECT_FALSE(h.cmdSupplement->Visible());
            EXPECT_FALSE(h.cmdLupus->Visible());
            EXPECT_FALSE(h.fraReportDate->Visible());
            EXPECT_FALSE(h.doctors.fraResident->Visible());
            // The three ids come prefilled. D002, D003 and D005 turn up again in the saved row
            // below although no step types them.
            EXPECT_EQ(h.doctors.txtDoctorID->Text(), "D002");
            EXPECT_TRUE(h.doctors.txtDoctorName->Text().contains("VILLANUEVA"));
            EXPECT_EQ(h.doctors.txtPhysicianID->Text(), "D003");
            EXPECT_EQ(h.doctors.txtResidentID->Text(), "D005");
            EXPECT_FALSE(h.doctors.txtDoctorName->Enabled());
            EXPECT_TRUE(h.header.dtSubmitted->dateTime().serial() > 0);  // the server clock
            EXPECT_EQ(focused(f), "txtHistopathNum");
            // Has to follow the clock check above, because it overwrites the value that check
            // reads.
            setFixedTimes(f);
        })
        .type("txtHistopathNum", "sp-24-0777")
        .press("Enter")  // the number's check sends the focus to the receipt time
        .run([](ui::Form& f) { EXPECT_EQ(focused(f), "dtSubmittedTime"); })
        .run([](ui::Form& f) { EXPECT_EQ(textOf(f, "txtHistopathNum"), "SP-24-0777"); })
        .type("txtRequestDate", "04/02/2024 8:10 AM")
        .type("rtfSpecimen", "Appendix")
        .type("rtfHistory", "Acute appendicitis, the patient's first episode")
        .clickTab("TabMain", 1)
        .type("rtfGross", "An appendix 6.5 cm long, serosa dull.")
        .clickTab("TabMain", 2)
        .type("rtfDiagnosis", "Transmural neutrophilic infiltrate.")
        .type("rtfComments", "Correlate clinically.")
        .picture(picture("histopath_notes_page"))
        .clickTab("TabMain", 0)
        .picture(picture("histopath"))
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("810001");

    // The row is compared as one string with "|" between the columns. Some values are stored
    // differently from what was entered: the number in capitals, the apostrophe of "patient's" as
    // a backquote, and the times without their seconds, so 09:15:30 AM becomes 9:15:00 AM. The
    // request date keeps the text exactly as typed.
    EXPECT_EQ(rows("SELECT HistopathNum, Specimen, ClinicalDiagnosis, GrossDescription, Diagnosis, Comments, "
                   "ReaderID, PhysicianID, strRequestDate, SampleSubmitted, LRATime, ResidentID "
                   "FROM tbLabHistopathResult WHERE RequestNum = ?",
                   {"810001"}),
              "SP-24-0777|Appendix|Acute appendicitis, the patient`s first episode|An appendix 6.5 cm long, serosa "
              "dull.|Transmural neutrophilic infiltrate.|Correlate clinically.|D002|D003|04/02/2024 8:10 "
              "AM|4/2/2024 9:15:00 AM|4/4/2024 3:40:00 PM|D005");
    // The logbook row repeats the number and both times of the report row and carries the reader's
    // id in ExtraValue. Verified is 0 because cmdSave, outside verify mode, saves and prints
    // without verifying.
    EXPECT_EQ(rows("SELECT AccessionNum, ExtraValue, SampleSubmitted, LRATime, Verified FROM tbLabLogbook "
                   "WHERE RequestNum = ?",
                   {"810001"}),
              "SP-24-0777|D002|4/2/2024 9:15:00 AM|4/4/2024 3:40:00 PM|0");
    const auto reports = report::recorder::reports();
    // Fatal on purpose: with an empty list the reports[0] reads below would run past its end.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName.toLower(), "labprint_histopath.rpt");
    EXPECT_EQ(reports[0].caption, "Surgical Pathology / Cytology Report");
    // The flag reaches the report as text and agrees with the 0 just read from the logbook.
    EXPECT_EQ(reports[0].parameter("Verified"), "False");
    EXPECT_EQ(reports[0].parameter("Copy"), "X");
    EXPECT_EQ(reports[0].parameter("EncodedBy"), "LIM, GRACE ANN");
    EXPECT_TRUE(reports[0].parameter("Reader").contains("VILLANUEVA"));
    EXPECT_TRUE(reports[0].plainText.contains("Transmural neutrophilic infiltrate.")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("SP-24-0777"));
}

// Request 810002 already has a report and a logbook row. The test checks what the form loads,
// changes a single field, and then looks for that change and for everything that had to stay.
TEST_F(HistopathEntry, ASavedReportReopensAndASecondSaveReplacesItWithoutANewLogbookRow) {
    ui::TestOperator op;
    op.on("frmHistopath")
        .run([](ui::Form& f) {
            auto& h = histopath(f);
            EXPECT_EQ(h.txtHistopathNum->Text(), "SP-24-0412");
            EXPECT_EQ(h.rtfSpecimen->Text(), "Gallbladder");
            EXPECT_EQ(h.rtfHistory->Text(), "Chronic calculous cholecystitis");
            EXPECT_TRUE(h.rtfGross->Text().startsWith("Received in formalin"));
            EXPECT_EQ(h.rtfComments->Text(), "");  // Null reads empty
            EXPECT_EQ(h.txtRequestDate->Text(), "04/03/2024 09:20 AM");
            EXPECT_EQ(h.header.dtSubmitted->Text(), "04/03/2024");
            EXPECT_EQ(h.header.dtLRATime->Text(), "04:45:00 PM");
            EXPECT_EQ(h.header.dtReportDate->Text(), "04/05/2024");
            // Edit mode brings this button up; the new report above, opened without it, expects it
            // hidden.
            EXPECT_TRUE(h.cmdSupplement->Visible());
            EXPECT_FALSE(h.cmdLupus->Visible());
        })
        .clickTab("TabMain", 2)
        .type("rtfComments", "Revised after levels.")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    Modes edit;
    edit.editMode = true;
    openRequest("810002", edit);

    // One row means that the second save took the place of the first report and left no duplicate
    // beside it.
    EXPECT_EQ(count("tbLabHistopathResult", "810002"), 1);
    // The changed comment is read together with two values nobody touched. ResultDate keeps the
    // loaded report date, so it must not be taken from the moment of the second save.
    EXPECT_EQ(scalar("SELECT Comments || '|' || HistopathNum || '|' || ResultDate FROM tbLabHistopathResult "
                     "WHERE RequestNum = ?",
                     {"810002"}),
              "Revised after levels.|SP-24-0412|2024-04-05 17:00:00");
    // The logbook row of the first save stays as it was, now verified.
    EXPECT_EQ(rows("SELECT LoggedBy, AccessionNum, Verified, VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?",
                   {"810002"}),
              "MT002|SP-24-0412|1|MT001");
    ASSERT_EQ(report::recorder::reports().size(), 1);
    // The print has to come after the verification, or the parameter would still read False.
    EXPECT_EQ(report::recorder::reports()[0].parameter("Verified"), "True");
}

// Request 810001 has no logbook row when the form opens, so the row must be inserted before it can
// be marked. Verifying first would find nothing to update and leave Verified at 0.
TEST_F(HistopathEntry, VerifyAndSaveVerifiesAReportThatWasNotLoggedYet) {
    ui::TestOperator op;
    op.on("frmHistopath").run(setFixedTimes).type("txtHistopathNum", "C-1").press("Enter").click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    Modes verify;
    verify.verifyMode = true;
    openRequest("810001", verify);
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"810001"}), "1");
    EXPECT_EQ(report::recorder::reports().at(0).parameter("Verified"), "True");
}

// One line of the visibility table: request and editMode go in, supplement and lupus are the
// expected states of the two buttons. A case with lupus set needs supplement set too, because the
// closing click of the test derives its control index from supplement alone.
struct ExtraButtonsCase {
    const char* name;
    const char* request;
    bool editMode;
    bool supplement;
    bool lupus;
};

class HistopathExtraButtons : public PathologyFormTest, public ::testing::WithParamInterface<ExtraButtonsCase> {};

// After the visibility check the form is left through one of the buttons in question, so the cases
// also show that those ways out store neither a report nor a logbook row.
TEST_P(HistopathExtraButtons, FollowEditModeAndTheCapitalsOfRenal) {
    const ExtraButtonsCase c = GetParam();
    ui::TestOperator op;
    // The last step prefers cmdLupus, then cmdSupplement, then cmdExam. Index -1 goes with the
    // first two, which are single buttons, and 1 picks an element of cmdExam. The number is
    // entered beforehand because an empty one would hold the focus and raise a message.
    op.on("frmHistopath")
        .run([c](ui::Form& f) {
            EXPECT_EQ(histopath(f).cmdSupplement->Visible(), c.supplement);
            EXPECT_EQ(histopath(f).cmdLupus->Visible(), c.lupus);
        })
        .run(setFixedTimes)
        .type("txtHistopathNum", "X-1")
        .press("Enter")
        .click(c.lupus ? "cmdLupus" : c.supplement ? "cmdSupplement" : "cmdExam", c.supplement ? -1 : 1);
    Modes modes;
    modes.editMode = c.editMode;
    openRequest(c.request, modes);
    EXPECT_EQ(count("tbLabHistopathResult", c.request), 0);  // left without saving
    EXPECT_EQ(count("tbLabLogbook", c.request), 0);
}

// 810003 appears with and without edit mode, so the mode alone makes the difference there. 810004
// differs from it in the capitals, which hides the lupus button and leaves the supplement button
// visible.
INSTANTIATE_TEST_SUITE_P(Cases, HistopathExtraButtons,
                         ::testing::Values(ExtraButtonsCase{"RenalInCapitals", "810003", true, true, true},
                                           ExtraButtonsCase{"RenalInMixedCase", "810004", true, true, false},
                                           ExtraButtonsCase{"NotEditMode", "810003", false, false, false},
                                           ExtraButtonsCase{"NotRenal", "810001", true, true, false}),
                         [](const ::testing::TestParamInfo<ExtraButtonsCase>& testCase) {
                             // GoogleTest builds the test name from this text, so the names must
                             // be unique and made of letters, digits and underscores.
                             return std::string(testCase.param.name);
                         });

// Needs no form or database. The word is found anywhere in the name, as in "KIDNEY (RENAL) CORE",
// but the match is case-sensitive, so "Renal Biopsy" is refused.
TEST(HistopathRules, RenalMustBeInCapitals) {
    EXPECT_TRUE(lab::isRenalExamName("RENAL BIOPSY"));
    EXPECT_TRUE(lab::isRenalExamName("KIDNEY (RENAL) CORE"));
    EXPECT_FALSE(lab::isRenalExamName("Renal Biopsy"));
    EXPECT_FALSE(lab::isRenalExamName("HISTOPATHOLOGY"));
}

TEST_F(HistopathEntry, AnEmptyOrBlankHistopathNumberKeepsTheFocusAndStopsTheSave) {
    ui::TestOperator op;
    // One answer for each refusal to come: Tab out of the empty box, Enter on three blanks, and
    // the click on cmdSave.
    op.answer(ui::vbOK, "HISTOPATH NUMBER");
    op.answer(ui::vbOK, "HISTOPATH NUMBER");
    op.answer(ui::vbOK, "HISTOPATH NUMBER");
    op.on("frmHistopath")
        .run(setFixedTimes)
        .press("txtHistopathNum", "Tab")
        .run([](ui::Form& f) { EXPECT_EQ(focused(f), "txtHistopathNum"); })
        .keys("   ")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(focused(f), "txtHistopathNum"); })
        .click("cmdSave")
        .run([](ui::Form& f) {
            // A refused save must leave the form open with its button enabled, or the user could
            // not fill in the number and try again.
            EXPECT_TRUE(f.isShown());
            EXPECT_TRUE(histopath(f).cmdSave->Enabled());
        })
        .fill("txtHistopathNum", "H-9")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(focused(f), "dtSubmittedTime"); })
        .click("cmdExam", 1);
    openRequest("810001");
    // Exactly three: once H-9 is in the box, neither Enter nor the way out through cmdExam may
    // raise another message. The size is asserted because the lines below index the list.
    ASSERT_EQ(op.messages().size(), 3u);
    EXPECT_EQ(op.messages()[0].prompt, "You have to fill-in the HISTOPATH NUMBER first.");
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(count("tbLabLogbook", "810001"), 0);
}

// The number is filled in first, since leaving it empty would pull the focus back and hide what F8
// does. From a box on page 0 the key leads to page 1 and then to page 2, and a click on the tab
// returns to the first page's own box.
TEST_F(HistopathEntry, F8MovesThroughThePagesToTheirTextBoxes) {
    ui::TestOperator op;
    op.on("frmHistopath")
        .run(setFixedTimes)
        .type("txtHistopathNum", "X")
        .press("Enter")
        .focus("rtfHistory")
        .press("F8")
        .run([](ui::Form& f) {
            EXPECT_EQ(histopath(f).TabMain->Tab(), 1);
            EXPECT_EQ(focused(f), "rtfGross");
        })
        .press("F8")
        .run([](ui::Form& f) {
            EXPECT_EQ(histopath(f).TabMain->Tab(), 2);
            EXPECT_EQ(focused(f), "rtfDiagnosis");
        })
        .clickTab("TabMain", 0)
        .run([](ui::Form& f) { EXPECT_EQ(focused(f), "rtfSpecimen"); })
        .click("cmdExam", 1);
    openRequest("810001");
}

TEST_F(HistopathEntry, TheReceiptTimeMustDifferFromTheReportTime) {
    ui::TestOperator op;
    op.answer(ui::vbOK, "sample submitted time");
    op.on("frmHistopath")
        .run([](ui::Form& f) {
            auto& h = histopath(f);
            // The check needs both sides equal, so the report and the receipt are both put at
            // 09:15 AM on 04/02/2024. setFixedTimes is left out because it sets no report time.
            h.header.dtReportDate->setValue(QStringLiteral("04/02/2024"));
            h.header.dtReportTime->setValue(QStringLiteral("09:15 AM"));
            h.header.dtSubmittedTime->setValue(QStringLiteral("04/02/2024 09:15:00 AM"));
        })
        .type("txtHistopathNum", "X-2")
        .press("Enter")  // to the receipt time
        .press("Tab")
        .run([](ui::Form& f) { EXPECT_EQ(focused(f), "dtSubmittedTime"); })
        .run([](ui::Form& f) { histopath(f).header.dtSubmittedTime->setValue(QStringLiteral("04/02/2024 10:00 AM")); })
        .click("cmdExam", 1);
    openRequest("810001");
    // A single message shows that moving the receipt to 10:00 AM satisfied the check, so the form
    // could be left without a second refusal.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Message");
}

TEST_F(HistopathEntry, AFailedSaveStoresNothingAndKeepsTheFormOpenWithItsEntries) {
    // The trigger makes the database itself refuse the report row. Its text has to travel through
    // the save's error handling into the message box, which is why the prompt is searched for
    // "read-only" below.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_report BEFORE INSERT ON tbLabHistopathResult "
           "BEGIN SELECT RAISE(ABORT, 'the report store is read-only'); END;");
    ui::TestOperator op;
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    op.on("frmHistopath")
        .run(setFixedTimes)
        .type("txtHistopathNum", "F-1")
        .press("Enter")
        .type("rtfSpecimen", "Skin ellipse")
        .click("cmdVerify")
        .run([](ui::Form& f) {
            // The specimen text must survive the failure and cmdVerify must be enabled again, so
            // that the user can repeat the save without typing anything twice.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(textOf(f, "rtfSpecimen"), "Skin ellipse");
            EXPECT_TRUE(histopath(f).cmdVerify->Enabled());
        })
        .click("cmdExam", 1);
    openRequest("810001");
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    EXPECT_EQ(op.messages()[0].icon, ui::vbCritical);
    EXPECT_TRUE(op.messages()[0].prompt.contains("read-only"));
    EXPECT_EQ(count("tbLabLogbook", "810001"), 0);  // the logbook row went back with the rest
    EXPECT_EQ(count("tbLabHistopathResult", "810001"), 0);
    // Printing depends on a successful save; a report on paper without a stored row would be the
    // worst outcome here.
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

}  // namespace

namespace {

// The click takes the focus out of the number box, whose check normally sends it on to the receipt
// time. That move must not swallow the click, so the save has to go through without Enter being
// pressed first.
TEST_F(HistopathEntry, SaveClickedStraightFromTheHistopathNumberSaves) {
    ui::TestOperator op;
    op.on("frmHistopath").run(setFixedTimes).type("txtHistopathNum", "Q-7").click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("810001");
    EXPECT_EQ(scalar("SELECT HistopathNum FROM tbLabHistopathResult WHERE RequestNum = ?", {"810001"}), "Q-7");
}

}  // namespace
