#include "platform/ui/detail/registry.h"

#include "platform/ui/classic_style.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QHash>
#include <QPixmapCache>
#include <QStyle>

namespace ui::detail {

namespace {
QHash<const QWidget*, Control*>& widgets() {
    static QHash<const QWidget*, Control*> h;
    return h;
}
QHash<const QWidget*, Form*>& windows() {
    static QHash<const QWidget*, Form*> h;
    return h;
}
int depth = 0;
}  // namespace

void registerWidget(QWidget* w, Control* c) {
    if (w) widgets().insert(w, c);
}
void unregisterWidget(QWidget* w) { widgets().remove(w); }
void unregisterControl(Control* c) {
    auto& h = widgets();
    for (auto it = h.begin(); it != h.end();) {
        if (it.value() == c)
            it = h.erase(it);
        else
            ++it;
    }
}
void registerWindow(QWidget* window, Form* f) { windows().insert(window, f); }
void unregisterWindow(QWidget* window) { windows().remove(window); }

// A window of its own that is no form (a message box, a modal dialog) ends
// the walk: its widgets and keys belong to it, not to the form it is shown over.
Control* controlOf(const QWidget* w) {
    const auto& h = widgets();
    for (; w; w = w->parentWidget()) {
        auto it = h.constFind(w);
        if (it != h.constEnd()) return it.value();
        if (w->isWindow()) return nullptr;
    }
    return nullptr;
}

Form* formOf(const QWidget* w) {
    if (Control* c = controlOf(w)) return c->parentForm();
    const auto& h = windows();
    for (; w; w = w->parentWidget()) {
        auto it = h.constFind(w);
        if (it != h.constEnd()) return it.value();
        if (w->isWindow()) return nullptr;
    }
    return nullptr;
}

Control* outermost(Control* c) {
    Control* top = c;
    for (Control* p = c ? enclosingUserControl(c) : nullptr; p; p = enclosingUserControl(p)) top = p;
    return top;
}

int handlerDepth() { return depth; }
HandlerScope::HandlerScope() { ++depth; }
HandlerScope::~HandlerScope() { --depth; }

QFont defaultFont() {
    // Close to the widths the forms were laid out for (their labels are tight).
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPointSizeF(8);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void installRouter();  // router.cpp

// What the style's pieces of a few open forms take.
constexpr int PixmapCacheKb = 2048;

void ensureSetup() {
    static bool done = false;
    if (done || !qApp) return;
    done = true;
    // The classic raised and sunken look the forms were drawn for; it paints
    // with plain lines, where Fusion strokes every frame as an antialiased
    // rounded path (a third of the cost of showing a form).
    QApplication::setStyle(new ClassicStyle);
    // Styles keep the pieces they paint keyed by each widget's palette, and
    // a control with colours of its own has a palette of its own: the pieces
    // of a form never serve the next one, so the cache (10 MB by default)
    // only fills with dead ones. Keep it to what one form uses.
    QPixmapCache::setCacheLimit(PixmapCacheKb);
    QPalette p = QApplication::style()->standardPalette();
    const auto sys = [](Color c) { return toQColor(c); };
    p.setColor(QPalette::Window, sys(vbButtonFace));
    p.setColor(QPalette::WindowText, sys(vbButtonText));
    p.setColor(QPalette::Button, sys(vbButtonFace));
    p.setColor(QPalette::ButtonText, sys(vbButtonText));
    p.setColor(QPalette::Base, sys(vbWindowBackground));
    p.setColor(QPalette::AlternateBase, sys(vbButtonFace));
    p.setColor(QPalette::Text, sys(vbWindowText));
    p.setColor(QPalette::Highlight, sys(vbHighlight));
    p.setColor(QPalette::HighlightedText, sys(vbHighlightText));
    p.setColor(QPalette::ToolTipBase, sys(vbInfoBackground));
    p.setColor(QPalette::ToolTipText, sys(vbInfoText));
    p.setColor(QPalette::Light, QColor(0xFFFFFF));
    p.setColor(QPalette::Midlight, QColor(0xE4E2DC));
    p.setColor(QPalette::Mid, QColor(0xA0A0A0));
    p.setColor(QPalette::Dark, QColor(0x808080));
    p.setColor(QPalette::Shadow, QColor(0x404040));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x808080));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x808080));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x808080));
    p.setColor(QPalette::Disabled, QPalette::Base, sys(vbButtonFace));
    QApplication::setPalette(p);
    installRouter();
}

}  // namespace ui::detail
