/*
 * Wraps a FlexGrid in a control that is addressed by row and column. placed() creates the inner
 * grid and must have run before the cell, size and look methods, which use grid_ without checking
 * it. Row and column counts are clamped so that at least one of each remains beyond the fixed
 * ones, and some look settings are only stored or ignored. registerMembers exposes a few of the
 * methods by name.
 */
#include "dialogs/reagent_grid.h"

#include "platform/controls/flex_grid.h"
#include "platform/ui/units.h"
#include "platform/vb/error.h"

namespace lab {

Wendrik::Wendrik() : UserControl(QStringLiteral("Wendrik")) { registerMembers(); }

Wendrik::~Wendrik() = default;

void Wendrik::placed() {
    grid_ = add<ui::FlexGrid>(QStringLiteral("grdItems"), 0, 0, Width(), Height());
    grid_->setRows(2);
    grid_->setCols(8);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    grid_->setSelectionMode(ui::flexSelectionByRow);
    grid_->setAllowUserResizing(1);
    // The inner grid follows the control's size, filling it again after a resize.
    Resize.listen([this] { grid_->Move(0, 0, Width(), Height()); });
}

int16_t Wendrik::RowCount() const { return int16_t(grid_->Rows()); }
void Wendrik::setRowCount(int16_t rows) {
    // The header row stays: fewer than two rows keep one empty item row.
    grid_->setRows(std::max<int>(rows, grid_->FixedRows() + 1));
}
int16_t Wendrik::ColumnCount() const { return int16_t(grid_->Cols()); }
// With one fixed column, a request for 0 or 1 gives 2 columns.
void Wendrik::setColumnCount(int16_t cols) { grid_->setCols(std::max<int>(cols, grid_->FixedCols() + 1)); }

void Wendrik::SetCellText(int16_t row, int16_t col, const QString& text) { grid_->setTextMatrix(row, col, text); }
QString Wendrik::CellText(int16_t row, int16_t col) const { return grid_->TextMatrix(row, col); }

void Wendrik::SetColumnWidths(int16_t w0, int16_t w1, int16_t w2, int16_t w3, int16_t w4, int16_t w5, int16_t w6,
                              int16_t w7) {
    const int16_t widths[] = {w0, w1, w2, w3, w4, w5, w6, w7};
    // Widths for columns the grid does not have are dropped, so set the column count first.
    for (int c = 0; c < 8 && c < grid_->Cols(); ++c) grid_->setColWidth(c, widths[c]);
}

void Wendrik::Redraw() {
    grid_->setRedraw(true);
    grid_->Refresh();
}

void Wendrik::setAppearance(int32_t flags) { appearance_ = flags; }
void Wendrik::setHeaderHeight(int16_t pixels) {
    headerHeight_ = pixels;
    // The height comes in pixels and the grid takes twips. Zero or less is stored but leaves the
    // row as it is.
    if (pixels > 0) grid_->setRowHeight(0, ui::twips(pixels));
}
void Wendrik::setGridLines(bool on) { grid_->setGridLines(on ? 1 : 0); }
void Wendrik::setFixedRows(int16_t rows) {
    // At least one row has to stay unfixed: a grid of 2 rows accepts 0 or 1 and ignores 2.
    if (rows >= 0 && rows < grid_->Rows()) grid_->setFixedRows(rows);
}
void Wendrik::setScrollRow(int16_t row) {
    // A fixed row cannot be the top scrolling row, so 0 becomes 1 under one header row. A row past
    // the end is ignored.
    const int top = std::max<int>(row, grid_->FixedRows());
    if (top < grid_->Rows()) grid_->setTopRow(top);
}
void Wendrik::SetSelectionStyle(int16_t, int16_t) { grid_->setSelectionMode(ui::flexSelectionByRow); }
void Wendrik::SetHeaderStyle(int16_t row, int16_t bold, int16_t, const QString&) {
    if (row < 1 || grid_->Rows() < 1) return;
    // Row numbers of the look methods count from 1: row 1 is the header row.
    const int saveRow = grid_->Row(), saveCol = grid_->Col();
    // Bold applies to the current cell, so the loop moves along the row and the former position is
    // put back afterwards.
    for (int c = 0; c < grid_->Cols(); ++c) {
        grid_->setRow(row - 1);
        grid_->setCol(c);
        grid_->setCellFontBold(bold != 0);
    }
    grid_->setRow(std::min(saveRow, grid_->Rows() - 1));
    grid_->setCol(std::min(saveCol, grid_->Cols() - 1));
}
void Wendrik::SetCellPadding(int16_t horizontal, int16_t vertical) {
    paddingH_ = horizontal;
    paddingV_ = vertical;
}
void Wendrik::SetColumnReadOnly(int16_t) {}  // the grid takes no typing in any column

bool Wendrik::operatorAction(const QString& action, int a, int b) {
    // Before placed() there is no grid and the action reports false.
    return grid_ && grid_->operatorAction(action, a, b);
}

void Wendrik::registerMembers() {
    using vb::Variant;
    addProperty(QStringLiteral("RowCount"), [this] { return Variant(RowCount()); },
                [this](const Variant& v) { setRowCount(v.toInteger()); });
    addProperty(QStringLiteral("ColumnCount"), [this] { return Variant(ColumnCount()); },
                [this](const Variant& v) { setColumnCount(v.toInteger()); });
    addMethod(QStringLiteral("CellText"), [this](com::Args& a) {
        requireArgs(a, 2, 2);
        return Variant(CellText(a[0].toInteger(), a[1].toInteger()));
    });
    addMethod(QStringLiteral("SetCellText"), [this](com::Args& a) {
        requireArgs(a, 3, 3);
        SetCellText(a[0].toInteger(), a[1].toInteger(), a[2].toString());
        return Variant();
    });
    addMethod(QStringLiteral("Redraw"), [this](com::Args&) {
        Redraw();
        return Variant();
    });
}

}  // namespace lab
