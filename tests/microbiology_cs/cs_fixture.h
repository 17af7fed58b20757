#pragma once
// The scenario fixture with the culture and sensitivity form registered.
#include "tests/support/form_scenario.h"

namespace cs_test {

using formtest::Modes;

class CSFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("microbiology_cs"); }
};

inline QString picture(const char* name) {
    return formtest::outputFolder(QStringLiteral("microbiology_cs")) + "/" + name + ".png";
}

}  // namespace cs_test
