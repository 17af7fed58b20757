#pragma once
// frmAfb: the acid-fast bacilli smear ("H" with "4"): the specimen, three
// takes with their collection dates, remarks and method, on the result-form
// frame with the reagent panel. A re-save of a logged request stamps the
// edit first.
#include "forms/frame/reagent_selection.h"
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>
#include <memory>

namespace ui {
class DTPicker;
class FlatButton;
class Frame;
class RichTextBox;
class TextBox;
}  // namespace ui

namespace lab {

class ReagentPanel;
struct QueryRows;

class frmAfb : public ResultFormFrame {
public:
    frmAfb();
    ~frmAfb() override;

    void Fill_Results() override;
    void Print_Result() override;

    // The 15 values of Lab_Save_AFB for a save mode, in order.
    std::vector<vb::Variant> saveValues(int saveMode) const;

    std::array<ui::TextBox*, 4> txtResult{};      // 0 specimen, 1 to 3 the takes
    std::array<ui::DTPicker*, 3> dtCollection{};  // the takes' collection dates
    ui::RichTextBox* rtfComments = nullptr;
    ui::Frame* frLegend = nullptr;
    ui::FlatButton* flatSave = nullptr;  // cmdSave
    ui::FlatButton* flatExit = nullptr;  // cmdExam(1)
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void Form_Load() override;
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void buildButtons();
    void showNewResult();
    void showSavedResult(const QueryRows& rows);

    PanelReagentSelection reagentSelection_;
};

// Makes "frmAfb" the class the dispatch opens.
void registerAfbForm();

}  // namespace lab
