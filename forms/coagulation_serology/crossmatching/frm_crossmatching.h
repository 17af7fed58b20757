#pragma once
// frmCrossmatching: blood typing and crossmatching results of the blood bank
// ("X" with "1" or "2"), on the result-form frame. Typing-only requests show
// the patient's blood type alone; crossmatch requests also show the donor
// unit. One statement saves both kinds, with the logbook entry, a last-edit
// stamp for a request logged before, the verification and the reagent booking.
#include "forms/frame/reagent_selection.h"
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>
#include <memory>

namespace ui {
class ComboBox;
class DTPicker;
class Frame;
class FormsCheckBox;
class Label;
class RichTextBox;
class TabControl;
class TextBox;
}  // namespace ui

namespace lab {

class ReagentPanel;
struct QueryRows;

class frmCrossmatching : public ResultFormFrame {
public:
    frmCrossmatching();
    ~frmCrossmatching() override;

    void Fill_Results() override;
    void Print_Result() override;

    bool typingOnly() const { return typingOnly_; }

    ui::TabControl* SSTab1 = nullptr;
    ui::Frame* fraSub0 = nullptr;          // fraSub(0) "Patient's Blood Type"
    ui::Frame* fraCrossmatch0 = nullptr;   // fraCrossmatch(0) "Remarks" on the second tab
    ui::Frame* fraCrossmatch1 = nullptr;   // fraCrossmatch(1), the crossmatching details
    ui::ComboBox* cboABOGroup = nullptr;
    ui::ComboBox* cboRhGroup = nullptr;
    ui::ComboBox* cboComponent = nullptr;
    ui::TextBox* txtBloodType = nullptr;
    std::array<ui::TextBox*, 12> txtResult{};
    ui::DTPicker* DTextractionDate = nullptr;
    ui::DTPicker* DTextractionTime = nullptr;
    ui::DTPicker* dtExpirationDate = nullptr;
    ui::DTPicker* dtExpirationTime = nullptr;
    ui::RichTextBox* rtfRemarks = nullptr;
    ui::FormsCheckBox* chkSalin = nullptr;
    ui::FormsCheckBox* chkAlbumin = nullptr;
    ui::FormsCheckBox* chkGlobulin = nullptr;
    ui::Label* lblQoute = nullptr;
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void Form_Load() override;
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void buildBloodTypeFrame(ui::Container* page);
    void buildDetailsFrame(ui::Container* page);
    void buildSecondTab(ui::Container* page);
    void wireKeys();
    void setTabOrder();
    void composeBloodType();
    void showNewResult();
    void showSavedResult(const QueryRows& rows);

    bool typingOnly_ = false;
    PanelReagentSelection reagentSelection_;
};

// Makes "frmCrossmatching" the class the dispatch opens.
void registerCrossmatchingForm();

}  // namespace lab
