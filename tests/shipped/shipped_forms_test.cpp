// Every dispatch row and every chooser choice of the demo database opens its
// real form from the shipped server library, not the placeholder. The rows of
// forms still being built are marked expected-placeholder in the fixture.
#include "entry/placeholder_form.h"
#include "tests/shipped/shipped_fixture.h"

#include "entry/dispatch_table.h"
#include "entry/form_registry.h"

#include <QSet>

namespace shipped {
namespace {

class ShippedForms : public ShippedServer, public ::testing::WithParamInterface<Opening> {};

TEST_P(ShippedForms, OpenItsRealForm) {
    const Opening& o = GetParam();
    bool placeholder = false;
    int checked = 0;
    const QStringList shown = open(o, [&](ui::Form& f) {
        ++checked;
        placeholder = dynamic_cast<lab::PlaceholderForm*>(&f) != nullptr;
    });
    const QString last = o.choice < 0 ? o.formClass : o.chosenClass;
    if (o.choice >= 0 && o.placeholder) {
        EXPECT_EQ(shown, QStringList{o.formClass});  // the message instead of a form
        EXPECT_EQ(checked, 0);
    } else {
        ASSERT_EQ(checked, 1);
        EXPECT_EQ(shown.last(), last);
        EXPECT_EQ(placeholder, o.placeholder) << (o.placeholder ? "the form is built now: unmark it"
                                                                : "the placeholder opened instead of the form");
    }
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
