// Every dispatch row and every chooser choice of the demo database opens its
// real form from the shipped server library; a class that nothing registered
// fails to open (error 429 naming it).
#include "tests/shipped/shipped_fixture.h"

#include "entry/dispatch_table.h"
#include "entry/form_registry.h"

#include <QSet>

namespace shipped {
namespace {

class ShippedForms : public ShippedServer, public ::testing::WithParamInterface<Opening> {};

TEST_P(ShippedForms, OpenItsRealForm) {
    const Opening& o = GetParam();
    int checked = 0;
    QStringList shown;
    ASSERT_NO_THROW(shown = open(o, [&](ui::Form& f) {
        ++checked;
        EXPECT_EQ(f.Name(), o.choice < 0 ? o.formClass : o.chosenClass);
    }));
    ASSERT_EQ(checked, 1);
    EXPECT_EQ(shown.last(), o.choice < 0 ? o.formClass : o.chosenClass);
}

INSTANTIATE_TEST_SUITE_P(DemoRequests, ShippedForms, ::testing::ValuesIn(ShippedServer::openings()),
                         [](const ::testing::TestParamInfo<Opening>& p) {
                             return QString(p.param.label()).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
                         });

// Each class the dispatch can open, and each form class the server registers,
// has a demo request above.
TEST_F(ShippedServer, EveryFormClassHasADemoRequest) {
    QSet<QString> reached;
    for (const Opening& o : openings()) reached << o.formClass << o.chosenClass;
    for (const QString& cls : lab::dispatchFormClasses() + lab::registeredFormClasses())
        EXPECT_TRUE(reached.contains(cls)) << cls.toStdString();
}

}  // namespace
}  // namespace shipped
