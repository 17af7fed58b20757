/*
 * Draws frames and push button panels with shaded edges up to two pixels deep and leaves other
 * elements to Qt's Windows style. drawPrimitive picks by element and state, panel or button turns
 * the palette into four shades, and shades paints them. Sunken and raised looks differ only in the
 * colors handed over.
 */
#include "platform/ui/classic_style.h"

#include "platform/ui/pixel_lines.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

// Two L-shaped edges round a rectangle, outer pair (c1 top-left, c2
// bottom-right) and inner pair (c3, c4), and the inside filled.
void shades(QPainter* p, const QRect& r, const QColor& c1, const QColor& c2, const QColor& c3, const QColor& c4,
            const QBrush* fill) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 2 || h < 2) return;
    // For a 10 by 6 rectangle at 0,0, c1 gets column 0 from 0 to 4 and row 0 from 0 to 8. c2 then
    // gets the whole of row 5 and column 9, and with them the two corners where the colors meet.
    vLine(*p, x, y, y + h - 2, c1);
    hLine(*p, x, x + w - 2, y, c1);
    hLine(*p, x, x + w - 1, y + h - 1, c2);
    vLine(*p, x + w - 1, y, y + h - 1, c2);
    // At 4 pixels or less either way the two edges leave no inside, so only the outer pair is
    // drawn.
    if (w > 4 && h > 4) {
        vLine(*p, x + 1, y + 1, y + h - 3, c3);
        hLine(*p, x + 1, x + w - 3, y + 1, c3);
        hLine(*p, x + 1, x + w - 2, y + h - 2, c4);
        vLine(*p, x + w - 2, y + 1, y + h - 2, c4);
        if (fill) p->fillRect(QRect(x + 2, y + 2, w - 4, h - 4), *fill);
    }
}

void panel(QPainter* p, const QRect& r, const QPalette& pal, bool sunken, const QBrush* fill = nullptr) {
    if (sunken)
        shades(p, r, pal.dark().color(), pal.light().color(), pal.shadow().color(), pal.midlight().color(), fill);
    else
        shades(p, r, pal.light().color(), pal.shadow().color(), pal.midlight().color(), pal.dark().color(), fill);
}

void button(QPainter* p, const QRect& r, const QPalette& pal, bool sunken, const QBrush* fill) {
    if (sunken)
        shades(p, r, pal.shadow().color(), pal.light().color(), pal.dark().color(), pal.button().color(), fill);
    else
        shades(p, r, pal.light().color(), pal.shadow().color(), pal.button().color(), pal.dark().color(), fill);
}

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const {
    switch (pe) {
    case PE_Frame:
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt)) {
            if (f->state & State_Raised) {
                button(p, f->rect, f->palette, f->state & State_Sunken, nullptr);
            } else {
                QPalette pal = f->palette;
                // A sunken panel takes Midlight for its inner bottom and right edge, so this makes
                // that edge blend into the window. Only the copy of the palette changes.
                if (f->state & State_Sunken) pal.setColor(QPalette::Midlight, f->palette.window().color());
                panel(p, f->rect, pal, f->state & State_Sunken);
            }
            return;
        }
        break;
    case PE_PanelButtonCommand:
        if (qstyleoption_cast<const QStyleOptionButton*>(opt)) {
            const State s = opt->state;
            const auto* b = static_cast<const QStyleOptionButton*>(opt);
            const bool defaultDown = (b->features & QStyleOptionButton::DefaultButton) && (s & State_Sunken);
            // Checked buttons and pressed default ones go to the base style, as do those neither
            // raised nor sunken.
            if (!(s & State_On) && !defaultDown && (s & (State_Raised | State_Sunken))) {
                const QBrush fill = opt->palette.brush(QPalette::Button);
                button(p, opt->rect, opt->palette, s & State_Sunken, &fill);
                return;
            }
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(pe, opt, p, w);
}

}  // namespace ui
