#pragma once
// CommandButton: Caption with "&" access keys ("&&" shows one "&"), Default
// (Enter on the form clicks it) and Cancel (Escape clicks it). Setting Value
// True clicks it from code.
#include "platform/ui/control.h"

class QPushButton;

namespace ui {

class CommandButton : public Control {
public:
    CommandButton();

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Default() const { return default_; }
    void setDefault(bool on);  // the form's only default button
    bool Cancel() const { return cancel_; }
    void setCancel(bool on);   // the form's only cancel button
    void setValue(bool on);    // True raises Click (the original's cmd.Value = True)
    bool Value() const { return false; }
    // A picture on the button (a file or a pixmap), shown beside the caption.
    void setPicture(const QString& path);

    bool ownsEnterKey() const override { return true; }
    bool isButton() const override { return true; }
    QString accessKeyCaption() const override { return caption_; }
    void accessKeyPressed() override;

protected:
    void applyColors() override;

private:
    QPushButton* button_ = nullptr;
    QString caption_;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace ui
