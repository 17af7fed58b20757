#pragma once
// Wendrik: the reagent grid of the result forms ("Wendrik.ocx"), as the
// reagent panel lays it out and the stock-card booking reads it: a header
// row and one row per reagent item, cells set and read by row and column.
// Its look settings have no effect that the system reads.
#include "platform/ui/user_control.h"

#include <QString>
#include <cstdint>

namespace ui {
class FlexGrid;
}

namespace lab {

class Wendrik : public ui::UserControl {
public:
    Wendrik();
    ~Wendrik() override;

    // Rows, the header row 0 included.
    int16_t RowCount() const;
    void setRowCount(int16_t rows);
    int16_t ColumnCount() const;
    void setColumnCount(int16_t cols);

    void SetCellText(int16_t row, int16_t col, const QString& text);
    QString CellText(int16_t row, int16_t col) const;  // 9 outside the grid
    void SetColumnWidths(int16_t w0, int16_t w1, int16_t w2, int16_t w3, int16_t w4, int16_t w5, int16_t w6,
                         int16_t w7);
    // Shows the current layout (after a run of settings with drawing held).
    void Redraw();

    // --- look settings
    void setAppearance(int32_t flags);        // 112: flat, themed header, row highlight
    void setHeaderHeight(int16_t pixels);     // 27
    void setGridLines(bool on);               // True
    void setFixedRows(int16_t rows);          // 1: the header row
    void setScrollRow(int16_t row);           // 0: the first item row at the top
    void SetSelectionStyle(int16_t mode, int16_t color);                                // (2, 0)
    void SetHeaderStyle(int16_t row, int16_t bold, int16_t align, const QString& font);  // (1, 1, 3, "")
    void SetCellPadding(int16_t horizontal, int16_t vertical);                           // (4, 4)
    void SetColumnReadOnly(int16_t col);

    ui::FlexGrid* innerGrid() const { return grid_; }
    // The operator's cell clicks go to the inner grid.
    bool operatorAction(const QString& action, int a, int b) override;

protected:
    void placed() override;

private:
    void registerMembers();
    ui::FlexGrid* grid_ = nullptr;
    int32_t appearance_ = 0;
    int16_t headerHeight_ = 0;
    int16_t paddingH_ = 0, paddingV_ = 0;
};

}  // namespace lab
