#pragma once
// The progress bar ("MSComctlLib.ProgressBar"): Value between Min and Max
// (380 "Invalid property value" outside).
#include "platform/ui/control.h"

class QProgressBar;

namespace ui {

class ProgressBar : public Control {
public:
    ProgressBar();

    double Value() const { return value_; }
    void setValue(double v);
    double Min() const { return min_; }
    void setMin(double v);
    double Max() const { return max_; }
    void setMax(double v);

    bool focusable() const override { return false; }

private:
    void refresh();
    QProgressBar* bar_ = nullptr;
    double value_ = 0, min_ = 0, max_ = 100;
};

}  // namespace ui
