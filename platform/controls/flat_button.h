#pragma once
// The flat picture button ("DevPowerFlatBttn.FlatBttn"): a button without a
// raised border until the mouse is over it, with a Caption ("&" access keys)
// and an optional Picture. Click as a command button's.
#include "platform/ui/control.h"

#include <QPixmap>

class QToolButton;

namespace ui {

class FlatButton : public Control {
public:
    FlatButton();

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setPicture(const QString& path);
    void setPicture(const QPixmap& pixmap);
    QPixmap Picture() const { return pixmap_; }

    bool ownsEnterKey() const override { return true; }
    bool isButton() const override { return true; }
    QString accessKeyCaption() const override { return caption_; }
    void accessKeyPressed() override;

protected:
    void applyColors() override;

private:
    QToolButton* button_ = nullptr;
    QString caption_;
    QPixmap pixmap_;
};

}  // namespace ui
