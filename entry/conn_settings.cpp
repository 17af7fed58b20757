/*
 * Answers a selector code with one stored connection setting or with an OLE DB connection string
 * for SQL Server built from them. Calls by member name arrive through the handler the constructor
 * adds and end in the same connStr as direct C++ calls.
 */
#include "entry/conn_settings.h"

#include "platform/settings/settings.h"
#include "platform/vb/error.h"

namespace lab {

namespace {

QString setting(const char* key) {
    return settings::GetSetting(QString::fromLatin1(settings::Application),
                                QString::fromLatin1(settings::ConnectionSection),
                                QString::fromLatin1(key));
}

}  // namespace

ConnSettings::ConnSettings() {
    addMethod(QStringLiteral("connStr"), [this](com::Args& args) {
        requireArgs(args, 1, 2);
        // The catalog is optional: left out, it becomes empty text, as in the one-argument
        // overload.
        const vb::Variant db = argOr(args, 1, vb::Variant());
        return vb::Variant(connStr(args[0].toLong(), db.isEmpty() ? QString() : db.toString()));
    });
}

QString ConnSettings::connStr(int32_t regType, const QString& regSQLdb) const {
    const QString user = setting(settings::UserKey);
    const QString password = setting(settings::PasswordKey);
    const QString server = setting(settings::ServerKey);
    switch (regType) {
    case regString: {
        QString s = QStringLiteral("Provider=SQLOLEDB.8");
        // A stored user name selects SQL Server login; without one the string asks for Windows
        // authentication. With no user, server S and catalog Lab, the middle part is ";Integrated
        // Security=SSPI".
        if (!user.isEmpty())
            s += QStringLiteral(";User ID=") + user + QStringLiteral(";Password =") + password;
        else
            s += QStringLiteral(";Integrated Security=SSPI");
        s += QStringLiteral(";Persist Security Info=False;Initial Catalog=") + regSQLdb +
             QStringLiteral(";Data Source=") + server;
        return s;
    }
    case regUser:
        return user;
    case regPassword:
        return password;
    case regServer:
        return server;
    case regLabDB:
        return QString();
    default:
        throw vb::Error::of(vb::err::SubscriptOutOfRange);
    }
}

}  // namespace lab
