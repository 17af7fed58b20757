#pragma once
// A procedure body (or a fixed statement text) compiled into the steps the
// backend runs: SQL statements, IF/ELSE blocks, local variables, nested
// EXEC calls and RETURN. The SQL of every step is already rewritten for the
// backend's names.
#include "platform/ado/sql_names.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ado::procedures {

struct Step {
    enum class Kind { Sql, If, Declare, Set, Exec, Return };
    Kind kind = Kind::Sql;
    QString sql;        // Sql: the statement; If, Declare, Set: the expression (may be empty for Declare)
    QString variable;   // Declare, Set: lower-case name without "@"
    QString target;     // Exec: the procedure name as written
    QStringList args;   // Exec: argument expressions
    std::vector<Step> then;       // If
    std::vector<Step> otherwise;  // If: ELSE (an ELSE IF is one If step here)
};

struct Program {
    std::vector<Step> steps;
};

// Fails with vb::Error on a block it cannot read (IF without BEGIN, END
// without BEGIN, an unclosed quote).
Program compile(QStringView body, const sql::CatalogMap& map);

}  // namespace ado::procedures
