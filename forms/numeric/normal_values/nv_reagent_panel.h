#pragma once
// The normal-values form's reagent panel: the shared panel (its
// normal-values variant) placed in the form's header and below the grid,
// plus what the form does with it at filling, after a search, and at save.
#include "dialogs/reagent_panel.h"
#include "forms/frame/save_sequence.h"

#include <functional>
#include <memory>

namespace ui {
class Container;
class Form;
}  // namespace ui

namespace lab {

class NormalValuesReagentPanel : public ReagentSelection {
public:
    // The combo box with its caption in `header` at (left, top); the grid
    // and the panel's procedures come with buildGrid.
    NormalValuesReagentPanel(ui::Form& form, ui::Container* header, int left, int top);
    void buildGrid(ui::Form& form, int left, int top, int width, int height);
    // The form's number of result rows, which chooses how the items are found.
    void setResultRowCount(std::function<int()> count) { panel_->setResultRowCount(std::move(count)); }

    void LoadReagentChoices() { panel_->LoadReagentChoices(); }
    void LookupReagentCode() { panel_->LookupReagentCode(); }
    // Filling: a reagent already booked for the request shows in the combo
    // box, which is then locked, with its items; otherwise the box is empty.
    void ShowBookedReagent();
    // The combo box can take a searched reagent (enabled and shown).
    bool comboUsable() const;
    void showSearchedReagent(const QString& reagent);

    // What the booking reads.
    QString comboText() const override;
    QString chosenReagentCode() const override { return panel_->ChosenReagentCode(); }
    int rowCount() const override;
    QString cellText(int row, int col) const override;

    const ReagentPanelControls& controls() const { return controls_; }

private:
    ReagentPanelControls controls_;
    std::unique_ptr<ReagentPanel> panel_;
};

}  // namespace lab
