#pragma once
// The normal-values form as a user meets it: a fresh demo database, the
// connection settings pointing at it, the entry object opening one request
// and the scripted operator doing what the user does until the forms close.
#include "platform/report/report_recorder.h"
#include "platform/ui/test_operator.h"
#include "tests/numeric_normal_values/nv_database_fixture.h"

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <ostream>

// Test messages show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace lab {
class frmWithNormalValues;
class grdEntry;
}  // namespace lab
namespace ui {
class Form;
}

namespace nvtest {

struct Modes {
    bool clerk = false;
    bool verify = false;
    bool edit = false;
    int16_t entryMode = 0;
    QString employee = QStringLiteral("MT001");
};

class NormalValuesFormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Show_ResultEntry for the request; returns when every form has closed.
    void open(const QString& request, int16_t intResult = 0, const Modes& modes = {});

    // The visit of the normal-values form's next showing.
    ui::Visit& form() { return op.on(QStringLiteral("frmWithNormalValues")); }
    // The sign-off dialog finished as shown, and the preview closed.
    void signOffAndClosePreview();

    // The last report shown.
    report::RecordedReport lastReport() const;

    ui::TestOperator op;
    std::unique_ptr<DemoDatabase> db;
};

// --- steps inside a visit
lab::frmWithNormalValues& nvForm(ui::Form& f);
lab::grdEntry& gridOf(ui::Form& f);
// A click on a cell of the result grid, as the user's mouse.
ui::Visit& clickCell(ui::Visit& v, int row, int col);
// A row's cell text.
QString cell(ui::Form& f, int row, int col);

// Where the tests keep pictures.
QString outputFolder(const QString& kind);

}  // namespace nvtest
