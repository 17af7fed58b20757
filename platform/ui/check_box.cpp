/*
 * Wraps a QCheckBox as a form control whose state is the number in value_, 0 to 2. A user's click
 * and code both store the new number first and then raise Click, so a handler reads the new state.
 * Errors from Click are shown at the boundary after a mouse click, but go back to the caller after
 * setValue.
 */
#include "platform/ui/check_box.h"

#include "platform/ui/boundary.h"
#include "platform/vb/error.h"

#include <QCheckBox>

namespace ui {

namespace {
// A click anywhere on the control counts, as in the original (not only on the box and its text).
class WholeCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
}  // namespace

CheckBox::CheckBox() : Control(QStringLiteral("CheckBox")) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    box_ = new WholeCheckBox;
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setAutoFillBackground(true);
    attach(box_);
    // QCheckBox emits clicked for user actions and not for setCheckState, so setting the state
    // here does not raise Click twice.
    QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool checked) {
        // A user click goes between ticked and not (grayed only by code).
        box_->setTristate(false);
        box_->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        value_ = checked ? 1 : 0;
        guarded([this] { Click(); });
    });
    addProperty(QStringLiteral("Value"), [this] { return vb::Variant(int16_t(value_)); },
                [this](const vb::Variant& v) { setValue(v.isNumber() || v.isString() ? v.toInteger() : 0); });
    addProperty(QStringLiteral("Caption"), [this] { return vb::Variant(caption_); },
                [this](const vb::Variant& v) { setCaption(v.toString()); });
}

int CheckBox::Value() const { return value_; }

// Setting the value already held raises nothing. A handler that sets the same value again
// therefore does not loop.
void CheckBox::setValue(int value) {
    if (value < 0 || value > 2) throw vb::Error(380, QStringLiteral("Invalid property value"));
    if (value == value_) return;
    value_ = value;
    box_->blockSignals(true);
    box_->setTristate(value == 2);
    box_->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
    box_->blockSignals(false);
    Click();
}

void CheckBox::setCaption(const QString& caption) {
    caption_ = caption;
    box_->setText(caption);
}

void CheckBox::setAlignment(int a) {
    alignment_ = a;
    box_->setLayoutDirection(a == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

// The Window colour shows behind the box because the constructor turned on autoFillBackground.
void CheckBox::applyColors() {
    QPalette p = box_->palette();
    setRoleColor(p, QPalette::Window, BackColor());
    setRoleColor(p, QPalette::WindowText, ForeColor());
    box_->setPalette(p);
}

}  // namespace ui

namespace ui {

// Ticked becomes unticked; unticked and grayed both become ticked (0 or 2 gives 1). Nothing
// changes if the focus did not arrive.
void CheckBox::accessKeyPressed() {
    if (!canFocus()) return;
    SetFocus();
    if (hasFocus()) {
        setValue(value_ == 1 ? 0 : 1);
    }
}

}  // namespace ui
