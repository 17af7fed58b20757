#pragma once
// CheckBox: Value vbUnchecked (0), vbChecked (1) or vbGrayed (2). A change of
// Value, by the user or by code, raises Click, as the original does.
#include "platform/ui/control.h"

class QCheckBox;

namespace ui {

class CheckBox : public Control {
public:
    CheckBox();

    int Value() const;
    void setValue(int value);  // 380 outside 0..2
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);  // 0 box on the left, 1 box on the right

    QString accessKeyCaption() const override { return caption_; }
    void accessKeyPressed() override;

protected:
    void applyColors() override;

private:
    QCheckBox* box_ = nullptr;
    QString caption_;
    int alignment_ = 0;
    int value_ = 0;
};

}  // namespace ui
