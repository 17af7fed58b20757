/*
 * Shows a picture in a QLabel that takes no focus: the setters store the picture and the stretch
 * flag, then refresh() brings the label in line with them.
 */
#include "platform/ui/image.h"

#include <QLabel>

namespace ui {

Image::Image() : Control(QStringLiteral("Image")) {
    label_ = new QLabel;
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setFocusPolicy(Qt::NoFocus);
    label_->setAttribute(Qt::WA_TranslucentBackground);
    attach(label_);
}

void Image::refresh() {
    // A null pixmap clears the label but leaves the control at the size it had.
    if (pixmap_.isNull()) {
        label_->clear();
        return;
    }
    label_->setScaledContents(stretch_);
    label_->setPixmap(pixmap_);
    if (!stretch_) {
        // Without Stretch the control takes the picture's size, as the original.
        setWidth(twips(pixmap_.width()));
        setHeight(twips(pixmap_.height()));
    }
}

// A file Qt cannot load gives a null pixmap, so it clears the picture just as an empty path does.
void Image::setPicture(const QString& path) { setPicture(path.isEmpty() ? QPixmap() : QPixmap(path)); }

void Image::setPicture(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    refresh();
}

void Image::setStretch(bool on) {
    stretch_ = on;
    refresh();
}

void Image::setBorderStyle(int style) {
    borderStyle_ = style;
    label_->setFrameStyle(style ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

}  // namespace ui
