#pragma once
// The scenario fixture with the urinalysis and stone forms registered.
#include "tests/support/form_scenario.h"

namespace urinalysis_test {

using formtest::Modes;

class ClinicalFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("clinical_urinalysis"); }
};

inline QString outputFolder() { return formtest::outputFolder(QStringLiteral("clinical_urinalysis")); }

}  // namespace urinalysis_test
