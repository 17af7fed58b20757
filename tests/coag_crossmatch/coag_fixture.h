#pragma once
// The scenario fixture of the crossmatching, blood gas and ANA panel forms.
#include "tests/support/form_scenario.h"

namespace coagtest {

class CoagFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("coag_crossmatch"); }
};

inline QString pictures() { return formtest::outputFolder(QStringLiteral("coag_crossmatch")); }

inline const QString kSaveFailedTitle = QStringLiteral("Save_Entries of Result Entry Class");

}  // namespace coagtest
