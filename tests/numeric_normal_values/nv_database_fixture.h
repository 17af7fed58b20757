#pragma once
// A fresh copy of the demo database for every test, with a connection of
// its own for the test's statements.
#include "platform/vb/variant.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ado {
class Connection;
}

namespace nvtest {

// Rows of a statement, every value as text (Null as "").
struct Rows {
    QStringList fields;
    std::vector<QStringList> rows;
    int count() const { return int(rows.size()); }
    // A field of a row by name; fails the test when it is missing.
    QString at(int row, const QString& field) const;
};

class DemoDatabase {
public:
    DemoDatabase();  // a fresh copy of the demo database
    ~DemoDatabase();

    const QString& folder() const { return folder_; }
    ado::Connection& connection();

    Rows sql(const QString& statement, const QList<vb::Variant>& args = {});
    QString scalar(const QString& statement, const QList<vb::Variant>& args = {});
    Rows call(const QString& procedure, const QList<vb::Variant>& args = {});
    void exec(const QString& statement, const QList<vb::Variant>& args = {});
    // SQL run on a catalog file as SQLite reads it, past the server's dialect
    // (triggers that make a save fail, say).
    void execRaw(const QString& catalog, const QString& statement);
    void close();

private:
    QString folder_;
    std::shared_ptr<ado::Connection> connection_;
};

}  // namespace nvtest
