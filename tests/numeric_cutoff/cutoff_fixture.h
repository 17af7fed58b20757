#pragma once
// The scenario fixture with the cut-off form registered.
#include "tests/support/form_scenario.h"

namespace cutoff_test {

using formtest::Modes;

class CutOffFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("numeric_cutoff"); }
};

// Where pictures and report PDFs of the tests go (printed when saved).
inline QString outputFolder() { return formtest::outputFolder(QStringLiteral("numeric_cutoff")); }

}  // namespace cutoff_test
