#pragma once
// The reagent panel of a form (dialogs/reagent_panel.h) as the save's
// reagent booking reads it.
#include "forms/frame/save_sequence.h"

namespace lab {

class ReagentPanel;

class PanelReagentSelection : public ReagentSelection {
public:
    explicit PanelReagentSelection(const ReagentPanel* panel = nullptr) : panel_(panel) {}
    void setPanel(const ReagentPanel* panel) { panel_ = panel; }

    QString comboText() const override;
    QString chosenReagentCode() const override;
    int rowCount() const override;
    QString cellText(int row, int col) const override;

private:
    const ReagentPanel* panel_;
};

}  // namespace lab
