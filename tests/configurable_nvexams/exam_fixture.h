#pragma once
// A fresh copy of the demo database for every test, the settings store
// pointing at it, and the entry object the host creates: a test opens a
// request as the laboratory module does and asserts what the database holds
// once the form has closed.
#include "dialogs/dialog_queries.h"

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace exam_test {

struct Modes {
    bool clerk = false;
    bool verifyMode = false;
    bool editMode = false;
    int16_t entryMode = 0;
    QString employeeCode = QStringLiteral("MT001");
    QString employeeName = QStringLiteral("LIM, GRACE ANN");
};

class ExamFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Show_ResultEntry through the entry object; returns when every window has closed.
    void openRequest(const QString& requestNum, const Modes& modes = {});

    lab::QueryRows sql(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    // The rows of a statement, each row's columns joined by "|", rows by ";".
    QString rows(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    int count(const QString& table, const QString& requestNum) const;
    // SQL straight on a catalog file, outside the server (triggers of a test).
    void rawSql(const QString& catalog, const QString& statement) const;

    QString folder_;
};

// Where pictures of the tests go.
QString outputFolder();

}  // namespace exam_test
