#pragma once
// The spin button ("MSComCtl2.UpDown"): two arrows that step Value by
// Increment between Min and Max (Wrap goes round). A click on an arrow
// raises UpClick or DownClick, then steps Value (see AutoStep) and raises
// Change when Value changed. Setting Value from code raises Change.
#include "platform/ui/control.h"

class QToolButton;

namespace ui {

class UpDown : public Control {
public:
    UpDown();

    int32_t Value() const { return value_; }
    void setValue(int32_t v);  // clamped to Min..Max
    int32_t Min() const { return min_; }
    void setMin(int32_t v);
    int32_t Max() const { return max_; }
    void setMax(int32_t v);
    int32_t Increment() const { return increment_; }
    void setIncrement(int32_t v);
    bool Wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    // The arrows step Value themselves (the original's behaviour); a host that
    // steps it in its own UpClick/DownClick handler turns this off.
    bool AutoStep() const { return autoStep_; }
    void setAutoStep(bool on) { autoStep_ = on; }
    int Orientation() const { return orientation_; }
    void setOrientation(int o);  // 0 vertical, 1 horizontal

    Event<> UpClick;
    Event<> DownClick;

    // The user clicking an arrow (the operator uses it).
    void userStep(bool up);
    bool operatorAction(const QString& action, int a, int b) override;
    bool focusable() const override { return false; }

private:
    void layoutArrows();
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int32_t value_ = 0, min_ = 0, max_ = 10, increment_ = 1;
    bool wrap_ = false;
    bool autoStep_ = true;
    int orientation_ = 0;
};

}  // namespace ui
