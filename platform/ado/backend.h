#pragma once
// The one interface every database backend implements. The connection,
// commands and recordsets talk only to this: the embedded SQLite backend
// and the ODBC backend of a database server.
#include "platform/ado/connection_string.h"
#include "platform/ado/result_data.h"

#include <QList>
#include <QString>
#include <memory>

namespace ado {

class Backend {
public:
    virtual ~Backend() = default;

    // A fixed statement (or several separated by ";"), its "?" placeholders
    // bound to `params` in order. Its result is its first result set (row
    // counts are none); every later statement still runs.
    virtual ResultData execute(const QString& sql, const QList<vb::Variant>& params) = 0;
    // A stored procedure with its positional arguments; its result is the
    // first result set it produces, as for execute().
    virtual ResultData callProcedure(const QString& name, const QList<vb::Variant>& args) = 0;

    // Nested transactions: level 1 is the outermost. A commit succeeds only
    // when the database committed: one that the database refused, or whose
    // transaction it had already rolled back (err::TransactionAborted), fails
    // and leaves nothing; one whose outcome cannot be known fails with
    // err::CommitOutcomeUnknown. After a failed commit the caller still rolls
    // the level back.
    virtual void beginTransaction(int level) = 0;
    virtual void commitTransaction(int level) = 0;
    virtual void rollbackTransaction(int level) = 0;
    // Inside a transaction, takes the write lock of `catalog` now, waiting for
    // another connection as a write would, before the transaction reads it.
    // A server that locks rows has nothing to do.
    virtual void reserveCatalog(const QString& catalog) { (void)catalog; }
};

// The backend a connection string selects. A Data Source naming a folder that
// holds the catalog files ("<Initial Catalog>.db") opens the embedded SQLite
// backend (so does any path); anything else names a database server, reached
// over ODBC.
std::unique_ptr<Backend> openBackend(const ConnectionString& cs, const QString& user, const QString& password);

}  // namespace ado
