#pragma once
// The reagent panel of the result forms: the reagent combo box with its
// caption, and the reagent grid that lists the items the save books on the
// stock card. One ReagentPanel per form holds the four procedures and the
// panel's state; the forms' variants differ only in their layout.
//
//     // in the form's constructor
//     lab::ReagentPanelControls rp = lab::placeReagentPanel(*this, 1500, 4200, 120, 4650, 9000, 1800);
//     reagents_ = std::make_unique<lab::ReagentPanel>(rp, lab::ReagentPanelLayout::cutOff());
//     reagents_->connectComboClick();          // cboReagent_Click -> LookupReagentCode
//     // Form_Load
//     reagents_->LoadReagentChoices();
//     // the booking at save time
//     reagents_->ChosenReagentCode(); rp.grdReagent->RowCount(); rp.grdReagent->CellText(r, 1) ...
#include "platform/vb/variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace ui {
class ComboBox;
class Label;
class Frame;
class Form;
}  // namespace ui

namespace lab {

class Wendrik;

// The controls of a form's panel, with the form's own names.
struct ReagentPanelControls {
    ui::ComboBox* cboReagent = nullptr;  // a combo box whose text can be set (Style 0)
    ui::Label* caption = nullptr;        // lblLabels(19), "Machine/Reagent used :"
    ui::Frame* frmReagent = nullptr;     // "Reagent List"
    Wendrik* grdReagent = nullptr;
};

// Places the panel's controls on a form, the combo box and its caption hidden:
// the caption at (comboLeft - 1800, comboTop), the combo box, and the frame
// holding the grid. A form with other positions places them itself.
ReagentPanelControls placeReagentPanel(ui::Form& form, int comboLeft, int comboTop, int frameLeft, int frameTop,
                                       int frameWidth, int frameHeight);

// What differs between the forms' copies of the panel.
struct ReagentPanelLayout {
    QString bookedColumn;  // column of Lab_CheckReagents shown for a booked reagent
    QString codeField;     // item column shown in grid column 1
    QString lastField;     // item column shown in grid column 7
    std::array<int16_t, 8> widths;
    std::array<QString, 7> headers;  // grid columns 1 to 7
    // Items by the charge reference ("4") unless the form holds exactly one result row.
    bool itemsByChargeUnlessOneRow = false;

    static ReagentPanelLayout cutOff();        // and the nine forms that copy it
    static ReagentPanelLayout normalValues();  // frmWithNormalValues
};

class ReagentPanel {
public:
    explicit ReagentPanel(const ReagentPanelControls& controls,
                          ReagentPanelLayout layout = ReagentPanelLayout::cutOff());

    // The form's load: the booked reagent, or the reagents the examination may use.
    void LoadReagentChoices();
    // The form's load of a saved result: the reagent booked on the request, shown
    // and locked with its items, or the combo box emptied when none is booked.
    void ShowBookedReagent();
    // The code of the reagent named in the combo box, then its items.
    void LookupReagentCode();
    // The items of the chosen reagent in the grid (or its item cells emptied).
    void FillReagentGrid();
    // The grid's columns, rows, widths, headers and look.
    void SetupReagentGrid();

    // The form variable the booking reads; empty until a reagent is chosen.
    const QString& ChosenReagentCode() const { return chosenReagentCode_; }
    void setChosenReagentCode(const QString& code) { chosenReagentCode_ = code; }
    // Item rows plus the header row, as FillReagentGrid last set it.
    int16_t reagentRowCount() const { return reagentRowCount_; }

    // The number of the form's result rows (the normal-values variant asks it;
    // without it the count is 0).
    void setResultRowCount(std::function<int()> count) { resultRowCount_ = std::move(count); }
    // cboReagent_Click runs LookupReagentCode.
    void connectComboClick();

    const ReagentPanelControls& controls() const { return controls_; }
    const ReagentPanelLayout& layout() const { return layout_; }

private:
    void showCombo();

    ReagentPanelControls controls_;
    ReagentPanelLayout layout_;
    QString chosenReagentCode_;
    int16_t reagentRowCount_ = 0;
    int16_t scrollRow_ = 0;  // the fifth look setting's second value; nothing assigns it
    std::function<int()> resultRowCount_;
};

// An item's amount: quantity times unit price in the shortest decimal text;
// empty when either is Null.
QString reagentAmountText(const vb::Variant& quantity, const vb::Variant& price);

}  // namespace lab
