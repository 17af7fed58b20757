#pragma once
// frmNormalRange: the special panels ("H" with "X"). Twelve fixed panels,
// one shown: the host's sub-format picks it, and a saved result's own panel
// number replaces it (and stays in RequestContext.intResult). Every value is
// typed; the normal ranges are fixed texts that are never saved.
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>

namespace ui {
class ComboBox;
class Frame;
class Label;
class TextBox;
}  // namespace ui

namespace lab {

class frmNormalRange : public ResultFormFrame {
public:
    frmNormalRange();
    ~frmNormalRange() override;

    void Fill_Results() override;
    void Print_Result() override;

    std::array<ui::Frame*, 12> fraSub{};
    std::array<ui::TextBox*, 40> txtResult{};
    ui::ComboBox* cboDirect = nullptr;
    ui::ComboBox* cboIndirect = nullptr;

    // The panel on screen, or -1 when the panel number is none of the twelve.
    int shownPanel() const;

protected:
    void Form_Load() override;
    bool validateBeforeSave() override;
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void buildPanels(int left, int top, int width, int height);
    void wireKeys();
    void setTabOrder();
    void showPanel(int panel);
    void showHeader(bool on);
    QString sourceText(int source) const;
    void setSourceText(int source, const QString& text);

    bool headerShown_ = false;  // from the host's panel number, at loading
};

void registerNormalRangeForm();

}  // namespace lab
