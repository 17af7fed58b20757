#pragma once
// The look of every window: the Windows style's raised and sunken frames,
// with its frames and buttons' edges filled as one-pixel rectangles instead
// of stroked (the same pixels, a small part of the cost: the scroll areas'
// and buttons' edges were an eighth of showing a form).
#include <QProxyStyle>

namespace ui {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w = nullptr) const override;
};

}  // namespace ui
