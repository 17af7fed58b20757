#pragma once
// The rich text box ("RichTextLib.RichTextBox"), used as a multi-line plain
// text box: Text, the selection, Locked, MaxLength; Enter starts a new line.
// Change is raised when the text changes, by typing or by code.
#include "platform/ui/control.h"

class QPlainTextEdit;

namespace ui {

class RichTextBox : public Control {
public:
    RichTextBox();

    QString Text() const;
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int chars);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int bars);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    QWidget* focusWidget() const override;
    bool ownsEnterKey() const override { return multiLine_; }

protected:
    void applyColors() override;

private:
    void onUserEdit();
    QPlainTextEdit* edit_ = nullptr;
    QString lastText_;
    bool locked_ = false;
    int maxLength_ = 0;
    bool multiLine_ = true;
    int scrollBars_ = 2;
    int borderStyle_ = 1;
};

}  // namespace ui
