#pragma once
// The scenario fixture with the bacteriology form registered, and the
// helpers its tests share.
#include "forms/microbiology/bacteriology/frm_microbiology.h"
#include "tests/support/form_scenario.h"

namespace micro_test {

using formtest::Modes;

class BacteriologyTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("microbiology_bacteriology"); }

    // The saved rows of a request, in the order saved, without their number and time.
    QString savedRows(const QString& requestNum) const;
};

inline QString picture(const char* name) {
    return formtest::outputFolder(QStringLiteral("microbiology_bacteriology")) + "/" + name + ".png";
}

inline lab::frmMicrobiology& micro(ui::Form& f) { return dynamic_cast<lab::frmMicrobiology&>(f); }

// The grid of a target number 1 to 8 (A1, A2, B1, B2, C1, C2, U1, U2).
ui::FlexGrid& panel(ui::Form& f, int target);
// The data row of an antibiotic by its name in a panel grid (-1 when none).
int rowOf(const ui::FlexGrid& grid, const QString& antibiotic);
// The marks of a panel row as "S", "I", "R" or "".
QString markOf(const ui::FlexGrid& grid, int row);

inline const QString kSaveFailedTitle = QStringLiteral("Save_Entries of Result Entry Class");

}  // namespace micro_test
