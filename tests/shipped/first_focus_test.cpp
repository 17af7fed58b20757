// What a user types the moment a form opens lands where the form starts:
// its sample number, or the field a form names as its first one. One row a
// form class; every demo request of the dispatch opens its form and the
// keys are typed at once.
#include "platform/controls/rich_text_box.h"
#include "platform/ui/control.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/text_box.h"
#include "tests/shipped/shipped_fixture.h"

#include <QApplication>
#include <map>

namespace shipped {
namespace {

struct FirstField {
    QString name;
    int index = -1;
};

// Forms that start elsewhere than in their sample number: the field they name
// first, or (their sample number hidden) their first field in tab order.
const std::map<QString, FirstField> kStartsElsewhere{
    {"frmStone", {"txtMethod"}},
    {"frmGramStain", {"cmdExam", 1}},
    {"frmHistopath", {"txtHistopathNum"}},
    {"frmPapsmear", {"txtCytology"}},
    {"frmPap_Smear", {"txtCytology"}},
    {"frmSpermCount", {"txtMethod"}},
    {"frmANAPanel", {"dtLRADate"}},
    {"frmBethesda", {"optChoice", 0}},
};

FirstField firstField(const QString& formClass) {
    const auto found = kStartsElsewhere.find(formClass);
    return found == kStartsElsewhere.end() ? FirstField{"txtAccNum"} : found->second;
}

QString nameOf(const ui::Control* c) {
    if (!c) return QStringLiteral("nothing");
    return c->Index() < 0 ? c->Name() : QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index());
}

QString typedInto(const ui::Control* c) {
    if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) return box->Text();
    if (const auto* rich = dynamic_cast<const ui::RichTextBox*>(c)) return rich->Text();
    return {};
}

bool takesText(const ui::Control* c) {
    return dynamic_cast<const ui::TextBox*>(c) || dynamic_cast<const ui::RichTextBox*>(c);
}

// Types at once, then checks the field that has the focus took the keys.
void typeAtOnce(ui::Visit& v, const QString& formClass) {
    const FirstField expected = firstField(formClass);
    v.keys("4711").run([expected, formClass](ui::Form& f) {
        const ui::Control* focused = ui::detail::controlOf(QApplication::focusWidget());
        const ui::Control* wanted = f.findControl(expected.name, expected.index);
        ASSERT_TRUE(wanted) << expected.name.toStdString();
        EXPECT_EQ(nameOf(focused), nameOf(wanted)) << formClass.toStdString();
        if (takesText(wanted)) {
            EXPECT_TRUE(typedInto(wanted).endsWith("4711")) << typedInto(wanted).toStdString();
        }
    });
}

class FirstFocus : public ShippedServer, public ::testing::WithParamInterface<Opening> {};

TEST_P(FirstFocus, KeysTypedAtOnceLandInTheFieldTheFormStartsIn) {
    const Opening& o = GetParam();
    const QString shownClass = o.choice < 0 ? o.formClass : o.chosenClass;
    open(
        o, [&](ui::Visit& v) { typeAtOnce(v, shownClass); },
        [&](ui::Visit& v) { typeAtOnce(v, o.formClass); });
}

INSTANTIATE_TEST_SUITE_P(DemoRequests, FirstFocus, ::testing::ValuesIn(ShippedServer::openings()),
                         [](const ::testing::TestParamInfo<Opening>& p) {
                             return QString(p.param.label()).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
                         });

}  // namespace
}  // namespace shipped
