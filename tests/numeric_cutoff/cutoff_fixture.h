#pragma once
// A fresh copy of the demo database for every test, the settings store
// pointing at it, and the entry object the host creates: a test opens a
// request as the laboratory module does and asserts what the database holds
// once the form has closed.
#include "dialogs/dialog_queries.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include <ostream>

// Texts in failure messages as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace cutoff_test {

struct Modes {
    bool clerk = false;
    bool verifyMode = false;
    bool editMode = false;
    int16_t entryMode = 0;
    QString employeeCode = QStringLiteral("MT001");
    QString employeeName = QStringLiteral("LIM, GRACE ANN");
};

class CutOffFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Show_ResultEntry for the request, through the entry object, with the
    // host's user and modes; returns when every window has closed.
    void openRequest(const QString& requestNum, const Modes& modes = {});

    // Statements on the test database, on a connection of the test's own.
    lab::QueryRows sql(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    // The first row's first column as text ("" when there is no row).
    QString scalar(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    int count(const QString& table, const QString& requestNum) const;
    // Runs SQL straight on a catalog file, outside the server (test fixtures such as triggers).
    void rawSql(const QString& catalog, const QString& statement) const;

    QString folder_;
};

// Where pictures and report PDFs of the tests go (printed when saved).
QString outputFolder();

}  // namespace cutoff_test
