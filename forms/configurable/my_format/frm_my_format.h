#pragma once
// The layout-text form (FormType "Z"): its screen is built at load from the
// layout text stored for the examination's code in tbLab_BuildMyFormat. It
// only displays: nothing typed is stored, and only "E&xit" has an action.
// A layout the screen cannot be built from is named in a message box; the
// form then opens with an empty layout area.
#include "entry/result_form_base.h"
#include "forms/configurable/my_format/layout_state.h"
#include "forms/configurable/my_format/my_format_screen.h"

namespace ui {
class CommandButton;
class Frame;
class TextBox;
}  // namespace ui

namespace lab {

class frmMyFormat : public ResultForm {
public:
    frmMyFormat();

    void Fill_Results() override;

    // The state the screen was built from (empty after a layout error).
    const my_format::LayoutState& layout() const { return layout_; }

    // The message box's title for a layout that cannot be shown.
    static QString layoutErrorTitle();

protected:
    void Form_Load() override;

private:
    void designHeader();
    void designButtons();
    void Load_Layout();

    my_format::LayoutArea area_;
    my_format::LayoutState layout_;
};

// The layout text of an examination code ("" without a row or for a Null text).
QString readLayoutText(const QString& examCode);

// Makes FormType "Z" open this form (tests that link the library statically call it).
void registerMyFormatForm();

}  // namespace lab
