/*
 * Gives the form scenarios one fixture whose helpers read stored rows back as plain text, so that
 * a test can compare what a closed form left in the database with a literal.
 */
#pragma once
// The scenario fixture of the clotting-time, typhoid rapid-test and
// antiphospholipid panel forms.
#include "tests/support/form_scenario.h"

namespace aptttest {

class ApttFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("coag_aptt"); }

    // The saved generic row's columns, joined by "|".
    QString savedValues(const QString& request, const QString& columns) const {
        // The column list becomes part of the SQL text, while the request number is bound.
        return rows("SELECT " + columns + " FROM tbLabResultValues WHERE RequestNum = ?", {request});
    }
    QString stockCardRows(const QString& request) const {
        // Stock card rows carry the request number behind an L: 710001 is counted under L710001.
        return scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = ?", {"L" + request});
    }
    QString verified(const QString& request) const {
        return scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {request});
    }
};

inline QString pictures() { return formtest::outputFolder(QStringLiteral("coag_aptt")); }

inline const QString kSaveFailedTitle = QStringLiteral("Save_Entries of Result Entry Class");
inline const QString kPickerDate = QStringLiteral(R"(^\d\d/\d\d/\d{4}$)");

}  // namespace aptttest
