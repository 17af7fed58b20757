#pragma once
// frmtyphidot: the typhoid IgM/IgG rapid test ("H" with "T"), on the
// result-form frame. One result text with its interpretation (F1 to F4 put
// the common results), remarks and the header; saved with the logbook
// entry, a last-edit stamp for a request logged before, the verification
// and the reagent booking. The thread keeps one instance for every request,
// so each load starts the form again from its designed state.
#include "forms/frame/reagent_selection.h"
#include "forms/frame/result_form_frame.h"

#include <QString>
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

class frmtyphidot : public ResultFormFrame {
public:
    frmtyphidot();
    ~frmtyphidot() override;

    void Fill_Results() override;
    void Print_Result() override;

    ui::TextBox* txtResult0 = nullptr;   // txtResult(0)
    ui::Label* Interpretation = nullptr;
    ui::RichTextBox* rtfComments = nullptr;
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void Form_Load() override;
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void buildResultFrame(int top);
    void wireKeys();
    void setTabOrder();
    void resetToDesign();
    void fill();
    void showSavedResult(const QueryRows& rows);

    PanelReagentSelection reagentSelection_;
};

// The common result of an F-key (F1 to F4) and its interpretation; false for other keys.
bool typhidotCommonResult(int16_t keyCode, QString& result, QString& interpretation);

// Makes "frmtyphidot" the class the dispatch opens.
void registerTyphidotForm();

}  // namespace lab
