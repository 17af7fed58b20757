// A culture and sensitivity result from the host's call to the closed
// preview: a new result saved with its logbook row, its codes and its result
// row; a saved result reopened and saved again; a final one; failing saves.
#include "forms/microbiology/cs/frm_cs.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/frame.h"
#include "platform/ui/option_button.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/microbiology_cs/cs_fixture.h"

namespace {

using cs_test::CSFormTest;
using cs_test::Modes;
using cs_test::picture;

// GoogleTest prints a std::string as plain text when a comparison fails, which keeps long joined
// rows readable.
std::string str(const QString& s) { return s.toStdString(); }
// Multi-line boxes keep line breaks as "\n".
QString lines(const QString& s) { return QString(s).replace("\r\n", "\n"); }

// The reference cast throws when the open form is of another type, so a wrong form stops the test
// at once.
lab::frmCS& cs(ui::Form& f) { return dynamic_cast<lab::frmCS&>(f); }
ui::FlexGrid& grid(ui::Form& f) { return *cs(f).grdTable; }

void setPicker(ui::Form& f, const char* name, const char* value) {
    f.control<ui::DTPicker>(QString::fromLatin1(name))->setValue(QString::fromLatin1(value));
}

// The grid row of an antibiotic by its name.
int rowOf(ui::Form& f, const char* name) {
    // Row 0 holds the headings, so the search starts below it.
    for (int r = 1; r < grid(f).Rows(); ++r)
        if (grid(f).TextMatrix(r, 2) == QLatin1String(name)) return r;
    // A missing name is recorded as a failure without ending the test; row 1 is returned so that
    // the caller still has a row to read.
    ADD_FAILURE() << "no row " << name;
    return 1;
}

// A separate suite name on the shared fixture, with no state of its own.
class CSEntry : public CSFormTest {};

// Enters a result across the three tabs and follows it into the logbook, the code table, the
// result table and the report. The request is new, so all of its rows come from this one save.
TEST_F(CSEntry, ANewResultIsLoggedStoredCodeByCodeAndPrinted) {
    ui::TestOperator op;
    op.on("frmCS")
        .run([](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "C & S Test");
            EXPECT_EQ(cs(f).sstbCS->Tab(), 0);
            EXPECT_TRUE(cs(f).optFinal[1]->Value());
            EXPECT_EQ(grid(f).Cols(), 11);
            EXPECT_EQ(grid(f).Rows(), 16);  // the fifteen active antibiotics
            EXPECT_EQ(grid(f).TextMatrix(0, 1), "Code");
            EXPECT_EQ(grid(f).TextMatrix(1, 2), "AMIKACIN");
            EXPECT_EQ(grid(f).TextMatrix(0, 3), "1");
            EXPECT_EQ(grid(f).TextMatrix(0, 4), "   ZI");
            EXPECT_EQ(cs(f).header.txtMethod->Text(), "");
            EXPECT_FALSE(cs(f).header.dtLRADate->Visible());
            // Fixed dates make the stored texts predictable. The report time carries 45 seconds on
            // purpose: the result row is expected with 3:20:00 PM, so seconds are dropped on
            // saving.
            setPicker(f, "dtSubmitted", "06/03/2024");
            setPicker(f, "dtSubmittedTime", "08:40:00 AM");
            setPicker(f, "dtReportDate", "06/05/2024");
            setPicker(f, "dtReportTime", "03:20:45 PM");
            setPicker(f, "dtInoculation", "06/03/2024");
        })
        .type("txtAccNum", "CS-24-0001")
        .type("rtfSpecimen", "URINE, CATHETER")
        .type("rtfMicroscopy", "Pus cells 5-8/hpf")
        .focus("rtfOrganism")
        .keys("E. coli")
        .press("F4")
        .picture(picture("results_page"))
        .clickTab("sstbCS", 1)
        .run([](ui::Form& f) { EXPECT_TRUE(cs(f).txtAntibiotic->hasFocus()); })
        .clickCell("grdTable", 2, 3)  // AMOXICILLIN-CLAVULANATE
        .keys("r")
        .press("Right")
        .keys("9")
        .press("Right")
        .keys("s*")
        .press("Down")
        .keys("i")
        .run([](ui::Form& f) {
            // The keys walk from row 2, column 3 to the right and then down: r, 9 and s* go into
            // columns 3, 4 and 5, and i into column 5 of row 3. Codes are turned into capitals on
            // entry.
            EXPECT_EQ(grid(f).TextMatrix(2, 3), "R");
            EXPECT_EQ(grid(f).TextMatrix(2, 4), "9");
            EXPECT_EQ(grid(f).TextMatrix(2, 5), "S*");
            EXPECT_EQ(grid(f).TextMatrix(3, 5), "I");
        })
        .clickCell("grdTable", 7, 4)  // a zone without a code stores nothing
        .keys("30")
        .press("Enter")
        .picture(picture("antibiotic_page"))
        .clickTab("sstbCS", 2)
        .type("rtfAdditional", "Colony count 50,000 CFU/mL")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("610001");

    // The streamed text is evaluated only if the check fails, so the first message is not read
    // from an empty list.
    EXPECT_TRUE(op.messages().empty()) << op.messages()[0].prompt.toStdString();
    EXPECT_EQ(str(rows("SELECT AccessionNum, strftime('%Y-%m-%d %H:%M', SampleSubmitted), Verified FROM tbLabLogbook WHERE RequestNum = ?",
                   {"610001"})),
              "CS-24-0001|2024-06-03 08:40|1");
    // Columns 3 and 4 are the code and zone of organism 1, and column 5 is the code of organism 2.
    // Row 2 therefore gives two AMC rows, the second without a zone. The zone of 30 typed in row 7
    // must not appear.
    EXPECT_EQ(str(rows("SELECT AntibioticCode, Organism, Interpretation, Zone FROM tbLabResultCSCodes "
                   "WHERE RequestNum = ? ORDER BY Organism, AntibioticCode",
                   {"610001"})),
              "AMC|1|R|9;AMC|2|S*|;AMP|2|I|");
    EXPECT_EQ(str(rows("SELECT SaveMode, Specimen, Microscopy, Additional, Blank, Remarks, AccessionNum, "
                   "ResultDate, InoculationDate "
                   "FROM tbLabResultCS WHERE RequestNum = ?",
                   {"610001"})),
              "0|URINE, CATHETER|Pus cells 5-8/hpf|Colony count 50,000 CFU/mL|||CS-24-0001|6/5/2024 3:20:00 PM|"
              "6/3/2024");
    // Compared apart from the other fields because its line breaks are first brought to one form.
    // F4 has put the standard sentence on a new line under the typed text.
    EXPECT_EQ(str(lines(scalar("SELECT Organism FROM tbLabResultCS WHERE RequestNum = ?", {"610001"}))),
              "E. coli\nNo growth after 48 hours of incubation.");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].templateName.toLower(), "labprint_cs.rpt");
    EXPECT_EQ(reports[0].caption, "Kirby - Bauer Method");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "610001");
    EXPECT_EQ(reports[0].parameter("RequestNum", "Antibiotic"), "610001");
    EXPECT_TRUE(reports[0].plainText.contains("AMOXICILLIN-CLAVULANATE")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("URINE, CATHETER"));
}

// Changes one code of a saved result and checks that everything else comes back as it was. The
// codes are replaced as a set: appending would leave AMP twice, once with R and once with S.
TEST_F(CSEntry, ASavedResultReopensAndASecondSaveReplacesItsCodes) {
    ui::TestOperator op;
    op.on("frmCS")
        .run([](ui::Form& f) {
            EXPECT_TRUE(cs(f).optFinal[1]->Value());
            EXPECT_TRUE(cs(f).fraFinalResult->Enabled());
            // An unfinished result offers the whole list, the heading and fifteen antibiotics, so
            // more codes can be entered; a final one shows just its own.
            EXPECT_EQ(grid(f).Rows(), 16);  // not final: every active antibiotic
            const int amp = rowOf(f, "AMPICILLIN");
            EXPECT_EQ(grid(f).TextMatrix(amp, 3), "R");
            EXPECT_EQ(grid(f).TextMatrix(amp, 4), "8");
            EXPECT_EQ(grid(f).TextMatrix(rowOf(f, "NITROFURANTOIN"), 3), "S*");
            EXPECT_EQ(cs(f).header.txtAccNum->Text(), "CS-24-0002");
            EXPECT_EQ(cs(f).rtfOrganism->Text(), "Escherichia coli");
            EXPECT_EQ(cs(f).rtfAdditional->Text(), "Colony count > 100,000 CFU/mL");
            EXPECT_EQ(cs(f).txtOrg[0]->Text(), "E. coli");
            EXPECT_EQ(cs(f).header.txtMethod->Text(), "Disc diffusion");  // the saved method, not the request's
            EXPECT_EQ(cs(f).header.dtReportTime->Text(), "02:35:27 PM");  // to the second
            EXPECT_EQ(cs(f).header.dtSubmittedTime->Text(), "09:20:00 AM");
            EXPECT_EQ(cs(f).dtInoculation->Text(), "06/03/2024");
        })
        .clickTab("sstbCS", 1)
        .clickCell("grdTable", 3, 3)  // AMPICILLIN: R becomes S
        .keys("S")
        .press("Enter")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    Modes modes;
    modes.editMode = true;
    openRequest("610002", modes);

    // AMP has the new S and keeps its zone of 8. CIP and NIT were not touched and must be written
    // again unchanged.
    EXPECT_EQ(str(rows("SELECT AntibioticCode, Interpretation, Zone FROM tbLabResultCSCodes WHERE RequestNum = ? "
                   "ORDER BY AntibioticCode",
                   {"610002"})),
              "AMP|S|8;CIP|S|28;NIT|S*|");
    // The form showed 02:35:27 PM, and the save stores 14:35:00, so the seconds are lost here as
    // they are for a new result. The saved method is kept too.
    EXPECT_EQ(str(rows("SELECT SaveMode, DateFinished, strftime('%H:%M:%S', ResultDate), "
                   "Method FROM tbLabResultCS WHERE RequestNum = ?",
                   {"610002"})),
              "1|6/5/2024 2:00:00 PM|14:35:00|Disc diffusion");
    // Saving a reopened result must not log the request a second time.
    EXPECT_EQ(count("tbLabLogbook", "610002"), 1);
    EXPECT_EQ(str(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"610002"})), "0");  // clerk's save
}

TEST_F(CSEntry, AFinalResultShowsOnlyItsCodesAndLocksTheFinalChoice) {
    ui::TestOperator op;
    op.on("frmCS")
        .run([](ui::Form& f) {
            EXPECT_TRUE(cs(f).optFinal[0]->Value());
            // Disabling the frame blocks the options inside it, so a final result cannot be set
            // back.
            EXPECT_FALSE(cs(f).fraFinalResult->Enabled());
            // The heading and the three stored codes, not the sixteen rows of an unfinished
            // result.
            EXPECT_EQ(grid(f).Rows(), 4);
            EXPECT_EQ(grid(f).TextMatrix(1, 2), "ERYTHROMYCIN");
            EXPECT_EQ(grid(f).TextMatrix(3, 4), "17 mm");
        })
        .click("cmdExam", 1);
    Modes modes;
    modes.editMode = true;
    openRequest("610003", modes);
    // The form was closed without saving, so the stored value is unchanged.
    EXPECT_EQ(str(scalar("SELECT SaveMode FROM tbLabResultCS WHERE RequestNum = ?", {"610003"})), "0");
}

TEST_F(CSEntry, WithoutActiveAntibioticsTheGridHasOneEmptyRowAndTheSaveOneResultRow) {
    // Must run before the form opens, since the grid is filled from the active antibiotics at that
    // point.
    execute("UPDATE Build_File..tbCoAntibiotic SET Status = 'I'");
    ui::TestOperator op;
    op.on("frmCS")
        .run([](ui::Form& f) {
            // The heading plus one blank row; the grid is not left without a data row.
            EXPECT_EQ(grid(f).Rows(), 2);
            EXPECT_EQ(grid(f).TextMatrix(1, 2), "");
        })
        .type("txtAccNum", "CS-24-0004")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("610004");

    // The blank row must not become a code without an antibiotic. The result itself is still
    // stored, since it does not depend on any code.
    EXPECT_EQ(count("tbLabResultCSCodes", "610004"), 0);
    EXPECT_EQ(count("tbLabResultCS", "610004"), 1);
    EXPECT_EQ(str(scalar("SELECT SaveMode FROM tbLabResultCS WHERE RequestNum = ?", {"610004"})), "0");
}

TEST_F(CSEntry, AFailingSaveStoresNothingAndKeepsTheFormOpen) {
    // Refuses the result row whatever it contains. The logbook entry and the codes belong to the
    // same save, so they must be gone as well, even if they were written before this insert
    // failed.
    rawSql("LABORATORY",
           "CREATE TRIGGER cs_fails BEFORE INSERT ON tbLabResultCS BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    ui::TestOperator op;
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    op.on("frmCS")
        .type("txtAccNum", "CS-24-0001")
        .clickTab("sstbCS", 1)
        .clickCell("grdTable", 1, 3)
        .keys("S")
        .press("Enter")
        .click("cmdVerify")
        .run([](ui::Form& f) {
            // The form can still be used after the failure, and the typed code is in the grid for
            // another attempt.
            EXPECT_TRUE(f.controls("cmdSave")->Enabled());
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "S");
        })
        .click("cmdExam", 1);

    openRequest("610001");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_TRUE(op.messages()[0].prompt.contains("disk full"));
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    // The request was not logged before the test, so zero rows here mean that the failed save left
    // no logbook entry behind.
    EXPECT_EQ(count("tbLabLogbook", "610001"), 0);
    EXPECT_EQ(count("tbLabResultCSCodes", "610001"), 0);
    EXPECT_TRUE(report::recorder::reports().empty());
}

TEST_F(CSEntry, AnEmptySampleNumberStopsTheSave) {
    ui::TestOperator op;
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");
    op.on("frmCS")
        .click("cmdSave")
        .run([](ui::Form& f) {
            // The form goes to the first tab and puts the cursor into the missing field, so the
            // user can type the number and save again.
            EXPECT_EQ(cs(f).sstbCS->Tab(), 0);
            EXPECT_TRUE(cs(f).header.txtAccNum->hasFocus());
            EXPECT_TRUE(f.controls("cmdSave")->Enabled());
        })
        .click("cmdExam", 1);

    openRequest("610001");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    // The check comes before any writing: neither table has a row for the request.
    EXPECT_EQ(count("tbLabLogbook", "610001"), 0);
    EXPECT_EQ(count("tbLabResultCS", "610001"), 0);
    EXPECT_TRUE(report::recorder::reports().empty());
}

TEST_F(CSEntry, VerifyAndSaveVerifiesARequestLoggedByThisSave) {
    ui::TestOperator op;
    op.on("frmCS")
        .run([](ui::Form& f) { EXPECT_TRUE(f.controls("fraMedTech")->Enabled()); })
        .type("txtAccNum", "CS-24-0004")
        .click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    Modes modes;
    modes.verifyMode = true;
    openRequest("610004", modes);
    // The request has no logbook row until this save makes one, so the verification has to come
    // after the logging to find it.
    EXPECT_EQ(str(rows("SELECT Verified, VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?", {"610004"})), "1|MT001");
}

TEST_F(CSEntry, AClerkSavesWithoutTheMedTechButtons) {
    ui::TestOperator op;
    op.on("frmCS")
        .run([](ui::Form& f) { EXPECT_FALSE(f.controls("fraMedTech")->Enabled()); })
        .type("txtAccNum", "CS-24-0001")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    Modes modes;
    modes.clerk = true;
    openRequest("610001", modes);
    // A clerk's save logs the request but leaves it unverified.
    EXPECT_EQ(str(rows("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"610001"})), "0");
    EXPECT_EQ(count("tbLabResultCS", "610001"), 1);
}

TEST_F(CSEntry, ARefusedCodeLeftBehindWithF3IsStoredAsTyped) {
    ui::TestOperator op;
    op.on("frmCS")
        .type("txtAccNum", "CS-24-0001")
        .clickTab("sstbCS", 1)
        .clickCell("grdTable", 1, 3)
        .keys("sir")
        .press("F3")  // the editor goes; the cell keeps its text
        .run([](ui::Form& f) {
            EXPECT_TRUE(cs(f).txtAntibiotic->hasFocus());
            // Of the typed "sir" the cell keeps the first two letters in capitals; the third is
            // not accepted. F3 moves the focus to the search box without clearing the cell.
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "SI");
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("610001");
    EXPECT_TRUE(op.messages().empty());
    // The save takes the cell text as it stands, without a message. Row 1 is AMIKACIN, hence the
    // code AMK.
    EXPECT_EQ(str(rows("SELECT AntibioticCode, Interpretation FROM tbLabResultCSCodes WHERE RequestNum = ?",
                       {"610001"})),
              "AMK|SI");
}

}  // namespace
