#pragma once
// Frame: a captioned group that holds controls. Disabling or hiding the frame
// disables or hides what it holds (their own Enabled/Visible keep their values).
#include "platform/ui/control.h"

class QWidget;

namespace ui {

class Frame : public Control, public Container {
public:
    Frame();

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0 none, 1 fixed single

    bool focusable() const override { return false; }
    bool raisesClickOnRelease() const override { return true; }
    QString accessKeyCaption() const override { return caption_; }
    void accessKeyPressed() override;
    QWidget* childHost() const override;
    Form* hostForm() const override { return parentForm(); }
    Control* containerControl() override { return this; }

protected:
    void applyColors() override;

private:
    QWidget* box_ = nullptr;
    QString caption_;
    int borderStyle_ = 1;
};

}  // namespace ui
