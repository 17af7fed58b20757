/*
 * Paints small pictures with QPainter on transparent pixmaps. Shapes are placed by fractions of
 * the requested size, so the same code serves small and large buttons.
 */
#include "dialogs/dialog_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace lab {

QPixmap finishPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1e, 0x7a, 0x34), 1));
    p.setBrush(QColor(0x2e, 0xa0, 0x4a));
    // The inset of one pixel on each side keeps the outline inside the pixmap: at size 16 the disc
    // spans 1 to 15.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QPainterPath tick;
    tick.moveTo(size * 0.27, size * 0.52);
    tick.lineTo(size * 0.44, size * 0.69);
    tick.lineTo(size * 0.74, size * 0.33);
    // The stroke grows with the picture but stays at least 2 wide: size 36 gives 4, while size 16
    // would give 1.8 and gets 2.
    p.setPen(QPen(Qt::white, qMax(2.0, size / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return pm;
}

QPixmap usersPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    auto person = [&](qreal cx, qreal scale, const QColor& c) {
        p.setBrush(c);
        const qreal head = size * 0.22 * scale;
        p.drawEllipse(QPointF(cx, size * 0.36), head, head);
        p.drawRoundedRect(QRectF(cx - size * 0.3 * scale, size * 0.62, size * 0.6 * scale, size * 0.36), size * 0.15,
                          size * 0.15);
    };
    // The smaller, paler figure goes first so that the front one overlaps it.
    person(size * 0.62, 0.85, QColor(0x6f, 0x8f, 0xb8));
    person(size * 0.40, 1.0, QColor(0x2f, 0x5a, 0x8f));
    return pm;
}

}  // namespace lab
