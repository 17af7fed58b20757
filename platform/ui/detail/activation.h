#pragma once
// Making a form's window the active one, also when it is shown again.
#include <QWidget>

namespace ui::detail {

// Asks for `window` to become the active window. The offscreen platform
// does not deactivate a window when it hides: it still counts a hidden form
// as its focus window and does not activate it again when it shows, so the
// widgets never hear of it; the activation is made here then.
void requestActivation(QWidget* window);
// True when the widgets count `window` as the active window (keys go to it).
bool isActive(const QWidget* window);

}  // namespace ui::detail
