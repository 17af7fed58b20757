/*
 * Keeps a number within two limits and steps it by arrow clicks. Clicks and the "spin" operator
 * action both end in userStep, which raises the click event first and then passes the new number
 * to setValue. setValue does the clamping and raises Change, and the property setters and limit
 * setters go through it too. The limits may be given in either order, since the smaller one is
 * taken as the low end wherever they are used.
 */
#include "platform/controls/up_down.h"

#include "platform/ui/boundary.h"
#include "platform/vb/error.h"

#include <QBoxLayout>
#include <QToolButton>

namespace ui {

UpDown::UpDown() : Control(QStringLiteral("UpDown")) {
    setBackColor(vbButtonFace);
    auto* w = new QWidget;
    auto* lay = new QBoxLayout(QBoxLayout::TopToBottom, w);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    up_ = new QToolButton(w);
    down_ = new QToolButton(w);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setAutoRepeat(false);
        lay->addWidget(b);
    }
    attach(w);
    adopt(up_);
    adopt(down_);
    layoutArrows();
    QObject::connect(up_, &QToolButton::clicked, up_, [this] { userStep(true); });
    QObject::connect(down_, &QToolButton::clicked, down_, [this] { userStep(false); });
    addProperty(QStringLiteral("Value"), [this] { return vb::Variant(value_); },
                [this](const vb::Variant& v) { setValue(v.toLong()); });
    addProperty(QStringLiteral("Min"), [this] { return vb::Variant(min_); },
                [this](const vb::Variant& v) { setMin(v.toLong()); });
    addProperty(QStringLiteral("Max"), [this] { return vb::Variant(max_); },
                [this](const vb::Variant& v) { setMax(v.toLong()); });
    addProperty(QStringLiteral("Increment"), [this] { return vb::Variant(increment_); },
                [this](const vb::Variant& v) { setIncrement(v.toLong()); });
}

void UpDown::layoutArrows() {
    auto* lay = static_cast<QBoxLayout*>(widget()->layout());
    // RightToLeft puts the first widget added, up_, on the right, where its right arrow belongs.
    lay->setDirection(orientation_ == 0 ? QBoxLayout::TopToBottom : QBoxLayout::RightToLeft);
    up_->setArrowType(orientation_ == 0 ? Qt::UpArrow : Qt::RightArrow);
    down_->setArrowType(orientation_ == 0 ? Qt::DownArrow : Qt::LeftArrow);
}

void UpDown::setOrientation(int o) {
    orientation_ = o;
    layoutArrows();
}

void UpDown::setValue(int32_t v) {
    const int32_t lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    // Setting the number it already has, or one clamped back to it, raises no Change.
    if (v == value_) return;
    value_ = v;
    Change();
}

void UpDown::setMin(int32_t v) {
    min_ = v;
    if (value_ < std::min(min_, max_)) setValue(std::min(min_, max_));
}

void UpDown::setMax(int32_t v) {
    max_ = v;
    if (value_ > std::max(min_, max_)) setValue(std::max(min_, max_));
}

void UpDown::setIncrement(int32_t v) {
    if (v < 0) throw vb::Error(380, QStringLiteral("Invalid property value"));
    increment_ = v;
}

// The click event runs before the limits and value are read, so what a handler changes there
// counts for this step.
void UpDown::userStep(bool up) {
    if (!Enabled()) return;
    guarded([this, up] {
        if (up)
            UpClick();
        else
            DownClick();
        if (!autoStep_) return;
        const int32_t lo = std::min(min_, max_), hi = std::max(min_, max_);
        // Added in 64 bits: 2147483647 plus 1 would overflow int32_t before the limit test.
        const int64_t next = int64_t(value_) + (up ? increment_ : -int64_t(increment_));
        int32_t v;
        // Wrapping lands on the far limit and drops the excess: with 0 to 10, value 9 and
        // increment 3, next is 12 and the result is 0, or 10 without wrap.
        if (next > hi)
            v = wrap_ ? lo : hi;
        else if (next < lo)
            v = wrap_ ? hi : lo;
        else
            v = int32_t(next);
        setValue(v);
    });
}

bool UpDown::operatorAction(const QString& action, int a, int) {
    if (action != u"spin") return false;
    userStep(a != 0);
    return true;
}

}  // namespace ui
