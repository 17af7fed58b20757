/*
 * Builds the reagent controls in two steps and connects them to the shared panel. The constructor
 * makes the caption and combo box, both hidden; buildGrid adds the framed grid and only then
 * creates panel_. Calls that load, look up or show a reagent go through panel_, so buildGrid has
 * to run before them.
 */
#include "forms/numeric/normal_values/nv_reagent_panel.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_grid.h"
#include "entry/request_context.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"

namespace lab {

NormalValuesReagentPanel::NormalValuesReagentPanel(ui::Form& form, ui::Container* header, int left, int top) {
    controls_.caption = form.addArray<ui::Label>(QStringLiteral("lblLabels"), 19, left, top + 45, 1750, 255, header);
    controls_.caption->setCaption(QStringLiteral("Machine/Reagent used :"));
    controls_.caption->setVisible(false);
    controls_.cboReagent = form.add<ui::ComboBox>(QStringLiteral("cboReagent"), left + 1800, top, 3900, 315, header);
    controls_.cboReagent->setVisible(false);
}

void NormalValuesReagentPanel::buildGrid(ui::Form& form, int left, int top, int width, int height) {
    controls_.frmReagent = form.add<ui::Frame>(QStringLiteral("frmReagent"), left, top, width, height);
    controls_.frmReagent->setCaption(QStringLiteral("Reagent List"));
    // The margins come off the frame's size: a frame 6000 by 2000 holds a grid of 5760 by 1610.
    controls_.grdReagent =
        form.add<Wendrik>(QStringLiteral("grdReagent"), 120, 270, width - 240, height - 390, controls_.frmReagent);
    // The panel is handed controls_, so the combo box, caption, frame and grid must exist by now.
    panel_ = std::make_unique<ReagentPanel>(controls_, ReagentPanelLayout::normalValues());
    panel_->connectComboClick();
}

void NormalValuesReagentPanel::ShowBookedReagent() { panel_->ShowBookedReagent(); }

bool NormalValuesReagentPanel::comboUsable() const {
    return controls_.cboReagent->Enabled() && controls_.cboReagent->Visible();
}

// The lookup takes no argument, so the name is put in the combo box first.
void NormalValuesReagentPanel::showSearchedReagent(const QString& reagent) {
    controls_.cboReagent->setText(reagent);
    panel_->LookupReagentCode();
}

QString NormalValuesReagentPanel::comboText() const { return controls_.cboReagent->Text(); }

int NormalValuesReagentPanel::rowCount() const { return controls_.grdReagent->RowCount(); }

QString NormalValuesReagentPanel::cellText(int row, int col) const {
    return controls_.grdReagent->CellText(int16_t(row), int16_t(col));
}

}  // namespace lab
