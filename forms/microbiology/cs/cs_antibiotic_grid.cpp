// frmCS: the antibiotic grid, its floating cell editor and the search box.
#include "entry/shared_services.h"
#include "forms/microbiology/cs/cs_grid_rules.h"
#include "forms/microbiology/cs/frm_cs.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"

namespace lab {

// Lays out the grid: a code column and a zone column for each of four organisms, at
// kFirstOrganismCol + 2 * organism and the column after it, so organism index 3 gets offsets 6 and
// 7. The row 0 texts are more than captions: the editor's checks read them to choose the rule for
// a column.
void frmCS::FormatAntibioticGrid() {
    LockedColumns.assign(12, false);
    // A grid with only its header gets one blank row, since the height below is taken from row 1.
    if (grdTable->Rows() == 1) grdTable->setRows(2);
    grdTable->setCols(cs::kGridCols);
    for (int organism = 0; organism < 4; ++organism) {
        const int col = cs::kFirstOrganismCol + 2 * organism;
        grdTable->setTextMatrix(0, col, QString::number(organism + 1));
        grdTable->setTextMatrix(0, col + 1, QStringLiteral("   ZI"));
    }
    grdTable->setColWidth(0, 0);
    grdTable->setColWidth(cs::kCodeCol, 500);
    grdTable->setColWidth(cs::kNameCol, 3800);
    for (int col = cs::kFirstOrganismCol; col < grdTable->Cols(); ++col) {
        grdTable->setColAlignment(col, ui::flexAlignCenterTop);
        grdTable->setColWidth(col, 700);
    }
    moveCell(grdTable->Row(), cs::kFirstOrganismCol);
    grdTable->setHeight(13 * grdTable->RowHeight(1));
    LockedColumns[cs::kCodeCol] = true;
    LockedColumns[cs::kNameCol] = true;
}

// Moves the current cell with movingCell_ set for both steps. It does not open the editor; callers
// that want it at the new cell call grdTable_EnterCell afterwards.
void frmCS::moveCell(int row, int col) {
    movingCell_ = true;
    grdTable->setRow(row);
    grdTable->setCol(col);
    movingCell_ = false;
}

bool frmCS::inZoneColumn() const { return cs::isZoneHeader(grdTable->TextMatrix(0, grdTable->Col())); }

// Judges the text by the header of the current column, so it has to run before the cell moves.
bool frmCS::editorTextAcceptable() const {
    return cs::acceptableCode(grdTable->TextMatrix(0, grdTable->Col()), txtInput->Text());
}

void frmCS::showInvalidEntry() const { ui::MsgBox("Invalid entry!", ui::vbInformation, "Message"); }

// Hiding the editor moves the focus out of it; the form's own hiding has
// already checked the text, so its LostFocus does not check it again (a
// message box in the middle of that focus change would fight for the focus).
void frmCS::hideEditor() {
    hidingEditor_ = true;
    txtInput->setVisible(false);
    hidingEditor_ = false;
}

// The editor opens over the current cell; the hidden column 0 and the
// antibiotic's own columns send it to the first organism's code.
void frmCS::grdTable_EnterCell() {
    const int col = grdTable->Col();
    if (col <= cs::kNameCol) moveCell(grdTable->Row(), cs::kFirstOrganismCol);
    const size_t current = size_t(grdTable->Col());
    // The size test keeps the lookup inside LockedColumns; a column beyond its end counts as
    // unlocked.
    if (current < LockedColumns.size() && LockedColumns[current]) return;
    // Setting the text fires txtInput_Change, which writes it to the current cell. The move above
    // therefore has to come first, or the text would land in the wrong cell.
    txtInput->setText(grdTable->Text());
    // Cell positions are relative to the grid, so the grid's own Left and Top are added.
    txtInput->Move(grdTable->Left() + grdTable->CellLeft(), grdTable->Top() + grdTable->CellTop(),
                   grdTable->CellWidth() - 10, grdTable->CellHeight() - 10);
    txtInput->setVisible(true);
    if (txtInput->Visible() && txtInput->canFocus()) txtInput->SetFocus();
}

// A refused text leaves the editor open. Escape in the editor also ends here and does not undo the
// typing, because txtInput_Change has already stored it in the grid.
void frmCS::grdTable_LeaveCell() {
    if (!editorTextAcceptable()) {
        showInvalidEntry();
        return;
    }
    if (!inZoneColumn()) hideEditor();
}

// The editor sits at a fixed position and would cover a different cell after scrolling, so it is
// hidden without a check.
void frmCS::grdTable_Scroll() {
    hideEditor();
    txtInput->setText(grdTable->Text());
}

void frmCS::grdTable_Validate(bool& Cancel) {
    if (editorTextAcceptable()) return;
    showInvalidEntry();
    Cancel = true;
}

// The gate for the editor's Return and arrow keys: they move on or reopen the editor only when
// this returns true.
bool frmCS::ValidateInterpretationCell() {
    if (!editorTextAcceptable()) {
        showInvalidEntry();
        return false;
    }
    if (!inZoneColumn()) hideEditor();
    return true;
}

void frmCS::MoveToAdjacentRow(bool Up) {
    moveCell(cs::adjacentRow(grdTable->Row(), grdTable->Rows(), Up), grdTable->Col());
}

void frmCS::MoveToEditableColumn(bool Forward) {
    const cs::Cell to = cs::editableColumn({grdTable->Row(), grdTable->Col()}, grdTable->Rows(), grdTable->Cols(),
                                           LockedColumns, Forward);
    moveCell(to.row, to.col);
}

// --- the editor

void frmCS::txtInput_Change() {
    // Typed text reaches the grid at once, before validation. The early return leaves the storing
    // to the nested call, which ends only if keptEditorText returns its own result unchanged.
    const QString header = grdTable->TextMatrix(0, grdTable->Col());
    const QString text = txtInput->Text();
    const QString kept = cs::keptEditorText(header, text);
    if (kept != text) {
        txtInput->setText(kept);  // runs this again with the cut text
        return;
    }
    grdTable->setText(text);
}

void frmCS::txtInput_KeyPress(int16_t& KeyAscii) {
    // The key is passed by reference, so the filtered value replaces the typed one, and the tests
    // below see the filtered key.
    KeyAscii = cs::filterEditorKey(grdTable->TextMatrix(0, grdTable->Col()), KeyAscii);
    if (KeyAscii == ui::vbKeyReturn) {
        if (ValidateInterpretationCell()) {
            MoveToAdjacentRow(false);
            grdTable_EnterCell();
        }
    } else if (KeyAscii == ui::vbKeyEscape) {
        grdTable_LeaveCell();
    }
}

void frmCS::txtInput_KeyDown(int16_t& KeyCode, int16_t&) {
    switch (KeyCode) {
    case ui::vbKeyReturn:
        // Return raises KeyDown before KeyPress: this step reopens the editor on the same cell,
        // and txtInput_KeyPress then moves one row down.
        if (ValidateInterpretationCell()) grdTable_EnterCell();
        break;
    case ui::vbKeyDown:
    case ui::vbKeyUp:
        if (ValidateInterpretationCell()) {
            MoveToAdjacentRow(KeyCode == ui::vbKeyUp);
            grdTable_EnterCell();
        }
        break;
    case ui::vbKeyRight:
    case ui::vbKeyLeft:
        if (ValidateInterpretationCell()) {
            MoveToEditableColumn(KeyCode == ui::vbKeyRight);
            grdTable_EnterCell();
        }
        break;
    case ui::vbKeyEscape: grdTable_LeaveCell(); break;
    case ui::vbKeyF3:
        // Back to the search box. A refused code stays in its cell as typed
        // (the grid shows it); no message box in the middle of this focus move.
        hidingEditor_ = true;
        if (txtAntibiotic->canFocus()) txtAntibiotic->SetFocus();
        hideEditor();
        // hideEditor has cleared the flag, so it is set again to keep the second focus move free
        // of checks as well.
        hidingEditor_ = true;
        if (txtAntibiotic->canFocus()) {
            if (!txtAntibiotic->hasFocus()) txtAntibiotic->SetFocus();
            SelectActiveText();
        }
        hidingEditor_ = false;
        break;
    default: break;
    }
}

void frmCS::txtInput_Validate(bool& Cancel) {
    if (hidingEditor_ || editorTextAcceptable()) return;
    showInvalidEntry();
    Cancel = true;
}

void frmCS::txtInput_LostFocus() {
    // LostFocus has no Cancel, so it can only report; txtInput_Validate is what holds the focus.
    if (!hidingEditor_ && !editorTextAcceptable()) showInvalidEntry();
}

// --- the search box

void frmCS::FindAntibioticRow() {
    QStringList names;
    // Starts at row 0 so that an index in the list equals the grid row. A result of 0 or less, the
    // header included, leaves the current cell alone.
    for (int r = 0; r < grdTable->Rows(); ++r) names << grdTable->TextMatrix(r, cs::kNameCol);
    const int row = cs::findAntibioticRow(names, txtAntibiotic->Text());
    if (row > 0) moveCell(row, grdTable->Col());
}

void frmCS::txtAntibiotic_Change() {
    FindAntibioticRow();
    const int row = grdTable->Row();
    if (!grdTable->RowIsVisible(row)) {
        if (row < grdTable->TopRow()) {
            grdTable->setTopRow(row);
        } else {
            // For a row below the view, one step is tried first to avoid a jump. If rows 1 to 12
            // show, row 13 makes row 2 the top, while row 30 is still out of view and becomes the
            // top itself.
            grdTable->setTopRow(grdTable->TopRow() + 1);
            if (!grdTable->RowIsVisible(row)) grdTable->setTopRow(row);
        }
    }
    // The found row is marked whole.
    if (grdTable->Rows() > 2) moveCell(row, 0);
    // Setting Row or Col collapses the selection to one cell, so RowSel and ColSel are set after
    // the move.
    grdTable->setRowSel(row);
    if (grdTable->Rows() > 2) grdTable->setColSel(grdTable->Cols() - 1);
}

void frmCS::txtAntibiotic_KeyDown(int16_t& KeyCode, int16_t&) {
    if (KeyCode != ui::vbKeyReturn) return;
    // The search leaves column 0 current when it marks a row, so Return first moves to the first
    // organism's code and then opens the editor there.
    moveCell(grdTable->Row(), cs::kFirstOrganismCol);
    grdTable_EnterCell();
}

// --- pages

void frmCS::sstbCS_Click(int16_t PreviousTab) {
    // The cases go by the tab being left, not the one being opened.
    switch (PreviousTab) {
    case 0:
        hideEditor();
        // Row 1 exists only when there is something below the header; the column is kept.
        if (grdTable->Rows() > 1) moveCell(1, grdTable->Col());
        if (txtAntibiotic->canFocus()) txtAntibiotic->SetFocus();
        break;
    case 1:
        if (rtfSpecimen->canFocus()) rtfSpecimen->SetFocus();
        hideEditor();
        break;
    case 2:
        if (rtfAdditional->canFocus()) rtfAdditional->SetFocus();
        break;
    default: break;
    }
}

}  // namespace lab
