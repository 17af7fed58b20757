/*
 * Keeps the value in state_ and uses the Qt box only to display it. A user click and an assignment
 * to Value both end in setState, which redraws the box, stores the state and raises the events if
 * it changed. A click works out the next state from state_, not from what Qt has just drawn.
 */
#include "platform/controls/forms_check_box.h"

#include "platform/ui/boundary.h"

#include <QCheckBox>

namespace ui {

FormsCheckBox::FormsCheckBox() : Control(QStringLiteral("CheckBox")) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    box_ = new QCheckBox;
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setAutoFillBackground(true);
    attach(box_);
    QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool) {
        if (locked_) {
            // Qt has already flipped the box when clicked arrives, so the old state is drawn
            // again, without events.
            setState(state_, false);  // a locked box does not change
            return;
        }
        // With TripleState the clicks run 0, 1, 2, 0; without it 1 goes to 0, and both 0 and 2 go
        // to 1.
        const int next = tripleState_ ? (state_ + 1) % 3 : (state_ == 1 ? 0 : 1);
        guarded([this, next] { setState(next, true); });
    });
    addProperty(QStringLiteral("Value"), [this] { return Value(); }, [this](const vb::Variant& v) { setValue(v); });
    addProperty(QStringLiteral("Caption"), [this] { return vb::Variant(caption_); },
                [this](const vb::Variant& v) { setCaption(v.toString()); });
}

vb::Variant FormsCheckBox::Value() const {
    if (state_ == 2) return vb::Variant::null();
    return vb::Variant(state_ == 1);
}

void FormsCheckBox::setState(int state, bool raise) {
    box_->blockSignals(true);
    box_->setTristate(tripleState_ || state == 2);
    box_->setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
    box_->blockSignals(false);
    const bool changed = state != state_;
    // Stored before the events, so that a handler reading Value gets the new one.
    state_ = state;
    if (raise && changed) {
        Change();
        Click();
    }
}

void FormsCheckBox::setValue(const vb::Variant& v) {
    setState(v.isNull() ? 2 : (v.toBool() ? 1 : 0), true);
}

void FormsCheckBox::setCaption(const QString& caption) {
    caption_ = caption;
    box_->setText(caption);
}

void FormsCheckBox::setTripleState(bool on) {
    tripleState_ = on;
    box_->setTristate(on);
}

void FormsCheckBox::setAlignment(int a) {
    alignment_ = a;
    // 1: the caption right of the box (the usual), 0: left of it.
    box_->setLayoutDirection(a == 0 ? Qt::RightToLeft : Qt::LeftToRight);
}

void FormsCheckBox::applyColors() {
    QPalette p = box_->palette();
    setRoleColor(p, QPalette::Window, BackColor());
    setRoleColor(p, QPalette::WindowText, ForeColor());
    box_->setPalette(p);
}

}  // namespace ui
