/*
 * Runs procedures and statements on the thread's connection and turns their results into plain
 * in-memory rows. Arguments are bound as a list, the result set is copied out and closed, and
 * lookups by field name or as text then work on the copy alone.
 */
#include "dialogs/dialog_queries.h"

#include "entry/thread_connection.h"
#include "platform/ado/connection.h"
#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"
#include "platform/controls/flex_grid.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

ado::Connection& connection() { return threadConnection(); }

QueryRows readAll(const std::shared_ptr<ado::Recordset>& rs) {
    QueryRows out;
    // A null or closed result set (State 0) gives a table without fields or rows, so callers see
    // isEmpty() rather than an error.
    if (!rs || rs->State() == 0) return out;
    out.fields = rs->FieldNames();
    out.rows = rs->Rows();
    rs->Close();
    return out;
}

QList<vb::Variant> toList(const std::vector<vb::Variant>& args) { return QList<vb::Variant>(args.begin(), args.end()); }

}  // namespace

QString cellText(const vb::Variant& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    return vb::CStr(v);
}

const vb::Variant& QueryRows::value(int row, const QString& field) const {
    // The first of two equally named fields wins. A row out of range throws from at(), and the
    // returned reference lives only as long as this table's rows.
    for (int c = 0; c < fields.size(); ++c)
        if (fields[c].compare(field, Qt::CaseInsensitive) == 0) return rows.at(size_t(row)).at(size_t(c));
    throw ado::itemNotFound(field);
}

QString QueryRows::text(int row, const QString& field) const { return cellText(value(row, field)); }

ui::GridTable QueryRows::toGridTable() const {
    ui::GridTable t;
    t.fields = fields;
    t.rows.reserve(rows.size());
    for (const auto& r : rows) {
        QStringList cells;
        cells.reserve(int(r.size()));
        for (const vb::Variant& v : r) cells << cellText(v);
        t.rows.push_back(std::move(cells));
    }
    return t;
}

QueryRows runProcedure(const QString& name, const std::vector<vb::Variant>& args) {
    return readAll(connection().CallProcedure(name, toList(args)));
}

QueryRows runQuery(const QString& sql, const std::vector<vb::Variant>& args) {
    return readAll(connection().Execute(sql, toList(args)));
}

void executeProcedure(const QString& name, const std::vector<vb::Variant>& args) {
    auto rs = connection().CallProcedure(name, toList(args));
    // A procedure run for its effect can still hand back an open result set; it is closed unread.
    if (rs && rs->State() != 0) rs->Close();
}

}  // namespace lab
