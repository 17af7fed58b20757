// Entering results in each layout of the cut-off form: the interpretations
// while typing, the threshold look-up, the Widal table, and what a saved
// request shows when it is opened again. Each layout's picture is saved.
#include "forms/numeric/cutoff/brastel.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/numeric_cutoff/cutoff_fixture.h"

#include <QImage>

namespace {

using cutoff_test::CutOffFormTest;
using cutoff_test::Modes;
using cutoff_test::outputFolder;

// Throws std::bad_cast for a form of another class, so a failed cast cannot pass unnoticed as a
// null pointer would.
lab::frmWithCutOff& cutOffForm(ui::Form& f) { return dynamic_cast<lab::frmWithCutOff&>(f); }
// The result grid that the steps below read. Row 0 holds the headings, so results start at row 1.
lab::Brastel& grid(ui::Form& f) { return *cutOffForm(f).grdEntry; }
QString picture(const char* name) { return outputFolder() + "/" + name + ".png"; }

// Sets a date or time picker found by its control name. Date and time are separate pickers, so one
// moment needs two calls, such as dtSubmitted and dtSubmittedTime.
void setPicker(ui::Form& f, const char* name, const char* value) {
    f.control<ui::DTPicker>(QString::fromLatin1(name))->setValue(QString::fromLatin1(value));
}

class CutOffEntry : public CutOffFormTest {};

TEST_F(CutOffEntry, TheRatioInterpretationFollowsTheFinalText) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            EXPECT_EQ(cutOffForm(f).layout(), lab::cutoff::Layout::Ratio);
            EXPECT_TRUE(cutOffForm(f).frLegend->Visible());
            EXPECT_FALSE(cutOffForm(f).fraCommonCodes->Visible());
            EXPECT_EQ(grid(f).Rows(), 9);  // the eight antibodies of the profile
            EXPECT_TRUE(cutOffForm(f).header.txtRemarks->Text().startsWith("For the diagnosis of SLE"));
            // The length is checked as well as the beginning, because a remark cut short on its
            // way into the box would still pass startsWith.
            EXPECT_EQ(cutOffForm(f).header.txtRemarks->Text().size(), 630);
        })
        .type("txtAccNum", "S-24-0001")
        .clickCell("grdEntry", 1, 2)
        .keys("1.41")  // the text before the last key, 1.4, would read EQUIVOCAL
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(1, 3), "POSITIVE"); })
        .press("Backspace")
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(1, 3), "EQUIVOCAL"); })
        .keys("x")  // not a digit: beeps and is dropped
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(1, 2), "1.4"); })
        .clickCell("grdEntry", 2, 2)
        .keys("0.99")
        .clickCell("grdEntry", 3, 2)
        .keys(".")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(2, 3), "NEGATIVE");
            // A lone point is accepted as a key but is no number, so the interpretation stays
            // blank. The row is saved all the same, as the last entry ".=" in the query below.
            EXPECT_EQ(grid(f).TextMatrix(3, 3), "");
        })
        .picture(picture("ratio_layout"))
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("360001");

    // The beep is the only sign of the dropped "x"; the cell check above shows just that the text
    // did not change.
    EXPECT_GE(op.beeps(), 1);
    // The inner SELECT sorts the rows before group_concat joins them. RowIndex <= 3 leaves out the
    // antibodies of the profile that were given no result.
    EXPECT_EQ(scalar("SELECT group_concat(PatientValue || '=' || CutOffValue, ',') FROM "
                     "(SELECT * FROM tbLabCutOffResult WHERE RequestNum = ? AND RowIndex <= 3 ORDER BY RowIndex)",
                     {"360001"}),
              "1.4=EQUIVOCAL,0.99=NEGATIVE,.=");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    // Compared in lower case, so the upper and lower case of the template's file name does not
    // matter here.
    EXPECT_EQ(reports[0].templateName.toLower(), "labprint_ana profile.rpt");
    EXPECT_TRUE(reports[0].plainText.contains("dsDNA")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("EQUIVOCAL"));
}

// The index examination interprets only a number: a typed "<0.5" stores no interpretation.
TEST_F(CutOffEntry, AnIndexThatIsNoNumberGetsNoInterpretation) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .type("txtAccNum", "S-24-0002")
        .clickCell("grdEntry", 1, 2)
        .keys("<0.5")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(1, 3), ""); })
        .clickCell("grdEntry", 1, 4)
        .keys("1.00")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("360002", Modes{.clerk = true, .employeeCode = "CLK01", .employeeName = "DE GUZMAN, ROSE"});

    EXPECT_TRUE(op.messages().empty());
    // In SQL, joining with NULL gives NULL, so the expected "<0.5|" also proves that the missing
    // interpretation is stored as an empty text and not as NULL.
    EXPECT_EQ(scalar("SELECT PatientValue || '|' || CutOffValue FROM tbLabCutOffResult WHERE RequestNum = ?",
                     {"360002"}),
              "<0.5|");
}

// Typing 12 fills the threshold column with "> 10.0 ng/mL" without a further key, while the
// interpretation in column 3 is entered with F4.
TEST_F(CutOffEntry, TheThresholdColumnFollowsThePatientsValue) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            // The count includes column 0, so the last column is 6, which takes the short code.
            EXPECT_EQ(grid(f).Cols(), 7);
            EXPECT_EQ(grid(f).TextMatrix(0, 2), "Patient's Value");
            EXPECT_EQ(grid(f).TextMatrix(0, 4), "Threshold Value");
        })
        .type("txtAccNum", "S-24-0003")
        .clickCell("grdEntry", 1, 2)
        .keys("12")
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(1, 4), "> 10.0 ng/mL"); })
        .press("Enter")
        .press("F4")  // a common result: the editor and the short code of the row
        .run([](ui::Form& f) {
            // One key fills two cells that belong together: the full text in column 3 and its
            // short code NR in column 6.
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "NON-REACTIVE");
            EXPECT_EQ(grid(f).TextMatrix(1, 6), "NR");
        })
        .picture(picture("threshold_layout"))
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("360003");

    // The stored names differ from the headings: CutOffValue takes the interpretation from column
    // 3, and Result takes the threshold text from column 4.
    EXPECT_EQ(scalar("SELECT PatientValue || '|' || CutOffValue || '|' || Result FROM tbLabCutOffResult "
                     "WHERE RequestNum = ?",
                     {"360003"}),
              "12|NON-REACTIVE|> 10.0 ng/mL");
}

// A picture pair of the result grid: the focus in its editor, then in the
// remarks box. Without the focus the grid shows no focus frame and its editor
// is painted inactive, so what is typed next plainly goes to the remarks
// (results were typed into remarks while the grid looked focused).
TEST_F(CutOffEntry, WithTheFocusInRemarksTheResultGridLooksInactive) {
    // What one look at the grid yields: the editor's background as painted, the colour it should
    // have while active, and whether the highlight colour appears anywhere in the inner grid.
    struct Look {
        QColor editor;  // beside the editor's text
        QColor expected;
        bool highlight = false;
    };
    // Works on the painted pixels, as the test is about what the user sees and not about which
    // control reports the focus.
    const auto look = [](ui::Form& f) {
        Look l;
        const QImage editor = grid(f).editor()->widget()->grab().toImage();
        // Three pixels in from the right edge at half height: in an editor 100 wide and 20 high
        // this is the point (97, 10).
        l.editor = editor.pixelColor(editor.width() - 3, editor.height() / 2);
        // Read from the grid instead of written as a fixed colour, so the check still holds if the
        // grid's entry colour is changed.
        l.expected = ui::toQColor(grid(f).BackColor_TextEntry());
        const QImage inner = grid(f).innerGrid()->widget()->grab().toImage();
        // One pixel in the highlight colour is enough, and |= keeps the hit through the rest of
        // the scan. This works only while nothing else in the inner grid is painted in that
        // colour.
        for (int y = 0; y < inner.height(); ++y)
            for (int x = 0; x < inner.width(); ++x) l.highlight |= inner.pixelColor(x, y) == ui::toQColor(ui::vbHighlight);
        return l;
    };
    // Declared outside the script because the steps fill them by reference while openRequest runs,
    // and the checks after it compare the two looks.
    Look with, without;
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .type("txtAccNum", "S-24-0003")
        .clickCell("grdEntry", 1, 2)
        .keys("12.5")
        .run([&](ui::Form& f) { with = look(f); })
        .picture(picture("result_grid_focused"))
        .focus("txtRemarks")
        .keys("Hemolyzed")
        .run([&](ui::Form& f) { without = look(f); })
        .picture(picture("result_grid_in_remarks"))
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("360003");

    // With the focus in the editor, its background is the grid's own entry colour; with the focus
    // in the remarks it must turn to the button face colour.
    EXPECT_EQ(with.editor, with.expected);
    EXPECT_TRUE(with.highlight) << "the focus frame";
    EXPECT_EQ(without.editor, ui::toQColor(ui::vbButtonFace));
    EXPECT_FALSE(without.highlight);
    // The stored values confirm the picture: "Hemolyzed" went to the remarks alone and the result
    // kept its 12.5.
    EXPECT_EQ(scalar("SELECT PatientValue FROM tbLabCutOffResult WHERE RequestNum = ?", {"360003"}), "12.5");
    EXPECT_EQ(scalar("SELECT Remarks FROM tbLabResultHeader WHERE RequestNum = ?", {"360003"}), "Hemolyzed");
}

// Under this examination code F2 enters a result and its interpretation together, while F6 has no
// meaning and must leave the cell alone.
TEST_F(CutOffEntry, CommonCodesFollowTheExaminationCode) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(0, 4), "Cut-Off Value");
            // Label1 is an array of controls, so the number picks the label: 0 is the first common
            // result and 11 belongs to F6.
            EXPECT_EQ(f.control<ui::Label>("Label1", 0)->Caption(), "< 200 iu/mL");
            EXPECT_FALSE(f.control<ui::Label>("Label1", 11)->Visible());  // no F6 under code 32
        })
        .type("txtAccNum", "S-24-0006")
        .clickCell("grdEntry", 1, 2)
        .press("F2")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(1, 2), "400 iu/mL");
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "POSITIVE");
        })
        .press("F6")  // nothing under code 32
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(1, 2), "400 iu/mL"); })
        .picture(picture("cutoff_layout"))
        .click("cmdExam", 1);

    // The script leaves through cmdExam without saving, so no steps for frmMedTech or the report
    // viewer are needed.
    openRequest("360006");
}

// Two runs on the same request: the first saves a new result, the second reopens it in edit mode,
// changes one row and saves again. The checks between them read what the first save stored, before
// the second replaces it.
TEST_F(CutOffEntry, ASavedShortFormReopensInEditModeWithItsHeaderAndRows) {
    {
        // The block ends this operator's life before the second one is created for the reopened
        // form.
        ui::TestOperator op;
        op.on("frmWithCutOff")
            .run([](ui::Form& f) {
                EXPECT_EQ(grid(f).TextMatrix(0, 3), "Unit");
                EXPECT_EQ(grid(f).Rows(), 4);
                EXPECT_EQ(grid(f).TextMatrix(2, 1), "TETRAHYDROCANNABINOL");
                setPicker(f, "dtSubmitted", "03/05/2024");
                // Odd seconds are set on purpose. The stored times must end in :00, and 02:05:59
                // PM must become 14:05:00 and not 14:06:00: seconds are cut off, not rounded.
                setPicker(f, "dtSubmittedTime", "08:15:42 AM");
                setPicker(f, "dtLRADate", "03/05/2024");
                setPicker(f, "dtLRATime", "08:40:00 AM");
                setPicker(f, "dtFinishedDate", "03/05/2024");
                setPicker(f, "dtFinishedTime", "02:05:59 PM");
            })
            .type("txtAccNum", "S-24-0008")
            .clickCell("grdEntry", 1, 2)
            .keys("NEGATIVE")
            .press("Enter")  // the unit is locked: Enter goes on to the remarks
            .keys("below 500 ng/mL")
            .press("Enter")  // the last entry column: on to the next row's result
            .keys("POSITIVE")
            .clickCell("grdEntry", 3, 2)
            .keys("NEGATIVE")
            .type("txtRemarks", "Confirm positives by GC-MS.")
            .picture(picture("short_form_layout"))
            .click("cmdVerify");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest("360008");
    }
    EXPECT_EQ(scalar("SELECT SampleSubmitted || '|' || LRATime || '|' || DateFinished FROM tbLabResultHeader "
                     "WHERE RequestNum = ?",
                     {"360008"}),
              "2024-03-05 08:15:00|2024-03-05 08:40:00|2024-03-05 14:05:00");
    // RowNum is cast to a number for sorting, since as text "10" would come before "2". Column 2
    // is stored in Result, the unit in Value04 and the remark of the row in Value21, which is
    // empty for the last two rows.
    EXPECT_EQ(scalar("SELECT group_concat(ExamCode || '=' || Result || '/' || Value04 || '/' || Value21, ',') FROM "
                     "(SELECT * FROM tbLabResult WHERE RequestNum = ? ORDER BY CAST(RowNum AS INTEGER))",
                     {"360008"}),
              "360301=NEGATIVE/ng/mL/below 500 ng/mL,360302=POSITIVE/ng/mL/,360303=NEGATIVE/ng/mL/");
    // value(0) returns an empty default when no report was recorded, so the check fails in the
    // normal way instead of crashing.
    EXPECT_EQ(report::recorder::reports().value(0).parameter("EntryMode"), "0");

    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            auto& h = cutOffForm(f).header;
            EXPECT_EQ(h.txtAccNum->Text(), "S-24-0008");
            EXPECT_EQ(h.submitted().text(), "03/05/2024 08:15 AM");
            EXPECT_EQ(h.lra().text(), "03/05/2024 08:40 AM");
            EXPECT_EQ(h.finished().text(), "03/05/2024 02:05 PM");
            EXPECT_EQ(h.txtRemarks->Text(), "Confirm positives by GC-MS.");
            // A fatal check inside a lambda leaves only the lambda: the cell checks below it are
            // skipped, but the rest of the script still runs.
            ASSERT_EQ(grid(f).Rows(), 4);
            EXPECT_EQ(grid(f).TextMatrix(1, 2), "NEGATIVE");
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "ng/mL");
            EXPECT_EQ(grid(f).TextMatrix(1, 4), "below 500 ng/mL");
            EXPECT_EQ(grid(f).TextMatrix(2, 2), "POSITIVE");
            // Column 5 carries the request number of the saved row.
            EXPECT_EQ(grid(f).TextMatrix(3, 5), "360008");
        })
        .clickCell("grdEntry", 2, 2)
        .keys("NEGATIVE")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("360008", Modes{.editMode = true});

    // The re-save replaced the rows; the header stayed as saved.
    EXPECT_EQ(count("tbLabResult", "360008"), 3);
    EXPECT_EQ(scalar("SELECT Result FROM tbLabResult WHERE RequestNum = ? AND ExamCode = '360302'", {"360008"}),
              "NEGATIVE");
    // The form shows times only to the minute, so this makes sure that saving from the reopened
    // form does not alter the stored time.
    EXPECT_EQ(scalar("SELECT 'at ' || SampleSubmitted FROM tbLabResultHeader WHERE RequestNum = ?", {"360008"}),
              "at 2024-03-05 08:15:00");
    // Two saves, but still one logbook row for the request.
    EXPECT_EQ(count("tbLabLogbook", "360008"), 1);
}

// Each cell of the table, antigens down and dilutions across, has its own result column. Marks are
// put in the first and last dilutions and in one between, so that a shifted mapping shows both in
// the database and when the form is opened again.
TEST_F(CutOffEntry, TheWidalTableRoundTrips) {
    {
        ui::TestOperator op;
        op.on("frmWithCutOff")
            .run([](ui::Form& f) {
                EXPECT_EQ(grid(f).TextMatrix(0, 0), "ANTIGEN");
                EXPECT_EQ(grid(f).TextMatrix(4, 0), "ParaTyphoid \"B\"");
                EXPECT_EQ(grid(f).TextMatrix(0, 5), "1:320");
                EXPECT_EQ(cutOffForm(f).header.txtMethod->Text(), "Tube agglutination");
            })
            .type("txtAccNum", "S-24-0005")
            .clickCell("grdEntry", 1, 3)
            .keys("+")
            .clickCell("grdEntry", 2, 5)
            .keys("++")
            .press("Enter")  // the last dilution: on to the next antigen's first
            .keys("+")
            .clickCell("grdEntry", 4, 5)
            .keys("+++")
            .type("txtRemarks", "Rising 'O' titre")
            .picture(picture("widal_layout"))
            .click("cmdPrint");
        // Unlike the tests that close this dialog, this one finishes it, so a sign-off row and the
        // name on the report are expected below.
        op.on("frmMedTech").click("cmdFinish", 0);  // signed off with the proposed pair
        op.on("frmReportViewer").close();
        openRequest("360005");
    }
    // With five dilutions to a row, the column number is (row - 1) * 5 + column: row 1, column 3
    // gives Result3, and row 2, column 5 gives Result10. Row 4, column 5 would give 20, but
    // Result20 holds the remarks, so that cell goes to Result21. ifnull is needed because a NULL
    // in Result19 would turn the whole joined text into NULL.
    EXPECT_EQ(scalar("SELECT Result3 || '|' || Result10 || '|' || Result11 || '|' || Result21 || '|' || Result20 || '|' "
                     "|| ifnull(Result19, '') FROM tbLabResultValues WHERE RequestNum = ?",
                     {"360005"}),
              "+|++|+|+++|Rising `O` titre|");
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"360005"}), "1");
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Method FROM tbLabResultHeader WHERE RequestNum = ?", {"360005"}),
              "S-24-0005|Tube agglutination");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_Widal.RPT");
    EXPECT_TRUE(reports[0].plainText.contains("+++")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("GRACE LIM, RMT")) << reports[0].plainText.toStdString();
    EXPECT_EQ(scalar("SELECT MedTechID FROM tbLabSignOff WHERE RequestNum = ?", {"360005"}), "MT001");

    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "+");
            EXPECT_EQ(grid(f).TextMatrix(2, 5), "++");
            // The mark typed after Enter in the last dilution of row 2; it belongs to the first
            // dilution of row 3.
            EXPECT_EQ(grid(f).TextMatrix(3, 1), "+");
            EXPECT_EQ(grid(f).TextMatrix(4, 5), "+++");
            // This cell was left blank and lies just before the one stored out of sequence, so a
            // mark read back from the wrong column would show here.
            EXPECT_EQ(grid(f).TextMatrix(4, 4), "");
            // The apostrophes typed around the O were stored as backticks and come back that way;
            // they are not turned back on loading.
            EXPECT_EQ(cutOffForm(f).header.txtRemarks->Text(), "Rising `O` titre");
            EXPECT_EQ(cutOffForm(f).header.txtAccNum->Text(), "S-24-0005");
        })
        .click("cmdExam", 1);
    openRequest("360005", Modes{.editMode = true});
}

// The request was saved before the test starts, so this covers loading alone, without relying on a
// save made through the form.
TEST_F(CutOffEntry, ASavedRequestOpensWithItsSavedRowsAndTheDemoHeader) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            auto& form = cutOffForm(f);
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-3610");
            EXPECT_EQ(form.header.submitted().text(), "04/01/2024 02:20 PM");
            EXPECT_EQ(grid(f).TextMatrix(1, 2), "0.42");
            // Compared with its blanks around the hyphen: the stored text must appear as it is,
            // not in the NON-REACTIVE spelling that F4 enters in the threshold layout.
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "NON - REACTIVE");
            EXPECT_EQ(form.txtProfNum->Text(), "PT-SERO-0311");
        })
        .click("cmdExam", 1);
    openRequest("360010", Modes{.editMode = true});
}

}  // namespace
