/*
 * Wraps the ODBC handles and turns driver failures into one Diagnostic. The environment is shared
 * by the whole process, and listing the data sources goes through it. A Statement owns one handle
 * from construction to destruction; when its allocation fails, the connection's records are read
 * by diagnose and thrown as a database error.
 */
#include "platform/ado/odbc/odbc_handles.h"

#include "platform/ado/errors.h"

#include <QStringList>
#include <mutex>

namespace ado::odbc {

// The lambda returns normally even when the allocation fails, so the once flag is spent: there is
// no second try, and later calls throw the same error.
SQLHENV environment() {
    static SQLHENV env = SQL_NULL_HENV;
    static std::once_flag once;
    std::call_once(once, [] {
        if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
            env = SQL_NULL_HENV;
            return;
        }
        // The version travels in the pointer argument itself, not through an address, and ODBC
        // wants it set before the environment is used for anything else.
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    });
    if (env == SQL_NULL_HENV)
        throw vb::Error(err::ConnectionFailed, QStringLiteral("The ODBC driver manager cannot be started."));
    return env;
}

QStringList dataSourceNames() {
    QStringList names;
    SQLWCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLWCHAR description[256];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // The end of the list and a driver manager error both stop the loop, so a failure gives a
    // shorter or empty list, not an exception.
    while (ok(SQLDataSourcesW(environment(), direction, name, SQL_MAX_DSN_LENGTH + 1, &nameLength, description,
                              256, &descriptionLength))) {
        names << fromWide(name, nameLength);
        direction = SQL_FETCH_NEXT;
    }
    return names;
}

bool isConnectionLost(const QString& state) {
    // 08xxx: connection exceptions; 57P0x: the server shut the session down.
    return state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P0")) ||
           state == QLatin1String("HYT01");
}

// Must run before another call on the same handle, since each ODBC call replaces the handle's
// records.
Diagnostic diagnose(SQLSMALLINT type, SQLHANDLE handle, const QString& secret) {
    Diagnostic d;
    QStringList messages;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[1024];
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRecW(type, handle, i, state, &native, text, 1024, &length);
        if (!ok(rc)) break;
        const QString s = fromWide(state, 5);
        // The first record gives the state, while the two flags gather from every record.
        if (d.state.isEmpty()) d.state = s;
        if (isConnectionLost(s)) d.connectionLost = true;
        // SQL Server's 1222 "Lock request time out period exceeded"; PostgreSQL's lock_not_available.
        // A deadlock's victim (SQL Server's 1205, PostgreSQL's 40P01) also lost to another
        // workstation's locks: its statement failed and its save is taken back whole.
        if (native == 1222 || s == QLatin1String("55P03") || native == 1205 || s == QLatin1String("40P01"))
            d.lockTimeout = true;
        // The driver reports the full length even for a text it had to cut, so 2000 becomes 1023,
        // the buffer without its terminator.
        QString m = fromWide(text, qMin<SQLSMALLINT>(length, 1023)).trimmed();
        // The driver's own prefixes ("[unixODBC][FreeTDS][SQL Server]") say nothing to a user.
        while (m.startsWith(u'[')) {
            const qsizetype close = m.indexOf(u']');
            if (close < 0) break;
            m = m.mid(close + 1).trimmed();
        }
        if (!m.isEmpty() && !messages.contains(m)) messages << m;
    }
    d.message = messages.join(QLatin1Char(' '));
    // Replacing an empty string would put the asterisks between all characters, hence the check.
    if (!secret.isEmpty()) d.message.replace(secret, QStringLiteral("****"));
    if (d.message.isEmpty()) d.message = QStringLiteral("The ODBC driver reported a failure without a message.");
    return d;
}

Statement::Statement(SQLHDBC dbc) {
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt_))) {
        const Diagnostic d = diagnose(SQL_HANDLE_DBC, dbc, QString());
        // No statement handle exists here, which is why the diagnostics came from the connection.
        stmt_ = SQL_NULL_HSTMT;
        throw databaseError(d.message);
    }
}

Statement::~Statement() {
    if (stmt_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

}  // namespace ado::odbc
