/*
 * Shows a pixmap in a framed label that also hosts the controls placed inside. A new picture or
 * AutoSize setting goes through refresh, which updates the label and, with AutoSize on, fits the
 * control to the picture.
 */
#include "platform/ui/picture_box.h"

#include <QLabel>

namespace ui {

PictureBox::PictureBox() : Control(QStringLiteral("PictureBox")) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    label_ = new QLabel;
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    label_->setFocusPolicy(Qt::StrongFocus);
    label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    attach(label_);
}

QWidget* PictureBox::childHost() const { return label_; }

void PictureBox::refresh() {
    if (pixmap_.isNull()) {
        label_->clear();
        return;
    }
    label_->setPixmap(pixmap_);
    if (autoSize_) {
        // The border adds 4 pixels to each dimension: a 100 by 50 pixmap gives 104 by 54,
        // converted to twips.
        const int f = borderStyle_ ? 4 : 0;
        setWidth(twips(pixmap_.width() + f));
        setHeight(twips(pixmap_.height() + f));
    }
}

// An empty path, or a file Qt cannot load, gives a null pixmap: the label is cleared and the size
// stays.
void PictureBox::setPicture(const QString& path) { setPicture(path.isEmpty() ? QPixmap() : QPixmap(path)); }

void PictureBox::setPicture(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    refresh();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    refresh();
}

void PictureBox::setBorderStyle(int style) {
    borderStyle_ = style;
    label_->setFrameStyle(style ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

void PictureBox::applyColors() {
    QPalette p = label_->palette();
    setRoleColor(p, QPalette::Window, BackColor());
    setRoleColor(p, QPalette::WindowText, ForeColor());
    label_->setPalette(p);
}

}  // namespace ui
