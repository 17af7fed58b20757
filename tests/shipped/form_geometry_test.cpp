// Every field of every form lies inside its window and its frame: no enabled
// control that takes input lies, whole or in part, outside the visible area
// of the widget that holds it, nor does any of the frames around it.
#include "platform/ui/control.h"
#include "platform/ui/detail/registry.h"
#include "tests/shipped/shipped_fixture.h"

#include <QWidget>

namespace shipped {
namespace {

QString describe(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QString nameOf(const ui::Control& c) {
    return c.Index() < 0 ? c.Name() : QStringLiteral("%1(%2)").arg(c.Name()).arg(c.Index());
}

// The control and every frame around it are visible.
bool shown(const ui::Control& c) {
    for (const ui::Control* k = &c; k; k = k->container() ? k->container()->containerControl() : nullptr)
        if (!k->Visible()) return false;
    return true;
}

// The fields that lie outside a holder, as "name: where, outside holder (size)".
QStringList fieldsOutside(ui::Form& f) {
    QStringList out;
    for (ui::Control* c : f.allControls()) {
        // Hidden on purpose, or never a field: nothing to see or reach.
        if (!c->focusable() || !c->Enabled() || !c->widget() || !shown(*c)) continue;
        QWidget* window = f.window();
        for (QWidget* w = c->widget(); w && w != window; w = w->parentWidget()) {
            QWidget* holder = w->parentWidget();
            if (!holder || holder->rect().contains(w->geometry())) continue;
            const ui::Control* held = ui::detail::controlOf(w);
            const ui::Control* by = ui::detail::controlOf(holder);
            out << QStringLiteral("%1: %2 (%3) lies outside %4 (%5)")
                       .arg(nameOf(*c), held ? nameOf(*held) : QStringLiteral("its part"), describe(w->geometry()),
                            by ? nameOf(*by) : QStringLiteral("the form"), describe(holder->rect()));
            break;
        }
    }
    return out;
}

class FormGeometry : public ShippedServer, public ::testing::WithParamInterface<Opening> {};

TEST_P(FormGeometry, EveryEnabledFieldLiesInsideItsFrame) {
    const Opening& o = GetParam();
    QStringList outside;
    open(o, [&](ui::Form& f) { outside = fieldsOutside(f); });
    EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoRequests, FormGeometry, ::testing::ValuesIn(ShippedServer::openings()),
                         [](const ::testing::TestParamInfo<Opening>& p) {
                             return QString(p.param.label()).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
                         });

}  // namespace
}  // namespace shipped
