#pragma once
// OptionButton: one of a group of choices; the group is the option buttons of
// one container. Setting Value True, by the user or by code, clears the
// others of the group and raises Click.
#include "platform/ui/control.h"

class QRadioButton;

namespace ui {

class OptionButton : public Control {
public:
    OptionButton();

    bool Value() const { return value_; }
    void setValue(bool on);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);

    QString accessKeyCaption() const override { return caption_; }
    void accessKeyPressed() override;

protected:
    void applyColors() override;

private:
    void clearSiblings();
    QRadioButton* button_ = nullptr;
    QString caption_;
    int alignment_ = 0;
    bool value_ = false;
};

}  // namespace ui
