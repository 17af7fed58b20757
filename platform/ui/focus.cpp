/*
 * Settles which control of a form is active once Qt has already moved the keyboard focus, and
 * answers tab-order questions. focusArrived runs Validate of the control being left, then either
 * sends the focus back or records the new active control and raises LostFocus and GotFocus. A
 * refusal of a mouse move leaves a mark that takeCancelledPress turns into one for
 * takeCancelledRelease, so the press has to be asked about before its release.
 */
#include "platform/ui/detail/focus.h"

#include "platform/ui/boundary.h"
#include "platform/ui/control.h"
#include "platform/ui/detail/access.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/form.h"
#include "platform/ui/user_control.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <algorithm>

namespace ui::detail {

namespace {
QPointer<QWidget> cancelledPress;
QPointer<QWidget> cancelledRelease;
// Forms whose Validate handler is running. Focus moves made inside the handler are ignored on
// arrival and settled once it returns.
QSet<const Form*> validating;
int restoring = 0;

std::vector<Control*> tabOrder(Form& f) {
    std::vector<Control*> v;
    for (const auto& c : FormAccess::controls(f)) v.push_back(c.get());
    // Stable, so controls sharing a TabIndex keep their order in the form's list.
    std::stable_sort(v.begin(), v.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return v;
}

bool tabbable(Control* c) { return c->focusable() && c->TabStop() && c->canFocus(); }
}  // namespace

Control* nextInTabOrder(Form& f, Control* from, bool forward) {
    std::vector<Control*> order = tabOrder(f);
    if (order.empty()) return nullptr;
    const int n = int(order.size());
    int start = -1;
    if (from) {
        auto it = std::find(order.begin(), order.end(), from);
        if (it != order.end()) start = int(it - order.begin());
    }
    // Without a known start, the first step lands on an end: with 3 controls, index 0 going
    // forward, or 3 - 1 = 2 going back.
    if (start < 0) start = forward ? -1 : n;
    for (int step = 1; step <= n; ++step) {
        int i = forward ? start + step : start - step;
        // C++ keeps the sign in %, so going back from 0 among 3 gives -1, and adding n before the
        // second % makes it 2.
        i = ((i % n) + n) % n;
        if (order[i] != from && tabbable(order[i])) return order[i];
    }
    return nullptr;
}

Control* firstInTabOrder(Form& f) {
    for (Control* c : tabOrder(f))
        if (tabbable(c)) return c;
    return nullptr;
}

Control* firstInTabOrderWithin(Form& f, const QWidget* area) {
    for (Control* c : tabOrder(f))
        if (c->widget() && area->isAncestorOf(c->widget()) && tabbable(c)) return c;
    return nullptr;
}

void focusArrived(QWidget* w, Qt::FocusReason reason) {
    if (restoring) return;
    Control* inner = controlOf(w);
    if (!inner) return;
    Form* f = inner->parentForm();
    if (!f || validating.contains(f)) return;
    Control* c = outermost(inner);
    Control* prev = f->ActiveControl();
    const auto notifyPart = [inner] {
        if (auto* uc = dynamic_cast<UserControl*>(enclosingUserControl(inner))) uc->partFocused(inner);
    };
    if (prev == c) {
        notifyPart();
        return;
    }

    if (prev && prev->Validate && c->CausesValidation()) {
        bool cancel = false;
        validating.insert(f);
        guarded([&] { prev->Validate(cancel); });
        validating.remove(f);
        if (cancel) {
            if (reason == Qt::MouseFocusReason) cancelledPress = w;
            // setFocus can re-enter focusArrived; the counter makes that call return, so Validate
            // does not run again for the move back.
            ++restoring;
            if (prev->canFocus()) prev->focusWidget()->setFocus(Qt::OtherFocusReason);
            --restoring;
            return;
        }
        // The handler may have sent the focus elsewhere itself.
        if (QWidget* now = QApplication::focusWidget(); now && now != w) {
            Control* moved = controlOf(now);
            if (moved && moved->parentForm() == f) c = outermost(moved);
        }
    }
    // Set before the events, so a LostFocus handler already sees the new control as ActiveControl.
    FormAccess::setActiveControl(*f, c);
    if (auto* left = dynamic_cast<UserControl*>(prev)) left->partFocused(nullptr);
    if (prev) guarded([prev] { prev->LostFocus(); });
    guarded([c] { c->GotFocus(); });
    if (c != inner) notifyPart();
}

bool takeCancelledPress(QWidget* w) {
    if (!cancelledPress) return false;
    Control* a = controlOf(cancelledPress);
    Control* b = controlOf(w);
    // Controls are compared, not widgets, since one control may own several. A press on another
    // control discards the mark and goes through.
    if (!a || a != b) {
        cancelledPress = nullptr;
        return false;
    }
    cancelledPress = nullptr;
    cancelledRelease = w;
    return true;
}

bool takeCancelledRelease(QWidget* w) {
    if (!cancelledRelease) return false;
    const bool same = controlOf(cancelledRelease) == controlOf(w);
    cancelledRelease = nullptr;
    return same;
}

}  // namespace ui::detail
