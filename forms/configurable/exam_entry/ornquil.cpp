/*
 * Gives the entry grid a fixed set of exam columns, loads a request's rows through a stored
 * procedure and tells the host about edits. The control must be placed and given a connection
 * before LoadExams, which replaces the rows. Typed text then passes through columnEditable and
 * editorTextChanged into the cell, and AfterEdit is raised.
 */
#include "forms/configurable/exam_entry/ornquil.h"

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/controls/flex_grid.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

namespace lab {

namespace {

// The headings, widths and field names share one column index, so a column has to be moved in all
// three arrays together.
const char* const kHeadings[Ornquil::kColumns] = {"Code",       "Examination", "Result",     "Normal Values", "Unit",
                                                  "Low",        "High",        "Value",      "Request No."};
// Width 0 hides the last four columns, yet their values are loaded and can be read with GetCell.
const int kWidths[Ornquil::kColumns] = {800, 2900, 2800, 1600, 1000, 0, 0, 0, 0};
const char* const kFields[Ornquil::kColumns] = {"Code",      "ExamName",  "Result", "NormalRange", "Unit",
                                                "LowLimit",  "HighLimit", "Extra",  "RequestNum"};

}  // namespace

Ornquil::Ornquil() = default;

// The inner grid exists once the control is placed on its form.
void Ornquil::placed() {
    grdEntry::placed();
    setCols(kColumns);
    setRows(1);
    setFixedRows(1);
    setFixedCols(0);
    innerGrid()->setLeftCol(0);  // no fixed column: the code column shows
    innerGrid()->setBackColorBkg(0xFFFFFF);
    for (int c = 0; c < kColumns; ++c) {
        setTextMatrix(0, c, QString::fromLatin1(kHeadings[c]));
        setColWidth(c, kWidths[c]);
        setColAlignment(c, int16_t(ui::flexAlignLeftCenter));  // codes and results read as typed
    }
}

void Ornquil::LoadExams(const QString& RequestNum, int16_t Mode) {
    if (!connection_) throw vb::Error(vb::err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    auto rs = connection_->CallProcedure(QStringLiteral("Lab_ExamEntry_LoadExams"), {RequestNum, int(Mode)});
    // The old rows and highlights go after the procedure has returned, so they survive if the call
    // throws.
    setRows(1);
    highlight_.clear();
    // A missing or closed recordset leaves the heading row alone.
    if (!rs || rs->State() == 0) return;
    int r = 1;
    while (!rs->Eof()) {
        setRows(r + 1);
        for (int c = 0; c < kColumns; ++c) {
            const vb::Variant v = rs->Fields(QString::fromLatin1(kFields[c]));
            setTextMatrix(r, c, v.isNull() || v.isEmpty() ? QString() : vb::CStr(v));
        }
        rs->MoveNext();
        ++r;
    }
    rs->Close();
}

void Ornquil::RefreshGrid() {
    if (innerGrid()) innerGrid()->setRedraw(true);
}

void Ornquil::SetCell(int row, int col, const vb::Variant& value) {
    setTextMatrix(row, col, value.isNull() || value.isEmpty() ? QString() : vb::CStr(value));
}

void Ornquil::setRowHeight(int row, int twips) { innerGrid()->setRowHeight(row, twips); }

int Ornquil::RowHeight(int row) const { return innerGrid()->RowHeight(row); }

void Ornquil::setRowHighlight(ui::Color colour, int, ui::Color) {
    // The row coloured is the current one, so the host must be on it when it calls; the heading
    // row is refused.
    const int row = Row();
    if (row < FixedRows() || row >= Rows()) return;
    highlight_.insert(row, colour);
    // The inner grid colours its selection: the whole current row, in two
    // spans either side of the current column (moving the current cell
    // would restart the edit).
    ui::FlexGrid* g = innerGrid();
    const int col = g->Col();
    // White is passed on as 0, which in a FlexGrid means no colour of the cell's own.
    const ui::Color cellColour = colour == 0xFFFFFF ? 0 : colour;
    // Fill style 1 applies a cell setting to the whole selection. With the current column at 2,
    // the first span covers columns 0 to 2 and the second 2 to 8. The selection and fill style are
    // put back afterwards, or later cell settings would spread too.
    g->setFillStyle(1);
    g->setRowSel(row);
    g->setColSel(0);
    g->setCellBackColor(cellColour);
    g->setColSel(Cols() - 1);
    g->setCellBackColor(cellColour);
    g->setColSel(col);
    g->setFillStyle(0);
}

// Replaces the whole set, so the default column 2 stops taking typing unless it is the one given.
void Ornquil::setEntryColumn(int col) { entryColumns_ = {col}; }

bool Ornquil::operatorAction(const QString& action, int a, int b) {
    if (innerGrid() && innerGrid()->operatorAction(action, a, b)) return true;
    return grdEntry::operatorAction(action, a, b);
}

bool Ornquil::columnEditable(int32_t c) const { return entryColumns_.contains(c) && c < Cols(); }

void Ornquil::editorTextChanged() {
    const int32_t r = Row(), c = col();
    if (r < FixedRows() || r >= Rows() || !columnEditable(c)) return;
    // Text equal to the cell's is no edit and raises nothing. Otherwise the cell is written first,
    // so a handler reading the grid in AfterEdit finds the new value.
    if (TextMatrix(r, c) == Text()) return;
    setTextMatrix(r, c, Text());
    AfterEdit();
}

}  // namespace lab
