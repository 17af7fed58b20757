/*
 * Gives the grid its columns, widths and headers with one blank row under the header; RowAppender
 * then fills that blank row record by record and adds another below it.
 */
#include "forms/numeric/normal_values/nv_result_grid.h"

#include "dialogs/grid_entry.h"
#include "forms/numeric/normal_values/nv_columns.h"
#include "platform/controls/flex_grid.h"

namespace lab::nv {

void SetupResultGrid(grdEntry& grid) {
    grid.setCols(col::Count);
    grid.setRows(2);
    grid.setFixedCols(2);

    // Widths in this order; 13 to 15 keep the grid's default width.
    const int widths[][2] = {{0, 0},    {1, 300},  {2, 2600}, {3, 2000}, {4, 1500},
                             {6, 0},    {7, 0},    {5, 1000}, {8, 2000}, {9, 1500},
                             {11, 0},   {12, 0},   {10, 1000}};
    for (const auto& w : widths) grid.setColWidth(w[0], w[1]);

    for (int c : {col::SIResult, col::ConvResult}) {
        grid.setEnableColumn(int16_t(c), true);
        grid.setcolumnformat(int16_t(c), 1);
    }
    for (int c : {col::SIResult, col::SINormal, col::ConvResult, col::ConvNormal})
        grid.setColAlignment(c, int16_t(ui::flexAlignCenterCenter));
    for (int c : {col::SIResult, col::ConvResult}) grid.setcolumnControl(int16_t(c), 2);

    for (int c = 0; c < col::Count; ++c) grid.setTextMatrix(0, c, columnHeader(c));
}

int RowAppender::append(const Record& record, RowMap map) {
    // The first record goes to row 1 of the initial two and leaves three rows; after two records
    // there are four, which finish cuts to three.
    const int row = grid_.Rows() - 1;
    map(grid_, row, record);
    grid_.setRows(grid_.Rows() + 1);
    ++appended_;
    return row;
}

void RowAppender::finish() {
    // Without a record the blank row stays, so the header and one empty row remain.
    if (appended_ > 0) grid_.setRows(grid_.Rows() - 1);
}

}  // namespace lab::nv
