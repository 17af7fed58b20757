#pragma once
// Reads the rows of a report's tables from the database, with the logon
// each table was given. One render keeps one connection per logon.
#include "platform/report/report.h"
#include "platform/vb/variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace ado {
class Connection;
}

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

// The reader over the database layer. A table whose logon names the data
// source, catalog and user of the thread's shared connection (below) is read
// through it; other logons get a connection of their own for the render.
std::unique_ptr<TableReader> makeDatabaseReader();

// The connection this thread's reports read through while it is open (the
// caller's own, already logged on): no connection is opened, attached and
// prepared again for every print. Held weakly; nullptr clears it.
void shareThreadConnection(const std::shared_ptr<ado::Connection>& connection);

// The connection string of a logon ("...;Initial Catalog=DB;Data Source=SERVER"),
// without the password, which goes to the connection apart from it.
QString connectionString(const LogOnInfo& logon);

}  // namespace report
