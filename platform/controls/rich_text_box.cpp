/*
 * Puts a plain-text Qt editor behind the properties of a text box and raises Change when the text
 * really differs. Typing arrives through textChanged in onUserEdit; code goes through setText,
 * which blocks that signal and raises Change itself. Both keep lastText_ at the text last
 * reported, which is how onUserEdit tells an edit from a signal that brings no new text. Selection
 * positions count characters of Text() from 0.
 */
#include "platform/controls/rich_text_box.h"

#include "platform/ui/boundary.h"
#include "platform/vb/error.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace ui {

RichTextBox::RichTextBox() : Control(QStringLiteral("RichTextBox")) {
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
    edit_ = new QPlainTextEdit;
    edit_->setTabChangesFocus(true);
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->document()->setDocumentMargin(2);
    attach(edit_);
    adopt(edit_->viewport());
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] { onUserEdit(); });
    addProperty(QStringLiteral("Text"), [this] { return vb::Variant(Text()); },
                [this](const vb::Variant& v) { setText(v.toString()); });
    addProperty(QStringLiteral("SelStart"), [this] { return vb::Variant(int32_t(SelStart())); },
                [this](const vb::Variant& v) { setSelStart(v.toLong()); });
    addProperty(QStringLiteral("SelLength"), [this] { return vb::Variant(int32_t(SelLength())); },
                [this](const vb::Variant& v) { setSelLength(v.toLong()); });
    addProperty(QStringLiteral("SelText"), [this] { return vb::Variant(SelText()); },
                [this](const vb::Variant& v) { setSelText(v.toString()); });
    addProperty(QStringLiteral("Locked"), [this] { return vb::Variant(locked_); },
                [this](const vb::Variant& v) { setLocked(v.toBool()); });
}

QWidget* RichTextBox::focusWidget() const { return edit_; }

void RichTextBox::applyColors() {
    QPalette p = edit_->palette();
    setRoleColor(p, QPalette::Base, BackColor());
    setRoleColor(p, QPalette::Text, ForeColor());
    edit_->setPalette(p);
}

void RichTextBox::onUserEdit() {
    QString now = Text();
    if (now == lastText_) return;
    // A limit of 0 means none. With a limit of 5, typing x at the end of "abcde" gives "abcdex",
    // which is cut back to "abcde" and raises nothing; typed after "ab" it leaves "abxcd", and
    // Change follows.
    if (maxLength_ > 0 && now.size() > maxLength_) {
        edit_->blockSignals(true);
        edit_->setPlainText(now.left(maxLength_));
        edit_->moveCursor(QTextCursor::End);
        edit_->blockSignals(false);
        now = Text();
        if (now == lastText_) return;
    }
    lastText_ = now;
    guarded([this] { Change(); });
}

QString RichTextBox::Text() const { return edit_->toPlainText(); }

void RichTextBox::setText(const QString& text) {
    if (text == Text()) return;
    edit_->blockSignals(true);
    edit_->setPlainText(text);
    edit_->blockSignals(false);
    // Read back from the editor, which may hold line ends differently from the argument;
    // onUserEdit compares with this form.
    lastText_ = Text();
    Change();
}

int RichTextBox::SelStart() const { return edit_->textCursor().selectionStart(); }
void RichTextBox::setSelStart(int pos) {
    QTextCursor c = edit_->textCursor();
    c.setPosition(std::clamp(pos, 0, int(Text().size())));
    edit_->setTextCursor(c);
}
int RichTextBox::SelLength() const {
    const QTextCursor c = edit_->textCursor();
    return c.selectionEnd() - c.selectionStart();
}
void RichTextBox::setSelLength(int length) {
    const int start = SelStart();
    QTextCursor c = edit_->textCursor();
    // Drops the old selection and sets the anchor. With 10 characters, start 7 and length 5, the
    // end 12 is clamped to 10 and 3 characters are selected; a negative length selects none.
    c.setPosition(start);
    c.setPosition(std::clamp(start + length, start, int(Text().size())), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
}
// Qt marks paragraph breaks in selectedText with U+2029; as newlines they match Text().
QString RichTextBox::SelText() const { return edit_->textCursor().selectedText().replace(QChar(0x2029), u'\n'); }
void RichTextBox::setSelText(const QString& text) {
    // Read first, since setText resets the cursor. Replacing 3 characters at position 2 of
    // "abcdef" with "X" gives "abXf" and leaves the cursor at 3, behind the new text.
    const int start = SelStart();
    QString t = Text();
    t.replace(start, SelLength(), text);
    setText(t);
    setSelStart(start + int(text.size()));
}

void RichTextBox::setLocked(bool on) {
    locked_ = on;
    edit_->setReadOnly(on);
}
void RichTextBox::setMaxLength(int chars) {
    if (chars < 0) throw vb::Error(380, QStringLiteral("Invalid property value"));
    maxLength_ = chars;
}
void RichTextBox::setMultiLine(bool on) {
    multiLine_ = on;
    edit_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
void RichTextBox::setScrollBars(int bars) {
    scrollBars_ = bars;
    // Bit 1 stands for the horizontal bar and bit 2 for the vertical one, so 3 shows both. Without
    // bit 2 the vertical bar still appears when the text needs it.
    edit_->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    edit_->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
void RichTextBox::setBorderStyle(int style) {
    borderStyle_ = style;
    edit_->setFrameShape(style ? QFrame::StyledPanel : QFrame::NoFrame);
}

}  // namespace ui
