#pragma once
// The scenario fixture with the multi-exam and specific-format forms registered.
#include "tests/support/form_scenario.h"

namespace exam_test {

using formtest::Modes;

class ExamFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("configurable_nvexams"); }
};

// Where pictures of the tests go.
inline QString outputFolder() { return formtest::outputFolder(QStringLiteral("configurable_nvexams")); }

}  // namespace exam_test
