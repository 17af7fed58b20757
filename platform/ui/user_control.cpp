/*
 * Builds a control out of other controls and keeps them tied to the surrounding form. Each part is
 * held in parts_, gets its position before it is placed, and sits in the user control itself when
 * no other container is given. A form that arrives later is passed down to the parts by adoptForm.
 * The Qt widget hands its resizes back to its owner as the Resize event.
 */
#include "platform/ui/user_control.h"

#include "platform/ui/boundary.h"
#include "platform/ui/detail/access.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/form.h"

#include <QResizeEvent>
#include <QWidget>

namespace ui {

namespace {
class UserControlWidget : public QWidget {
public:
    explicit UserControlWidget(UserControl* owner) : owner_(owner) {}

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        UserControl* o = owner_;
        guarded([o] { o->Resize(); });
    }

private:
    UserControl* owner_;
};
}  // namespace

UserControl::UserControl(const QString& kind) : Control(kind) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    auto* w = new UserControlWidget(this);
    w->setFocusPolicy(Qt::StrongFocus);
    w->setAutoFillBackground(true);
    attach(w);
}

// Drops the parts in the body, while the members and bases of this object still exist.
UserControl::~UserControl() { parts_.clear(); }

QWidget* UserControl::childHost() const { return widget(); }

QWidget* UserControl::focusWidget() const {
    QWidget* w = widget();
    return w && w->focusProxy() ? w->focusProxy() : w;
}

void UserControl::addConstituent(std::shared_ptr<Control> c, const QString& name, int index, Container* in, int left,
                                 int top, int width, int height) {
    c->left_ = left;
    c->top_ = top;
    c->width_ = width;
    c->height_ = height;
    parts_.push_back(c);
    c->place(parentForm(), in ? in : this, name, index);
}

void UserControl::adoptForm(Form* form) {
    for (const auto& p : parts_) {
        ControlAccess::setForm(*p, form);
        // A nested user control keeps its parts in its own list, so it has to pass the form on
        // itself.
        if (auto* inner = dynamic_cast<UserControl*>(p.get())) inner->adoptForm(form);
    }
}

Control* UserControl::constituent(const QString& name, int index) const {
    // A negative index accepts any index, so the first part added under the name wins.
    for (const auto& p : parts_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0 && (index < 0 || p->Index() == index)) return p.get();
    return nullptr;
}

std::vector<Control*> UserControl::constituents() const {
    std::vector<Control*> v;
    for (const auto& p : parts_) v.push_back(p.get());
    return v;
}

void UserControl::partFocused(Control* part) {
    if (part == activePart_) return;
    Control* prev = activePart_;
    // Set before the handlers run, so a handler that reads activePart() already sees the new part.
    activePart_ = part;
    if (prev) guarded([prev] { prev->LostFocus(); });
    if (part) guarded([part] { part->GotFocus(); });
}

namespace detail {

Control* enclosingUserControl(const Control* c) {
    // Starts at the container, so a user control does not count as its own encloser; other
    // controls that act as containers are climbed through.
    for (Container* in = c ? c->container() : nullptr; in;) {
        Control* holder = in->containerControl();
        if (!holder) return nullptr;
        if (dynamic_cast<UserControl*>(holder)) return holder;
        in = holder->container();
    }
    return nullptr;
}

}  // namespace detail

}  // namespace ui
