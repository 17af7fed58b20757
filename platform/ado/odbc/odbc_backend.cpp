/*
 * Runs statements and procedure calls on a database server over one ODBC connection handle. A call
 * is turned into the server's dialect, wrapped by atomically() in a transaction level of its own,
 * and sent by run(), which reads the results to their end. ODBC failures there go through fail(),
 * which sorts them into lost link, lock wait or database error and sets lost_. That flag and
 * depth_ steer the rest: with a lost link, work inside a transaction fails until the caller has
 * rolled back to level 0, and the next call then reconnects.
 */
#include "platform/ado/odbc/odbc_backend.h"

#include "platform/ado/errors.h"
#include "platform/ado/odbc/odbc_handles.h"
#include "platform/ado/odbc/odbc_values.h"
#include "platform/ado/sql_names.h"

#include <sqlext.h>

namespace ado::odbc {

namespace {

// Both texts go into one arg() call, so a "%2" inside the server name is not taken for a
// placeholder.
vb::Error lostError(const QString& server, const QString& why) {
    return vb::Error(err::ConnectionFailed,
                     QStringLiteral("The connection to the database server \"%1\" was lost%2")
                         .arg(server, why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why));
}

}  // namespace

OdbcBackend::OdbcBackend(OdbcTarget target, QString password)
    : target_(std::move(target)), password_(std::move(password)) {
    // If this throws, the destructor does not run, so connect() itself has to free the handle on
    // its failure paths.
    connect();
}

OdbcBackend::~OdbcBackend() { disconnect(); }

void OdbcBackend::connect() {
    if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, environment(), &dbc_))) {
        dbc_ = SQL_NULL_HDBC;
        throw vb::Error(err::ConnectionFailed, QStringLiteral("The ODBC driver manager cannot make a connection."));
    }
    // No trace of the driver manager for this connection: it would hold the login.
    SQLSetConnectAttr(dbc_, SQL_ATTR_TRACE, reinterpret_cast<SQLPOINTER>(SQL_OPT_TRACE_OFF), 0);
    // In seconds. It acts on the connect call, so it must be set before it.
    SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(15), 0);
    SQLWCHAR out[1024];
    SQLSMALLINT outLength = 0;
    const SQLRETURN rc = SQLDriverConnectW(dbc_, nullptr, wide(target_.connectionString),
                                           static_cast<SQLSMALLINT>(target_.connectionString.size()), out, 1024,
                                           &outLength, SQL_DRIVER_NOPROMPT);
    if (!ok(rc)) {
        // Read before the handle is freed, because the diagnostics go with it. When this was a
        // reconnect, lost_ is still set and the next call tries again.
        const Diagnostic d = diagnose(SQL_HANDLE_DBC, dbc_, password_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        dbc_ = SQL_NULL_HDBC;
        throw vb::Error(err::ConnectionFailed, QStringLiteral("Cannot open database \"%1\" on the server \"%2\": %3")
                                                   .arg(target_.database, target_.server, d.message));
    }
    SQLWCHAR name[256];
    SQLSMALLINT nameBytes = 0;
    // The length is in bytes, two to a character: "PostgreSQL" gives 20, so 10 characters. A
    // driver reports the full length even when it cut the name, hence the cap to the buffer
    // without its terminator. If the call fails, dialect_ keeps its earlier value.
    if (ok(SQLGetInfoW(dbc_, SQL_DBMS_NAME, name, sizeof name, &nameBytes)))
        dialect_ = dialectOf(fromWide(name, qMin<qsizetype>(nameBytes, sizeof name - 2) / 2));
    // The server's kind is known only once connected, so options it requires need a second
    // connection. They are appended at the end of the string, where endsWith() finds them on the
    // second pass, and the recursion stops there. The inner call also does the remaining setup, so
    // this one returns at once.
    const QString required = requiredDriverOptions(dialect_);
    if (!required.isEmpty() && !target_.connectionString.endsWith(required)) {
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        dbc_ = SQL_NULL_HDBC;
        if (!target_.connectionString.endsWith(u';')) target_.connectionString += u';';
        target_.connectionString += required;
        connect();
        return;
    }
    lost_ = false;
    // A server waits for another session's lock as long as it takes, unless told otherwise.
    try {
        // A session setting, so it is sent again on each new connection. A lockTimeout of 15
        // becomes 15000, as both dialects count in milliseconds.
        simple(lockTimeoutStatement(dialect_, target_.lockTimeout));
    } catch (...) {
        disconnect();
        throw;
    }
}

void OdbcBackend::disconnect() {
    if (dbc_ == SQL_NULL_HDBC) return;
    if (depth_ > 0 && !lost_) {
        try {
            rollbackTransaction(1);
        } catch (const vb::Error&) {
            // Disconnecting ends the transaction on the server all the same.
        }
    }
    SQLDisconnect(dbc_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    dbc_ = SQL_NULL_HDBC;
}

// Called before a transaction level is opened. If the link went at depth 2, calls fail here until
// roll backs have brought depth_ to 0; reconnecting earlier would let the rest of a half-lost
// transaction run as if it were whole.
void OdbcBackend::ensureConnected() {
    if (!lost_) return;
    if (depth_ > 0) throw lostError(target_.server, QStringLiteral("the transaction is rolled back"));
    depth_ = 0;
    disconnect();
    connect();
}

void OdbcBackend::fail(SQLSMALLINT type, SQLHANDLE handle, const QString& source) {
    // Must come first: connectionDead() makes another ODBC call on dbc_, which would clear the
    // records when the failure is on that same handle.
    const Diagnostic d = diagnose(type, handle, password_);
    if (d.connectionLost || connectionDead()) {
        lost_ = true;
        throw lostError(target_.server, d.message);
    }
    // Another workstation held the rows past the lock wait: busy, as the embedded database says it.
    if (d.lockTimeout) throw databaseBusy(d.message, source);
    throw databaseError(d.message, source);
}

bool OdbcBackend::connectionDead() const {
    // Not every driver says so by its SQLSTATE (PostgreSQL's gives HY000).
    SQLUINTEGER dead = SQL_CD_FALSE;
    // A driver that does not know the attribute fails the call, and the link then counts as alive.
    return ok(SQLGetConnectAttr(dbc_, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) && dead == SQL_CD_TRUE;
}

// Turning autocommit on commits whatever transaction is still open, so callers end the transaction
// before they do so.
void OdbcBackend::setAutocommit(bool on) {
    const auto value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    if (!ok(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(value)), 0)))
        fail(SQL_HANDLE_DBC, dbc_);
}

void OdbcBackend::endTransaction(SQLSMALLINT completion) {
    if (!ok(SQLEndTran(SQL_HANDLE_DBC, dbc_, completion))) fail(SQL_HANDLE_DBC, dbc_);
}

// Opens no transaction level and does not reconnect, which lets connect(), begin() and commit()
// use it through simple() without recursion. The bound parameters must live until the statement
// has executed, since the driver reads their buffers then.
ResultData OdbcBackend::run(const QString& sql, const QList<vb::Variant>& params, const QString& source) {
    Statement stmt(dbc_);
    BoundParameters bound;
    if (!ok(SQLPrepareW(stmt.get(), wide(sql), static_cast<SQLINTEGER>(sql.size())))) fail(SQL_HANDLE_STMT, stmt.get(), source);
    if (!bound.bind(stmt.get(), params, storesNul(dialect_))) fail(SQL_HANDLE_STMT, stmt.get(), source);
    SQLRETURN rc = SQLExecute(stmt.get());
    ResultData result;
    // Every result of the batch is read: a row count is no result set, the
    // first result set is the call's, and an error anywhere fails the call.
    while (rc != SQL_NO_DATA) {
        if (!ok(rc)) fail(SQL_HANDLE_STMT, stmt.get(), source);
        SQLSMALLINT count = 0;
        if (!ok(SQLNumResultCols(stmt.get(), &count))) fail(SQL_HANDLE_STMT, stmt.get(), source);
        if (count > 0) {
            const bool first = !result.hasResultSet;
            ResultColumns cols;
            if (first && !describeColumns(stmt.get(), count, cols)) fail(SQL_HANDLE_STMT, stmt.get(), source);
            std::vector<Row> rows;
            SQLRETURN f;
            while ((f = SQLFetch(stmt.get())) != SQL_NO_DATA) {
                if (!ok(f)) fail(SQL_HANDLE_STMT, stmt.get(), source);
                if (!first) continue;  // a later set is read to its end only for its errors
                Row row(static_cast<size_t>(count));
                for (SQLSMALLINT c = 0; c < count; ++c)
                    if (!readValue(stmt.get(), static_cast<SQLUSMALLINT>(c + 1), cols.reads[static_cast<size_t>(c)],
                                   row[static_cast<size_t>(c)]))
                        fail(SQL_HANDLE_STMT, stmt.get(), source);
                rows.push_back(std::move(row));
            }
            // Set only after the rows were read to the end. A set without rows counts too, so a
            // later set cannot take its place.
            if (first) {
                result.hasResultSet = true;
                result.columns = cols.columns;
                result.rows = std::move(rows);
            }
        } else {
            // A driver gives -1 when it does not know the count. The last known count wins: 3, -1,
            // 2 leaves 2.
            SQLLEN affected = -1;
            if (ok(SQLRowCount(stmt.get(), &affected)) && affected >= 0) result.recordsAffected = affected;
        }
        rc = SQLMoreResults(stmt.get());
    }
    return result;
}

// Gives one call its own level. At depth 0 that is a whole transaction; at depth 1 it is level 2,
// a savepoint, so a failing call undoes its own work and the caller's transaction goes on at depth
// 1. The commit is inside the try because a refused commit must be rolled back as well.
template <typename Body>
ResultData OdbcBackend::atomically(Body body) {
    ensureConnected();
    const int level = depth_ + 1;
    begin(level, false);
    ResultData result;
    try {
        result = body();
        commit(level, false);
    } catch (...) {
        try {
            rollbackTransaction(level);
        } catch (const vb::Error&) {
            // The call's own failure is the one to report.
        }
        throw;
    }
    return result;
}

ResultData OdbcBackend::execute(const QString& sql, const QList<vb::Variant>& params) {
    const QString text = statementText(dialect_, sql);
    return atomically([&] { return run(text, params, QString()); });
}

ResultData OdbcBackend::callProcedure(const QString& name, const QList<vb::Variant>& args) {
    // For "Db..Name" with two arguments this is {CALL Db..Name(?, ?)} on SQL Server and {CALL
    // Db.Name(?, ?)} on PostgreSQL. A malformed name throws here, before a transaction is begun.
    const QString text = callText(dialect_, name, static_cast<int>(args.size()));
    return atomically([&] { return run(text, args, sql::parseQualifiedName(name).name); });
}

// Empty text is how a dialect says that a step needs no statement, such as SQL Server's commit of
// level 2.
void OdbcBackend::simple(const QString& sql) {
    if (!sql.isEmpty()) run(sql, {}, QString());
}

void OdbcBackend::beginTransaction(int level) { begin(level, true); }

void OdbcBackend::commitTransaction(int level) { commit(level, true); }

void OdbcBackend::begin(int level, bool marked) {
    ensureConnected();
    if (level == 1 && driverTransactions(dialect_)) {
        setAutocommit(false);
        if (marked) {
            try {
                simple(transactionMark(dialect_));
            } catch (const vb::Error&) {
                // The transaction is ended before autocommit returns. The attribute is set
                // directly because setAutocommit() could throw and replace the error being
                // reported.
                abandon();
                if (!lost_) SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
                throw;
            }
        }
    } else {
        simple(transactionBegin(dialect_, level));
    }
    // Set last, so a begin that failed leaves the depth as it was.
    depth_ = level;
}

// On failure depth_ is left alone, so the caller's roll back still finds its level.
void OdbcBackend::commit(int level, bool marked) {
    if (lost_) throw lostError(target_.server, QStringLiteral("the transaction is not committed"));
    if (level > 1) {
        simple(transactionCommit(dialect_, level));
        depth_ = level - 1;
        return;
    }
    if (marked) {
        try {
            // PostgreSQL answers COMMIT in a failed transaction by rolling back without an error.
            // Releasing the savepoint set at the begin does fail there, which exposes the loss.
            simple(transactionMarkCheck(dialect_));
        } catch (const vb::Error& e) {
            if (lost_) throw;  // before the commit was sent: not committed
            abandon();
            throw transactionAborted(e.description());
        }
    }
    try {
        if (driverTransactions(dialect_))
            endTransaction(SQL_COMMIT);
        else
            simple(transactionCommit(dialect_, level));
    } catch (const vb::Error& e) {
        // The link broke while the server committed: it may have, or not.
        if (lost_) throw commitOutcomeUnknown(e.description());
        abandon();  // the server refused the commit
        throw;
    }
    if (driverTransactions(dialect_)) setAutocommit(true);
    depth_ = 0;
}

// Leaves depth_ unchanged and reports nothing, so the error that led here stays the one the caller
// sees.
void OdbcBackend::abandon() {
    if (lost_) return;
    if (driverTransactions(dialect_)) {
        SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
        return;
    }
    try {
        simple(transactionRollback(dialect_, 1));
    } catch (const vb::Error&) {
        // Whatever is left, the caller's roll back ends it.
    }
}

void OdbcBackend::rollbackTransaction(int level) {
    // Lowered before anything can throw. On a lost link this is all that happens, and at 0 it
    // allows the reconnect.
    depth_ = level - 1;
    if (lost_) return;  // the server rolled it back when the link went
    if (level == 1 && driverTransactions(dialect_)) {
        endTransaction(SQL_ROLLBACK);
        setAutocommit(true);
    } else {
        simple(transactionRollback(dialect_, level));
    }
}

std::unique_ptr<Backend> openOdbcBackend(const ConnectionString& cs, const QString& user, const QString& password) {
    const OdbcSettings settings = readSettings();
    QStringList dsns;
    // The driver manager's data sources are listed only when the settings name none.
    if (settings.dsn.isEmpty()) dsns = dataSourceNames();
    return std::make_unique<OdbcBackend>(mapConnection(cs, settings, user, password, dsns), password);
}

}  // namespace ado::odbc
