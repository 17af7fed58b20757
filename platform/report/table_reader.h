#pragma once
// Reads the rows of a report's tables from the database, with the logon
// each table was given. One render keeps one connection per logon.
#include "platform/report/report.h"
#include "platform/vb/variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace report {

struct TableRows {
    QStringList columns;
    QList<QList<vb::Variant>> rows;
};

class TableReader {
public:
    virtual ~TableReader() = default;
    // Runs `sql` with its "?" bound to `args` in order.
    virtual TableRows read(const LogOnInfo& logon, const QString& sql, const QList<vb::Variant>& args) = 0;
};

// The reader over the database layer.
std::unique_ptr<TableReader> makeDatabaseReader();

// The connection string of a logon ("...;Initial Catalog=DB;Data Source=SERVER"),
// without the password, which goes to the connection apart from it.
QString connectionString(const LogOnInfo& logon);

}  // namespace report
