#pragma once
// The scenario fixture of the two Pap smear forms: the Bethesda form through
// the chooser of a Pap smear request, the digit-string form opened by its
// class name as the entry object opens any result form.
#include "tests/support/form_scenario.h"

#include <QString>

namespace ui {
class Form;
}

namespace paptest {

using formtest::Modes;

class PapSmearTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("pathology_papsmear"); }

    // The entry object's steps for a request, with the digit-string form chosen by its class name.
    void openDigitForm(const QString& requestNum, const Modes& modes = {});
    // The five saved strings of a Bethesda report, joined by " # ".
    QString savedStrings(const QString& requestNum) const;
};

inline QString picture(const char* name) {
    return formtest::outputFolder(QStringLiteral("pathology_papsmear")) + "/" + name + ".png";
}

// Submitted and LRA times at fixed values.
void setFixedTimes(ui::Form& form);

}  // namespace paptest
