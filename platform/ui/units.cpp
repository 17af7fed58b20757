#include "platform/ui/units.h"

namespace ui {

namespace {
// The classic desktop scheme the forms were laid out against.
constexpr QRgb systemColors[] = {
    0xD4D0C8,  // 0 scroll bars
    0x3A6EA5,  // 1 desktop
    0x0A246A,  // 2 active title bar
    0x808080,  // 3 inactive title bar
    0xD4D0C8,  // 4 menu bar
    0xFFFFFF,  // 5 window background
    0x000000,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0xFFFFFF,  // 9 active title text
    0xD4D0C8,  // 10 active border
    0xD4D0C8,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x0A246A,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xD4D0C8,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 gray text
    0x000000,  // 18 button text
    0xD4D0C8,  // 19 inactive title text
    0xFFFFFF,  // 20 3D highlight
    0x404040,  // 21 3D dark shadow
    0xD4D0C8,  // 22 3D light
    0x000000,  // 23 tool tip text
    0xFFFFE1,  // 24 tool tip background
};
}  // namespace

QColor toQColor(Color c) {
    if (c & 0x80000000u) {
        const uint32_t i = c & 0xFFu;
        if (i < std::size(systemColors)) return QColor(systemColors[i]);
        return QColor(Qt::black);
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Color fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace ui
