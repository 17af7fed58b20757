#pragma once
// frmGramStain: a Gram-stained smear ("H" with "K"): twelve free-text
// findings, six function keys with the usual texts, saved with one statement
// inside the frame's save (logbook entry with the finished time, verification,
// reagent booking). The header starts from the workstation's clock and is
// not restored on reopening.
#include "forms/frame/reagent_selection.h"
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>
#include <memory>

namespace ui {
class Frame;
class TextBox;
}  // namespace ui

namespace lab {

class ReagentPanel;

class frmGramStain : public ResultFormFrame {
public:
    frmGramStain();
    ~frmGramStain() override;

    void Fill_Results() override;
    void Print_Result() override;

    // The 13 values of LAB_Save_GramStain, in order.
    std::vector<vb::Variant> saveValues() const;

    std::array<ui::TextBox*, 12> txtResult{};
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void buildResultArea(ui::Frame* frame1);
    void setTabOrder();

    PanelReagentSelection reagentSelection_;
};

// Makes "frmGramStain" the class the dispatch opens.
void registerGramStainForm();

}  // namespace lab
