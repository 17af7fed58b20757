#pragma once
// Focus moves between the controls of a form as the original makes them:
// Validate of the control being left (Cancel keeps the focus there and stops
// the click that moved it), then LostFocus and GotFocus.
#include <QWidget>

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace ui::detail {

// The focus arrived in `w` (a Qt FocusIn); settles the form's active control.
void focusArrived(QWidget* w, Qt::FocusReason reason);
// True (once) when a mouse press on `w` must be dropped because Validate kept the focus elsewhere.
bool takeCancelledPress(QWidget* w);
// True (once) when the release that follows a dropped press must be dropped too.
bool takeCancelledRelease(QWidget* w);
// The controls of the form in tab order that could take the focus by Tab now.
Control* nextInTabOrder(Form& f, Control* from, bool forward);
// Where the focus goes when the form shows.
Control* firstInTabOrder(Form& f);
// The first control in tab order inside `area` (a page, a frame) that could take the focus by Tab now.
Control* firstInTabOrderWithin(Form& f, const QWidget* area);

}  // namespace ui::detail
