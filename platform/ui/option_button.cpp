/*
 * Keeps a radio button's check mark and value_ in step and does the grouping itself. A user's
 * click, an access key and the Value property all lead to setValue, which stores the state, clears
 * the chosen option of the same container without a Click of its own, then raises Click. The
 * widget's signals are blocked while code changes its mark.
 */
#include "platform/ui/option_button.h"

#include "platform/ui/boundary.h"
#include "platform/ui/detail/access.h"
#include "platform/ui/form.h"

#include <QRadioButton>

namespace ui {

namespace {
// A click anywhere on the control counts, as in the original (not only on the box and its text).
class WholeRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
}  // namespace

OptionButton::OptionButton() : Control(QStringLiteral("OptionButton")) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    button_ = new WholeRadioButton;
    // Qt's own exclusion is off because clearSiblings groups by container. Without it a click on a
    // checked button unchecks it, which the clicked handler below undoes.
    button_->setAutoExclusive(false);
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setAutoFillBackground(true);
    attach(button_);
    QObject::connect(button_, &QRadioButton::clicked, button_, [this](bool) {
        if (value_) {
            button_->setChecked(true);  // a chosen option stays chosen
            return;
        }
        guarded([this] { setValue(true); });
    });
    addProperty(QStringLiteral("Value"), [this] { return vb::Variant(value_); },
                [this](const vb::Variant& v) { setValue(v.toBool()); });
    addProperty(QStringLiteral("Caption"), [this] { return vb::Variant(caption_); },
                [this](const vb::Variant& v) { setCaption(v.toString()); });
}

void OptionButton::clearSiblings() {
    if (!parentForm()) return;
    for (const auto& c : FormAccess::controls(*parentForm())) {
        auto* o = dynamic_cast<OptionButton*>(c.get());
        if (!o || o == this || o->container() != container() || !o->value_) continue;
        o->value_ = false;
        o->button_->blockSignals(true);
        o->button_->setChecked(false);
        o->button_->blockSignals(false);
    }
}

void OptionButton::setValue(bool on) {
    button_->blockSignals(true);
    button_->setChecked(on);
    button_->blockSignals(false);
    // Setting the value it already has raises no Click. Past this point value_ and the siblings
    // change first, so a Click handler reads the group in its final state.
    if (on == value_) return;
    value_ = on;
    if (on) {
        clearSiblings();
        Click();
    }
}

void OptionButton::setCaption(const QString& caption) {
    caption_ = caption;
    button_->setText(caption);
}

void OptionButton::setAlignment(int a) {
    alignment_ = a;
    button_->setLayoutDirection(a == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void OptionButton::applyColors() {
    QPalette p = button_->palette();
    setRoleColor(p, QPalette::Window, BackColor());
    setRoleColor(p, QPalette::WindowText, ForeColor());
    button_->setPalette(p);
}

}  // namespace ui

namespace ui {

void OptionButton::accessKeyPressed() {
    if (!canFocus()) return;
    SetFocus();
    // The focus may not have arrived after SetFocus; then the value stays as it was.
    if (hasFocus()) setValue(true);
}

}  // namespace ui
