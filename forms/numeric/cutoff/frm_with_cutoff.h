#pragma once
// frmWithCutOff: qualitative, cut-off, index, threshold, ratio and Widal
// titre results in one grid (Brastel), on the result-form frame. The layout
// follows the request's format codes and examination code; the rows carry
// their own request numbers, so one save can store several requests of a
// charge, each with its own logbook entry.
#include "forms/numeric/cutoff/cutoff_layout.h"
#include "forms/frame/reagent_selection.h"
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <memory>
#include <vector>

namespace ui {
class Frame;
class Label;
class TextBox;
}  // namespace ui

namespace lab {

class Brastel;
class ReagentPanel;

class frmWithCutOff : public ResultFormFrame {
public:
    frmWithCutOff();
    ~frmWithCutOff() override;

    void Fill_Results() override;
    void Print_Result() override;
    // The Widal titre table's save (FormType "W").
    bool Save_Widal();

    cutoff::Layout layout() const { return layout_; }

    Brastel* grdEntry = nullptr;
    ui::Frame* fraCommonCodes = nullptr;
    ui::Frame* frLegend = nullptr;
    ui::TextBox* txtProfNum = nullptr;
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void setupResultArea() override { SetupResultGrid(); }
    QString newResultRemarks() const override;
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    bool runSave() override;
    std::vector<SaveUnit> saveUnits() override;
    void Form_KeyDown(int16_t& KeyCode, int16_t& Shift) override;

private:
    void buildControls();
    void buildLegends(int left, int top);
    void SetupResultGrid();
    void setupLegends();

    // Loaders (the saved rows, or the examinations of a new request).
    void LoadCutOffResults();
    void LoadShortFormResults();
    void LoadWidalResult();
    void LookupThresholdValue(int row);

    // The grid's events.
    void grdEntry_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void grdEntry_KeyPress(int16_t& KeyAscii);
    void grdEntry_Edited();
    void applyRatioRule(int row);
    bool isThresholdLayout() const;

    // The row's own request number.
    QString rowRequestNum(int row) const;
    void saveRow(int row, const QString& requestNum);

    cutoff::Layout layout_ = cutoff::Layout::None;
    PanelReagentSelection reagentSelection_;
    std::vector<ui::Label*> legendLabels_;  // Label1(0..23) by index; nullptr where none
};

// Makes "frmWithCutOff" the class the dispatch opens.
void registerCutOffForm();

}  // namespace lab
