/*
 * A result grid that decides which columns may be edited and copies each editor change into the
 * current cell before raising Edited. Operator actions are offered to the inner grid first, then
 * to the base class.
 */
#include "forms/numeric/cutoff/brastel.h"

#include "platform/controls/flex_grid.h"

namespace lab {

Brastel::Brastel() = default;

bool Brastel::operatorAction(const QString& action, int a, int b) {
    if (innerGrid() && innerGrid()->operatorAction(action, a, b)) return true;
    return grdEntry::operatorAction(action, a, b);
}

void Brastel::setColLocked(int32_t col, bool locked) {
    if (locked)
        locked_.insert(col);
    else
        locked_.remove(col);
}

bool Brastel::columnEditable(int32_t c) const {
    // A hidden column is kept for code (short codes, request numbers), never typed into.
    return c >= FixedCols() && c < Cols() && !locked_.contains(c) && ColWidth(c) > 0;
}

int16_t Brastel::filterTypedKey(int32_t, int16_t keyAscii) const { return keyAscii; }

EditorKind Brastel::columnEditor(int32_t) const { return EditorKind::TextOnly; }

void Brastel::editorTextChanged() {
    const int32_t r = Row(), c = col();
    // Code can also write the editor's text while the current cell is fixed, locked or hidden;
    // such a change reaches neither the cell nor Edited.
    if (r < FixedRows() || r >= Rows() || !columnEditable(c)) return;
    if (TextMatrix(r, c) != Text()) setTextMatrix(r, c, Text());
    Edited();
}

}  // namespace lab
