#pragma once
// One-pixel lines and outlines filled as rectangles: the same pixels a
// one-pixel pen draws, without the pen's stroker, which sets them one by one
// (a form's frame outlines cost more than the rest of its painting).
#include <QColor>
#include <QPainter>
#include <QRect>
#include <algorithm>

namespace ui {

// From (x1, y) to (x2, y), both ends included, as drawLine does.
inline void hLine(QPainter& p, int x1, int x2, int y, const QColor& c) {
    p.fillRect(QRect(QPoint(std::min(x1, x2), y), QPoint(std::max(x1, x2), y)), c);
}
inline void vLine(QPainter& p, int x, int y1, int y2, const QColor& c) {
    p.fillRect(QRect(QPoint(x, std::min(y1, y2)), QPoint(x, std::max(y1, y2))), c);
}
// The outline drawRect(r) draws with a one-pixel pen: r.width() + 1 pixels wide.
inline void outline(QPainter& p, const QRect& r, const QColor& c) {
    const int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
    hLine(p, l, rr, t, c);
    hLine(p, l, rr, b, c);
    vLine(p, l, t, b, c);
    vLine(p, rr, t, b, c);
}

}  // namespace ui
