/*
 * Keeps Value, Min and Max as doubles and maps them to a Qt bar with a fixed range of 0 to 1000,
 * so fractional limits work too. The setters check their argument before they store it, then call
 * refresh to redraw.
 */
#include "platform/controls/progress_bar.h"

#include "platform/vb/error.h"

#include <QProgressBar>

namespace ui {

ProgressBar::ProgressBar() : Control(QStringLiteral("ProgressBar")) {
    setBackColor(vbButtonFace);
    bar_ = new QProgressBar;
    bar_->setTextVisible(false);
    bar_->setRange(0, 1000);
    attach(bar_);
    addProperty(QStringLiteral("Value"), [this] { return vb::Variant(value_); },
                [this](const vb::Variant& v) { setValue(v.toDouble()); });
    addProperty(QStringLiteral("Min"), [this] { return vb::Variant(min_); },
                [this](const vb::Variant& v) { setMin(v.toDouble()); });
    addProperty(QStringLiteral("Max"), [this] { return vb::Variant(max_); },
                [this](const vb::Variant& v) { setMax(v.toDouble()); });
    refresh();
}

void ProgressBar::refresh() {
    const double span = max_ - min_;
    // Adding 0.5 rounds to the nearest step: 2 between 0 and 3 gives 667.
    bar_->setValue(span > 0 ? int((value_ - min_) / span * 1000.0 + 0.5) : 0);
}

void ProgressBar::setValue(double v) {
    if (v < min_ || v > max_) throw vb::Error(380, QStringLiteral("Invalid property value"));
    value_ = v;
    refresh();
}

void ProgressBar::setMin(double v) {
    // Min must stay below Max, so going from 0..100 to 200..300 needs setMax first.
    if (v >= max_) throw vb::Error(380, QStringLiteral("Invalid property value"));
    min_ = v;
    if (value_ < min_) value_ = min_;
    refresh();
}

void ProgressBar::setMax(double v) {
    if (v <= min_) throw vb::Error(380, QStringLiteral("Invalid property value"));
    max_ = v;
    if (value_ > max_) value_ = max_;
    refresh();
}

}  // namespace ui
