#pragma once
// frmBodyFluid: the examination of a body fluid: nine free-text results
// (macroscopic findings, cell counts, stains), remarks and the result header,
// saved by Lab_Save_BodyFluids on the result-form frame. New results take the
// server's clock; the request's own saved row reloads the results.
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>

namespace ui {
class Frame;
class TextBox;
}  // namespace ui

namespace lab {

class frmBodyFluid : public ResultFormFrame {
public:
    static constexpr int kResults = 9;

    frmBodyFluid();

    void Fill_Results() override;
    void Print_Result() override;

    std::array<ui::TextBox*, kResults> txtResult{};
    ui::Frame* fraMain = nullptr;

protected:
    void Form_Load() override;
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildResultArea(int top);
    void setFocusOrder();
};

// Makes "frmBodyFluid" the class the dispatch opens.
void registerBodyFluidForm();

}  // namespace lab
