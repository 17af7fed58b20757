#pragma once
// frmCS: culture and sensitivity (disk diffusion). Three pages: the results
// (specimen, microscopy, organism isolated, inoculation and report dates),
// the antibiotic grid with one interpretation code and zone per organism,
// edited through one text box that floats over the current cell, and the
// remarks. Built on the result-form frame; the save stores one row per code
// and one result row.
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <vector>

namespace ui {
class FlatButton;
class FlexGrid;
class Frame;
class Label;
class OptionButton;
class RichTextBox;
class TabControl;
class TextBox;
class DTPicker;
}  // namespace ui

namespace lab {

class frmCS : public ResultFormFrame {
public:
    frmCS();
    ~frmCS() override;

    void Fill_Results() override;
    void Print_Result() override { PrintCSReport(); }

    ui::TabControl* sstbCS = nullptr;
    ui::RichTextBox* rtfSpecimen = nullptr;
    ui::RichTextBox* rtfMicroscopy = nullptr;
    ui::RichTextBox* rtfOrganism = nullptr;
    ui::RichTextBox* rtfAdditional = nullptr;
    ui::DTPicker* dtInoculation = nullptr;
    ui::TextBox* txtOrg[4] = {};
    ui::Frame* fraFinalResult = nullptr;
    ui::OptionButton* optFinal[2] = {};
    ui::Label* lblF[5] = {};  // lblF4 .. lblF8
    ui::FlexGrid* grdTable = nullptr;
    ui::TextBox* txtInput = nullptr;
    ui::TextBox* txtAntibiotic = nullptr;

protected:
    void Form_Load() override;
    void Form_KeyDown(int16_t& KeyCode, int16_t& Shift) override;
    bool validateBeforeSave() override;
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    // Layout.
    void buildControls();
    void buildResultsPage(ui::Container* page);
    void buildAntibioticPage(ui::Container* page);
    void buildRemarksPage(ui::Container* page);
    void buildOutside();
    void wireKeys();

    // Reload.
    void loadSavedFields();

    // The antibiotic grid and its editor.
    void FormatAntibioticGrid();
    void grdTable_EnterCell();
    void grdTable_LeaveCell();
    void grdTable_Scroll();
    void grdTable_Validate(bool& Cancel);
    void txtInput_Change();
    void txtInput_KeyPress(int16_t& KeyAscii);
    void txtInput_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void txtInput_Validate(bool& Cancel);
    void txtInput_LostFocus();
    void txtAntibiotic_Change();
    void txtAntibiotic_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void sstbCS_Click(int16_t PreviousTab);
    bool ValidateInterpretationCell();
    void MoveToAdjacentRow(bool Up);
    void MoveToEditableColumn(bool Forward);
    void FindAntibioticRow();
    // The code check on the editor's text, for the current column.
    bool editorTextAcceptable() const;
    bool inZoneColumn() const;
    void showInvalidEntry() const;
    void hideEditor();
    // Moves the current cell without running the grid's own enter/leave handling.
    void moveCell(int row, int col);

    void PrintCSReport();

    std::vector<bool> LockedColumns;
    bool movingCell_ = false;
    bool hidingEditor_ = false;
};

// Makes "frmCS" the class the dispatch opens.
void registerCSForm();

}  // namespace lab
