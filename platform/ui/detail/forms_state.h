#pragma once
// The loaded forms and the stack of modal forms (for Screen and Forms()).
namespace ui {
class Form;
}

namespace ui::detail {

void formLoaded(Form* f);
void formUnloaded(Form* f);
void pushModal(Form* f);
void popModal(Form* f);
Form* innermostModal();
// Form_Activate runs when another form than the last active one becomes active.
bool becameActive(Form* f);

}  // namespace ui::detail
