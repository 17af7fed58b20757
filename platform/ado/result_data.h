#pragma once
// What a backend hands back for one statement or procedure call: the rows of
// its result set, read completely (a client-side cursor).
#include "platform/vb/variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ado {

// The columns of a result set, found by name without regard to case.
class Columns {
public:
    explicit Columns(QStringList names);
    const QStringList& names() const { return names_; }
    int count() const { return static_cast<int>(names_.size()); }
    int indexOf(const QString& name) const;  // -1 when missing

private:
    QStringList names_;
    QHash<QString, int> index_;  // lower-case name -> first column of that name
};

using Row = std::vector<vb::Variant>;

struct ResultData {
    bool hasResultSet = false;  // false: the statement returned no rows at all (a closed recordset)
    std::shared_ptr<const Columns> columns;
    std::vector<Row> rows;
    long long recordsAffected = -1;  // of the last statement that changed rows
};

}  // namespace ado
