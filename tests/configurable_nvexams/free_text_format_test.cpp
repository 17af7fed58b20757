// The free-text form: the template split into rows on two tab pages, a save
// of both grids in one transaction, the report, and the request reopened.
#include "forms/configurable/exam_entry/ornquil.h"
#include "forms/configurable/free_text_format/frm_free_text_format.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/configurable_nvexams/exam_fixture.h"

namespace {

using exam_test::ExamFormTest;
using exam_test::Modes;

// Casts to a reference, so a step that runs on some other form throws std::bad_cast instead of
// reading wrong memory.
lab::frmSpecificFormat& sfForm(ui::Form& f) { return dynamic_cast<lab::frmSpecificFormat&>(f); }
lab::Ornquil& grid(ui::Form& f, int i) { return *sfForm(f).ExamEntry[size_t(i)]; }

// Returns the step for the operator to run later, when this call has long returned, so the cell's
// numbers are captured by value.
std::function<void(ui::Form&)> clickCell(int g, int row, int col) {
    return [=](ui::Form& f) { ASSERT_TRUE(grid(f, g).operatorAction("clickCell", row, col)); };
}

class SpecificFormat : public ExamFormTest {};

TEST_F(SpecificFormat, TheTemplateBecomesRowsAndBothGridsSaveAndPrint) {
    ui::TestOperator op;
    // These steps are only queued here; they run when openRequest below shows the form. The first
    // tab is selected before grid 1 is used, because the form opens on the other tab.
    op.on("frmSpecificFormat")
        .run([](ui::Form& f) {
            auto& form = sfForm(f);
            EXPECT_EQ(form.SSTab1->Tab(), 1);  // opens on the second tab, which holds ExamEntry(0)
            ASSERT_EQ(grid(f, 0).Rows(), 4);   // the blank line of the template gets no row
            EXPECT_EQ(grid(f, 0).GetCell(1, 0), "CELLULARITY");
            EXPECT_EQ(grid(f, 0).GetCell(2, 0), "M:E RATIO");
            EXPECT_EQ(grid(f, 0).GetCell(3, 0), "ERYTHROPOIESIS");
            EXPECT_NEAR(grid(f, 0).RowHeight(1), 800, 15);  // whole pixels
            EXPECT_EQ(grid(f, 0).ColWidth(0), 5000);
            EXPECT_EQ(grid(f, 0).MultiLineExtent(), 4000);
            ASSERT_EQ(grid(f, 1).Rows(), 3);
            EXPECT_EQ(grid(f, 1).GetCell(2, 0), "RECOMMENDATION");
            // Lines are numbered from 0 through both grids: three in grid 0 and two in grid 1 end
            // at 4.
            EXPECT_EQ(form.LastRowIndex, 4);
        })
        .type("txtAccNum", "S-40-0006")
        .run(clickCell(0, 1, 1))
        .keys("Hypercellular")
        .run(clickCell(0, 2, 1))
        .keys("3:1")
        .type("txtRemarks", "adequate o'sample")
        .clickTab("SSTab1", 0)
        .run(clickCell(1, 1, 1))
        .keys("Reactive marrow")
        .picture(exam_test::outputFolder() + "/free_text_format.png")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();  // every action prints

    openRequest("400006");

    EXPECT_TRUE(op.messages().empty());
    // RowNum is cast because as text 10 would sort before 2. The columns are joined by bars and
    // the rows by semicolons; lines without a result are stored too, with the result empty.
    EXPECT_EQ(rows("SELECT GridNum, RowNum, Value18, Result, ExamCode FROM tbLabResult WHERE RequestNum = ? "
                   "ORDER BY CAST(RowNum AS INTEGER)",
                   {"400006"}),
              "1|0|CELLULARITY|Hypercellular|4106;1|1|M:E RATIO|3:1|4106;1|2|ERYTHROPOIESIS||4106;"
              "2|3|IMPRESSION|Reactive marrow|4106;2|4|RECOMMENDATION||4106");
    // The apostrophe is stored as a backtick, and DISTINCT giving one value shows the same remark
    // on all five rows.
    EXPECT_EQ(rows("SELECT DISTINCT Remarks FROM tbLabResult WHERE RequestNum = ?", {"400006"}), "adequate o`sample");
    // cmdSave logs the request without verifying it; cmdVerify below turns the 0 into 1.
    EXPECT_EQ(rows("SELECT AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {"400006"}),
              "S-40-0006|0");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_PreFormattedExams.RPT");
    EXPECT_TRUE(reports[0].plainText.contains("Hypercellular")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("Reactive marrow")) << reports[0].plainText.toStdString();

    // Reopened for editing: the saved lines and results, and the saved header.
    ui::TestOperator again;
    again.on("frmSpecificFormat")
        .run([](ui::Form& f) {
            ASSERT_EQ(grid(f, 0).Rows(), 4);
            EXPECT_EQ(grid(f, 0).GetCell(1, 1), "Hypercellular");
            EXPECT_EQ(grid(f, 0).GetCell(2, 0), "M:E RATIO");
            ASSERT_EQ(grid(f, 1).Rows(), 3);
            EXPECT_EQ(grid(f, 1).GetCell(1, 1), "Reactive marrow");
            EXPECT_EQ(sfForm(f).header.txtAccNum->Text(), "S-40-0006");
            EXPECT_EQ(sfForm(f).LastRowIndex, 4);
        })
        .run(clickCell(0, 3, 1))
        .keys("Normoblastic")
        .click("cmdVerify");
    again.on("frmMedTech").close();
    again.on("frmReportViewer").close();
    openRequest("400006", Modes{.editMode = true});

    EXPECT_EQ(count("tbLabResult", "400006"), 5);  // a re-save replaces the rows
    // Grid row 3 is line index 2, since row 0 is the heading.
    EXPECT_EQ(rows("SELECT Result FROM tbLabResult WHERE RequestNum = ? AND RowNum = '2'", {"400006"}),
              "Normoblastic");
    EXPECT_EQ(rows("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"400006"}), "1");
}

TEST_F(SpecificFormat, AFailingRowRollsTheWholeSaveBack) {
    // The third line is refused when two are already inserted. In SQLite, ABORT undoes just the
    // failing statement and leaves the transaction open, so the first two lines go away only if
    // the save itself rolls back.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_line BEFORE INSERT ON tbLabResult WHEN NEW.RowNum = '2' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the line'); END;");
    ui::TestOperator op;
    // Answers the one message box that the failed save shows.
    op.answer(ui::vbOK);
    op.on("frmSpecificFormat")
        .type("txtAccNum", "S-40-0006")
        .run(clickCell(0, 1, 1))
        .keys("Hypercellular")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            // Looked at while the form is still open: the typed text is kept for another try, and
            // the logbook is as empty as the results, so both belong to one transaction.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(grid(f, 0).GetCell(1, 1), "Hypercellular");
            EXPECT_EQ(count("tbLabLogbook", "400006"), 0);
            EXPECT_EQ(count("tbLabResult", "400006"), 0);
        })
        .click("cmdExam", 1);

    openRequest("400006", Modes{.verifyMode = true});

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

}  // namespace
