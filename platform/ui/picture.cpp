/*
 * Renders a widget to an image, paints a window frame around it where one applies, and writes the
 * result as PNG. Forms take the frame from their own border style, caption and control box; other
 * widgets get a fixed dialog frame if they are windows and none otherwise.
 */
#include "platform/ui/picture.h"

#include "platform/ui/form.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace ui {

namespace {

// A classic title bar and border around the client picture, so the picture
// reads as the window a user sees (the offscreen platform draws no frame).
QImage framed(const QImage& client, const QString& caption, int border, bool closeBox) {
    if (border == vbBSNone) return client;
    const bool tool = border == vbFixedToolWindow || border == vbSizableToolWindow;
    // The frame adds to the client picture instead of covering it: a 300 x 200 client with a
    // normal title gives 308 x 230, with the client drawn at (4, 26); a tool window gives 308 x
    // 224.
    const int edge = 4, title = tool ? 16 : 22;
    QImage img(client.width() + 2 * edge, client.height() + 2 * edge + title, QImage::Format_ARGB32);
    img.fill(QColor(0xD4D0C8));
    QPainter p(&img);
    p.setPen(QColor(0xFFFFFF));
    p.drawLine(1, 1, img.width() - 2, 1);
    p.drawLine(1, 1, 1, img.height() - 2);
    p.setPen(QColor(0x404040));
    p.drawLine(0, img.height() - 1, img.width() - 1, img.height() - 1);
    p.drawLine(img.width() - 1, 0, img.width() - 1, img.height() - 1);
    p.setPen(QColor(0x808080));
    p.drawLine(1, img.height() - 2, img.width() - 2, img.height() - 2);
    p.drawLine(img.width() - 2, 1, img.width() - 2, img.height() - 2);
    // One pixel shorter than the title height, so a row of the face colour stays between the bar
    // and the client.
    const QRect bar(edge, edge, client.width(), title - 1);
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, QColor(0x0A246A));
    g.setColorAt(1, QColor(0xA6CAF0));
    p.fillRect(bar, g);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(tool ? 10 : 11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    const int boxW = title - 5;
    // The right margin ends the caption before the close box: 17 + 6 = 23 pixels for a normal
    // title. Longer text is clipped there.
    p.drawText(bar.adjusted(4, 0, -(closeBox ? boxW + 6 : 2), 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
    if (closeBox) {
        // The box comes out square: a normal bar is 21 high, so 17 x 17; a tool bar is 15 high, so
        // 11 x 11.
        const QRect b(bar.right() - boxW - 1, bar.top() + 2, boxW, bar.height() - 4);
        p.fillRect(b, QColor(0xD4D0C8));
        p.setPen(QColor(0xFFFFFF));
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(QColor(0x404040));
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
        p.setPen(QPen(Qt::black, 1.5));
        const QRect x = b.adjusted(4, 3, -4, -3);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.bottomLeft(), x.topRight());
    }
    p.drawImage(edge, edge + title, client);
    return img;
}

bool save(const QImage& img, const QString& path) {
    const QFileInfo fi(path);
    // Creates missing folders first, since saving an image does not. If that fails, the save fails
    // too and returns false.
    QDir().mkpath(fi.absolutePath());
    return img.save(path, "PNG");
}

}  // namespace

QImage FormPicture(const Form& form) {
    QWidget* w = form.window();
    // Makes sure the style has been applied even if the window has not been shown yet.
    w->ensurePolished();
    const QImage client = w->grab().toImage();
    return framed(client, form.Caption(), form.BorderStyle(), form.ControlBox());
}

bool SaveFormPicture(const Form& form, const QString& path) { return save(FormPicture(form), path); }

bool SaveWidgetPicture(QWidget* widget, const QString& path) {
    if (!widget) return false;
    const QImage client = widget->grab().toImage();
    if (widget->isWindow()) return save(framed(client, widget->windowTitle(), vbFixedDialog, true), path);
    return save(client, path);
}

}  // namespace ui
