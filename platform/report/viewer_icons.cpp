/*
 * Paints each toolbar icon with QPainter instead of loading image files. A small paint function
 * works on a 24 by 24 grid; drawn runs it once for each pixmap size and scales the grid to fit,
 * and kept stores the result for later calls. QPixmap needs a running application object, so the
 * first call must come after that is created.
 */
#include "platform/report/viewer_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace report::icons {

namespace {

const QColor Ink(45, 70, 120);

QIcon drawn(const std::function<void(QPainter&)>& paint) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Shapes use 24 grid units: at size 48 the factor is 2, so x = 9 lands on pixel 18.
        p.scale(size / 24.0, size / 24.0);
        paint(p);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// x is the left edge either way; the shape is 7 wide and runs from 5 to 19, centred on 12.
void triangle(QPainter& p, double x, bool left) {
    QPainterPath path;
    if (left) {
        path.moveTo(x + 7, 5);
        path.lineTo(x, 12);
        path.lineTo(x + 7, 19);
    } else {
        path.moveTo(x, 5);
        path.lineTo(x + 7, 12);
        path.lineTo(x, 19);
    }
    path.closeSubpath();
    p.fillPath(path, Ink);
}

void bar(QPainter& p, double x) { p.fillRect(QRectF(x, 5, 2.5, 14), Ink); }

void magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(Ink, 2.2));
    p.setBrush(QColor(235, 242, 252));
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.setPen(QPen(Ink, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
    if (plus) p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

// Drawn once per icon: a viewer is built for every preview. Never destroyed,
// since at exit the application goes before the statics.
template <typename Paint>
QIcon kept(const Paint& paint) {
    // Each lambda has its own type, hence its own instance of this template and its own static.
    // Passing two paints of the same type, such as plain function pointers, would give both the
    // first icon.
    static const QIcon* icon = new QIcon(drawn(paint));
    return *icon;
}

}  // namespace

QIcon firstPage() { return kept([](QPainter& p) { bar(p, 5); triangle(p, 9, true); triangle(p, 15, true); }); }
QIcon previousPage() { return kept([](QPainter& p) { triangle(p, 8, true); }); }
QIcon nextPage() { return kept([](QPainter& p) { triangle(p, 9, false); }); }
QIcon lastPage() { return kept([](QPainter& p) { triangle(p, 2, false); triangle(p, 8, false); bar(p, 16.5); }); }
QIcon zoomIn() { return kept([](QPainter& p) { magnifier(p, true); }); }
QIcon zoomOut() { return kept([](QPainter& p) { magnifier(p, false); }); }

QIcon printer() {
    return kept([](QPainter& p) {
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 11, 7));                // paper in
        p.setBrush(QColor(200, 210, 225));
        // Painted over the lower edge of the sheet above, which ends at 9.5; the sheet below is
        // then painted over the body.
        p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);   // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 14.5, 11, 7));               // paper out
        p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
        p.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
        p.fillRect(QRectF(17, 10.5, 2, 1.5), QColor(60, 160, 60));
    });
}

}  // namespace report::icons
