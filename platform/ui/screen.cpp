/*
 * Keeps the application's record of loaded forms, nested modal forms and the form last reported
 * active. The detail functions update these lists as forms come and go, and Screen and Forms
 * answer from them. The lists hold plain pointers and own nothing, so a form must be reported
 * unloaded before it is destroyed.
 */
#include "platform/ui/screen.h"

#include "platform/ui/detail/forms_state.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

namespace ui {

namespace {
std::vector<Form*>& loaded() {
    static std::vector<Form*> v;
    return v;
}
std::vector<Form*>& modal() {
    static std::vector<Form*> v;
    return v;
}
Form* lastActive = nullptr;
int screenPointer = 0;
}  // namespace

namespace detail {

void formLoaded(Form* f) {
    auto& v = loaded();
    if (std::find(v.begin(), v.end(), f) == v.end()) v.push_back(f);
}
void formUnloaded(Form* f) {
    auto& v = loaded();
    v.erase(std::remove(v.begin(), v.end(), f), v.end());
    if (lastActive == f) lastActive = nullptr;
}
void pushModal(Form* f) { modal().push_back(f); }
// Searches from the back to remove the form's innermost entry; next(it).base() turns the reverse
// position into the forward one that erase needs.
void popModal(Form* f) {
    auto& v = modal();
    auto it = std::find(v.rbegin(), v.rend(), f);
    if (it != v.rend()) v.erase(std::next(it).base());
}
Form* innermostModal() { return modal().empty() ? nullptr : modal().back(); }
// Returns true only when the active form changes, so repeated reports of one form can be ignored.
bool becameActive(Form* f) {
    if (lastActive == f) return false;
    lastActive = f;
    return true;
}

}  // namespace detail

Form* Screen::ActiveForm() {
    if (QWidget* w = QApplication::activeWindow()) {
        if (Form* f = detail::formOf(w)) return f;
    }
    if (Form* m = detail::innermostModal()) return m;
    for (auto it = loaded().rbegin(); it != loaded().rend(); ++it)
        if ((*it)->isShown()) return *it;
    return nullptr;
}

Control* Screen::ActiveControl() {
    Form* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

int Screen::MousePointer() { return screenPointer; }

void Screen::setMousePointer(int pointer) {
    if (!qApp) return;
    // Qt stacks override cursors, so the old one is removed first. Going 11, 13, 0 leaves none
    // behind.
    if (screenPointer != 0) QApplication::restoreOverrideCursor();
    screenPointer = pointer;
    if (pointer == 11)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (pointer == 13)
        QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    else if (pointer != 0)
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

std::vector<Form*> Forms() { return loaded(); }

}  // namespace ui
