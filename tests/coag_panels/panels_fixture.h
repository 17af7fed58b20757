#pragma once
// The scenario fixture with the special panels form registered, and the host
// call that passes a panel number as its sub-format.
#include "tests/support/form_scenario.h"

namespace ui {
class Form;
}
namespace lab {
class frmNormalRange;
}

namespace panels_test {

using formtest::Modes;

class PanelsFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("coag_panels"); }
    // Show_ResultEntry with `panel` as intResult; returns when every window has closed.
    void openPanel(const QString& requestNum, int16_t panel, const Modes& modes = {});
    // RequestContext.intResult after the request.
    int16_t intResultAfter() const;
};

lab::frmNormalRange& panelsForm(ui::Form& f);
inline QString outputFolder() { return formtest::outputFolder(QStringLiteral("coag_panels")); }

}  // namespace panels_test
