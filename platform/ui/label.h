#pragma once
// Label: text the user cannot edit. "&" in the caption marks an access key
// (Alt+key moves to the next control in tab order); "&&" shows one "&".
#include "platform/ui/control.h"

class QLabel;

namespace ui {

class Label : public Control {
public:
    Label();

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);  // raises Change
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);  // the label takes the size of its text
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);  // 0 transparent, 1 opaque
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool UseMnemonic() const { return useMnemonic_; }
    void setUseMnemonic(bool on);

    bool focusable() const override { return false; }
    bool raisesClickOnRelease() const override { return true; }
    QString accessKeyCaption() const override { return useMnemonic_ ? caption_ : QString(); }
    void accessKeyPressed() override;

protected:
    void applyColors() override;

private:
    void refreshText();
    QLabel* label_ = nullptr;
    QString caption_;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int alignment_ = 0;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool useMnemonic_ = true;
};

}  // namespace ui
