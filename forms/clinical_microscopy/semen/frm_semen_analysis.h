#pragma once
// frmSemenAnalysis: the semen analysis ("H" with "F"). Five physical
// findings from fixed lists, the total count, four motility grades and nine
// morphology counts as free text, remarks on the second tab, and the reagent
// used. Everything is sent as it stands; only the print button prints.
#include "forms/frame/reagent_selection.h"
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>
#include <memory>

namespace ui {
class Frame;
class RichTextBox;
class TabControl;
class TextBox;
}  // namespace ui

namespace lab {

class Fenlow;
class ReagentPanel;
struct QueryRows;

class frmSemenAnalysis : public ResultFormFrame {
public:
    frmSemenAnalysis();
    ~frmSemenAnalysis() override;

    void Fill_Results() override;
    void Print_Result() override;

    ui::TabControl* sstbMain = nullptr;
    std::array<Fenlow*, 5> xCbo{};
    std::array<ui::TextBox*, 14> txtResult{};
    ui::RichTextBox* rtfComments = nullptr;
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void Form_Load() override;
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void buildResults(ui::Container* page);
    void wireKeys();
    void setTabOrder();
    void showClock(vb::DateTime clock);
    void showSavedResult(const QueryRows& rows);

    PanelReagentSelection reagentSelection_;
};

void registerSemenAnalysisForm();

}  // namespace lab
