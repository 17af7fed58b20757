#pragma once
// What differs between the servers reached over ODBC: how a stored
// procedure is called, how the laboratory's "Db..Name" names are written,
// and how a transaction is nested.
#include <QString>

namespace ado::odbc {

enum class Dialect {
    SqlServer,   // SQL Server and its kin: the laboratory's SQL runs as written
    PostgreSql,  // a catalog is a schema of the one database; "{CALL}" reaches functions
};

// From the server's own name (SQL_DBMS_NAME).
Dialect dialectOf(const QString& dbmsName);

// "{CALL Name(?, ?)}" for a procedure name as the system writes it
// ("Name", "Db..Name", "Db.dbo.Name", "[Name]"); vb::Error for text that is
// no name.
QString callText(Dialect d, const QString& procedure, int argumentCount);

// A fixed statement with its names written as the server reads them.
QString statementText(Dialect d, const QString& sql);

// Driver options the backend's own savepoints need, appended to the
// connection string once the server is known (empty: none). PostgreSQL's
// driver otherwise wraps each statement in a savepoint of its own, which a
// release of the call's savepoint drops, and then rolls the whole
// transaction back.
QString requiredDriverOptions(Dialect d);

// Whether the server stores a NUL character in a text (PostgreSQL does not).
bool storesNul(Dialect d);

// Makes the session wait at most `seconds` for another session's lock.
QString lockTimeoutStatement(Dialect d, int seconds);

// The statements of a transaction level (1 the outermost, deeper ones are
// savepoints); empty where there is none to run. The outermost level of a
// server without statements for it is the driver's own (autocommit off).
bool driverTransactions(Dialect d);
QString transactionBegin(Dialect d, int level);
QString transactionCommit(Dialect d, int level);
QString transactionRollback(Dialect d, int level);

// A transaction the connection began holds a mark that its commit checks
// first: PostgreSQL answers COMMIT of a transaction it has already aborted
// (or that a statement ended) by rolling it back, without an error. Empty
// where the server's COMMIT itself fails then (SQL Server).
QString transactionMark(Dialect d);
QString transactionMarkCheck(Dialect d);

}  // namespace ado::odbc
