// The multi-examination form driven as the laboratory's users do, from
// Show_ResultEntry to the closed report preview, and what the database
// holds afterwards.
#include "forms/configurable/exam_entry/ornquil.h"
#include "forms/configurable/nv_exams/frm_nv_exams.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/configurable_nvexams/exam_fixture.h"

namespace {

using exam_test::ExamFormTest;
using exam_test::Modes;
using ui::Visit;

// Throws std::bad_cast when a step runs on some other form.
lab::frmNVExams& nvForm(ui::Form& f) { return dynamic_cast<lab::frmNVExams&>(f); }
lab::Ornquil& grid(ui::Form& f) { return *nvForm(f).ExamEntry; }

class NVExams : public ExamFormTest {};

TEST_F(NVExams, ANumericPanelFlagsItsResultsAndVerifyAndSaveStoresEveryRowUnderItsOwnRequest) {
    ui::TestOperator op;
    // The steps are queued here and run inside openRequest, in the order written, so the checks
    // after that call see the database once the form is closed. An ASSERT in a step ends that step
    // only; the steps after it still run.
    op.on("frmNVExams")
        .run([](ui::Form& f) {
            auto& form = nvForm(f);
            // Row 0 is the heading, so two examinations make three rows, and LastRowIndex, which
            // counts from 0, is 1.
            ASSERT_EQ(grid(f).Rows(), 3);  // two requests of one charge
            EXPECT_EQ(form.LastRowIndex, 1);
            EXPECT_EQ(grid(f).GetCell(1, 0), "4103");
            // Column 8 holds the request of the row itself. The form was opened for 400003, but
            // the second row belongs to 400004 and is saved under it.
            EXPECT_EQ(grid(f).GetCell(2, 8), "400004");
            EXPECT_EQ(grid(f).GetCell(1, 5), "0.8");
            EXPECT_TRUE(form.header.txtAccNum->Text().isEmpty());  // not logged: a new result
            EXPECT_FALSE(form.pbarSave->Visible());
            EXPECT_FALSE(form.header.dtLRADate->Visible());
            EXPECT_EQ(form.legendLabel(5)->Caption(), "REACTIVE");
        })
        .type("txtAccNum", "S-40-0003")
        .clickCell("ExamEntry", 1, 2)
        .keys("a0.5")  // a letter is dropped on a numeric panel
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).GetCell(1, 2), "0.5");
            // 0.5 lies below the low limit 0.8 of column 5.
            EXPECT_EQ(grid(f).GetCell(1, 4), "LOW");
            EXPECT_EQ(grid(f).RowHighlightOf(1), 0xC0FFFFu);
        })
        .clickCell("ExamEntry", 2, 2)
        .keys("1.5")
        .run([](ui::Form& f) {
            // This row has its own limits, 0.6 to 1.2, so 1.5 is high here although the first
            // row's limits of 0.8 to 2 would let it pass.
            EXPECT_EQ(grid(f).GetCell(2, 4), "HIGH");
            EXPECT_EQ(grid(f).RowHighlightOf(2), 0xC0FFFFu);
        })
        .press("Backspace")
        .keys("0")  // 1.0: back within the range
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).GetCell(2, 2), "1.0");
            // The row is checked again after the edit: 1.0 lies within 0.6 to 1.2, so flag and
            // colour are both taken back.
            EXPECT_EQ(grid(f).GetCell(2, 4), "");
            EXPECT_EQ(grid(f).RowHighlightOf(2), 0xFFFFFFu);
        })
        .picture(exam_test::outputFolder() + "/nv_exams_numeric_panel.png")
        .click("cmdVerify");
    op.on("frmMedTech").close();

    openRequest("400003");

    EXPECT_TRUE(op.messages().empty());
    // One save logs both requests under the same sample number, and cmdVerify marks both as
    // verified.
    for (const char* request : {"400003", "400004"}) {
        EXPECT_EQ(rows("SELECT AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {request}),
                  "S-40-0003|1")
            << request;
        EXPECT_EQ(count("tbLabResult", request), 1) << request;
    }
    // On a numeric panel Result stays empty: the low limit goes to Value02, the high one to
    // Value03 and the typed number to Value05, as a number, so 1.0 is stored as 1.
    EXPECT_EQ(rows("SELECT ExamCode, Result, Value02, Value03, Value04, Value05 FROM tbLabResult "
                   "WHERE RequestNum IN ('400003', '400004') ORDER BY RequestNum"),
              "4103||0.8|2|1.28|0.5;4104||0.6|1.2|1|1");
    EXPECT_EQ(count("tbLabResultSummary", "400003"), 0);
    EXPECT_TRUE(report::recorder::reports().isEmpty());  // only the print action prints
}

TEST_F(NVExams, QuickResultsAndTypedTextSaveWithTheSummaryAndPrint) {
    ui::TestOperator op;
    op.on("frmNVExams")
        .run([](ui::Form& f) {
            auto& form = nvForm(f);
            ASSERT_EQ(grid(f).Rows(), 3);
            EXPECT_EQ(form.legendLabel(5)->Caption(), "NO MALARIAL PARASITE SEEN");
            // Hidden because this examination has a single quick text; F2 does nothing further
            // down.
            EXPECT_FALSE(form.legendLabel(3)->Visible());
            EXPECT_FALSE(form.legendLabel(4)->Visible());
        })
        .type("txtAccNum", "S-40-0001")
        .clickCell("ExamEntry", 1, 2)
        .keys("neg")
        .clickCell("ExamEntry", 2, 2)
        .press("F1")  // into the current row; the row typed before keeps its text
        .run([](ui::Form& f) {
            // Text panels take letters and turn them into capitals; the numeric panel above
            // dropped them.
            EXPECT_EQ(grid(f).GetCell(1, 2), "NEG");
            EXPECT_EQ(grid(f).GetCell(2, 2), "NO MALARIAL PARASITE SEEN");
        })
        .clickCell("ExamEntry", 1, 2)
        .press("F2")  // nothing for this examination
        .type("txtRemarks", "hemolyzed")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).GetCell(1, 2), "NEG");
            EXPECT_EQ(nvForm(f).header.txtRemarks->Text(), "HEMOLYZED");
        })
        .picture(exam_test::outputFolder() + "/nv_exams_quick_results.png")
        .click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("400001");

    EXPECT_TRUE(op.messages().empty());
    // Each result lies under its own request, and RowNum is empty because rows of separate
    // requests carry no index. A profile, whose rows share one request, numbers them from 0, as
    // the next test shows.
    EXPECT_EQ(rows("SELECT RequestNum, ExamCode, Result, Remarks, RowNum FROM tbLabResult "
                   "WHERE RequestNum IN ('400001', '400002') ORDER BY RequestNum"),
              "400001|125|NEG|HEMOLYZED|;400002|4102|NO MALARIAL PARASITE SEEN|HEMOLYZED|");
    // The summaries of both rows are kept under the request the form was opened for, unlike the
    // results.
    EXPECT_EQ(rows("SELECT SummaryText FROM tbLabResultSummary WHERE RequestNum = ? ORDER BY SummaryID", {"400001"}),
              "NEG; Remarks: HEMOLYZED;NO MALARIAL PARASITE SEEN; Remarks: HEMOLYZED");
    // cmdPrint verifies both requests as well as printing them.
    EXPECT_EQ(rows("SELECT group_concat(Verified) FROM tbLabLogbook WHERE RequestNum IN ('400001', '400002')"),
              "1,1");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_PreFormattedExams.RPT");
    EXPECT_EQ(reports[0].caption, "Vuvoviviro ri Dararuroru Zezovova");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "400001");
    EXPECT_EQ(reports[0].parameter("RequestNum", "ShortForm.rpt"), "400001");
    EXPECT_EQ(reports[0].parameter("EntryMode", "SpecificColumn2.rpt"), "0");
    EXPECT_TRUE(reports[0].plainText.contains("NO MALARIAL PARASITE SEEN")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("MALARIA ANTIGEN")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("NEG")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("S-40-0001")) << reports[0].plainText.toStdString();
}

TEST_F(NVExams, AClerkSavesAProfileUnderItsOwnRequestWithTheRowIndexes) {
    ui::TestOperator op;
    // The steps type 4.x2 and >3: the x is dropped, while the comparison sign is one of the keys a
    // numeric panel accepts.
    op.on("frmNVExams")
        .run([](ui::Form& f) {
            EXPECT_FALSE(nvForm(f).fraMedTech->Enabled());
            // Three examinations of one request, and the heading.
            ASSERT_EQ(grid(f).Rows(), 4);
            EXPECT_EQ(nvForm(f).LastRowIndex, 2);
        })
        .type("txtAccNum", "S-40-0005")
        .clickCell("ExamEntry", 1, 2)
        .keys("4.x2")
        .clickCell("ExamEntry", 2, 2)
        .keys(">3")
        .clickCell("ExamEntry", 3, 2)
        .keys("1.1")
        .press("Enter")  // Enter on the last row goes on to the Save button
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), nvForm(f).cmdSave); })
        .click("cmdSave");
    op.on("frmMedTech").close();

    openRequest("400005", Modes{.clerk = true, .employeeCode = "CLK01", .employeeName = "DE GUZMAN, ROSE"});

    EXPECT_TRUE(op.messages().empty());
    // The results are stored as the text that was typed, which is how >3 survives, and RowNum
    // gives their order in the grid from 0.
    EXPECT_EQ(rows("SELECT ExamCode, Result, RowNum FROM tbLabResult WHERE RequestNum = ? ORDER BY RowNum",
                   {"400005"}),
              "4105A|4.2|0;4105B|>3|1;4105C|1.1|2");
    EXPECT_EQ(rows("SELECT LoggedBy || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {"400005"}),
              "CLK01|0");
    EXPECT_EQ(count("tbLabResultSummary", "400005"), 3);
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

TEST_F(NVExams, AFailingSaveStoresNothingAndKeepsTheFormOpenWithItsEntries) {
    // 4105B is the second of three rows, so the first is already inserted when the trigger fires.
    // ABORT undoes only the refused insert and keeps the transaction open; the first row
    // disappears only because the save rolls back.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_item BEFORE INSERT ON tbLabResult WHEN NEW.ExamCode = '4105B' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    // A summary from before the save. If the save removed it outside its transaction, the failure
    // would lose it.
    rawSql("LABORATORY",
           "INSERT INTO tbLabResultSummary (RequestNum, SummaryText) VALUES ('400005', 'EARLIER SUMMARY');");
    ui::TestOperator op;
    op.answer(ui::vbOK);
    op.on("frmNVExams")
        .type("txtAccNum", "S-40-0005")
        .clickCell("ExamEntry", 1, 2)
        .keys("4.2")
        .clickCell("ExamEntry", 2, 2)
        .keys("1.0")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            // Runs right after the failed save, with the form still open for another try: entries
            // kept, buttons enabled again.
            auto& form = nvForm(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-40-0005");
            EXPECT_EQ(grid(f).GetCell(1, 2), "4.2");
            EXPECT_EQ(grid(f).GetCell(2, 2), "1.0");
            EXPECT_TRUE(form.cmdVerify->Enabled());
            EXPECT_TRUE(form.cmdSave->Enabled());
            // The progress stayed where the failing row stopped it.
            EXPECT_TRUE(form.pbarSave->Visible());
            // The range is the number of rows, 3, the one left empty included. The value is 1
            // because the first row was done and the refused second one is not counted.
            EXPECT_EQ(form.pbarSave->Max(), 3);
            EXPECT_EQ(form.pbarSave->Value(), 1);
            // The caption names the row being saved, so it still shows the second examination.
            EXPECT_EQ(form.lblProgress->Caption(), "Saving TRIGLYCERIDES...");
            EXPECT_EQ(count("tbLabLogbook", "400005"), 0);
            EXPECT_EQ(count("tbLabResult", "400005"), 0);
            EXPECT_EQ(count("tbLabResultHeader", "400005"), 0);
            EXPECT_EQ(rows("SELECT SummaryText FROM tbLabResultSummary WHERE RequestNum = ?", {"400005"}),
                      "EARLIER SUMMARY");
            EXPECT_TRUE(report::recorder::reports().isEmpty());
        })
        .click("cmdExam", 1);

    openRequest("400005");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_TRUE(op.messages()[0].prompt.startsWith("Data was not saved! Error: [")) << op.messages()[0].prompt.toStdString();
    EXPECT_TRUE(op.messages()[0].prompt.contains("the result store refused the row"));
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    EXPECT_EQ(op.messages()[0].icon, ui::vbCritical);
    EXPECT_EQ(count("tbLabResult", "400005"), 0);
}

// A number is typed first and then replaced by three blanks: the box is not empty as a string, so
// the check has to ignore blanks. The result typed in between must not be saved either.
TEST_F(NVExams, AnEmptySampleNumberStopsTheSave) {
    ui::TestOperator op;
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");
    op.on("frmNVExams")
        .type("txtAccNum", "S-1")
        .clickCell("ExamEntry", 1, 2)
        .keys("1")
        .fill("txtAccNum", "   ")
        .click("cmdSave")
        .run([this](ui::Form& f) {
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(count("tbLabLogbook", "400005"), 0);
        })
        .click("cmdExam", 1);

    openRequest("400005");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
}

// The first visit saves a header and one result; the second opens the same request in edit mode
// and leaves by cmdExam without saving.
TEST_F(NVExams, ALoggedRequestOpensWithItsSavedHeaderAndResults) {
    ui::TestOperator op;
    op.on("frmNVExams")
        .type("txtAccNum", "S-40-0005")
        .type("txtMethod", "CHOD-PAP")
        .clickCell("ExamEntry", 1, 2)
        .keys("5.5")
        .click("cmdSave");
    op.on("frmMedTech").close();
    openRequest("400005");

    ui::TestOperator again;
    again.on("frmNVExams")
        .run([](ui::Form& f) {
            auto& form = nvForm(f);
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-40-0005");
            EXPECT_EQ(form.header.txtMethod->Text(), "CHOD-PAP");  // the saved method, not the request's
            EXPECT_EQ(grid(f).GetCell(1, 2), "5.5");
            EXPECT_TRUE(form.header.txtRemarks->Text().isEmpty());
        })
        .click("cmdExam", 1);
    openRequest("400005", Modes{.editMode = true});
    EXPECT_EQ(rows("SELECT Method FROM tbLabResult WHERE RequestNum = ? AND ExamCode = '4105A'", {"400005"}),
              "CHOD-PAP");
}

TEST_F(NVExams, OnAPanelOfOneRowAQuickResultGoesOnToTheSaveButton) {
    ui::TestOperator op;
    op.on("frmNVExams")
        .type("txtAccNum", "S-10-0034")
        .clickCell("ExamEntry", 1, 2)
        .press("F1")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).GetCell(1, 2), "REACTIVE");
            // A quick result moves on to the next row. This panel has no next row, so the focus
            // goes to cmdSave, and the Enter that follows saves without a click.
            EXPECT_EQ(f.ActiveControl(), nvForm(f).cmdSave) << f.ActiveControl()->Name().toStdString();
        })
        .press("Enter");  // Enter on the Save button saves
    op.on("frmMedTech").close();

    openRequest("100034");

    EXPECT_EQ(rows("SELECT ExamCode || '|' || Result FROM tbLabResult WHERE RequestNum = ?", {"100034"}),
              "1134|REACTIVE");
}

TEST_F(NVExams, TheReportOfANumericPanelShowsTheResultWithItsFlag) {
    ui::TestOperator op;
    // The limits printed below are 0 to 50, so 75 is flagged HIGH in the grid, and the report has
    // to show limits and flag beside the result.
    op.on("frmNVExams")
        .type("txtAccNum", "S-10-0037")
        .clickCell("ExamEntry", 1, 2)
        .keys("75")
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).GetCell(1, 4), "HIGH"); })
        .click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("100037");

    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    const QString text = reports[0].plainText;
    EXPECT_TRUE(text.contains("DRUG SCREENING PANEL")) << text.toStdString();
    EXPECT_TRUE(text.contains("75")) << text.toStdString();
    EXPECT_TRUE(text.contains("HIGH")) << text.toStdString();
    EXPECT_TRUE(text.contains("0 - 50")) << text.toStdString();
}

// Formats 6, "P"/6 and "H"/"W" have no statement table of their own: their
// rows are stored as text results, as codes 2 and 3 store theirs, so what was
// typed reads back. In verify mode a request that this save logs is verified
// after its rows.
TEST_F(NVExams, FormatsWithoutATableOfTheirOwnStoreTheirRowsAsTextResults) {
    for (const char* request : {"100036", "100025", "100007"}) {
        SCOPED_TRACE(request);
        // Filled by the first step and read by a later one through a reference, so it has to stay
        // alive until openRequest has run the steps.
        int examRows = 0;
        ui::TestOperator op;
        // Kept by reference, so that a running step can add further steps to the same visit.
        Visit& visit = op.on("frmNVExams");
        visit.run([&examRows](ui::Form& f) { examRows = grid(f).Rows() - 1; })
            .type("txtAccNum", "S-6");
        // The visit's steps run one after the other: the cells are typed once the rows are known.
        visit.run([&visit, &examRows](ui::Form&) {
            ASSERT_GE(examRows, 1);
            // Starts at 1 to pass over the heading. Rows get 1.5, 2.5 and so on, all different, so
            // a result stored in the wrong row would show.
            for (int r = 1; r <= examRows; ++r)
                visit.clickCell("ExamEntry", r, 2).keys(QString::number(r) + ".5");
            // Queued after the cells, from inside the step; queued outside, it would run before
            // them.
            visit.click("cmdVerify");
        });
        op.on("frmMedTech").close();
        openRequest(request, Modes{.verifyMode = true});

        EXPECT_TRUE(op.messages().empty());
        EXPECT_EQ(rows("SELECT AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {request}),
                  "S-6|1");
        QStringList expected;
        for (int r = 1; r <= examRows; ++r) expected << QString::number(r) + ".5";
        // Ordered by rowid, the order of insertion, since RowNum can be empty.
        EXPECT_EQ(rows("SELECT Result FROM tbLabResult WHERE RequestNum = ? ORDER BY rowid", {request}),
                  expected.join(';'));
        EXPECT_EQ(count("tbLabResultSummary", request), examRows);

        ui::TestOperator again;
        again.on("frmNVExams")
            .run([expected](ui::Form& f) {
                QStringList shown;
                for (int r = 1; r < grid(f).Rows(); ++r) shown << grid(f).GetCell(r, 2);
                EXPECT_EQ(shown, expected);
            })
            .click("cmdExam", 1);
        openRequest(request, Modes{.editMode = true});
    }
}

}  // namespace
