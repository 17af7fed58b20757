/*
 * Presents one text field over two interchangeable Qt editors, a QLineEdit for single-line text
 * and a QPlainTextEdit for multi-line, held inside an outer widget that stays put when the editor
 * is swapped. After build() has run, exactly one of line_ and multi_ is non-null, and the methods
 * branch on that. Settings are kept in members, so a rebuild can read them again. Typing arrives
 * through onUserEdit() and code through setText(); both compare against the current or last text,
 * record it in lastText_ and then raise Change.
 */
#include "platform/ui/text_box.h"

#include "platform/ui/boundary.h"
#include "platform/vb/error.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace ui {

namespace {

// Tabbing into a field does not select its text, as in the original (forms
// that want that select it themselves on GotFocus).
class PlainLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override {
        // QLineEdit selects all its text when the focus reason is Tab, Backtab or a shortcut.
        // Passing a neutral reason keeps the caret handling without that selection.
        QFocusEvent plain(e->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    }
};

// QLineEdit's own default maximum. It stands in for a MaxLength of 0, which QLineEdit would take
// literally and then accept no characters.
constexpr int NoLimit = 32767;

}  // namespace

// The outer widget must be attached before build(), which fetches it through widget() and puts the
// editor into its layout.
TextBox::TextBox() : Control(QStringLiteral("TextBox")) {
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
    auto* outer = new QWidget;
    auto* lay = new QVBoxLayout(outer);
    lay->setContentsMargins(0, 0, 0, 0);
    attach(outer);
    build();
    addProperty(QStringLiteral("Text"), [this] { return vb::Variant(Text()); },
                [this](const vb::Variant& v) { setText(v.toString()); });
    addProperty(QStringLiteral("SelStart"), [this] { return vb::Variant(int32_t(SelStart())); },
                [this](const vb::Variant& v) { setSelStart(v.toLong()); });
    addProperty(QStringLiteral("SelLength"), [this] { return vb::Variant(int32_t(SelLength())); },
                [this](const vb::Variant& v) { setSelLength(v.toLong()); });
    addProperty(QStringLiteral("SelText"), [this] { return vb::Variant(SelText()); },
                [this](const vb::Variant& v) { setSelText(v.toString()); });
    addProperty(QStringLiteral("MaxLength"), [this] { return vb::Variant(int32_t(maxLength_)); },
                [this](const vb::Variant& v) { setMaxLength(v.toLong()); });
    addProperty(QStringLiteral("Locked"), [this] { return vb::Variant(locked_); },
                [this](const vb::Variant& v) { setLocked(v.toBool()); });
    // Registered with a getter only, unlike its neighbours; switching modes goes through
    // setMultiLine(), which replaces the editor.
    addProperty(QStringLiteral("MultiLine"), [this] { return vb::Variant(multiLine_); });
    addProperty(QStringLiteral("Alignment"), [this] { return vb::Variant(int16_t(alignment_)); },
                [this](const vb::Variant& v) { setAlignment(v.toInteger()); });
    addProperty(QStringLiteral("PasswordChar"), [this] { return vb::Variant(passwordChar_); },
                [this](const vb::Variant& v) { setPasswordChar(v.toString()); });
}

// Replaces the editor, carrying the text across. The text is read first because deleting the old
// editor destroys it. Signals are connected only after the text is filled in, so a rebuild raises
// no Change; the caret and selection are not carried over.
void TextBox::build() {
    const QString text = Text();
    QWidget* outer = widget();
    auto* lay = static_cast<QVBoxLayout*>(outer->layout());
    delete line_;
    delete multi_;
    line_ = nullptr;
    multi_ = nullptr;
    if (multiLine_) {
        multi_ = new QPlainTextEdit(outer);
        multi_->setTabChangesFocus(true);
        // ScrollBars is read as bits: 1 is horizontal, 2 is vertical, so 3 sets both. A horizontal
        // bar also turns wrapping off, since wrapped lines would leave it nothing to scroll.
        multi_->setLineWrapMode(scrollBars_ & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        multi_->setVerticalScrollBarPolicy(scrollBars_ & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        multi_->setHorizontalScrollBarPolicy(scrollBars_ & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        multi_->setPlainText(text);
        multi_->setReadOnly(locked_);
        multi_->document()->setDocumentMargin(2);
        if (borderStyle_ == 0) multi_->setFrameShape(QFrame::NoFrame);
        QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] { onUserEdit(); });
        lay->addWidget(multi_);
        outer->setFocusProxy(multi_);
        adopt(multi_);
        // Mouse events reach the viewport, a separate child widget, while keys reach the editor
        // itself, so both are adopted.
        adopt(multi_->viewport());
    } else {
        line_ = new PlainLineEdit(outer);
        line_->setMaxLength(maxLength_ > 0 ? maxLength_ : NoLimit);
        line_->setText(text);
        line_->setCursorPosition(0);
        line_->setReadOnly(locked_);
        line_->setFrame(borderStyle_ != 0);
        line_->setAlignment(alignment_ == vbRightJustify ? Qt::AlignRight | Qt::AlignVCenter
                            : alignment_ == vbCenter     ? Qt::AlignHCenter | Qt::AlignVCenter
                                                         : Qt::AlignLeft | Qt::AlignVCenter);
        line_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        line_->setTextMargins(1, 0, 1, 0);
        // textEdited fires for user edits only, so setText() need not block signals here as it
        // does for the multi-line editor.
        QObject::connect(line_, &QLineEdit::textEdited, line_, [this] { onUserEdit(); });
        lay->addWidget(line_);
        outer->setFocusProxy(line_);
        adopt(line_);
    }
    lastText_ = text;
    applyColors();
}

QWidget* TextBox::focusWidget() const {
    return multi_ ? static_cast<QWidget*>(multi_) : static_cast<QWidget*>(line_);
}

void TextBox::applyColors() {
    QWidget* w = focusWidget();
    // The constructor sets the colours before an editor exists; build() applies them at its end.
    if (!w) return;
    QPalette p = w->palette();
    setRoleColor(p, QPalette::Base, BackColor());
    setRoleColor(p, QPalette::Text, ForeColor());
    w->setPalette(p);
}

void TextBox::onUserEdit() {
    const QString now = Text();
    // textChanged can also fire when only formatting changed; equal text is dropped here.
    if (now == lastText_) return;
    if (multi_ && maxLength_ > 0 && now.size() > maxLength_) {
        // The multi-line editor has no limit of its own.
        QTextCursor c = multi_->textCursor();
        const int pos = c.position();
        // Without blocking, setPlainText() would emit textChanged and re-enter this method.
        multi_->blockSignals(true);
        multi_->setPlainText(now.left(maxLength_));
        multi_->blockSignals(false);
        c = multi_->textCursor();
        // setPlainText() moves the caret to the start, so it is put back, capped because the old
        // position may lie beyond the cut.
        c.setPosition(std::min(pos, maxLength_));
        multi_->setTextCursor(c);
        // With a limit of 5, typing X after "ABCDE" is cut back to "ABCDE", so nothing changed and
        // no Change is raised.
        if (Text() == lastText_) return;
    }
    lastText_ = Text();
    guarded([this] { Change(); });
}

QString TextBox::Text() const {
    if (multi_) return multi_->toPlainText();
    if (line_) return line_->text();
    return lastText_;
}

void TextBox::setText(const QString& text) {
    if (text == Text()) return;
    if (multi_) {
        multi_->blockSignals(true);
        multi_->setPlainText(text);
        multi_->blockSignals(false);
    } else {
        // QLineEdit truncates text to its limit, so the limit is lifted first. It is then set to
        // the larger of MaxLength and the new length: with MaxLength 15, a 20-character text stays
        // whole and the limit becomes 20 until a later call recomputes it.
        line_->setMaxLength(NoLimit);
        line_->setText(text);
        line_->setMaxLength(maxLength_ > 0 ? std::max<int>(maxLength_, int(text.size())) : NoLimit);
        line_->setCursorPosition(0);
    }
    // Recorded before Change runs, so a handler that sets the text again starts from consistent
    // state.
    lastText_ = text;
    Change();
}

int TextBox::SelStart() const {
    if (multi_) return multi_->textCursor().selectionStart();
    // selectionStart() is -1 when nothing is selected, hence the fallback to the caret.
    return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
}

void TextBox::setSelStart(int pos) {
    pos = std::clamp(pos, 0, int(Text().size()));
    if (multi_) {
        QTextCursor c = multi_->textCursor();
        c.setPosition(pos);
        multi_->setTextCursor(c);
    } else {
        line_->setCursorPosition(pos);
    }
}

int TextBox::SelLength() const {
    if (multi_) {
        const QTextCursor c = multi_->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }
    return int(line_->selectedText().size());
}

void TextBox::setSelLength(int length) {
    const int start = SelStart();
    // Clamped to the text remaining after the start: in a 5-character text with SelStart 3, a
    // length of 10 becomes 2.
    length = std::clamp(length, 0, int(Text().size()) - start);
    if (multi_) {
        QTextCursor c = multi_->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        multi_->setTextCursor(c);
    } else {
        line_->setSelection(start, length);
    }
}

QString TextBox::SelText() const {
    // Qt separates paragraphs in selected text with U+2029; swapping each for a newline keeps the
    // length equal to SelLength().
    if (multi_) return multi_->textCursor().selectedText().replace(QChar(0x2029), u'\n');
    return line_->selectedText();
}

void TextBox::setSelText(const QString& text) {
    // The start is saved because setText() resets the caret. Replacing 2 characters at position 1
    // of "ABCDE" with "xyz" gives "AxyzDE" and leaves the caret at 4, after Change has run.
    const int start = SelStart();
    QString t = Text();
    t.replace(start, SelLength(), text);
    setText(t);
    setSelStart(start + int(text.size()));
}

void TextBox::setMaxLength(int chars) {
    // Thrown before the member is assigned, so a rejected value leaves the old limit in force. For
    // a multi-line box the limit is only stored here and applied in onUserEdit().
    if (chars < 0) throw vb::Error(380, QStringLiteral("Invalid property value"));
    maxLength_ = chars;
    if (line_) {
        const QString t = line_->text();
        // Typing is limited; text already there (longer, set by code) stays.
        line_->setMaxLength(chars > 0 ? std::max<int>(chars, int(t.size())) : NoLimit);
    }
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    if (line_) line_->setReadOnly(on);
    if (multi_) multi_->setReadOnly(on);
}

void TextBox::setMultiLine(bool on) {
    if (on == multiLine_) return;
    multiLine_ = on;
    build();
}

void TextBox::setAlignment(int a) {
    alignment_ = a;
    if (line_)
        line_->setAlignment(a == vbRightJustify ? Qt::AlignRight | Qt::AlignVCenter
                            : a == vbCenter     ? Qt::AlignHCenter | Qt::AlignVCenter
                                                : Qt::AlignLeft | Qt::AlignVCenter);
    if (multi_) {
        // Alignment goes into the document's default text option, so it covers all paragraphs, not
        // just the one at the caret.
        QTextOption o = multi_->document()->defaultTextOption();
        o.setAlignment(a == vbRightJustify ? Qt::AlignRight : a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft);
        multi_->document()->setDefaultTextOption(o);
    }
}

void TextBox::setPasswordChar(const QString& ch) {
    // Only the first character is kept, and the display depends only on whether it is empty; Qt
    // picks the mask character.
    passwordChar_ = ch.left(1);
    if (line_) line_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::setScrollBars(int bars) {
    scrollBars_ = bars;
    // Rebuilt because the wrap mode depends on the bars too. A single-line box just stores the
    // value until it becomes multi-line.
    if (multi_) build();
}

void TextBox::setBorderStyle(int style) {
    borderStyle_ = style;
    if (line_) line_->setFrame(style != 0);
    if (multi_) multi_->setFrameShape(style != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
}

}  // namespace ui
