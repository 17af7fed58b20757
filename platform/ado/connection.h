#pragma once
// A database connection in the manner of the data provider the system was
// written for: a connection string, open, close, state, statements and
// stored procedures with positional bound parameters, and transactions.
// Values are always bound as parameters, never written into SQL text.
#include "platform/ado/connection_string.h"
#include "platform/vb/variant.h"

#include <QList>
#include <QString>
#include <memory>

namespace ado {

class Backend;
class Recordset;

enum ObjectState { adStateClosed = 0, adStateOpen = 1 };

class Connection : public vb::Object {
public:
    Connection();
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Setting it while open fails with 3705. Once open it reads without the
    // password (Persist Security Info=False).
    QString ConnectionString() const;
    void setConnectionString(const QString& text);

    // Opens with the given string, or the one set before when it is empty.
    // User and password, when given, take the place of the string's own.
    void Open(const QString& connectionString = {}, const QString& user = {}, const QString& password = {});
    void Close();  // rolls back an open transaction; closing a closed connection does nothing
    int State() const { return backend_ ? adStateOpen : adStateClosed; }

    // A fixed statement with "?" placeholders bound to `params` in order; it
    // may also be "EXEC Name ?, ?". A statement that returns no rows gives a
    // closed recordset.
    std::shared_ptr<Recordset> Execute(const QString& sql, const QList<vb::Variant>& params = {},
                                       long long* recordsAffected = nullptr);
    // A stored procedure ("Name", "Db..Name", "Db.dbo.Name") with positional arguments.
    std::shared_ptr<Recordset> CallProcedure(const QString& name, const QList<vb::Variant>& args = {});

    // Transactions nest; BeginTrans returns the new level. Commit and roll back
    // end the innermost one; without a transaction they fail.
    int BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int TransactionDepth() const { return depth_; }
    // Inside a transaction, takes the write lock of a catalog that the
    // transaction will read before it writes it (waiting for another
    // connection as a write would); outside one it does nothing.
    void ReserveCatalog(const QString& catalog);

    // The open backend (3704 when closed).
    Backend& backend() const;

private:
    QString text_;
    std::unique_ptr<Backend> backend_;
    int depth_ = 0;
};

}  // namespace ado
