#pragma once
// The statements of the dialogs and the reagent panel, on the thread's
// connection (ctx().Connection), with every value bound as a parameter.
// Each returns the rows it read as a small table, so the windows keep no
// result sets open.
#include "platform/vb/variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ui {
struct GridTable;
}

namespace lab {

// The rows of one statement, read to the end.
struct QueryRows {
    QStringList fields;
    std::vector<std::vector<vb::Variant>> rows;

    int count() const { return int(rows.size()); }
    bool isEmpty() const { return rows.empty(); }
    // A field of a row by name (case-insensitive); a missing name fails with 3265.
    const vb::Variant& value(int row, const QString& field) const;
    // The value as text; Null and Empty give "".
    QString text(int row, const QString& field) const;
    // As a grid shows it: every value as text, Null as "".
    ui::GridTable toGridTable() const;
};

// A stored procedure's rows (positional arguments).
QueryRows runProcedure(const QString& name, const std::vector<vb::Variant>& args);
// A fixed statement with "?" placeholders.
QueryRows runQuery(const QString& sql, const std::vector<vb::Variant>& args = {});
// A stored procedure run for its effect.
void executeProcedure(const QString& name, const std::vector<vb::Variant>& args);

// Text as a grid cell or a form field shows a value: Null and Empty give "".
QString cellText(const vb::Variant& v);

}  // namespace lab
