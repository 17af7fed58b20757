#pragma once
// PictureBox: a picture with a window of its own that can also hold controls.
#include "platform/ui/control.h"

#include <QPixmap>

class QLabel;

namespace ui {

class PictureBox : public Control, public Container {
public:
    PictureBox();

    void setPicture(const QString& path);
    void setPicture(const QPixmap& pixmap);
    QPixmap Picture() const { return pixmap_; }
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0 none, 1 fixed single (the default)

    bool raisesClickOnRelease() const override { return true; }
    QWidget* childHost() const override;
    Form* hostForm() const override { return parentForm(); }
    Control* containerControl() override { return this; }

protected:
    void applyColors() override;

private:
    void refresh();
    QLabel* label_ = nullptr;
    QPixmap pixmap_;
    bool autoSize_ = false;
    int borderStyle_ = 1;
};

}  // namespace ui
