#pragma once
// The scenario fixture with the tuberculosis, acid-fast bacilli and Gram
// stain forms registered.
#include "tests/support/form_scenario.h"

namespace micro_test {

using formtest::Modes;

class MicroFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("microbiology_tb"); }
};

// Where pictures and report PDFs of the tests go.
inline QString outputFolder() { return formtest::outputFolder(QStringLiteral("microbiology_tb")); }

inline const QString kSaveFailedTitle = QStringLiteral("Save_Entries of Result Entry Class");

}  // namespace micro_test
