#pragma once
// frmStool: the stool examination: six macroscopic and two microscopic
// findings from fixed lists (Fenlow, list procedure
// Lab_Load_FecalysisValues), ova and parasites and other findings as free
// text, saved by Lab_Save_StoolExam on the result-form frame. New results
// take the server's clock; the logbook gets the finished time as its second
// date-time.
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>

namespace ui {
class Frame;
class RichTextBox;
class TextBox;
}  // namespace ui

namespace lab {

class Fenlow;

class frmStool : public ResultFormFrame {
public:
    static constexpr int kFindings = 8;

    frmStool();

    void Fill_Results() override;
    void Print_Result() override;

    std::array<Fenlow*, kFindings> xCbo{};
    ui::TextBox* txtResult = nullptr;
    ui::RichTextBox* rtfOthers = nullptr;

protected:
    void setupResultArea() override;
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildResultArea(int top);
    void setFocusOrder();
};

// Makes "frmStool" the class the dispatch opens.
void registerStoolForm();

}  // namespace lab
