/*
 * Lists the rows of an instrument table in a grid and keeps three texts of the row the operator
 * chooses. Loading fills the grid and records how many rows it holds; a double-click or the Select
 * button then checks the current row against that count, copies its cells and unloads the form. A
 * load resets the picked flag but not the texts, so a caller that must tell a new choice from an
 * earlier one has to ask Picked.
 */
#include "dialogs/instrument_search.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/shared_instance.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/label.h"
#include "platform/vb/conversions.h"

namespace lab {

frmSearchInstrument::frmSearchInstrument() : Form(QStringLiteral("frmSearchInstrument")) {
    setCaption(QStringLiteral("Search Instrument"));
    setBorderStyle(ui::vbSizable);
    setStartUpPosition(ui::vbStartUpWindowsDefault);
    setClientSize(9000, 5200);

    lblHeader_ = add<ui::Label>(QStringLiteral("Label1"), 120, 90, 8760, 435);
    lblHeader_->setCaption(QStringLiteral("Search Instrument"));
    lblHeader_->setFontSize(14);
    lblHeader_->setFontBold(true);

    grdInstrument = add<ui::FlexGrid>(QStringLiteral("grdInstrument"), 120, 600, 8760, 3900);
    grdInstrument->setSelectionMode(ui::flexSelectionByRow);

    cmdSelect = add<ui::CommandButton>(QStringLiteral("cmdSelect"), 6120, 4650, 1320, 420);
    cmdSelect->setCaption(QStringLiteral("&Select"));
    cmdClose = add<ui::CommandButton>(QStringLiteral("cmdClose"), 7560, 4650, 1320, 420);
    cmdClose->setCaption(QStringLiteral("&Close"));

    grdInstrument->DblClick = [this] { pick(); };
    cmdSelect->Click = [this] { pick(); };
    cmdClose->Click = [this] { Unload(); };

    addProperty(QStringLiteral("InstrumentID"), [this] { return vb::Variant(InstrumentID()); });
    addProperty(QStringLiteral("InstrumentName"), [this] { return vb::Variant(InstrumentName()); });
    addProperty(QStringLiteral("ReagentCode"), [this] { return vb::Variant(ReagentCode()); });
}

frmSearchInstrument& frmSearchInstrument::shared() { return sharedDialog<frmSearchInstrument>(); }

void frmSearchInstrument::Form_Load() {
    picked_ = false;
    // Zeroed before the query, so that a query that fails or finds nothing leaves pick with no row
    // to accept.
    listed_ = 0;
    grdInstrument->Clear();
    // The cells are later read by position, so the order of the table's columns decides what pick
    // copies.
    const QueryRows rows = runQuery(QStringLiteral("SELECT * FROM LABORATORY.dbo.tbLabInstrumentName"));
    if (rows.isEmpty()) return;
    grdInstrument->bind(rows.toGridTable());
    // The fixed column narrow, the id wide, the name hidden.
    grdInstrument->setColWidth(0, 100);
    grdInstrument->setColWidth(1, 2500);
    grdInstrument->setColWidth(2, 0);
    listed_ = rows.count();
    // Row 0 holds the headings. Starting on row 1 lets Select take the first instrument without a
    // click in the grid.
    grdInstrument->setRow(1);
    grdInstrument->setCol(1);
}

void frmSearchInstrument::pick() {
    // An empty list (or a grid without the seventh column) gives no instrument.
    const int row = grdInstrument->Row();
    // With three instruments listed, rows 1 to 3 are accepted. Eight columns are needed because
    // the last read is of column 7, counted from the fixed column 0.
    if (listed_ == 0 || row < 1 || row > listed_ || grdInstrument->Cols() < 8) return;
    instrumentId_ = vb::Trim(grdInstrument->TextMatrix(row, 1));
    // Width 0 only hides this column; its text can still be read.
    instrumentName_ = grdInstrument->TextMatrix(row, 2);
    reagentCode_ = grdInstrument->TextMatrix(row, 7);
    picked_ = true;
    Unload();
}

}  // namespace lab
