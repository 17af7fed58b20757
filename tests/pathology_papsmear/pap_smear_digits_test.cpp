// The digit-string Pap smear form: its digit strings on their own, and the
// form opened by its class name, filled, saved, signed off and printed with
// the logbook ID number.
#include "forms/pathology/pap_smear_digits/frm_pap_smear.h"
#include "forms/pathology/pap_smear_digits/pap_smear_digits.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/check_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/pathology_papsmear/papsmear_fixture.h"

#include <QDate>

namespace {

using paptest::Modes;
using paptest::PapSmearTest;
using paptest::picture;
using paptest::setFixedTimes;

// One row of the table below: stored is decoded at width into chosen, and chosen is encoded into
// written. The two texts can differ: "1" at width 9 gives one chosen state and is written back as
// "100000000".
struct DigitCase {
    const char* name;
    const char* stored;
    int width;
    std::vector<bool> chosen;
    const char* written;  // what a save of those choices writes back
};

class PapDigits : public ::testing::TestWithParam<DigitCase> {};

// Comparing the vectors also compares their sizes, so the decoder has to return exactly width
// states for a shorter or longer text. The encoder gets no width: the size of chosen alone sets
// how many digits it writes.
TEST_P(PapDigits, ReadOneStatePerDigitAndWriteTheFullWidth) {
    const DigitCase c = GetParam();
    EXPECT_EQ(lab::DecodePapDigits(QString::fromLatin1(c.stored), c.width), c.chosen);
    EXPECT_EQ(lab::EncodePapDigits(c.chosen), QString::fromLatin1(c.written));
}

// The name of a case becomes part of its test name, so it must be unique here and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PapDigits,
    ::testing::Values(
        DigitCase{"AllZeros", "000000000", 9, std::vector<bool>(9, false), "000000000"},
        DigitCase{"InflammationPresentSevere", "10001", 5, {true, false, false, false, true}, "10001"},
        DigitCase{"EpithelialCategory", "001", 3, {false, false, true}, "001"},
        DigitCase{"BenignAbsentAlone",
                  "000001000",
                  9,
                  {false, false, false, false, false, true, false, false, false},
                  "000001000"},
        DigitCase{
            "ShortSavedBenign", "1", 9, {true, false, false, false, false, false, false, false, false}, "100000000"},
        DigitCase{"NonDigitsAndOtherDigitsReadAsUnchosen", "1x 2", 4, {true, false, false, false}, "1000"},
        DigitCase{"CharactersPastTheWidthAreIgnored", "0110111", 4, {false, true, true, false}, "0110"},
        DigitCase{"EmptyIsAllZeros", "", 3, {false, false, false}, "000"}),
    [](const ::testing::TestParamInfo<DigitCase>& testCase) { return std::string(testCase.param.name); });

// A cast to a reference throws std::bad_cast when the form is of another class, so a wrong form
// cannot be read as this one.
lab::frmPap_Smear& digits(ui::Form& f) { return dynamic_cast<lab::frmPap_Smear&>(f); }

// The order of the columns is the order of the parts in the expected text, which rows() joins with
// a bar.
const char* const kDigitRow =
    "SELECT Benign, Inflammation, Organism, Category, Squamous, Glandular, Pregnant, Smear, Epithelial, Hormonal "
    "FROM tbLabPapSmearDigits WHERE RequestNum = ?";
// Read before and after an untouched save. ResultDate is in the list, so a save that replaced the
// stored date would show as a difference.
const char* const kSavedValues =
    "SELECT CytologyNum, Pregnant, Gravida, Para, LMP, ClinicalComments, Smear, SmearRemarks, Benign, Inflammation, "
    "Organism, Category, Epithelial, Squamous, Glandular, MI, Hormonal, Remarks, ReaderID, PhysicianID, Physician, "
    "ResidentID, ResultDate FROM tbLabPapSmearDigits WHERE RequestNum = ?";

class PapSmearDigitForm : public PapSmearTest {};

// The visits only script the operator; they play once openDigitForm shows the forms, so they must
// be set up before that call.
TEST_F(PapSmearDigitForm, ANewReportIsSavedAsDigitStringsSignedOffAndPrintedWithTheLogbookIdNumber) {
    ui::TestOperator op;
    op.on("frmPap_Smear")
        .run([](ui::Form& f) {
            // The defaults are checked before setFixedTimes changes the times. Categories and
            // findings start empty, while optPregnant, optCondition, optEpith and optHormonal
            // start with an option set.
            auto& d = digits(f);
            // The server's clock, not a fixed date, where a new report is logged from.
            EXPECT_EQ(d.header.dtSubmitted->dateTime().date(), QDate::currentDate());
            EXPECT_EQ(d.header.dtLRADate->dateTime().date(), QDate::currentDate());
            EXPECT_EQ(d.header.dtReportDate->dateTime().date(), QDate::currentDate());
            for (auto* o : d.optGeneral) EXPECT_FALSE(o->Value());
            for (auto* o : d.optInflame) EXPECT_FALSE(o->Value());
            for (auto* c : d.chkBenign) EXPECT_EQ(c->Value(), 0);
            EXPECT_TRUE(d.optPregnant[1]->Value());
            EXPECT_TRUE(d.optCondition[0]->Value());
            EXPECT_TRUE(d.optEpith[1]->Value());
            EXPECT_TRUE(d.optHormonal[0]->Value());
            EXPECT_EQ(d.doctors.txtPhysicianID->Text(), "D003");
        })
        .run(setFixedTimes)
        .type("txtCytology", "QC-24-0300")
        .type("txtGravida", " 2 ")
        .picture(picture("pap_smear_digits"))
        .clickTab("sstbPapSmear", 1)
        .type("txtMI", " 0/20/80 ")
        .click("optInflame", 0)
        .click("chkPresent", 2)
        .click("optGeneral", 2)
        .click("chkBenign", 5)
        .click("chkOrganism", 3)
        .click("optEpith", 0)
        .click("chkSquamous", 1)
        .picture(picture("pap_smear_digits_screen2"))
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openDigitForm("820005");

    // A digit's position is the index of its control: chkBenign 5 sets the sixth digit.
    // Inflammation joins two arrays, optInflame first and chkPresent from the third digit, so
    // optInflame 0 with chkPresent 2 gives 10001. The last four columns hold a single digit, 1 for
    // the first option and 0 for the second, as with optPregnant 1, left at its default.
    EXPECT_EQ(rows(kDigitRow, {"820005"}), "000001000|10001|000100|001|0100|0000|0|1|1|1");
    EXPECT_EQ(rows("SELECT CytologyNum, Gravida, MI FROM tbLabPapSmearDigits WHERE RequestNum = ?", {"820005"}),
              "QC-24-0300|2|0/20/80");
    // ifnull tells a Null from an empty text in the joined row. The accession number is the
    // cytology number typed, and Verified is 1 because the form was left through cmdVerify.
    EXPECT_EQ(rows("SELECT AccessionNum, ifnull(ExtraValue, 'null'), SampleSubmitted, IDNum, Verified "
                   "FROM tbLabLogbook WHERE RequestNum = ?",
                   {"820005"}),
              "QC-24-0300|null|4/10/2024 8:30:00 AM|V0002|1");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName.toLower(), "labprint_papsmearqtv.rpt");
    EXPECT_EQ(reports[0].caption, "Vuvoviviro ri Dararuroru Zezovova");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "820005");
    EXPECT_EQ(reports[0].parameter("LogbookID"), "V0002");  // read at printing: this save logged it
    // The digits must come out of the report as words; a choice stored at a wrong position would
    // leave its text missing.
    for (const char* finding : {"Severe", "Epithelial Cell Abnormality", "Trichomonas", "LGSIL - HPV and CIN I"})
        EXPECT_TRUE(reports[0].plainText.contains(QString::fromLatin1(finding))) << finding << "\n"
                                                                                 << reports[0].plainText.toStdString();
}

TEST_F(PapSmearDigitForm, ASavedReportReopensAndAnUntouchedReSaveStoresTheSameValues) {
    const QString before = rows(kSavedValues, {"820006"});
    ui::TestOperator op;
    op.on("frmPap_Smear")
        .run([](ui::Form& f) {
            auto& d = digits(f);
            EXPECT_EQ(d.txtCytology->Text(), "QC-24-0201");
            EXPECT_EQ(d.header.dtReportDate->Text(), "04/15/2024");
            EXPECT_EQ(d.header.dtSubmittedTime->Text(), "08:40:00 AM");
            EXPECT_TRUE(d.optInflame[0]->Value());
            EXPECT_EQ(d.chkPresent[1]->Value(), 1);
            EXPECT_EQ(d.chkBenign[5]->Value(), 1);
            EXPECT_EQ(d.chkBenign[0]->Value(), 0);
            EXPECT_TRUE(d.optGeneral[1]->Value());
            EXPECT_TRUE(d.optPregnant[1]->Value());
            EXPECT_EQ(d.txtClinical->Text(), "Post-coital bleeding");
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openDigitForm("820006", Modes{.editMode = true});
    EXPECT_EQ(rows(kSavedValues, {"820006"}), before);
    // Still one logbook row: the save uses the request's row and does not add a second. Verified
    // stays 0 after cmdSave.
    EXPECT_EQ(count("tbLabLogbook", "820006"), 1);
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"820006"}), "0");
    ASSERT_EQ(report::recorder::reports().size(), 1);
    EXPECT_EQ(report::recorder::reports()[0].parameter("LogbookID"), "V0007");  // the row found by the save
}

TEST_F(PapSmearDigitForm, AShortAndANullDigitColumnReadAsZerosAndTheFillGoesOn) {
    ui::TestOperator op;
    op.on("frmPap_Smear")
        .run([](ui::Form& f) {
            auto& d = digits(f);
            EXPECT_EQ(d.chkBenign[0]->Value(), 1);  // "1"
            // Digits fill from the left: the lone 1 belongs to index 0, and the eight positions
            // past the end of the text read as 0.
            for (int i = 1; i < 9; ++i) EXPECT_EQ(d.chkBenign[std::size_t(i)]->Value(), 0);
            for (auto* c : d.chkOrganism) EXPECT_EQ(c->Value(), 0);  // Null
            EXPECT_TRUE(d.optGeneral[0]->Value());                   // read after the Null column
            EXPECT_TRUE(d.optInflame[1]->Value());
            EXPECT_TRUE(d.optPregnant[0]->Value());
            EXPECT_TRUE(d.optCondition[1]->Value());
            EXPECT_EQ(d.txtUnsatisfactory->Text(), "Scant cells");
            EXPECT_TRUE(d.optHormonal[1]->Value());
        })
        .click("cmdExam", 1);
    openDigitForm("820007");
    EXPECT_TRUE(op.messages().empty());
    // The form was left through cmdExam and not saved, so the column is still Null; a save writes
    // digits even with nothing ticked.
    EXPECT_EQ(scalar("SELECT ifnull(Organism, 'null') FROM tbLabPapSmearDigits WHERE RequestNum = ?", {"820007"}),
              "null");
}

}  // namespace
