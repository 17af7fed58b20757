/*
 * Shows a caption through a QLabel and keeps the two in step. Setters that affect the shown text
 * or its size store their value and call refreshText, which strips the access key marks and, with
 * AutoSize on, resizes the control. Alignment, back style and colors go straight to the QLabel.
 * The label never takes focus itself; its access key passes focus on.
 */
#include "platform/ui/label.h"

#include "platform/ui/detail/focus.h"
#include "platform/ui/form.h"

#include <QFontMetrics>
#include <QLabel>

namespace ui {

namespace {
// "&&" shows one "&"; a single "&" marks the access key and is not shown.
QString shownText(const QString& caption, bool mnemonic) {
    if (!mnemonic) return caption;
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            // "Save && &Exit" becomes "Save & Exit"; a lone "&" at the end is dropped.
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += caption.at(i);
    }
    return out;
}
}  // namespace

Label::Label() : Control(QStringLiteral("Label")) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    label_ = new QLabel;
    // Plain text keeps a caption with "<b>" in it from being read as markup. QLabel handles "&"
    // itself only when it has a buddy, which is why shownText does it here.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);  // the original's labels wrap at their width
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    label_->setFocusPolicy(Qt::NoFocus);
    attach(label_);
    addProperty(QStringLiteral("Caption"), [this] { return vb::Variant(caption_); },
                [this](const vb::Variant& v) { setCaption(v.toString()); });
    addProperty(QStringLiteral("AutoSize"), [this] { return vb::Variant(autoSize_); },
                [this](const vb::Variant& v) { setAutoSize(v.toBool()); });
    addProperty(QStringLiteral("WordWrap"), [this] { return vb::Variant(wordWrap_); },
                [this](const vb::Variant& v) { setWordWrap(v.toBool()); });
    addProperty(QStringLiteral("Alignment"), [this] { return vb::Variant(int16_t(alignment_)); },
                [this](const vb::Variant& v) { setAlignment(v.toInteger()); });
    addProperty(QStringLiteral("BackStyle"), [this] { return vb::Variant(int16_t(backStyle_)); },
                [this](const vb::Variant& v) { setBackStyle(v.toInteger()); });
}

void Label::refreshText() {
    label_->setText(shownText(caption_, useMnemonic_));
    if (!autoSize_) return;
    const QFontMetrics fm(label_->font());
    // One pixel of border on each side.
    const int frame = borderStyle_ ? 2 : 0;
    if (wordWrap_) {
        // Wrapping keeps the width and fits the height. The minimum of 1 keeps the rectangle valid
        // when the control is narrower than its border.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, pixels(Width()) - frame), 10000),
                                        Qt::TextWordWrap, label_->text());
        setHeight(twips(r.height() + frame));
    } else {
        const QRect r = fm.boundingRect(QRect(0, 0, 10000, 10000), 0, label_->text());
        // The QLabel wraps even when wordWrap_ is off, so the spare pixel keeps a line from
        // breaking: text 50 pixels wide with a border gives 53.
        setWidth(twips(r.width() + frame + 1));
        setHeight(twips(r.height() + frame));
    }
}

void Label::setCaption(const QString& caption) {
    const bool changed = caption != caption_;
    caption_ = caption;
    refreshText();
    // Raised after text and size are up to date, and only on a real change, so a handler that sets
    // the same caption again does not loop.
    if (changed) Change();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    refreshText();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    refreshText();
}

void Label::setAlignment(int a) {
    alignment_ = a;
    // Values other than right and center fall back to left.
    const Qt::Alignment h = a == vbRightJustify ? Qt::AlignRight : a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    label_->setAlignment(h | Qt::AlignTop);
}

void Label::setBackStyle(int style) {
    backStyle_ = style;
    // Without the fill the parent's background shows through, and BackColor has no visible effect.
    label_->setAutoFillBackground(style != 0);
}

void Label::setBorderStyle(int style) {
    borderStyle_ = style;
    label_->setFrameStyle(style ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    refreshText();
}

void Label::setUseMnemonic(bool on) {
    useMnemonic_ = on;
    refreshText();
}

void Label::applyColors() {
    QPalette p = label_->palette();
    setRoleColor(p, QPalette::Window, BackColor());
    setRoleColor(p, QPalette::WindowText, ForeColor());
    label_->setPalette(p);
}

void Label::accessKeyPressed() {
    if (!parentForm()) return;
    // The search starts from this label; if it finds no control, focus stays where it is.
    if (Control* next = detail::nextInTabOrder(*parentForm(), this, true)) next->SetFocus();
}

}  // namespace ui
