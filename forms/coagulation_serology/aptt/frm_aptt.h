#pragma once
// frmAPTT: clotting-time results ("H" with "0" or "1"), on the result-form
// frame. The APTT layout shows the patient's and the control's time (and,
// for examination 207, the time with mixing) and the reagent panel; the
// prothrombin-style layout ("H" with "1") adds the INR and the percent
// activity. One statement saves both, with the logbook entry, a last-edit
// stamp for a request logged before, the verification and the reagent booking.
#include "forms/frame/reagent_selection.h"
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>
#include <memory>

namespace ui {
class Frame;
class Label;
class RichTextBox;
class TextBox;
}  // namespace ui

namespace lab {

class ReagentPanel;
struct QueryRows;

class frmAPTT : public ResultFormFrame {
public:
    frmAPTT();
    ~frmAPTT() override;

    void Fill_Results() override;
    void Print_Result() override;

    // True for "H" with "1": time, INR and percent activity.
    bool timeInrActivity() const { return timeInrActivity_; }

    ui::Frame* fraDates = nullptr;
    ui::Frame* fraSub0 = nullptr;
    std::array<ui::TextBox*, 6> txtResult{};  // 0 the method, 1..5 the results
    std::array<ui::Label*, 6> Label3{};
    ui::Label* Label4 = nullptr;
    ui::RichTextBox* rtfComments = nullptr;
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void Form_Load() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void buildResultPanel(int top);
    void wireKeys();
    void setTabOrder();
    void showSavedResult(const QueryRows& rows);

    bool timeInrActivity_ = false;
    PanelReagentSelection reagentSelection_;
};

// Makes "frmAPTT" the class the dispatch opens.
void registerApttForm();

}  // namespace lab
