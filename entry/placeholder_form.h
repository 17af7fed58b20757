#pragma once
// The form a dispatch row opens until the form's own library registers its
// class: it names the class, shows the request it was opened for, and closes.
#include "entry/result_form_base.h"

namespace ui {
class Label;
class CommandButton;
}  // namespace ui

namespace lab {

class PlaceholderForm : public ResultForm {
public:
    explicit PlaceholderForm(const QString& className);

    void Fill_Results() override;

    // "frmStool is not built yet"
    static QString notBuiltText(const QString& className);

private:
    ui::Label* lblMessage_ = nullptr;
    ui::Label* lblRequest_ = nullptr;
    ui::CommandButton* cmdClose_ = nullptr;
};

}  // namespace lab
