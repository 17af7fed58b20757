// The application-wide event router of the form layer: keys take the
// original's path (form preview, KeyDown, KeyPress by reference, the
// control), Tab and Enter-as-Tab move the focus through Validate, access
// keys and the Default/Cancel buttons work, and mouse events become
// MouseDown/MouseUp/Click/DblClick. Everything a handler throws is caught
// here (the boundary) and shown.
#include "platform/ui/boundary.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control.h"
#include "platform/ui/detail/access.h"
#include "platform/ui/detail/focus.h"
#include "platform/ui/detail/keys.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/form.h"
#include "platform/ui/user_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

namespace ui::detail {

namespace {

// Identifies one mouse event by type, timestamp and button, so that mouse() recognises it when Qt
// passes it on from a child widget to its parent.
struct MouseKey {
    int type = 0;
    quint64 time = 0;
    int button = 0;
    bool operator==(const MouseKey&) const = default;
};

// The user controls around `inner`, each inserted at the front: for a field in B, itself inside A,
// the result is A, B. Key previews run in that order, from the outside in.
std::vector<UserControl*> userControlChain(Control* inner) {
    std::vector<UserControl*> chain;  // outermost first
    for (Control* p = enclosingUserControl(inner); p; p = enclosingUserControl(p))
        if (auto* uc = dynamic_cast<UserControl*>(p)) chain.insert(chain.begin(), uc);
    return chain;
}

// The first button with the flag decides. If it is hidden or disabled the result is null and no
// later button is tried, so the key goes on along its normal path.
CommandButton* specialButton(Form& f, bool wantDefault) {
    for (const auto& c : FormAccess::controls(f)) {
        auto* b = dynamic_cast<CommandButton*>(c.get());
        if (!b || !(wantDefault ? b->Default() : b->Cancel())) continue;
        QWidget* w = b->widget();
        if (w && w->isVisibleTo(f.window()) && w->isEnabled()) return b;
        return nullptr;
    }
    return nullptr;
}

// Searches in TabIndex order; the stable sort leaves controls with equal indexes in the form's
// list order. Hidden and disabled controls are passed over, so a later one with the same letter
// can take the key.
Control* accessKeyTarget(Form& f, QChar ch) {
    std::vector<Control*> order;
    for (const auto& c : FormAccess::controls(f)) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (Control* c : order) {
        QWidget* w = c->widget();
        if (!w || !w->isVisibleTo(f.window()) || !w->isEnabled()) continue;
        if (c->takesAccessKey(ch)) return c;
    }
    return nullptr;
}

class Router : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            // Our own routing handles every key of a form (access keys included);
            // an open list (a combo box's) takes its Enter and Escape itself.
            if (QApplication::activePopupWidget()) return false;
            if (o->isWidgetType() && formOf(static_cast<QWidget*>(o))) {
                // An accepted override makes Qt send the key as an ordinary KeyPress instead of
                // triggering a shortcut, so keyPress sees it.
                e->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (e == passthrough_ || !o->isWidgetType() || !isKeyTarget(static_cast<QWidget*>(o))) return false;
            return keyPress(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease:
            if (e == passthrough_ || !o->isWidgetType() || !isKeyTarget(static_cast<QWidget*>(o))) return false;
            keyRelease(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e));
            return false;
        case QEvent::FocusIn:
            if (o->isWidgetType()) focusArrived(static_cast<QWidget*>(o), static_cast<QFocusEvent*>(e)->reason());
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (!o->isWidgetType()) return false;
            return mouse(static_cast<QWidget*>(o), static_cast<QMouseEvent*>(e));
        default:
            return false;
        }
    }

private:
    // Only the focused widget counts, so a key event that Qt passes up to the parents is not
    // routed again. With no focus at all, the form's window itself takes the key.
    static bool isKeyTarget(QWidget* w) {
        if (QApplication::activePopupWidget()) return false;
        QWidget* focus = QApplication::focusWidget();
        if (focus) return w == focus;
        return formOf(w) && w->isWindow();
    }

    // Sends a key to the widget past this filter, which lets the event in passthrough_ through.
    // The previous value is put back afterwards because a delivery can lead to another one inside
    // it.
    void deliver(QWidget* w, QKeyEvent* ev) {
        QEvent* saved = passthrough_;
        passthrough_ = ev;
        QApplication::sendEvent(w, ev);
        passthrough_ = saved;
    }

    // Types the character a KeyPress handler put in place of the original. Backspace (8) and
    // Escape (27) need their real key codes for the widget to act on them. Of the original
    // modifiers only the keypad flag is kept; any others come from the new character's stroke.
    void deliverChar(QWidget* w, int16_t ascii, Qt::KeyboardModifiers mods) {
        KeyStroke k = strokeForChar(QChar(char16_t(ascii)));
        if (ascii == 8) k = {Qt::Key_Backspace, {}, QStringLiteral("\b")};
        if (ascii == 27) k = {Qt::Key_Escape, {}, QStringLiteral("\x1b")};
        QKeyEvent ev(QEvent::KeyPress, k.key, k.modifiers | (mods & Qt::KeypadModifier), k.text);
        deliver(w, &ev);
    }

    // Takes a key through its stages: Tab, access key, Default or Cancel button, KeyDown,
    // KeyPress, then the widget itself. Returning true tells Qt the key is used up, so whatever
    // the widget should still get must be sent with deliver first.
    bool keyPress(QWidget* w, QKeyEvent* ke) {
        Form* f = formOf(w);
        if (!f || !f->isLoaded()) return false;
        Control* inner = controlOf(w);
        QPointer<QWidget> alive = w;
        const int key = ke->key();
        const Qt::KeyboardModifiers mods = ke->modifiers();

        // Tab is taken before any handler runs, so KeyDown and KeyPress never see it. With Ctrl or
        // Alt held it goes on as an ordinary key.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward = key == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
            guarded([f, forward] { f->NextField(forward); });
            return true;
        }
        // A key whose text is another character than its letter (AltGr+Q's "@",
        // where AltGr arrives as Alt) types that character: it is no access key.
        const QString typed = ke->text();
        const bool accessKey = (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) &&
                               ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) &&
                               (typed.isEmpty() || typed.compare(QString(QChar(char16_t(key))), Qt::CaseInsensitive) == 0);
        if (accessKey) {
            if (Control* t = accessKeyTarget(*f, QChar(char16_t(key)))) {
                guarded([t] { t->accessKeyPressed(); });
                return true;
            }
        }
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // With the focus on a button, Enter belongs to that button and is handled in afterKey, not
        // by the form's Default button.
        if (enter && !(inner && inner->isButton())) {
            if (CommandButton* b = specialButton(*f, true)) {
                b->userClick();
                return true;
            }
        }
        if (key == Qt::Key_Escape) {
            if (CommandButton* b = specialButton(*f, false)) {
                b->userClick();
                return true;
            }
        }

        const int16_t code0 = vbKeyCode(*ke);
        int16_t code = code0;
        int16_t shift = vbShift(mods);
        const auto chain = inner ? userControlChain(inner) : std::vector<UserControl*>{};
        guarded([&] {
            if (f->KeyPreview() || !inner) FormAccess::keyDown(*f, code, shift);
            // Handlers get the code by reference, and a zero from one of them keeps the key from
            // those further in.
            for (UserControl* uc : chain)
                if (code && uc->KeyPreview()) uc->PreviewKeyDown(code, shift);
            if (code && inner) inner->KeyDown(code, shift);
        });
        // A handler may have closed the form and destroyed the widget; nothing after this may
        // touch it.
        if (!alive) return true;
        // An access key no enabled control takes (a clerk's Alt+V) is swallowed:
        // the keyboard's letter with it never reaches the field.
        if (accessKey) return true;
        // A KeyDown that zeroes the code does not stop the character: KeyPress still runs and a
        // letter is still typed. Only Enter is then withheld from the widget, and afterKey is
        // skipped.
        const bool downCancelled = code == 0;

        const int16_t ascii0 = vbKeyAscii(*ke);
        if (ascii0) {
            int16_t ascii = ascii0;
            guarded([&] {
                if (f->KeyPreview() || !inner) FormAccess::keyPress(*f, ascii);
                for (UserControl* uc : chain)
                    if (ascii && uc->KeyPreview()) uc->PreviewKeyPress(ascii);
                if (ascii && inner) inner->KeyPress(ascii);
            });
            if (!alive) return true;
            if (ascii == 0) return true;
            // A changed character replaces the original event: if KeyPress turns 97 (a) into 65
            // (A), the widget receives a new stroke for A. An unchanged one is passed on as it
            // came.
            if (ascii != ascii0)
                deliverChar(w, ascii, mods);
            else if (!(enter && downCancelled))
                deliver(w, ke);
            if (!downCancelled && alive) afterKey(f, inner, ascii == 13);
            return true;
        }
        if (code == 0) return true;
        // Keys without a character, such as the arrows, end up here. A code changed in KeyDown is
        // sent as a new event with no text.
        if (code != code0) {
            QKeyEvent ev(QEvent::KeyPress, qtKeyFor(code), mods, QString());
            deliver(w, &ev);
        } else {
            deliver(w, ke);
        }
        if (alive) afterKey(f, inner, code == 13);
        return true;
    }

    // What Enter does once the widget has had it: a button is clicked, and a control with
    // enterMovesNext passes the focus on. isLoaded is checked again because the delivered key may
    // have led to the form's unloading.
    static void afterKey(Form* f, Control* inner, bool enter) {
        if (!enter || !inner) return;
        if (inner->isButton()) {
            inner->userClick();
            return;
        }
        if (inner->enterMovesNext() && f->isLoaded()) guarded([f] { f->NextField(true); });
    }

    // Raises KeyUp for the form and the control. The codes are local copies and the filter returns
    // false afterwards, so a handler's change does not alter what the widget receives.
    static void keyRelease(QWidget* w, QKeyEvent* ke) {
        Form* f = formOf(w);
        if (!f || !f->isLoaded()) return;
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return;
        Control* inner = controlOf(w);
        int16_t code = vbKeyCode(*ke);
        int16_t shift = vbShift(ke->modifiers());
        guarded([&] {
            if (f->KeyPreview() || !inner) FormAccess::keyUp(*f, code, shift);
            if (code && inner) inner->KeyUp(code, shift);
        });
    }

    bool mouse(QWidget* w, QMouseEvent* me) {
        const MouseKey k{int(me->type()), me->timestamp(), int(me->button())};
        if (k == lastMouse_) return false;  // the same event passing to a parent
        // A press reported as cancelled is swallowed before MouseDown, and its release likewise
        // before MouseUp, so neither reaches the widget.
        if (me->type() == QEvent::MouseButtonPress && takeCancelledPress(w)) {
            lastMouse_ = k;
            return true;
        }
        if (me->type() == QEvent::MouseButtonRelease && takeCancelledRelease(w)) {
            lastMouse_ = k;
            return true;
        }
        Control* c = controlOf(w);
        Form* f = formOf(w);
        if (!f) return false;
        // Recorded before any handler runs, so the event is already known when it comes by again
        // at a parent.
        lastMouse_ = k;
        if (!c) {
            // Only a release on the form's bare window, inside its bounds, counts as a click on
            // the form.
            if (w == f->window() && me->type() == QEvent::MouseButtonRelease && w->rect().contains(me->position().toPoint()))
                guarded([f] { FormAccess::clicked(*f); });
            return false;
        }
        QWidget* cw = c->widget();
        // Handlers get positions relative to the control's outer widget, in twips, even when an
        // inner widget was hit.
        const QPointF p = cw ? w->mapTo(cw, me->position().toPoint()) : me->position();
        int16_t button = me->button() == Qt::LeftButton ? 1 : me->button() == Qt::RightButton ? 2 : 4;
        int16_t shift = vbShift(me->modifiers());
        const float x = float(p.x() * TwipsPerPixel), y = float(p.y() * TwipsPerPixel);
        switch (me->type()) {
        case QEvent::MouseButtonPress:
            guarded([&] { c->MouseDown(button, shift, x, y); });
            break;
        case QEvent::MouseButtonDblClick:
            // Qt sends the second press of a double click as this event in place of a press, so
            // MouseDown is raised here too.
            guarded([&] { c->MouseDown(button, shift, x, y); });
            if (c->raisesClickOnRelease() && me->button() == Qt::LeftButton) guarded([c] { c->DblClick(); });
            break;
        case QEvent::MouseButtonRelease: {
            QPointer<QWidget> alive = w;
            guarded([&] { c->MouseUp(button, shift, x, y); });
            // Click needs the widget to have survived MouseUp and the pointer to be still over the
            // control; dragging off before letting go gives none.
            if (alive && c->raisesClickOnRelease() && me->button() == Qt::LeftButton && cw &&
                cw->rect().contains(p.toPoint()))
                guarded([c] { c->Click(); });
            break;
        }
        default:
            break;
        }
        // The handlers have run first; false now lets the widget process the event itself.
        return false;
    }

    // The event deliver is sending at this moment; eventFilter leaves it alone, or it would be
    // routed again without end.
    QEvent* passthrough_ = nullptr;
    MouseKey lastMouse_;
};

}  // namespace

// Installs one filter on the application object, which sees events before their receivers do. qApp
// must exist by then; it owns the router, and later calls do nothing.
void installRouter() {
    static Router* router = nullptr;
    if (router) return;
    router = new Router;
    router->setParent(qApp);
    qApp->installEventFilter(router);
}

}  // namespace ui::detail
