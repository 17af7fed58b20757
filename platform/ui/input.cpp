// What a user does with the mouse and keyboard, sent as real Qt input events
// so that the form layer's key and focus rules apply as for a person.
#include "platform/ui/combo_box.h"
#include "platform/ui/control.h"
#include "platform/ui/detail/activation.h"
#include "platform/ui/detail/keys.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/form.h"
#include "platform/ui/operator.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace ui::input {

// Every action that needs the keyboard or mouse on a given form starts here. A window that is
// already active returns at once; otherwise the wait runs the event loop for up to 1000 ms, so
// timers and handlers may run before this returns.
void activate(Form& f) {
    QWidget* win = f.window();
    if (!win->isVisible()) throw vb::Error(5, QStringLiteral("%1 is not shown").arg(f.Name()));
    if (!detail::isActive(win)) {
        detail::requestActivation(win);
        // The widgets' view, not the platform's: that is where the keys go.
        if (!QTest::qWaitFor([win] { return detail::isActive(win); }, 1000))
            throw vb::Error(5, QStringLiteral("%1 does not become the active window").arg(f.Name()));
    }
}

namespace {

// Gives the callers a reference they need not test: a control on no form ends in an error that
// names it.
Form& formOf(Control& c) {
    if (!c.parentForm()) throw vb::Error(5, QStringLiteral("%1 is on no form").arg(c.Name()));
    return *c.parentForm();
}

QString focusedName() {
    Control* c = detail::controlOf(QApplication::focusWidget());
    return c ? c->Name() : QStringLiteral("nothing");
}

// The Qt widget inside the control that takes text (line edit of a combo box ...).
QWidget* textWidget(Control& c) {
    QWidget* w = c.focusWidget();
    // Only an editable combo box has a line edit; for the others the combo box itself is returned,
    // and caret() then does nothing.
    if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) return cb->lineEdit();
    return w;
}

// With selectAll the next character typed replaces the whole text; without it the selection is
// dropped and typing appends at the end. Widgets other than these three text kinds are left as
// they are.
void caret(Control& c, bool selectAll) {
    QWidget* w = textWidget(c);
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
        if (selectAll)
            le->selectAll();
        else
            le->end(false);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        if (selectAll)
            pe->selectAll();
        else
            pe->moveCursor(QTextCursor::End);
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
        if (selectAll)
            te->selectAll();
        else
            te->moveCursor(QTextCursor::End);
    }
}

}  // namespace

void focus(Control& c) {
    Form& f = formOf(c);
    activate(f);
    if (!c.canFocus())
        throw vb::Error(5, QStringLiteral("%1 cannot take the focus (hidden or disabled)").arg(c.Name()));
    // Clicking into a user control whose part has the focus leaves it in that part.
    if (!c.hasFocus()) c.focusWidget()->setFocus(Qt::OtherFocusReason);
    // setFocus() reports no result, so the outcome is tested here. Without this test, typeInto()
    // and fillInto() would send their keys to whichever control kept the focus.
    if (!c.hasFocus())
        throw vb::Error(5, QStringLiteral("the focus did not go to %1; it stays in %2").arg(c.Name(), focusedName()));
}

void keys(const QString& text) {
    // sendStroke() looks up its target anew for each character, so when a handler moves the focus
    // in the middle of the text, the rest goes to the new control.
    for (QChar ch : text) detail::sendStroke(detail::strokeForChar(ch));
}

void press(const QString& key) {
    detail::KeyStroke k;
    if (!detail::keyByName(key, k)) throw vb::Error(5, QStringLiteral("unknown key name \"%1\"").arg(key));
    detail::sendStroke(k);
}

void typeInto(Control& c, const QString& text) {
    focus(c);
    caret(c, false);
    keys(text);
}

void fillInto(Control& c, const QString& text) {
    focus(c);
    caret(c, true);
    // keys() sends nothing for an empty text, so Delete is pressed to remove what caret() has
    // selected.
    if (text.isEmpty())
        press(QStringLiteral("Delete"));
    else
        keys(text);
}

void click(Control& c) {
    Form& f = formOf(c);
    activate(f);
    QWidget* w = c.widget();
    // The control must not be hidden, nor any parent of it up to the window; activate() has
    // already made sure that the window itself is visible. Unlike focus(), this does not ask
    // canFocus(), so labels and images can be clicked too.
    if (!w || !w->isVisibleTo(f.window())) throw vb::Error(5, QStringLiteral("%1 is not visible").arg(c.Name()));
    QTest::mouseClick(w, Qt::LeftButton);
}

void dblClick(Control& c) {
    Form& f = formOf(c);
    activate(f);
    QWidget* w = c.widget();
    if (!w || !w->isVisibleTo(f.window())) throw vb::Error(5, QStringLiteral("%1 is not visible").arg(c.Name()));
    // The plain click comes first and the release last, so the widget gets press, release,
    // double-click and release, the sequence of a real double click.
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

void choose(Control& combo, int index) {
    auto* cb = dynamic_cast<ComboBox*>(&combo);
    if (!cb) throw vb::Error(13, QStringLiteral("%1 is not a combo box").arg(combo.Name()));
    // Type and range are checked before the focus moves, so a wrong index changes nothing on the
    // form.
    if (index < 0 || index >= cb->ListCount())
        throw vb::Error(380, QStringLiteral("%1 has no item %2").arg(combo.Name()).arg(index));
    focus(combo);
    cb->userChoose(index);
}

void choose(Control& combo, const QString& itemText) {
    auto* cb = dynamic_cast<ComboBox*>(&combo);
    if (!cb) throw vb::Error(13, QStringLiteral("%1 is not a combo box").arg(combo.Name()));
    // An exact match anywhere in the list wins over a prefix match. With the items "Iron II" and
    // "Iron", the text "Iron" picks index 1, though a prefix search alone would stop at index 0.
    // Within a pass the first hit counts.
    int found = -1;
    for (int i = 0; i < cb->ListCount() && found < 0; ++i)
        if (cb->List(i) == itemText) found = i;
    for (int i = 0; i < cb->ListCount() && found < 0; ++i)
        if (cb->List(i).startsWith(itemText, Qt::CaseInsensitive)) found = i;
    if (found < 0) throw vb::Error(380, QStringLiteral("%1 has no item \"%2\"").arg(combo.Name(), itemText));
    choose(combo, found);
}

// Closing goes through QWidget::close(), so the window gets a close event, which it can refuse.
void close(Form& f) {
    activate(f);
    f.window()->close();
}

}  // namespace ui::input
