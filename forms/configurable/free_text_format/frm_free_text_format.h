#pragma once
// frmSpecificFormat: the free-text form. The examination's text templates
// are split into one grid row per non-blank line, in two exam-entry grids
// on two tab pages, and a result is typed beside each line. Every row of
// both grids is one SorvaneDLL_SaveIndividualResultEntries call, run with
// the request's logbook entry and verification in one transaction; every
// action prints after the sign-off.
#include "forms/configurable/exam_entry/exam_header.h"
#include "forms/configurable/exam_entry/exam_statements.h"
#include "forms/frame/result_form_frame.h"

#include <array>
#include <vector>

namespace ui {
class Label;
class ProgressBar;
class TabControl;
}  // namespace ui

namespace lab {

class Ornquil;

class frmSpecificFormat : public ResultFormFrame {
public:
    frmSpecificFormat();
    ~frmSpecificFormat() override;

    void Fill_Results() override;
    void Setup_Exam();
    void Print_Result() override;

    bool Build_Statements();
    bool Execute_Statements();

    // The text rows of both grids together, minus 1.
    int16_t LastRowIndex = -1;
    std::vector<exams::Statement> SaveStatements;

    std::array<Ornquil*, 2> ExamEntry{};  // ExamEntry(0), ExamEntry(1)
    ui::TabControl* SSTab1 = nullptr;
    ui::Label* lblProgress = nullptr;
    ui::ProgressBar* pbarSave = nullptr;
    ExamHeaderBand band;

protected:
    void setupResultArea() override;
    bool runSave() override { return Build_Statements() && Execute_Statements(); }

private:
    void buildControls();
    void Split_TextRows();
};

// Makes "frmSpecificFormat" the class the dispatch opens.
void registerSpecificFormatForm();

}  // namespace lab
