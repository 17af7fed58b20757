#pragma once
// frmBethesda: the Pap smear format chooser ("H" with "P"). It asks in which
// layout the result is entered, the Bethesda-system form or the
// histopathology form, opens that form for the same request as the dispatch
// would, waits until it closes, and closes itself. It saves nothing.
#include "entry/result_form_base.h"

namespace ui {
class CommandButton;
class Frame;
class Label;
class OptionButton;
}  // namespace ui

namespace lab {

class frmBethesda : public ResultForm {
public:
    frmBethesda();
    ~frmBethesda() override;

    // Nothing to fill: the chosen form reads the request itself.
    void Fill_Results() override {}

    ui::Frame* fraChoose = nullptr;
    ui::OptionButton* optBethesda = nullptr;   // optChoice(0)
    ui::OptionButton* optHistopath = nullptr;  // optChoice(1)
    ui::CommandButton* cmdUse = nullptr;
    ui::Label* lblHeader = nullptr;            // lblHeader(0)

private:
    void buildControls();
    void cmdUse_Click();
};

// The class a choice opens: "frmPapsmear" for "P", "frmHistopath" otherwise.
QString chosenFormClass(const QString& valueType);

// Makes "frmBethesda" the class the dispatch opens.
void registerBethesdaForm();

}  // namespace lab
