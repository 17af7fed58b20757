#pragma once
// frmFecalysis: the routine stool examination: two physical, four cellular
// and seven parasite findings from fixed lists (Fenlow, list procedure
// Lab_Load_FecalysisValues), a result line and remarks, saved by
// Lab_Save_Fecalysis on the result-form frame with the reagent booking. New
// results take the workstation's clock; only "Verify, Save && Print" prints.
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

class frmFecalysis : public ResultFormFrame {
public:
    static constexpr int kFindings = 13;

    frmFecalysis();
    ~frmFecalysis() override;

    void Fill_Results() override;
    void Print_Result() override;

    ui::TabControl* sstbMain = nullptr;
    ui::Frame* fraMain = nullptr;
    std::array<Fenlow*, kFindings> xCbo{};
    ui::TextBox* txtResult = nullptr;
    ui::RichTextBox* rtfComments = nullptr;
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void setupResultArea() override { InitDatesAndFixedLists(); }
    void Form_Load() override;
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildFindings(ui::Container* in, int top);
    void buildResultAndRemarks(ui::Container* in, int top);
    void setFocusOrder();
    void InitDatesAndFixedLists();
    void txtAccNum_Validate(bool& Cancel);

    PanelReagentSelection reagentSelection_;
};

// Makes "frmFecalysis" the class the dispatch opens.
void registerFecalysisForm();

}  // namespace lab
