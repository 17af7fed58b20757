// The window style's filled edges give the very pixels the Windows style's
// stroked ones do, on the widgets the forms use.
#include "platform/ui/classic_style.h"

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every role its own colour, and the disabled texts theirs, so an edge or a
// text drawn in the wrong one shows.
QPalette distinct() {
    QPalette p;
    int n = 0;
    // Hues run from 0 to 330 in steps of 30, one for each of the twelve roles. Without a group
    // argument, setColor sets the active, inactive and disabled groups alike.
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                  QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Midlight,
                                  QPalette::Dark, QPalette::Mid, QPalette::Shadow, QPalette::Highlight})
        p.setColor(r, QColor::fromHsv(n++ * 30, 200, 200));
    // This has to follow the loop above, which would overwrite the disabled colours. n goes on
    // from 12, so the hues wrap to 0, 30 and 60 (fromHsv takes none above 359), and the lower
    // saturation and value keep them apart from the enabled colours of the same hue.
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, QColor::fromHsv(n++ * 30 % 360, 90, 120));
    return p;
}

// Draws the widget in the given style into an image of its own size. The magenta ground is none of
// the palette's colours, so a pixel that one style paints and the other leaves alone differs. The
// widget does not own the style: the caller must keep it alive for as long as the widget uses it.
QImage rendered(QWidget& w, QStyle* style) {
    w.setStyle(style);
    w.setPalette(distinct());
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::magenta);
    w.render(&img);
    return img;
}

}  // namespace

TEST(ClassicStyle, PaintsTheSamePixelsAsTheWindowsStyle) {
    // The factory hands over ownership, and gives null for a style it does not know. Both styles
    // are declared ahead of the widgets, so they outlive each one drawn with them.
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows);
    ui::ClassicStyle classic;
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
        bool text = false;  // its disabled look differs from the enabled one
    };
    // Returns a maker, not a frame, so each case builds its widget only when its turn comes. The
    // inner lambda copies its arguments because it runs after this call has returned. Shape and
    // shadow share one number: StyledPanel (0x06) with Sunken (0x30) gives 0x36.
    const auto frame = [](int shape, int shadow, QSize size) {
        return [=] {
            auto* f = new QFrame;
            f->setFrameStyle(shape | shadow);
            f->resize(size);
            return static_cast<QWidget*>(f);
        };
    };
    const auto button = [](bool down, bool isDefault) {
        return [=] {
            auto* b = new QPushButton(QStringLiteral("&Save"));
            b->resize(97, 30);
            b->setDown(down);
            b->setDefault(isDefault);
            return static_cast<QWidget*>(b);
        };
    };
    // Takes a plain function pointer, which the unary + makes out of a lambda without captures.
    // The type stays concrete until the caption is set, since QWidget itself has no setText.
    const auto captioned = [](auto* w) {
        return [w] {
            auto* c = w();
            c->setText(QStringLiteral("&Gram negative"));
            c->resize(120, 21);
            return static_cast<QWidget*>(c);
        };
    };
    const Case cases[] = {
        {"sunken panel", frame(QFrame::StyledPanel, QFrame::Sunken, {200, 100})},
        {"raised panel", frame(QFrame::StyledPanel, QFrame::Raised, {200, 100})},
        {"plain panel", frame(QFrame::StyledPanel, QFrame::Plain, {60, 40})},
        {"tiny sunken panel", frame(QFrame::StyledPanel, QFrame::Sunken, {4, 4})},
        {"thin sunken panel", frame(QFrame::StyledPanel, QFrame::Sunken, {3, 50})},
        {"button", button(false, false), true},
        {"pressed button", button(true, false)},
        {"default button", button(false, true)},
        {"pressed default button", button(true, true)},
        {"line edit", [] {
             auto* e = new QLineEdit(QStringLiteral("S-24-0006"));
             e->resize(120, 21);
             return static_cast<QWidget*>(e);
         }, true},
        {"text area", [] {
             auto* e = new QPlainTextEdit(QStringLiteral("Specimen slightly hemolyzed."));
             e->resize(300, 60);
             return static_cast<QWidget*>(e);
         }, true},
        {"label", captioned(+[] { return new QLabel; }), true},
        {"check box", captioned(+[] { return new QCheckBox; }), true},
        {"option button", captioned(+[] { return new QRadioButton; }), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> w(c.make());
        const QImage a = rendered(*w, windows.get());
        const QImage b = rendered(*w, &classic);
        // Back to the application's style, so the change to disabled is not made under either
        // style being compared.
        w->setStyle(nullptr);
        EXPECT_TRUE(a == b);
        w->setEnabled(false);
        // The classic style draws first this time, where the Windows style did in the enabled
        // pass.
        const QImage disabled = rendered(*w, &classic);
        EXPECT_TRUE(rendered(*w, windows.get()) == disabled) << "disabled";
        // The comparison above would also hold if both styles ignored the disabled state. This one
        // fails then, because b is the same widget enabled.
        if (c.text) {
            EXPECT_FALSE(disabled == b) << "a disabled one looks so";
        }
        w->setStyle(nullptr);
    }
}
