/*
 * Builds the text handed to SQLDriverConnect from a connection string, a login and the stored
 * driver settings. readSettings supplies the driver, data source name, options and lock timeout,
 * and mapConnection joins them to the server, database and login, quoting the single values
 * through odbcValue. The server is settled before the login is checked, so that a login message
 * can name it.
 */
#include "platform/ado/odbc/odbc_connection_string.h"

#include "platform/ado/errors.h"
#include "platform/settings/settings.h"

namespace ado::odbc {

namespace {

QString setting(const char* key) {
    return settings::GetSetting(QString::fromLatin1(settings::Application), QString::fromLatin1(SettingsSection),
                                QString::fromLatin1(key));
}

bool integratedSecurity(const ConnectionString& cs) {
    const QString v = cs.value(QStringLiteral("Integrated Security")).trimmed();
    return v.compare(QLatin1String("SSPI"), Qt::CaseInsensitive) == 0 ||
           v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           v.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

vb::Error failed(const QString& text) { return vb::Error(err::ConnectionFailed, text); }

}  // namespace

OdbcSettings readSettings() {
    OdbcSettings s{setting("Driver").trimmed(), setting("DSN").trimmed(), setting("Options").trimmed()};
    bool ok = false;
    // Only a whole number above zero replaces the default: a missing key, "abc", "0" and "-5" all
    // leave it at 15 seconds.
    const int seconds = setting("LockTimeout").trimmed().toInt(&ok);
    if (ok && seconds > 0) s.lockTimeout = seconds;
    return s;
}

// An empty value and one with outer blanks are braced too, so "" gives "{}". A closing brace is
// doubled so that it does not end the value early: "my}pw" gives "{my}}pw}".
QString odbcValue(const QString& value) {
    static const QString special = QStringLiteral(";{}=[](),?*!@ ");
    bool plain = !value.isEmpty() && value.trimmed() == value;
    for (const QChar c : value)
        if (special.contains(c)) plain = false;
    if (plain) return value;
    QString v = value;
    v.replace(u'}', QStringLiteral("}}"));
    return u'{' + v + u'}';
}

OdbcTarget mapConnection(const ConnectionString& cs, const OdbcSettings& settings, const QString& user,
                         const QString& password, const QStringList& knownDsns) {
    OdbcTarget t;
    QString source = cs.dataSource().trimmed();
    if (source.startsWith(QLatin1String("tcp:"), Qt::CaseInsensitive)) source = source.mid(4);
    t.database = cs.initialCatalog().trimmed();

    // A data source name in the settings wins; the Data Source is compared with the known names
    // only when there is none.
    QString dsn = settings.dsn;
    if (dsn.isEmpty())
        for (const QString& known : knownDsns)
            if (known.compare(source, Qt::CaseInsensitive) == 0) dsn = known;
    if (source.isEmpty() && dsn.isEmpty())
        throw failed(QStringLiteral("The connection string names no Data Source (the database server)."));
    t.server = source.isEmpty() ? dsn : source;

    // A given user is taken even when the string asks for Integrated Security.
    if (user.isEmpty()) {
        if (integratedSecurity(cs))
            throw failed(QStringLiteral("The database server \"%1\" was asked for a Windows login (Integrated "
                                        "Security=SSPI), which cannot be used from here. Set the \"User\" and "
                                        "\"Password\" of a database login in the settings.")
                             .arg(t.server));
        throw failed(QStringLiteral("The database server \"%1\" needs a login: set the \"User\" and \"Password\" "
                                    "in the settings.")
                         .arg(t.server));
    }

    QStringList pairs;
    if (!dsn.isEmpty()) {
        pairs << QStringLiteral("DSN=") + odbcValue(dsn);
    } else {
        pairs << QStringLiteral("Driver=") + odbcValue(settings.driver.isEmpty() ? QString::fromLatin1(DefaultDriver)
                                                                                 : settings.driver);
    }
    // A data source name holds the server itself.
    if (dsn.isEmpty()) {
        // The port follows the last comma: "tcp:db1,1433" has lost its prefix by now and gives
        // "Server=db1;Port=1433". "db1\lab" has no comma and goes whole into Server.
        const qsizetype comma = source.lastIndexOf(u',');
        if (comma > 0) {
            pairs << QStringLiteral("Server=") + odbcValue(source.left(comma).trimmed());
            pairs << QStringLiteral("Port=") + odbcValue(source.mid(comma + 1).trimmed());
        } else {
            pairs << QStringLiteral("Server=") + odbcValue(source);
        }
    }
    if (!t.database.isEmpty()) pairs << QStringLiteral("Database=") + odbcValue(t.database);
    pairs << QStringLiteral("UID=") + odbcValue(user);
    pairs << QStringLiteral("PWD=") + odbcValue(password);
    QString s = pairs.join(u';');
    if (!settings.options.isEmpty()) {
        // The join below adds its own semicolon, so leading ones would leave empty pairs.
        QString options = settings.options;
        while (options.startsWith(u';')) options.remove(0, 1);
        s += u';' + options;
    }
    t.connectionString = s;
    t.lockTimeout = settings.lockTimeout;
    return t;
}

}  // namespace ado::odbc
