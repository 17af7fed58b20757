#pragma once
// frmABG: arterial blood gas results ("H" with "R") on the result-form
// frame: the physical findings at sampling, the seven gas values beside the
// laboratory's normal values, the signatory doctor and comments.
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>

namespace ui {
class RichTextBox;
class TextBox;
}  // namespace ui

namespace lab {

class frmABG : public ResultFormFrame {
public:
    static constexpr int kResultCount = 23;  // txtResults(0) to txtResults(22)
    static constexpr int kFirstNormalValue = 15;
    static constexpr int kLastNormalValue = 21;

    frmABG();
    ~frmABG() override;

    void Fill_Results() override;
    void Print_Result() override;

    std::array<ui::TextBox*, kResultCount> txtResults{};
    ui::RichTextBox* rtfComments = nullptr;

protected:
    void Form_Load() override;
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void InitDatesAndNormalValues();
};

// The designed normal value of a line (15 to 21); empty for other lines.
QString abgDefaultNormalValue(int line);

// Makes "frmABG" the class the dispatch opens.
void registerABGForm();

}  // namespace lab
