#pragma once
// A stand-in result form for test programs that link the entry library without
// the form libraries: it names its class, shows the request it was opened for,
// and closes.
#include "entry/result_form_base.h"

namespace ui {
class Label;
class CommandButton;
}  // namespace ui

namespace lab {

class StubResultForm : public ResultForm {
public:
    explicit StubResultForm(const QString& className);

    void Fill_Results() override;

    // "frmStool (test stand-in)"
    static QString stubText(const QString& className);

private:
    ui::Label* lblMessage_ = nullptr;
    ui::Label* lblRequest_ = nullptr;
    ui::CommandButton* cmdClose_ = nullptr;
};

// A stand-in for every class the dispatch names that no form library of this
// test program registered.
void registerStubFormClasses();

}  // namespace lab
