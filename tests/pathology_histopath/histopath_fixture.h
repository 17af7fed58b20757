#pragma once
// The scenario fixture of the pathology forms: the histopathology form and
// the Pap smear chooser registered, a fresh demo database per test.
#include "tests/support/form_scenario.h"

#include <QString>

namespace ui {
class Form;
}

namespace pathtest {

using formtest::Modes;

class PathologyFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("pathology_histopath"); }
};

inline QString picture(const char* name) {
    return formtest::outputFolder(QStringLiteral("pathology_histopath")) + "/" + name + ".png";
}

// Receipt and completion at fixed times (the clock's seconds could match the report time).
void setFixedTimes(ui::Form& form);

// The text of a text box or rich text box of the form by name.
QString textOf(ui::Form& form, const char* control);

}  // namespace pathtest
