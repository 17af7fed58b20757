#pragma once
// The ODBC handles of one connection, each freed when it goes, and the
// driver's diagnostics turned into the database layer's errors.
#include "platform/vb/error.h"

#include <QString>
#include <sql.h>
#include <sqlext.h>

namespace ado::odbc {

// The process's ODBC 3 environment, made on first use.
SQLHENV environment();

// The data source names the driver manager knows (user and system).
QStringList dataSourceNames();

struct Diagnostic {
    QString state;    // the five-character SQLSTATE
    QString message;  // the driver's and the server's messages, joined
    bool connectionLost = false;
    bool lockTimeout = false;  // the server gave up waiting for another session's lock
};

// What the driver says about the last call on `handle`. `secret` (the
// password) is cut out of any text a driver might echo.
Diagnostic diagnose(SQLSMALLINT type, SQLHANDLE handle, const QString& secret);

// An SQLSTATE that means the link to the server is gone.
bool isConnectionLost(const QString& state);

class Statement {
public:
    explicit Statement(SQLHDBC dbc);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT get() const { return stmt_; }

private:
    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
};

inline bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// QString <-> SQLWCHAR (UTF-16 on unixODBC).
inline SQLWCHAR* wide(const QString& s) { return reinterpret_cast<SQLWCHAR*>(const_cast<QChar*>(s.constData())); }
inline QString fromWide(const SQLWCHAR* p, qsizetype chars) {
    return QString(reinterpret_cast<const QChar*>(p), chars);
}

}  // namespace ado::odbc
