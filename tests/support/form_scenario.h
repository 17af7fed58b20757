#pragma once
// The fixture of every result-form scenario test: a fresh copy of the demo
// database for each test, the settings store pointing at it, the report
// recorder writing its PDFs into a folder of the test's own, and the entry
// object the host creates. A test opens a request as the laboratory module
// does and asserts what the database holds once every window has closed.
//
//     class StoneTest : public formtest::FormScenarioTest {
//     protected:
//         static void SetUpTestSuite() { lab::registerStoneForm(); prepareDemoDatabase(); }
//         QString area() const override { return "clinical_stone"; }
//     };
#include "dialogs/dialog_queries.h"

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <vector>

// Texts in failure messages as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace formtest {

// The host's user and modes for one request.
struct Modes {
    bool clerk = false;
    bool verifyMode = false;
    bool editMode = false;
    int16_t entryMode = 0;
    QString employeeCode = QStringLiteral("MT001");
    QString employeeName = QStringLiteral("LIM, GRACE ANN");
};

// Where the pictures of an area's tests go.
QString outputFolder(const QString& area);

class FormScenarioTest : public ::testing::Test {
protected:
    // Registers the entry and code-search classes and makes the demo database
    // once per test program; each test then gets its own copy.
    static void prepareDemoDatabase();

    void SetUp() override;
    void TearDown() override;
    // The area's name: its pictures folder, and its printouts' folder in the HOME.
    virtual QString area() const = 0;

    // Show_ResultEntry for the request, through the entry object, with the
    // host's user and modes; returns when every window has closed.
    void openRequest(const QString& requestNum, const Modes& modes = {});
    // The same steps for a form that no dispatch row opens, chosen by its class name.
    void openByClassName(const QString& formClass, const QString& requestNum, const Modes& modes = {});

    // Statements on the test database, on a connection of the test's own.
    lab::QueryRows sql(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    void execute(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    // The first row's first column as text ("" when there is no row).
    QString scalar(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    // The rows of a statement, each row's columns joined by "|", rows by ";".
    QString rows(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    int count(const QString& table, const QString& requestNum) const;
    // SQL straight on a catalog file, outside the server (a test's triggers).
    void rawSql(const QString& catalog, const QString& statement) const;

    QString folder_;
};

}  // namespace formtest
