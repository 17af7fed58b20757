#pragma once
// frmStone: the analysis of a urinary stone: ten findings picked from fixed
// lists (the appearance before and after pulverization, the constituents and
// the size), remarks and a method, saved by Lab_Save_StoneAnalysis on the
// result-form frame. Every successful save is signed off and printed.
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>

namespace ui {
class Form;
class Frame;
class RichTextBox;
}  // namespace ui

namespace lab {

class Fenlow;

class frmStone : public ResultFormFrame {
public:
    static constexpr int kFindings = 10;

    frmStone();

    void Fill_Results() override;
    // fraMedTech of `myform` enabled for everyone but a clerk.
    void MT_Rights(ui::Form& myform);
    void Print_Result() override;

    std::array<Fenlow*, kFindings> xCbo{};
    ui::RichTextBox* rtfComments = nullptr;

protected:
    void Form_Load() override;
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildFindings();
    void setFocusOrder();
};

// Makes "frmStone" the class the dispatch opens.
void registerStoneForm();

}  // namespace lab
