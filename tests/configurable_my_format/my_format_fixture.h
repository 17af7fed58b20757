#pragma once
// The scenario fixture with the layout-text form registered.
#include "tests/support/form_scenario.h"

namespace my_format_test {

class MyFormatFormTest : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite();
    QString area() const override { return QStringLiteral("configurable_my_format"); }

    // The form applies no clerk restriction: open it as a clerk.
    void openRequest(const QString& requestNum) {
        formtest::Modes clerk;
        clerk.clerk = true;
        FormScenarioTest::openRequest(requestNum, clerk);
    }
};

// Where the pictures of the built screens go.
inline QString pictureFolder() { return formtest::outputFolder(QStringLiteral("configurable_my_format")); }

}  // namespace my_format_test
