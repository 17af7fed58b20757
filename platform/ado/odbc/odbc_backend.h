#pragma once
// The server backend: a database server reached through the ODBC driver
// manager (unixODBC). Statements and procedure calls run on the server with
// their values bound; every result set a call produces is read, the first one
// with columns is its result (as with the embedded backend), row counts are no result sets,
// and an error at any point of a call fails the call. A call outside a
// transaction runs in one of its own, so a failing call leaves nothing behind.
#include "platform/ado/backend.h"
#include "platform/ado/odbc/odbc_connection_string.h"
#include "platform/ado/odbc/odbc_dialect.h"

#include <sql.h>

namespace ado::odbc {

class OdbcBackend : public Backend {
public:
    // Connects; fails with a vb::Error that carries the driver's message,
    // never the password.
    OdbcBackend(OdbcTarget target, QString password);
    ~OdbcBackend() override;
    OdbcBackend(const OdbcBackend&) = delete;
    OdbcBackend& operator=(const OdbcBackend&) = delete;

    ResultData execute(const QString& sql, const QList<vb::Variant>& params) override;
    ResultData callProcedure(const QString& name, const QList<vb::Variant>& args) override;
    void beginTransaction(int level) override;
    void commitTransaction(int level) override;
    void rollbackTransaction(int level) override;


private:
    void connect();
    void disconnect();
    // Reconnects a connection lost outside a transaction; inside one, fails.
    void ensureConnected();
    ResultData run(const QString& sql, const QList<vb::Variant>& params, const QString& source);
    template <typename Body>
    ResultData atomically(Body body);
    void simple(const QString& sql);
    bool connectionDead() const;
    void setAutocommit(bool on);
    void endTransaction(SQLSMALLINT completion);
    // `marked`: a transaction of the connection's own, whose commit checks
    // first that the server still holds it (a call's own needs no check: it
    // commits only when every statement succeeded).
    void begin(int level, bool marked);
    void commit(int level, bool marked);
    // Ends the server's transaction after a failed commit, as far as it can.
    void abandon();
    [[noreturn]] void fail(SQLSMALLINT type, SQLHANDLE handle, const QString& source = {});

    OdbcTarget target_;
    QString password_;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    Dialect dialect_ = Dialect::SqlServer;
    int depth_ = 0;
    bool lost_ = false;
};

// Opens the server backend for a connection string whose Data Source is no
// data folder, with the driver settings of the settings store.
std::unique_ptr<Backend> openOdbcBackend(const ConnectionString& cs, const QString& user, const QString& password);

}  // namespace ado::odbc
