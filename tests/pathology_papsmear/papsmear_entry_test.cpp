// The Bethesda Pap smear report entered through the format chooser: a new
// report saved untouched, a saved report reopened and saved again, the
// "limited by" reason kept through a reopen, the saves that verify, a
// failing save, and saved strings the reader cannot read.
#include "entry/request_context.h"
#include "forms/pathology/bethesda_strings/bethesda_strings.h"
#include "forms/pathology/papsmear/frm_papsmear.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/option_button.h"
#include "platform/ui/screen.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/pathology_papsmear/papsmear_fixture.h"

#include <QDate>

namespace {

using paptest::Modes;
using paptest::PapSmearTest;
using paptest::picture;
using paptest::setFixedTimes;

lab::frmPapsmear& pap(ui::Form& f) { return dynamic_cast<lab::frmPapsmear&>(f); }

// Must match the text of savedStrings() character for character, so the order of the five strings
// and the " # " between them have to follow that helper.
const QString kDefaults = lab::kPapDefaultSpecimen + " # " + lab::kPapDefaultAdequacy + " # " +
                          lab::kPapDefaultGeneralCategory + " # " + lab::kPapDefaultSquamous + " # " +
                          lab::kPapDefaultHormonal;

// Every value a save stores but the save mode and the time of the save.
const char* const kSavedValues =
    "SELECT CytologyNum, LMP, Specimen, SpAdequacy, Generalcategory, Squamous, HormoneEval, ResultDate, Remarks, "
    "ReaderID, PhysicianID, Physician, ResidentID FROM tbLabPapsmearResult WHERE RequestNum = ?";

class PapsmearEntry : public PapSmearTest {};

// The chooser comes up first and its cmdUse opens the report form, so both need a script before
// openRequest is called. Nothing but the cytology number and the fixed times is entered, which
// leaves the defaults to be saved as they stand.
TEST_F(PapsmearEntry, ANewReportSavedUntouchedStoresTheDefaultStringsLogsItAndPrintsWithoutSignOff) {
    ui::TestOperator op;
    op.on("frmBethesda").click("cmdUse");  // the Bethesda choice is the default
    op.on("frmPapsmear")
        .run([](ui::Form& f) {
            auto& p = pap(f);
            EXPECT_EQ(f.Top(), 2700);
            EXPECT_EQ(f.Left(), 0);
            EXPECT_EQ(p.sstbPapSmear->Tab(), 0);
            EXPECT_EQ(p.sstbPapSmear->TabCaption(3), "&4. Remarks");
            // Option 0 is chosen in both groups, and the controls that belong to the other answers
            // are disabled until one of those is picked. The reopened report below shows the
            // opposite state.
            EXPECT_TRUE(p.optGeneral[0]->Value());
            EXPECT_TRUE(p.optCondition[0]->Value());
            EXPECT_FALSE(p.chkUnsatisfactory[0]->Enabled());
            EXPECT_FALSE(p.fraC[0]->Enabled());
            EXPECT_FALSE(p.fraC[1]->Enabled());
            EXPECT_FALSE(p.txtLMP->Visible());
            EXPECT_FALSE(p.fraReportDate->Enabled());
            EXPECT_EQ(p.header.dtReportDate->dateTime().date(), QDate::currentDate());  // the server clock
            EXPECT_EQ(p.header.dtSubmitted->dateTime().date(), QDate::currentDate());
            EXPECT_EQ(p.doctors.txtDoctorID->Text(), "D002");
            EXPECT_EQ(p.doctors.fraPhysician->Caption(), "Attending Physician");
            EXPECT_TRUE(p.doctors.fraResident->Visible());
            // Compares the strings built from the controls before any save, so a wrong default is
            // caught in the form itself and not only in the table.
            EXPECT_EQ(p.categoryStrings(), lab::defaultPapCategoryStrings());
        })
        .run(setFixedTimes)
        .type("txtCytology", "CY-24-0777")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl()->Name(), "dtSubmitted"); })
        .picture(picture("papsmear"))
        .click("cmdSave");
    op.on("frmReportViewer").close();

    openRequest("820001");

    EXPECT_EQ(lab::ctx().ValueType, "P");
    EXPECT_EQ(savedStrings("820001"), kDefaults);
    // SaveMode is 0 for the first save of a report and 1 once a stored one is saved again. The
    // hidden LMP and the untouched remarks come out as empty text.
    EXPECT_EQ(rows("SELECT SaveMode, CytologyNum, LMP, Remarks, ReaderID, PhysicianID, Physician, ResidentID "
                   "FROM tbLabPapsmearResult WHERE RequestNum = ?",
                   {"820001"}),
              "0|CY-24-0777|||D002|D003|RAMON C. AQUINO, M.D.|D005");
    // AccessionNum takes the cytology number. ExtraValue is expected to be Null here, and ifnull
    // keeps that apart from an empty string.
    EXPECT_EQ(rows("SELECT AccessionNum, ifnull(ExtraValue, 'null'), SampleSubmitted, LRATime, Verified "
                   "FROM tbLabLogbook WHERE RequestNum = ?",
                   {"820001"}),
              "CY-24-0777|null|4/10/2024 8:30:00 AM|4/10/2024 9:05:00 AM|0");
    // No sign-off: the chooser, the form and the preview.
    ASSERT_EQ(op.shownForms().size(), 3u);
    EXPECT_EQ(op.shownForms()[2].name, "frmReportViewer");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName.toLower(), "labprint_papsmear.rpt");
    EXPECT_EQ(reports[0].caption, "Vuvoviviro ri Dararuroru Zezovova");
    EXPECT_EQ(reports[0].parameter("EncodedBy"), "LIM, GRACE ANN");
    EXPECT_EQ(reports[0].parameter("Pathologist"), lab::ctx().Pathologist);
    EXPECT_EQ(reports[0].parameter("RequestNum"), "820001");
    // The stored strings hold numbers and separators, so these phrases prove that the print
    // translated the defaults into words.
    EXPECT_TRUE(reports[0].plainText.contains("CY-24-0777")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("WITHIN NORMAL LIMITS"));
    EXPECT_TRUE(reports[0].plainText.contains("Satisfactory for evaluation"));
}

TEST_F(PapsmearEntry, AReopenedReportShowsWhatWasSavedAndAnUntouchedReSaveStoresTheSameValues) {
    // Taken before the form opens, as the reference for the save that follows. SaveMode is not
    // among these columns because a re-save is meant to change it.
    const QString before = rows(kSavedValues, {"820002"});
    ui::TestOperator op;
    op.on("frmBethesda").click("cmdUse");
    op.on("frmPapsmear")
        .run([](ui::Form& f) {
            auto& p = pap(f);
            EXPECT_EQ(p.txtCytology->Text(), "CY-24-0102");
            EXPECT_EQ(p.txtLMP->Text(), "03/10/2024");  // hidden, carried into the save
            EXPECT_EQ(p.header.dtReportDate->Text(), "04/12/2024");
            EXPECT_EQ(p.header.dtReportTime->Text(), "10:30:00");
            EXPECT_EQ(p.header.dtSubmittedTime->Text(), "08:30:00 AM");
            EXPECT_EQ(p.header.dtLRATime->Text(), "09:05:00 AM");
            EXPECT_TRUE(p.chkSpecimen[0]->Value() == 1 && p.chkSpecimen[2]->Value() == 1);
            // Option 1 of the adequacy group enables the check boxes that were disabled in the new
            // report. Loading must therefore apply the dependent states as well as the values.
            EXPECT_TRUE(p.optCondition[1]->Value());
            EXPECT_TRUE(p.chkUnsatisfactory[0]->Enabled());
            // The "limited by" reason survives the general category's empty field of the same box.
            EXPECT_EQ(p.txtSatisfactory->Text(), "Partially obscuring blood");
            EXPECT_TRUE(p.optGeneral[1]->Value());
            // Category option 1 opens the first of the two frames and leaves the second disabled.
            EXPECT_TRUE(p.fraC[0]->Enabled());
            EXPECT_FALSE(p.fraC[1]->Enabled());
            EXPECT_EQ(p.chkBCCinfection[1]->Value(), 1);
            EXPECT_EQ(p.chkBCCreactive[1]->Value(), 1);
            EXPECT_EQ(p.txtAtrophy->Text(), "mild");
            EXPECT_EQ(p.chkSquamous[0]->Value(), 1);
            EXPECT_TRUE(p.optLowgrade[0]->Value());
            // Loading a low-grade finding has to enable its options too, while the high-grade
            // ones, with nothing chosen, stay disabled.
            EXPECT_TRUE(p.optLowgrade[0]->Enabled());
            EXPECT_FALSE(p.optHighgrade[0]->Enabled());
            EXPECT_EQ(p.chkMaturation->Value(), 1);
            EXPECT_EQ(p.txtMaturationIndex->Text(), "0/40/60");
            EXPECT_TRUE(p.optHormonal[0]->Value());
            // Stays disabled as long as hormonal option 0 is the answer.
            EXPECT_FALSE(p.fraDueTo->Enabled());
            EXPECT_EQ(p.txtRemarks->Text(), "Repeat smear in one year.");
        })
        .clickTab("sstbPapSmear", 1)
        .picture(picture("papsmear_screen2"))
        .clickTab("sstbPapSmear", 2)
        .picture(picture("papsmear_screen3"))
        .clickTab("sstbPapSmear", 3)
        .picture(picture("papsmear_screen4"))
        .click("cmdVerify");
    op.on("frmReportViewer").close();

    Modes edit;
    edit.editMode = true;
    openRequest("820002", edit);

    // Loading and saving must be exact inverses: a string read into the controls and rebuilt from
    // them has to come out identical, including the LMP that the user never sees.
    EXPECT_EQ(rows(kSavedValues, {"820002"}), before);
    EXPECT_EQ(scalar("SELECT SaveMode FROM tbLabPapsmearResult WHERE RequestNum = ?", {"820002"}), "1");
    // LoggedBy still names the user of the first save, and VerifiedBy the one who verified now.
    // The second save must not take over the existing row.
    EXPECT_EQ(
        rows("SELECT LoggedBy, AccessionNum, Verified, VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?", {"820002"}),
        "MT002|CY-24-0102|1|MT001");
    ASSERT_EQ(report::recorder::reports().size(), 1);
    const QString text = report::recorder::reports()[0].plainText;
    // The phrases come from different parts of the form, so one that is missing points to the part
    // that was lost between the table and the print.
    for (const char* finding :
         {"Endocervical", "Limited by: Partially obscuring blood", "Fungi consistent with Candida sp.", "Atrophy: mild",
          "HPV associated changes", "Maturation index: 0/40/60"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(finding))) << finding << "\n" << text.toStdString();
}

// Two visits are scripted in advance, each with its chooser, form and viewer. The first
// openRequest below uses up the first three scripts and the second one the rest, and the table is
// read in between.
TEST_F(PapsmearEntry, ALimitedByReasonAndAFreeTextPhysicianSurviveAReopenAndASecondSave) {
    const char* const kReason = "Blood | mucus";  // a typed delimiter stays inside its field
    ui::TestOperator op;
    op.on("frmBethesda").click("cmdUse");
    // optCondition 1 is clicked again after optGeneral 1 has enabled the benign frame, so that
    // Enter can reach the reason's box inside it. Later, an id of 0 stands for a physician or
    // resident without an entry: Enter then leads to the name box, where free text is accepted.
    op.on("frmPapsmear")
        .run(setFixedTimes)
        .type("txtCytology", "CY-24-0800")
        .click("optCondition", 1)
        .click("optGeneral", 1)  // the reason's box lies in the benign frame
        .click("optCondition", 1)
        .press("Enter")
        .run([](ui::Form& f) {
            // The reason's box is on another page, so Enter has to turn to page 1 before it can
            // set the focus.
            EXPECT_EQ(pap(f).sstbPapSmear->Tab(), 1);
            EXPECT_EQ(f.ActiveControl()->Name(), "txtSatisfactory");
        })
        .keys(kReason)
        .clickTab("sstbPapSmear", 0)
        .click("optGeneral", 0)  // and the category goes back to normal
        .fill("txtPhysicianID", "0")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl()->Name(), "txtPhysician"); })
        .fill("txtPhysician", "DR. OUTSIDE REFERRAL")
        .fill("txtResidentID", "0")
        .press("Enter")
        .fill("txtResidentName", "TYPED RESIDENT")
        .click("cmdSave");
    op.on("frmReportViewer").close();
    op.on("frmBethesda").click("cmdUse");
    op.on("frmPapsmear")
        .run([kReason](ui::Form& f) {
            auto& p = pap(f);
            EXPECT_TRUE(p.optCondition[1]->Value());
            // The separator was exchanged for another character when the report was saved and is
            // not changed back, so the reopened text differs from the typed text in that one
            // place.
            EXPECT_EQ(p.txtSatisfactory->Text(), QString::fromLatin1(kReason).replace('|', lab::kPapSeparatorStandIn));
            // The category is normal again, which disables the frame around the reason, yet the
            // reason has to be loaded all the same.
            EXPECT_TRUE(p.optGeneral[0]->Value());
            EXPECT_EQ(p.doctors.txtPhysicianID->Text(), "0");
            EXPECT_EQ(p.doctors.txtPhysician->Text(), "DR. OUTSIDE REFERRAL");
        })
        .click("cmdSave");
    op.on("frmReportViewer").close();

    openRequest("820001");
    // Read between the two visits; afterwards the second save would already have replaced the row.
    const QString firstSave = rows(kSavedValues, {"820001"});
    // Nine fields, the reason being the third. A raw "|" inside it would make ten and push every
    // later field one place along when the string is read back.
    const QString stored =
        QStringLiteral("0|1|Blood ") + lab::kPapSeparatorStandIn + QStringLiteral(" mucus|0|0|0|0|0|0");
    EXPECT_EQ(scalar("SELECT SpAdequacy FROM tbLabPapsmearResult WHERE RequestNum = ?", {"820001"}), stored);
    EXPECT_EQ(scalar("SELECT SaveMode FROM tbLabPapsmearResult WHERE RequestNum = ?", {"820001"}), "0");
    EXPECT_EQ(
        rows("SELECT PhysicianID, Physician, ResidentID FROM tbLabPapsmearResult WHERE RequestNum = ?", {"820001"}),
        "0|DR. OUTSIDE REFERRAL|0");  // the resident's typed name is not saved

    openRequest("820001");
    // No edit mode was asked for, yet the form must find and load the stored report. Otherwise
    // this save would write the defaults over the first one.
    EXPECT_EQ(rows(kSavedValues, {"820001"}), firstSave);
    EXPECT_EQ(scalar("SELECT SaveMode FROM tbLabPapsmearResult WHERE RequestNum = ?", {"820001"}), "1");
    EXPECT_EQ(count("tbLabLogbook", "820001"), 1);
}

// clerk, verifyMode, button and request describe the visit. verified is text because it is
// compared with what scalar() returns.
struct VerifyCase {
    const char* name;
    bool clerk;
    bool verifyMode;
    const char* button;
    const char* request;
    const char* verified;  // the logbook's Verified afterwards
};

class PapsmearVerify : public PapSmearTest, public ::testing::WithParamInterface<VerifyCase> {};

// No script exists for a sign-off form, since none of the cases expects one to appear.
TEST_P(PapsmearVerify, EveryButtonSavesAndPrintsAndVerifiesAsAsked) {
    const VerifyCase c = GetParam();
    ui::TestOperator op;
    op.on("frmBethesda").click("cmdUse");
    // The lambda copies c because it is stored now and run later, while openRequest has the form
    // open. A clerk gets the technologist frame disabled.
    op.on("frmPapsmear")
        .run([c](ui::Form& f) { EXPECT_EQ(pap(f).fraMedTech->Enabled(), !c.clerk); })
        .run(setFixedTimes)
        .click(c.button);
    op.on("frmReportViewer").close();
    Modes modes;
    modes.clerk = c.clerk;
    modes.verifyMode = c.verifyMode;
    openRequest(c.request, modes);
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {c.request}), c.verified);
    // Holds for requests with and without an earlier report, since a re-save replaces the row.
    EXPECT_EQ(count("tbLabPapsmearResult", c.request), 1);
    EXPECT_EQ(report::recorder::reports().size(), 1);
}

// cmdVerify and cmdPrint leave the request verified in every listed case. cmdSave does so in
// verify mode, listed here for a request already logged, and leaves Verified at 0 outside that
// mode. 820001 starts without a logbook row and 820002 with one, so the table covers verifying a
// new row as well as an old one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PapsmearVerify,
    ::testing::Values(VerifyCase{"ClerkSaves", true, false, "cmdSave", "820001", "0"},
                      VerifyCase{"SaveDoesNotVerify", false, false, "cmdSave", "820001", "0"},
                      VerifyCase{"VerifyAndSaveVerifiesAfterTheSave", false, false, "cmdVerify", "820001", "1"},
                      // Not logged before: verified after the save that logs it.
                      VerifyCase{"VerifyModeVerifiesARequestItLogs", false, true, "cmdVerify", "820001", "1"},
                      VerifyCase{"VerifyModeSaveVerifiesALoggedRequest", false, true, "cmdSave", "820002", "1"},
                      VerifyCase{"PrintVerifies", false, false, "cmdPrint", "820002", "1"}),
    [](const ::testing::TestParamInfo<VerifyCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(PapsmearEntry, AFailedSaveStoresNothingAndKeepsTheFormWithItsEntries) {
    // The insert of the report row fails inside the database, so the save's own error path is
    // exercised, and the trigger's text must appear in the message.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_pap BEFORE INSERT ON tbLabPapsmearResult "
           "BEGIN SELECT RAISE(ABORT, 'the report store is read-only'); END;");
    ui::TestOperator op;
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    op.on("frmBethesda").click("cmdUse");
    op.on("frmPapsmear")
        .run(setFixedTimes)
        .type("txtCytology", "F-1")
        .click("chkSpecimen", 1)
        .click("cmdVerify")
        .run([](ui::Form& f) {
            // A text and a check box are both examined, as the two kinds of entry could be lost
            // separately if the form were filled again after the failure.
            auto& p = pap(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(p.txtCytology->Text(), "F-1");
            EXPECT_EQ(p.chkSpecimen[1]->Value(), 1);
            EXPECT_TRUE(p.cmdVerify->Enabled());
            EXPECT_TRUE(p.cmdSave->Enabled());
        })
        .click("cmdExam", 1);
    openRequest("820001");
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    EXPECT_EQ(op.messages()[0].icon, ui::vbCritical);
    EXPECT_TRUE(op.messages()[0].prompt.contains("read-only"));
    // Both tables have to be empty: a logbook row left behind would list a report that does not
    // exist. The two inserts must therefore succeed or fail together.
    EXPECT_EQ(count("tbLabLogbook", "820001"), 0);
    EXPECT_EQ(count("tbLabPapsmearResult", "820001"), 0);
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

// Request 820003 holds two damaged strings. Each one is reported by its column name, in the order
// in which the columns are read, and the load then goes on with the next.
TEST_F(PapsmearEntry, AStringTheReaderCannotReadIsNamedAndShowsItsDefaultTheRestLoads) {
    ui::TestOperator op;
    op.answer(ui::vbOK, "Specimen");
    op.answer(ui::vbOK, "SpAdequacy");
    op.on("frmBethesda").click("cmdUse");
    op.on("frmPapsmear")
        .run([](ui::Form& f) {
            auto& p = pap(f);
            EXPECT_EQ(p.txtCytology->Text(), "CY-24-0103");
            // The first field is 1, so taking over what could be read would have ticked this box.
            // A string counts as a whole or not at all.
            EXPECT_EQ(p.chkSpecimen[0]->Value(), 0);  // "1|0": too few fields, nothing of it shown
            EXPECT_TRUE(p.optCondition[0]->Value());  // "1|0||x|...": the default, not half of it
            EXPECT_FALSE(p.chkUnsatisfactory[0]->Enabled());
            EXPECT_TRUE(p.optGeneral[0]->Value());
        })
        .click("chkSpecimen", 3)  // the user corrects it and saves
        .click("cmdSave");
    op.on("frmReportViewer").close();
    openRequest("820003");
    ASSERT_EQ(op.messages().size(), 2u);
    EXPECT_TRUE(op.messages()[0].prompt.contains("Specimen"));
    EXPECT_TRUE(op.messages()[1].prompt.contains("SpAdequacy"));
    // A warning icon, because the load continues; the failed save above uses the critical one.
    EXPECT_EQ(op.messages()[1].icon, ui::vbExclamation);
    // The save replaces both damaged strings by what the form showed: the fourth box ticked by the
    // user gives 0|0|0|1, and the adequacy is stored as its default.
    EXPECT_EQ(
        scalar("SELECT Specimen || ' # ' || SpAdequacy FROM tbLabPapsmearResult WHERE RequestNum = ?", {"820003"}),
        "0|0|0|1 # " + lab::kPapDefaultAdequacy);
}

// Without its table the report form fails while it is being filled, before it is shown. The
// chooser has created it by then and must let go of it, report the error and stay usable.
TEST_F(PapsmearEntry, TheChooserReleasesAFormThatFailedToFill) {
    rawSql("LABORATORY", "DROP TABLE tbLabPapsmearResult");
    ui::TestOperator op;
    op.answer(ui::vbOK);  // the error of the failed fill
    op.on("frmBethesda")
        .click("cmdUse")
        .run([](ui::Form& f) {
            EXPECT_TRUE(f.isShown());  // the user may choose again
            // Forms() lists the forms still loaded, so a half-filled one kept by the chooser would
            // be found here.
            for (ui::Form* open : ui::Forms()) EXPECT_NE(open->Name(), "frmPapsmear");
        })
        .close();
    openRequest("820001");
    ASSERT_EQ(op.messages().size(), 1u);
    // The chooser alone was shown; a complete run shows three forms.
    EXPECT_EQ(op.shownForms().size(), 1u);
    EXPECT_EQ(count("tbLabLogbook", "820001"), 0);
}

}  // namespace
