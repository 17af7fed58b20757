/*
 * Wraps a tool button as a form control: the widget's clicked signal and the access key both end
 * in userClick(), while caption, picture and colours are pushed straight to the widget.
 */
#include "platform/controls/flat_button.h"

#include <QToolButton>

namespace ui {

FlatButton::FlatButton() : Control(QStringLiteral("FlatBttn")) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    button_ = new QToolButton;
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button_->setAutoFillBackground(true);
    attach(button_);
    QObject::connect(button_, &QToolButton::clicked, button_, [this] { userClick(); });
    addProperty(QStringLiteral("Caption"), [this] { return vb::Variant(caption_); },
                [this](const vb::Variant& v) { setCaption(v.toString()); });
}

void FlatButton::setCaption(const QString& caption) {
    caption_ = caption;
    button_->setText(caption);
}

// A file that cannot be loaded gives a null pixmap, so it ends as an empty path does: no icon,
// text only.
void FlatButton::setPicture(const QString& path) { setPicture(path.isEmpty() ? QPixmap() : QPixmap(path)); }

void FlatButton::setPicture(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    button_->setIcon(QIcon(pixmap));
    button_->setIconSize(pixmap.isNull() ? QSize() : pixmap.size());
    button_->setToolButtonStyle(pixmap.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
}

void FlatButton::applyColors() {
    QPalette p = button_->palette();
    setRoleColor(p, QPalette::Button, BackColor());
    setRoleColor(p, QPalette::Window, BackColor());
    setRoleColor(p, QPalette::ButtonText, ForeColor());
    button_->setPalette(p);
}

// The focus is asked for first and then checked, because the field being left may keep it (its
// Validate cancelled); then no click is raised.
void FlatButton::accessKeyPressed() {
    if (!canFocus()) return;
    SetFocus();
    if (hasFocus()) userClick();
}

}  // namespace ui
