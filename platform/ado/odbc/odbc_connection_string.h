#pragma once
// The connection string of the data provider the system was written for,
// mapped to an ODBC connection: Data Source to the server ("host",
// "host,port", "host\instance"), Initial Catalog to the database, User ID and
// Password to the login. The driver and further driver options come from the
// settings store, or from an ODBC data source name.
#include "platform/ado/connection_string.h"

#include <QString>
#include <QStringList>

namespace ado::odbc {

inline constexpr const char* SettingsSection = "ODBC";
inline constexpr int DefaultLockTimeout = 15;

// Section "ODBC" of the settings store, beside "Connection".
struct OdbcSettings {
    QString driver;   // "Driver": a driver name of odbcinst.ini; empty means DefaultDriver
    QString dsn;      // "DSN": a data source of odbc.ini that names driver, server and options
    QString options;  // "Options": further "Key=Value;..." pairs handed to the driver as they are
    int lockTimeout = DefaultLockTimeout;  // "LockTimeout": seconds a statement waits for another session's lock
};

inline constexpr const char* DefaultDriver = "FreeTDS";  // Debian's tdsodbc, for SQL Server

// Reads the section (a missing key reads as empty).
OdbcSettings readSettings();

struct OdbcTarget {
    QString connectionString;  // for SQLDriverConnect; holds the password
    QString server;            // for messages: where it goes, never how it logs on
    QString database;
    int lockTimeout = DefaultLockTimeout;  // seconds
};

// The ODBC connection for `cs` with the login `user`/`password`. `knownDsns`
// are the data sources the driver manager knows: a Data Source naming one of
// them is used as that data source. Fails (vb::Error) for a Windows login
// (Integrated Security=SSPI without a user), which cannot be had here, and
// for a string that names no server.
OdbcTarget mapConnection(const ConnectionString& cs, const OdbcSettings& settings, const QString& user,
                         const QString& password, const QStringList& knownDsns = {});

// A value as an ODBC connection string holds it: in braces when it holds
// anything the string's own syntax uses.
QString odbcValue(const QString& value);

}  // namespace ado::odbc
