#pragma once
// The scenario fixture with the fecalysis, stool and body-fluid forms registered.
#include "tests/support/form_scenario.h"

#include <QString>

namespace microscopy_test {

using formtest::Modes;

class MicroscopyFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("clinical_fecalysis"); }
};

inline QString outputFolder() { return formtest::outputFolder(QStringLiteral("clinical_fecalysis")); }

// The workstation's today as the pickers show it ("mm/dd/yyyy").
QString todayText();

}  // namespace microscopy_test
