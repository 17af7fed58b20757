/*
 * Draws a captioned frame and lets it hold other controls. Frame copies its caption and border
 * style into a FrameWidget, which paints from those copies after update(), and childHost gives the
 * same widget as parent for the contained controls. That widget takes no focus, so the access key
 * moves on to another control.
 */
#include "platform/ui/frame.h"

#include "platform/ui/detail/focus.h"
#include "platform/ui/form.h"
#include "platform/ui/pixel_lines.h"

#include <QPainter>
#include <QWidget>

namespace ui {

namespace {

// Drops single "&" marks and turns "&&" into one: "&Save" gives "Save", "A&&B" gives "A&B". A lone
// "&" at the end disappears.
QString withoutAccessMarks(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') out += u'&', ++i;
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

// The classic frame: an etched line round the area, the caption set into
// the top line at the left.
class FrameWidget : public QWidget {
public:
    QString caption;
    int border = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        const QString text = withoutAccessMarks(caption);
        // Half the text height, so the top line runs through the middle of the caption: at height
        // 16 it starts at y 8.
        const int top = text.isEmpty() ? 0 : fm.height() / 2;
        if (border) {
            // The 2 pixels leave room for the shifted white copy: at width 100 the grey rectangle
            // spans x 0 to 97, the white one 1 to 98.
            const QRect r = rect().adjusted(0, top, -2, -2);
            outline(p, r, QColor(0x808080));
            outline(p, r.translated(1, 1), QColor(0xFFFFFF));
        }
        if (!text.isEmpty()) {
            const int w = fm.horizontalAdvance(text);
            const QRect tr(7, 0, std::min(w + 4, width() - 9), fm.height());
            // Must follow the outlines: the fill blanks the stretch of line behind the caption.
            p.fillRect(tr, palette().color(QPalette::Window));
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(tr.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
};

}  // namespace

Frame::Frame() : Control(QStringLiteral("Frame")) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    auto* w = new FrameWidget;
    w->setFocusPolicy(Qt::NoFocus);
    w->setAutoFillBackground(true);
    box_ = w;
    attach(w);
    addProperty(QStringLiteral("Caption"), [this] { return vb::Variant(caption_); },
                [this](const vb::Variant& v) { setCaption(v.toString()); });
}

QWidget* Frame::childHost() const { return box_; }

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    static_cast<FrameWidget*>(box_)->caption = caption;
    box_->update();
}

void Frame::setBorderStyle(int style) {
    borderStyle_ = style;
    // Zero draws no line; other values all draw the same one.
    static_cast<FrameWidget*>(box_)->border = style;
    box_->update();
}

void Frame::applyColors() {
    QPalette p = box_->palette();
    setRoleColor(p, QPalette::Window, BackColor());
    setRoleColor(p, QPalette::WindowText, ForeColor());
    box_->setPalette(p);
}

void Frame::accessKeyPressed() {
    if (!parentForm()) return;
    // The search starts at the frame's own place in tab order and wraps round; when nothing can
    // take the focus, it stays put.
    if (Control* next = detail::nextInTabOrder(*parentForm(), this, true)) next->SetFocus();
}

}  // namespace ui
