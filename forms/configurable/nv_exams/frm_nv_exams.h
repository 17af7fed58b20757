#pragma once
// frmNVExams: the multi-examination form. Every examination of the request
// (the requests of one charge sharing a format, or the items of a profile)
// is a row of the exam-entry grid; numeric panels flag their results LOW or
// HIGH. It saves in two steps on the result-form frame: Build_Statements
// prepares one SorvaneDLL_SaveIndividualResultEntries call per exam row,
// Execute_Statements runs the logbook entries, the verification, the result
// summary and the prepared calls in one transaction with a progress display.
#include "forms/configurable/exam_entry/exam_header.h"
#include "forms/configurable/exam_entry/exam_statements.h"
#include "forms/frame/result_form_frame.h"

#include <optional>
#include <vector>

namespace ui {
class Frame;
class Label;
class ProgressBar;
}  // namespace ui

namespace lab {

class Ornquil;

class frmNVExams : public ResultFormFrame {
public:
    frmNVExams();
    ~frmNVExams() override;

    void Fill_Results() override;
    void Setup_Exam() {}
    void Print_Result() override;

    bool Build_Statements();
    bool Execute_Statements();

    // Fixed at load: the grid's Rows minus 2 (exam row k is grid row k + 1).
    int16_t LastRowIndex = -1;
    QString FormatCode;
    std::vector<std::optional<exams::Statement>> SaveStatements;
    std::vector<exams::ExamRowValues> RowValues;

    Ornquil* ExamEntry = nullptr;
    ui::Frame* frmComCodes = nullptr;
    ui::Label* lblProgress = nullptr;
    ui::ProgressBar* pbarSave = nullptr;
    ExamHeaderBand band;

    // The legend labels: Label1(0) "F1", Label1(5) its text, Label1(4) "F2", Label1(3) its text.
    ui::Label* legendLabel(int index) const;

protected:
    void setupResultArea() override;
    bool runSave() override;
    QStringList savedRequests() override;

private:
    // The request exam row k saves: its grid's last column where the rows are several requests.
    QString rowRequestNum(int k) const;
    void buildControls();
    void setupLegend();
    void ExamEntry_KeyPress(int16_t& KeyAscii);
    void ExamEntry_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void ExamEntry_AfterEdit();
    QString Check_Range(const QString& value, const QString& low, const QString& high);
    void prepareRow(int k, const exams::CapturedHeader& h);

    // The summary calls Build_Statements prepared; they run first in the save's transaction.
    std::vector<exams::Statement> summaryCalls_;
    std::vector<ui::Label*> legend_;
};

// Makes "frmNVExams" the class the dispatch opens.
void registerNVExamsForm();

}  // namespace lab
