#include "platform/ado/odbc/odbc_dialect.h"

#include "platform/ado/errors.h"
#include "platform/ado/sql_lexer.h"
#include "platform/ado/sql_names.h"

#include <QRegularExpression>

namespace ado::odbc {

namespace {

bool isDbo(const QString& part) { return part.compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0; }

// A name for PostgreSQL: bare when it is a plain identifier, so that it
// folds to lower case as the laboratory's case-insensitive names expect.
QString pgName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (plain.match(name).hasMatch()) return name;
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString pgRewrite(const QString& sql) {
    const std::vector<sql::Token> tokens = sql::tokenize(sql);
    QString out;
    size_t i = 0;
    while (i < tokens.size()) {
        if (!tokens[i].isName()) {
            out += tokens[i].text;
            ++i;
            continue;
        }
        size_t end = i;
        const std::vector<const sql::Token*> chain = sql::nameChain(tokens, i, tokens.size(), end);
        QStringList parts;
        for (size_t k = 0; k < chain.size(); ++k) {
            // "Db..Name" and "Db.dbo.Name": the catalog is the schema; "dbo.Name": the search path finds it.
            if (!chain[k] || (k + 1 < chain.size() && isDbo(chain[k]->value) && (k == 1 || chain.size() == 2)))
                continue;
            parts << (chain[k]->kind == sql::TokenKind::QuotedName ? pgName(chain[k]->value) : chain[k]->text);
        }
        out += parts.join(u'.');
        i = end;
    }
    return out;
}

}  // namespace

Dialect dialectOf(const QString& dbmsName) {
    return dbmsName.contains(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) ? Dialect::PostgreSql
                                                                               : Dialect::SqlServer;
}

QString callText(Dialect d, const QString& procedure, int argumentCount) {
    const sql::QualifiedName q = sql::parseQualifiedName(procedure);
    // Only names and dots go into the call, never a comment or a blank.
    for (const sql::Token& t : sql::tokenize(procedure.trimmed()))
        if (!t.isName() && !t.isPunct(u'.')) throw syntaxError(QStringLiteral("Not a procedure name: %1").arg(procedure));
    QStringList marks;
    for (int i = 0; i < argumentCount; ++i) marks << QStringLiteral("?");
    if (d == Dialect::PostgreSql) {
        const QString name = q.catalog.isEmpty() ? pgName(q.name) : pgName(q.catalog) + u'.' + pgName(q.name);
        return QStringLiteral("{CALL %1(%2)}").arg(name, marks.join(QStringLiteral(", ")));
    }
    const QString name = procedure.trimmed();
    return argumentCount == 0 ? QStringLiteral("{CALL %1}").arg(name)
                              : QStringLiteral("{CALL %1(%2)}").arg(name, marks.join(QStringLiteral(", ")));
}

QString statementText(Dialect d, const QString& sql) { return d == Dialect::PostgreSql ? pgRewrite(sql) : sql; }

QString requiredDriverOptions(Dialect d) {
    return d == Dialect::PostgreSql ? QStringLiteral("Protocol=7.4-0") : QString();
}

bool storesNul(Dialect d) { return d == Dialect::SqlServer; }

QString lockTimeoutStatement(Dialect d, int seconds) {
    return d == Dialect::SqlServer ? QStringLiteral("SET LOCK_TIMEOUT %1").arg(seconds * 1000)
                                   : QStringLiteral("SET lock_timeout = %1").arg(seconds * 1000);
}

// SQL Server's own statements: with the driver's autocommit off, the server
// would open its transaction only at the first statement, and a savepoint
// made before it fails.
bool driverTransactions(Dialect d) { return d != Dialect::SqlServer; }

QString transactionBegin(Dialect d, int level) {
    if (d == Dialect::SqlServer)
        return level == 1 ? QStringLiteral("BEGIN TRANSACTION") : QStringLiteral("SAVE TRANSACTION sorvane_tx%1").arg(level);
    return level == 1 ? QString() : QStringLiteral("SAVEPOINT sorvane_tx%1").arg(level);
}

QString transactionCommit(Dialect d, int level) {
    if (d == Dialect::SqlServer) return level == 1 ? QStringLiteral("COMMIT TRANSACTION") : QString();
    return level == 1 ? QString() : QStringLiteral("RELEASE SAVEPOINT sorvane_tx%1").arg(level);
}

QString transactionRollback(Dialect d, int level) {
    if (d == Dialect::SqlServer)
        // The server may have ended the transaction itself on a severe error.
        return level == 1 ? QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION")
                          : QStringLiteral("ROLLBACK TRANSACTION sorvane_tx%1").arg(level);
    return level == 1 ? QString()
                      : QStringLiteral("ROLLBACK TO SAVEPOINT sorvane_tx%1; RELEASE SAVEPOINT sorvane_tx%1").arg(level);
}

QString transactionMark(Dialect d) {
    return d == Dialect::PostgreSql ? QStringLiteral("SAVEPOINT sorvane_tx1") : QString();
}

QString transactionMarkCheck(Dialect d) {
    return d == Dialect::PostgreSql ? QStringLiteral("RELEASE SAVEPOINT sorvane_tx1") : QString();
}

}  // namespace ado::odbc
