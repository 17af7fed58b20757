#pragma once
// The scenario fixture with the cut-off form: its request 360002 books a
// reagent on the stock card, so its save writes LABORATORY and Inventory.
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/ui/test_operator.h"
#include "tests/support/form_scenario.h"

namespace safety_test {

class SafetyTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite() {
        lab::registerCutOffForm();
        prepareDemoDatabase();
    }
    QString area() const override { return QStringLiteral("data_safety"); }
};

inline const QString Kit = QStringLiteral("ANTI-HCV CHEMILUMINESCENCE KIT");

// Sample number, reagent and result typed into the cut-off form.
inline ui::Visit& typeResult(ui::Visit& visit, const QString& sample) {
    return visit.type("txtAccNum", sample).choose("cboReagent", Kit).clickCell("grdEntry", 1, 2).keys("0.35").press("Enter");
}

}  // namespace safety_test
