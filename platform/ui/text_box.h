#pragma once
// TextBox: single-line or multi-line text. Change is raised whenever the text
// changes, by typing or by code, as the original does.
#include "platform/ui/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace ui {

class TextBox : public Control {
public:
    TextBox();

    QString Text() const;
    void setText(const QString& text);  // raises Change when the text differs
    int SelStart() const;
    void setSelStart(int pos);          // also empties the selection, as the original
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);  // replaces the selection (raises Change)
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int chars);       // 0: no limit
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    // Multi-line boxes take Enter as a new line; set before the text.
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);           // vbLeftJustify, vbRightJustify, vbCenter
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& ch);
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int bars);       // 0 none, 1 horizontal, 2 vertical, 3 both
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);     // 0 none, 1 fixed single

    QWidget* focusWidget() const override;
    bool ownsEnterKey() const override { return multiLine_; }
    bool raisesClickOnRelease() const override { return true; }

protected:
    void applyColors() override;

private:
    void build();
    void onUserEdit();
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    QString lastText_;
    int maxLength_ = 0;
    bool locked_ = false;
    bool multiLine_ = false;
    int alignment_ = 0;
    QString passwordChar_;
    int scrollBars_ = 0;
    int borderStyle_ = 1;
};

}  // namespace ui
