#pragma once
// The public settings class: builds the database connection string from the
// per-user settings store (application "KELVRA Current User", section
// "Connection").
#include "entry/public_enums.h"
#include "platform/com/dispatch.h"

#include <QString>

namespace lab {

// The dual interface: one member, connStr(regType, [regSQLdb]).
class _ConnSettings {
public:
    virtual ~_ConnSettings() = default;
    virtual QString connStr(int32_t regType, const QString& regSQLdb) const = 0;
};

class ConnSettings : public com::Dispatch, public _ConnSettings {
public:
    ConnSettings();
    QString className() const override { return QStringLiteral("ConnSettings"); }

    // regString: the connection string for the catalog regSQLdb; regUser,
    // regPassword, regServer: the raw setting; regLabDB: empty text; any
    // other value fails with 9. Settings are read anew on every call.
    QString connStr(int32_t regType, const QString& regSQLdb) const override;
    QString connStr(int32_t regType) const { return connStr(regType, QString()); }
};

// The member-less public class and its empty interface.
class _clsQuery {
public:
    virtual ~_clsQuery() = default;
};

class clsQuery : public com::Dispatch, public _clsQuery {
public:
    QString className() const override { return QStringLiteral("clsQuery"); }
};

}  // namespace lab
