/*
 * Turns a report's query template into SQL text with "?" markers and the list of fields to bind to
 * them. bindQuery copies the text and replaces each placeholder in braces; the table location goes
 * into the SQL itself, so isSafeLocation must accept it first. Parameter values never pass through
 * here, only their names.
 */
#include "platform/report/sql_template.h"

#include "platform/vb/error.h"

#include <QRegularExpression>
#include <QStringList>

namespace report {

// Accepts one to three names joined by dots, such as "Orders" or "Db.dbo.Orders". An empty
// location splits into one empty part and is refused, as are ".Orders", four parts, and names with
// spaces or quotes.
bool isSafeLocation(const QString& location) {
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QStringList parts = location.split(QLatin1Char('.'));
    if (parts.size() > 3) return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Only the owner in the middle may be left out ("Db..Table").
        const bool mayBeEmpty = parts.size() == 3 && i == 1;
        if (parts[i].isEmpty() ? !mayBeEmpty : !name.match(parts[i]).hasMatch()) return false;
    }
    return true;
}

// With the location Orders and a declared field Id, "SELECT * FROM {table} WHERE Id = {?id}" gives
// "SELECT * FROM Orders WHERE Id = ?" and the names [Id].
BoundQuery bindQuery(const QString& query, const QString& location, const QStringList& fieldNames,
                     const QString& what) {
    // Always throws, so the code after a failed check can rely on the check having held.
    auto fail = [&](const QString& why) {
        throw vb::Error(vb::err::InvalidProcedureCall, QStringLiteral("%1: %2").arg(what, why));
    };
    BoundQuery out;
    qsizetype i = 0;
    while (i < query.size()) {
        const QChar c = query[i];
        if (c != QLatin1Char('{')) {
            out.sql += c;
            ++i;
            continue;
        }
        const qsizetype close = query.indexOf(QLatin1Char('}'), i);
        if (close < 0) fail(QStringLiteral("a \"{\" without \"}\" in the query"));
        const QString inner = query.mid(i + 1, close - i - 1).trimmed();
        if (inner.compare(QLatin1String("table"), Qt::CaseInsensitive) == 0) {
            if (!isSafeLocation(location)) fail(QStringLiteral("the table location \"%1\" is not a table name").arg(location));
            out.sql += location;
        } else if (inner.startsWith(QLatin1Char('?'))) {
            const QString name = inner.mid(1).trimmed();
            qsizetype found = -1;
            // There is no early exit, so of several names equal but for case the last one counts.
            for (qsizetype f = 0; f < fieldNames.size(); ++f)
                if (fieldNames[f].compare(name, Qt::CaseInsensitive) == 0) found = f;
            if (found < 0) fail(QStringLiteral("the query names the parameter field \"%1\", which the template does not declare").arg(name));
            out.sql += QLatin1Char('?');
            // One entry per "?", in the same order and in the declared spelling; a field used
            // twice is listed twice, because the markers are matched by position.
            out.parameterNames.append(fieldNames[found]);
        } else {
            fail(QStringLiteral("unknown placeholder \"{%1}\" in the query (use {table} or {?Name})").arg(inner));
        }
        i = close + 1;
    }
    return out;
}

}  // namespace report
