#pragma once
// The forms check box ("MSForms.CheckBox"): Value True, False or Null (with
// TripleState). A change of Value raises Change, then Click.
#include "platform/ui/control.h"
#include "platform/vb/variant.h"

class QCheckBox;

namespace ui {

class FormsCheckBox : public Control {
public:
    FormsCheckBox();

    vb::Variant Value() const;  // Boolean or Null
    void setValue(const vb::Variant& v);
    bool checked() const { return state_ == 1; }
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool TripleState() const { return tripleState_; }
    void setTripleState(bool on);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);  // 0 box left, 1 box right (the original's fmAlignment)
    QString accessKeyCaption() const override { return caption_; }
    bool Locked() const { return locked_; }
    void setLocked(bool on) { locked_ = on; }

protected:
    void applyColors() override;

private:
    void setState(int state, bool raise);
    QCheckBox* box_ = nullptr;
    QString caption_;
    int state_ = 0;  // 0 False, 1 True, 2 Null
    bool tripleState_ = false;
    int alignment_ = 1;
    bool locked_ = false;
};

}  // namespace ui
