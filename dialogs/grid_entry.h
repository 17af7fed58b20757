#pragma once
// grdEntry: the editable grid of the result forms. An inner flex grid holds
// the cells; an in-cell editor (a text box, with a "..." button or a spin
// button by column) is laid over the current cell of an editable column.
// The control moves the editor and raises events; it never writes the
// editor's text into a cell: the host reads Text and writes TextMatrix,
// as a rule in its Change handler.
//
//     grd = add<lab::grdEntry>("grdEntry", 120, 1200, 9000, 3000);
//     grd->setCols(9); grd->setRows(4);
//     grd->setEnableColumn(3, true);        // editable, digits only, "..." button
//     grd->setcolumnformat(3, 2);           // digits and points
//     grd->setcolumnControl(3, 2);          // the text box alone
//     grd->Change = [this] { grd->setTextMatrix(grd->Row(), grd->col(), grd->Text()); };
//
// Grids that build on this one (a column lock, cells that follow the
// editor, other key rules) override the protected hooks below; every step
// of the control asks them, so the moves, NextEnabledColumn and the filters
// follow what the hooks answer.
#include "dialogs/grid_entry_rules.h"
#include "dialogs/property_bag.h"
#include "platform/ui/user_control.h"

#include <QString>
#include <cstdint>

namespace ui {
class FlexGrid;
class TextBox;
class CommandButton;
class UpDown;
}  // namespace ui

namespace lab {

class grdEntry : public ui::UserControl {
public:
    grdEntry();
    ~grdEntry() override;

    // --- the per-column tables (columns 0 to 100; others fail with 9)
    void setEnableColumn(int16_t intCol, bool blnEnable);
    void setcolumnformat(int16_t intCol, int32_t dblDataformat);
    void setcolumnControl(int16_t intCol, int32_t dblcontrol);
    const GridEntryColumns& columnTables() const { return columns_; }

    // --- passed to the inner grid
    void AddItem(const QString& Item, const vb::Variant& Index = vb::Variant());
    // Empties the cells and hides the editor, the button and the spin button.
    void Clear();
    int32_t FixedCols() const;
    void setFixedCols(int32_t n);
    int32_t FixedRows() const;
    void setFixedRows(int32_t n);
    QString FormatString() const;
    void setFormatString(const QString& format);
    int32_t Rows() const;
    void setRows(int32_t n);
    QString TextMatrix(int32_t Row, int32_t Col) const;
    void setTextMatrix(int32_t Row, int32_t Col, const QString& text);
    int32_t Bands() const;
    int32_t Cols() const;
    void setCols(int32_t n);
    int32_t ColWidth(int32_t Index) const;
    void setColWidth(int32_t Index, int32_t twips);
    void setColAlignment(int32_t Index, int16_t Alignment);

    // --- the current cell: writing moves it and runs the enter-cell step
    int32_t col() const;
    void setCol(int32_t c);
    int32_t Row() const;
    void setRow(int32_t r);

    // --- passed to the editor and the spin button
    QString Text() const;
    void setText(const QString& text);  // the editor only; raises Change
    int32_t Increment() const;
    void setIncrement(int32_t step);
    ui::Color BackColor_TextEntry() const;
    void setBackColor_TextEntry(ui::Color oTextBackColor);
    ui::Color ForeColor() const;  // the editor's text colour
    void setForeColor(ui::Color oForeColor) override;

    // Returns the first editable column from `startCol` to the right; when
    // none, moves to the next row (unless on the last) and searches from 0.
    int32_t NextEnabledColumn(int32_t startCol);

    // --- saved settings (keys and defaults as the container keeps them)
    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);

    // --- events (Click, KeyPress, KeyDown, MouseDown and Change are the
    //     common ones of ui::Control, raised as this control's)
    ui::Event<> ButtonClick;
    ui::Event<> DownClick;
    ui::Event<> UpClick;
    ui::Event<> Show;
    ui::Event<> EnterCell;
    ui::Event<> LeaveCell;
    ui::Event<> RowColChange;
    // A saved setting changed (the container's PropertyChanged).
    ui::Event<const QString&> PropertyChanged;

    // --- constituents, for tests and pictures
    ui::FlexGrid* innerGrid() const { return grid_; }
    ui::TextBox* editor() const { return txtEntry_; }
    ui::CommandButton* button() const { return cmdEntry_; }
    ui::UpDown* spinButton() const { return upDown_; }

    QWidget* focusWidget() const override;
    bool ownsEnterKey() const override { return true; }
    // The operator's cell clicks go to the inner grid, its "spin" to the spin button.
    bool operatorAction(const QString& action, int a, int b) override;

    // The steps of the control, for hosts that move the editor themselves.
    void enterCellStep();
    void leaveCellStep();

protected:
    void placed() override;

    // --- hooks for grids built on this one
    // The column takes the editor (default: its EnableColumn entry).
    virtual bool columnEditable(int32_t c) const;
    // A typed character after the column's key filter (default: its columnformat entry).
    virtual int16_t filterTypedKey(int32_t c, int16_t keyAscii) const;
    // The column's editor (default: its columnControl entry).
    virtual EditorKind columnEditor(int32_t c) const;
    // The editor's text changed (typing, a spin step, the enter-cell step, a
    // write of Text), just before Change is raised (default: nothing).
    virtual void editorTextChanged() {}

private:
    void build();
    void creation();
    void showing();
    void fitGrid();
    // The editor in its colour while the control has the focus, painted inactive
    // (as the grid paints its current cell) while the focus is elsewhere.
    void paintEditor();
    void editorKeyDown(int16_t& KeyCode, int16_t& Shift);
    void editorKeyPress(int16_t& KeyAscii);
    void spinClicked(bool up);
    void focusArrived();
    void scrolled();
    // Moves the inner grid's current cell without its notices running the steps.
    void moveQuietly(int32_t row, int32_t c);
    void registerMembers();

    GridEntryColumns columns_;
    ui::FlexGrid* grid_ = nullptr;
    ui::TextBox* txtEntry_ = nullptr;
    ui::CommandButton* cmdEntry_ = nullptr;
    ui::UpDown* upDown_ = nullptr;
    ui::Color editorBack_ = 0xC5EEFE;
    ui::Color editorFore_ = 0xFFFFFF;
    int32_t increment_ = 1;
    QString formatString_;  // as the host wrote it (what is saved)
    int quiet_ = 0;  // >0 while the control itself moves the current cell
};

}  // namespace lab
