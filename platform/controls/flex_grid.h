#pragma once
// The hierarchical flex grid ("MSHierarchicalFlexGridLib.MSHFlexGrid"): rows
// and columns of text cells, fixed (header) rows and columns in grey at the
// top and left that do not scroll, a current cell (Row, Col) and a selection
// (RowSel, ColSel). Row and column numbers count from 0, fixed ones included.
// Widths and heights in twips, colours &HBBGGRR.
//
//     grd = add<ui::FlexGrid>("grdResults", 120, 600, 6000, 2400);
//     grd->setFormatString("<Code|<Name|>Amount");   // headers, alignments, widths
//     grd->setColWidth(1, 2000);
//     grd->AddItem("D01\tDr. Reyes\t12.5");           // a row from tab-separated cells
//     grd->DblClick = [this] { pick(grd->TextMatrix(grd->Row(), 0)); };
//
// Setting Row or Col moves the current cell (EnterCell/LeaveCell/RowColChange
// are raised for user moves and for code that sets Row or Col).
#include "platform/ui/control.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace ado {
class Recordset;
}

namespace ui {

namespace detail {
class FlexGridView;
}

// Alignments of ColAlignment / CellAlignment (flexAlign...).
inline constexpr int flexAlignLeftTop = 0;
inline constexpr int flexAlignLeftCenter = 1;
inline constexpr int flexAlignLeftBottom = 2;
inline constexpr int flexAlignCenterTop = 3;
inline constexpr int flexAlignCenterCenter = 4;
inline constexpr int flexAlignCenterBottom = 5;
inline constexpr int flexAlignRightTop = 6;
inline constexpr int flexAlignRightCenter = 7;
inline constexpr int flexAlignRightBottom = 8;
inline constexpr int flexAlignGeneral = 9;  // text left, numbers right
// SelectionMode.
inline constexpr int flexSelectionFree = 0;
inline constexpr int flexSelectionByRow = 1;
inline constexpr int flexSelectionByColumn = 2;
// MergeCells.
inline constexpr int flexMergeNever = 0;
inline constexpr int flexMergeFree = 1;
inline constexpr int flexMergeRestrictRows = 2;
inline constexpr int flexMergeRestrictColumns = 3;
inline constexpr int flexMergeRestrictAll = 4;
// FocusRect / HighLight.
inline constexpr int flexFocusNone = 0;
inline constexpr int flexFocusLight = 1;
inline constexpr int flexFocusHeavy = 2;
inline constexpr int flexHighlightNever = 0;
inline constexpr int flexHighlightAlways = 1;
inline constexpr int flexHighlightWithFocus = 2;
// ScrollBars.
inline constexpr int flexScrollBarNone = 0;
inline constexpr int flexScrollBarHorizontal = 1;
inline constexpr int flexScrollBarVertical = 2;
inline constexpr int flexScrollBarBoth = 3;

// A result set as plain text, for binding (field names, then rows).
struct GridTable {
    QStringList fields;
    std::vector<QStringList> rows;
};

class FlexGrid : public Control {
public:
    FlexGrid();
    ~FlexGrid() override;

    // --- shape
    int Rows() const;
    void setRows(int n);  // keeps the cells that remain
    int Cols() const;
    void setCols(int n);
    int FixedRows() const;
    void setFixedRows(int n);  // 380 above Rows (Rows = FixedRows leaves only the headers)
    int FixedCols() const;
    void setFixedCols(int n);

    // --- cells (9 "Subscript out of range" outside the grid)
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The current cell's text.
    QString Text() const;
    void setText(const QString& text);
    // Cell by index row * Cols + col.
    QString TextArray(int index) const;
    void setTextArray(int index, const QString& text);

    // --- current cell and selection
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    int RowSel() const;
    void setRowSel(int row);
    int ColSel() const;
    void setColSel(int col);
    int SelectionMode() const;
    void setSelectionMode(int mode);
    int TopRow() const;
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;
    // The row and column under the mouse (last mouse event), -1 when none.
    int MouseRow() const;
    int MouseCol() const;

    // --- the current cell's position and look (twips, relative to the grid)
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    Color CellBackColor() const;
    void setCellBackColor(Color c);  // 0 returns to the grid's colour
    Color CellForeColor() const;
    void setCellForeColor(Color c);
    bool CellFontBold() const;
    void setCellFontBold(bool on);
    // "" and 0 keep the grid's font. A cell in the symbol font "Wingdings"
    // draws its check-mark character "\u00FC" as a check mark.
    QString CellFontName() const;
    void setCellFontName(const QString& name);
    double CellFontSize() const;
    void setCellFontSize(double points);
    int CellAlignment() const;
    void setCellAlignment(int a);
    // FillStyle 1 applies the Cell... settings and Text to the whole selection.
    int FillStyle() const;
    void setFillStyle(int style);

    // --- columns and rows
    int ColWidth(int col) const;  // twips
    void setColWidth(int col, int twips);  // -1 gives the default width
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int a);  // flexAlign...
    int ColAlignmentFixed(int col) const;
    void setColAlignmentFixed(int col, int a);
    int32_t RowData(int row) const;
    void setRowData(int row, int32_t v);
    int32_t ColData(int col) const;
    void setColData(int col, int32_t v);
    int MergeCells() const;
    void setMergeCells(int mode);
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool on);
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool on);

    // "|"-separated columns with "<" left, "^" centre, ">" right; a ";" part
    // gives the fixed column's row headers. Sets Cols, the header row and widths.
    QString FormatString() const;
    void setFormatString(const QString& format);

    // --- rows as text
    // A row from tab-separated cells, at the end or before row `index`.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);  // the last non-fixed row cannot go: 30015
    // Empties every cell (fixed ones too); the shape stays.
    void Clear();
    void ClearStructure();

    // --- binding (the DataSource): fields in the header row from column
    // FixedCols, one grid row per record; Rows and Cols follow the table.
    void bind(const GridTable& table);
    // The same from a result set (Null shows as an empty cell).
    void bind(const ado::Recordset& rs);

    // --- look
    bool Redraw() const;
    void setRedraw(bool on);
    int FocusRect() const;
    void setFocusRect(int v);
    int HighLight() const;
    void setHighLight(int v);
    int ScrollBars() const;
    void setScrollBars(int v);
    int GridLines() const;
    void setGridLines(int v);
    int AllowUserResizing() const;
    void setAllowUserResizing(int v);
    bool WordWrap() const;
    void setWordWrap(bool on);
    Color BackColorFixed() const;
    void setBackColorFixed(Color c);
    Color ForeColorFixed() const;
    void setForeColorFixed(Color c);
    Color BackColorSel() const;
    void setBackColorSel(Color c);
    Color ForeColorSel() const;
    void setForeColorSel(Color c);
    Color BackColorBkg() const;
    void setBackColorBkg(Color c);
    Color GridColor() const;
    void setGridColor(Color c);

    // --- events beside the common ones (Click, DblClick, KeyPress, KeyDown, MouseDown ...)
    Event<> EnterCell;
    Event<> LeaveCell;
    Event<> RowColChange;
    Event<> SelChange;
    Event<> Scroll;

    // With the focus (its own, or an editor's laid over the current cell, as
    // the grid-entry controls tell it) the grid draws a frame and marks the
    // current cell, whatever FocusRect says.
    void setEditorHasFocus(bool on);
    bool showsFocus() const;

    bool ownsEnterKey() const override { return true; }
    // The user clicking a cell (the operator uses it).
    void userClickCell(int row, int col, bool doubleClick);
    bool operatorAction(const QString& action, int a, int b) override;

protected:
    void applyColors() override;

private:
    friend class detail::FlexGridView;
    detail::FlexGridView* view_ = nullptr;
};

}  // namespace ui
