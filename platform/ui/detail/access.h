#pragma once
// The form layer's own reach into forms and controls (the router, the
// operator and the focus rules use it; forms do not).
#include "platform/ui/control.h"
#include "platform/ui/form.h"

#include <memory>
#include <vector>

namespace ui {

class CommandButton;

struct FormAccess {
    static void keyDown(Form& f, int16_t& code, int16_t& shift);
    static void keyPress(Form& f, int16_t& ascii);
    static void keyUp(Form& f, int16_t& code, int16_t& shift);
    static void setActiveControl(Form& f, Control* c) { f.activeControl_ = c; }
    static void closeBox(Form& f);
    static void resized(Form& f);
    static void activated(Form& f);
    static void clicked(Form& f);
    // Ends the form without its handlers (the operator's last resort).
    static void forceClose(Form& f);
    static const std::vector<std::shared_ptr<Control>>& controls(const Form& f) { return f.controls_; }
    static int takeTabIndex(Form& f) { return f.nextTabIndex_++; }
    static void renumberTabs(Form& f, Control* moved, int index);
};

struct ControlAccess {
    static void setTabIndexRaw(Control& c, int i) { c.tabIndex_ = i; }
    static void place(Control& c, Form* f, Container* in, const QString& name, int index) {
        c.place(f, in, name, index);
    }
    static void setForm(Control& c, Form* f) { c.form_ = f; }
};

}  // namespace ui
