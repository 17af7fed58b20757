/*
 * Reads the reagent panel's controls at the moment of each call and keeps no copy. The panel is
 * not owned and must outlive its use here; without one, the texts are empty and the row count is
 * 0.
 */
#include "forms/frame/reagent_selection.h"

#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "platform/ui/combo_box.h"

namespace lab {

QString PanelReagentSelection::comboText() const {
    return panel_ && panel_->controls().cboReagent ? panel_->controls().cboReagent->Text() : QString();
}

QString PanelReagentSelection::chosenReagentCode() const {
    return panel_ ? panel_->ChosenReagentCode() : QString();
}

int PanelReagentSelection::rowCount() const {
    return panel_ && panel_->controls().grdReagent ? panel_->controls().grdReagent->RowCount() : 0;
}

// Unlike the other readers this one needs a panel with a grid, so call it only for rows below
// rowCount().
QString PanelReagentSelection::cellText(int row, int col) const {
    return panel_->controls().grdReagent->CellText(int16_t(row), int16_t(col));
}

}  // namespace lab
