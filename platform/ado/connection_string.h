#pragma once
// A connection string: "Key=Value" pairs separated by ";". Keys are compared
// without regard to case or surrounding blanks ("Password =" is "Password");
// a value may be quoted with " or ' to hold a ";".
#include <QList>
#include <QPair>
#include <QString>

namespace ado {

class ConnectionString {
public:
    ConnectionString() = default;
    static ConnectionString parse(const QString& text);

    bool has(const QString& key) const;
    QString value(const QString& key) const;  // empty when missing

    QString dataSource() const { return value(QStringLiteral("Data Source")); }
    QString initialCatalog() const { return value(QStringLiteral("Initial Catalog")); }
    QString userId() const { return value(QStringLiteral("User ID")); }
    QString password() const { return value(QStringLiteral("Password")); }

    // The text as given, with the password pair left out: what a connection
    // shows once it is open (the password is never shown).
    QString withoutPassword() const;

private:
    QString text_;
    QList<QPair<QString, QString>> pairs_;  // key trimmed as written, value unquoted
};

}  // namespace ado
