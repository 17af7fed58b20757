#pragma once
// Image: a picture without a window of its own; raises Click and DblClick.
#include "platform/ui/control.h"

#include <QPixmap>

class QLabel;

namespace ui {

class Image : public Control {
public:
    Image();

    // A picture file (PNG, BMP, JPEG ...) or a pixmap; an empty path removes it.
    void setPicture(const QString& path);
    void setPicture(const QPixmap& pixmap);
    QPixmap Picture() const { return pixmap_; }
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);  // the picture fills the control
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    bool focusable() const override { return false; }
    bool raisesClickOnRelease() const override { return true; }

private:
    void refresh();
    QLabel* label_ = nullptr;
    QPixmap pixmap_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

}  // namespace ui
