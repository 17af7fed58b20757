#pragma once
// frmUrinalysis: the routine urinalysis: 24 findings (physical, chemical and
// microscopic examination, casts, crystals) picked from fixed lists on two
// tabs, remarks, a method and the reagent used, saved by Lab_Save_Urinalysis
// on the result-form frame, which also replaces the request's stored result
// summary by an empty one and books the reagent. Only "Verify, Save &&
// &Print " prints.
#include "forms/frame/reagent_selection.h"
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>
#include <memory>

namespace ui {
class RichTextBox;
class TabControl;
}  // namespace ui

namespace lab {

class Fenlow;
class ReagentPanel;

// The saved-result column each finding is read back from (Result20 is not used).
int urinalysisSavedPosition(int member);

class frmUrinalysis : public ResultFormFrame {
public:
    static constexpr int kFindings = 24;

    frmUrinalysis();
    ~frmUrinalysis() override;

    void Fill_Results() override;
    void Print_Result() override;

    std::array<Fenlow*, kFindings> xCbo{};
    ui::TabControl* sstbMain = nullptr;
    ui::RichTextBox* rtfComments = nullptr;
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void Form_Load() override;
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildFindings(int top);
    void setFocusOrder();
    PanelReagentSelection reagentSelection_;
};

// Makes "frmUrinalysis" the class the dispatch opens.
void registerUrinalysisForm();

}  // namespace lab
