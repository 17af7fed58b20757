#pragma once
// Twips and colours as the forms state them: 15 twips a pixel (96 dpi), and
// colours &HBBGGRR (red in the low byte) or a system colour (&H800000xx).
#include <QColor>
#include <cstdint>

namespace ui {

using Color = uint32_t;

inline constexpr int TwipsPerPixel = 15;

inline int pixels(int twips) { return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel; }
inline int twips(int pixels) { return pixels * TwipsPerPixel; }

// Colours code names (the original's vbXxx and the system colours forms use).
inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbRed = 0x0000FF;
inline constexpr Color vbGreen = 0x00FF00;
inline constexpr Color vbYellow = 0x00FFFF;
inline constexpr Color vbBlue = 0xFF0000;
inline constexpr Color vbMagenta = 0xFF00FF;
inline constexpr Color vbCyan = 0xFFFF00;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbScrollBars = 0x80000000;
inline constexpr Color vbDesktop = 0x80000001;
inline constexpr Color vbActiveTitleBar = 0x80000002;
inline constexpr Color vbWindowBackground = 0x80000005;
inline constexpr Color vbWindowFrame = 0x80000006;
inline constexpr Color vbWindowText = 0x80000008;
inline constexpr Color vbHighlight = 0x8000000D;
inline constexpr Color vbHighlightText = 0x8000000E;
inline constexpr Color vbButtonFace = 0x8000000F;
inline constexpr Color vbButtonShadow = 0x80000010;
inline constexpr Color vbGrayText = 0x80000011;
inline constexpr Color vbButtonText = 0x80000012;
inline constexpr Color vbInfoText = 0x80000017;
inline constexpr Color vbInfoBackground = 0x80000018;
inline constexpr Color vbApplicationWorkspace = 0x8000000C;

// RGB(r, g, b) as the original computes it.
inline constexpr Color RGB(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}

// &HBBGGRR or a system colour to a Qt colour, and back (an exact RGB value).
QColor toQColor(Color c);
Color fromQColor(const QColor& c);

}  // namespace ui
