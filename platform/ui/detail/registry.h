#pragma once
// Which control or form a Qt widget belongs to, and the form layer's
// one-time set-up (style, palette, the key and focus router).
#include <QWidget>

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace ui::detail {

void registerWidget(QWidget* w, Control* c);
void unregisterWidget(QWidget* w);
void unregisterControl(Control* c);
void registerWindow(QWidget* window, Form* f);
void unregisterWindow(QWidget* window);

// The control a widget (or one of its parents) belongs to; nullptr when none.
Control* controlOf(const QWidget* w);
// The form whose window holds the widget; nullptr when none.
Form* formOf(const QWidget* w);
// The user control holding a constituent directly or through frames; nullptr when none.
Control* enclosingUserControl(const Control* c);
// The outermost control of a constituent (a user control holding it), else the control itself.
Control* outermost(Control* c);

// Style, fonts, palette and the event router, once per application.
void ensureSetup();
// The default font of forms and controls.
QFont defaultFont();

// Nesting of user actions being handled (a form is not deleted inside one).
int handlerDepth();
struct HandlerScope {
    HandlerScope();
    ~HandlerScope();
};

}  // namespace ui::detail
