// The cut-off form's loaders: the saved rows of the request, or the
// examinations of a new one, appended to the freshly laid-out grid.
#include "dialogs/dialog_queries.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/numeric/cutoff/brastel.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/text_box.h"

#include <optional>

namespace lab {

namespace {

// Pairs a grid column with the result field that fills it. The loaders list just the columns they
// fill; the others in the row stay empty.
struct ColumnSource {
    int col;
    const char* field;
};

// One grid row per result row: each at the grid's last (empty) row, then a
// new empty row; the trailing empty row goes at the end.
void appendRows(Brastel& grid, const QueryRows& rows, std::initializer_list<ColumnSource> columns,
                const std::function<void(int)>& perRow = {}) {
    // No result rows means no change: the grid keeps the one empty row its layout gave it, and the
    // trim at the end is not reached.
    if (rows.isEmpty()) return;
    for (int i = 0; i < rows.count(); ++i) {
        // The grid must come in with its last row empty, since that row is written first. Three
        // results on a fresh two-row grid fill rows 1, 2 and 3 while the count grows from 2 to 5;
        // the trim then leaves 4, the header and three results.
        const int r = grid.Rows() - 1;
        for (const ColumnSource& c : columns) grid.setTextMatrix(r, c.col, rows.text(i, c.field));
        if (perRow) perRow(i);
        grid.setRows(grid.Rows() + 1);
    }
    grid.setRows(grid.Rows() - 1);
}

QueryRows newRequestExams(const RequestContext& c) {
    return runProcedure(QStringLiteral("Lab_FormMaker_FillExams"), {c.RequestNum, QString::number(c.EntryMode)});
}

}  // namespace

// Saved rows win. The examinations of a new request are fetched when nothing is saved yet, so the
// two sources never mix in one grid.
void frmWithCutOff::LoadCutOffResults() {
    const RequestContext& c = ctx();
    const QueryRows saved = runProcedure(QStringLiteral("Lab_GetResultWithCutOff"), {c.RequestNum});
    if (!saved.isEmpty()) {
        appendRows(*grdEntry, saved,
                   {{0, "ItemID"}, {1, "ExamName"}, {2, "PatientValue"}, {3, "CutOffValue"}, {4, "Result"},
                    {5, "RequestNum"}},
                   [&](int i) {
                       // Method and certificate number are single boxes but come with each saved
                       // row, so the last row's values are the ones left showing.
                       header.txtMethod->setText(saved.text(i, QStringLiteral("Method")));
                       txtProfNum->setText(saved.text(i, QStringLiteral("ProfNum")));
                   });
        return;
    }
    // Column 5 takes the request number under the field name Lab#, where saved rows call it
    // RequestNum. Columns 2 and 4 stay empty.
    appendRows(*grdEntry, newRequestExams(c), {{0, "ExamId"}, {1, "Exam"}, {3, "Unit"}, {5, "Lab#"}});
}

void frmWithCutOff::LoadShortFormResults() {
    const RequestContext& c = ctx();
    const QueryRows saved = runProcedure(QStringLiteral("Lab_FormMaker_GetResult_ShortForm"),
                                         {c.RequestNum, QString::number(c.EntryMode)});
    if (!saved.isEmpty()) {
        appendRows(*grdEntry, saved,
                   {{0, "ExamId"}, {1, "Exam"}, {2, "Result"}, {3, "Unit"}, {4, "Remarks"}, {5, "RequestNum"}});
        return;
    }
    appendRows(*grdEntry, newRequestExams(c), {{0, "ExamId"}, {1, "Exam"}, {3, "Unit"}, {5, "Lab#"}});
}

void frmWithCutOff::LoadWidalResult() {
    const QueryRows saved = runProcedure(QStringLiteral("lab_getresulthcodes"), {ctx().RequestNum});
    if (saved.isEmpty()) return;
    LoadFormMakerResult();
    const auto& row = saved.rows.front();
    // Field 0 is skipped and the cells are read row by row. With four antigens and five dilutions,
    // row 1 takes fields 1 to 5 and row 4 takes 16 to 19 and then 21, because 20 is stepped over.
    int k = 1;
    for (int r = 1; r < grdEntry->Rows(); ++r) {
        for (int col = 1; col < grdEntry->Cols(); ++col) {
            grdEntry->setTextMatrix(r, col, k < int(row.size()) ? cellText(row[size_t(k)]) : QString());
            if (++k == 20) k = 21;  // Result20 holds the remarks
        }
    }
    header.txtRemarks->setText(saved.text(0, QStringLiteral("result20")));
    // A time the saved row lacks shows the server's clock, never the zero date.
    header.showSavedResult(&saved, {{SavedTime::Submitted}, {SavedTime::Lra}, {SavedTime::Finished}}, GetServerDate(),
                           header.txtMethod);
}

// Rows outside the results are ignored. When nothing is found, column 4 keeps its text; with
// several hits the last one stays.
void frmWithCutOff::LookupThresholdValue(int row) {
    if (row < 1 || row >= grdEntry->Rows()) return;
    const RequestContext& c = ctx();
    const QueryRows found =
        runProcedure(QStringLiteral("Lab_FormMaker_ThresholdValue"),
                     {c.RequestNum, QString::number(c.EntryMode), grdEntry->TextMatrix(row, 2),
                      grdEntry->TextMatrix(row, 0)});
    for (int i = 0; i < found.count(); ++i) grdEntry->setTextMatrix(row, 4, found.text(i, QStringLiteral("TValue")));
}

}  // namespace lab
