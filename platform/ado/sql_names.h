#pragma once
// The laboratory server's naming conventions, rewritten for the embedded
// backend: "Db..Table", "Db.dbo.Table" and "dbo.Table" become names the
// attached catalogs answer to, "[Name]" becomes "Name" quoted, and a few
// functions of the server's dialect get their SQLite names. Literals and
// parameters are copied as they are: only names are rewritten.
#include "platform/ado/sql_lexer.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ado::sql {

struct CatalogMap {
    QString mainCatalog;  // the connection's own catalog, SQLite's "main"
    QStringList attached;  // catalogs attached under their own names

    // The schema a catalog name is known under: "main", an attached name, or none.
    std::optional<QString> schemaOf(const QString& catalog) const;
};

// The text of tokens [begin, end), rewritten.
QString rewrite(const std::vector<Token>& tokens, size_t begin, size_t end, const CatalogMap& map);
QString rewrite(QStringView sql, const CatalogMap& map);

struct QualifiedName {
    QString catalog;  // empty when the name carries none
    QString name;
};
// "Inventory.dbo.Drug_AddStockCard", "Laboratory..X", "dbo.X", "[X]", "X".
// A two-part name "A.X" names the catalog A unless A is "dbo".
QualifiedName parseQualifiedName(const QString& text);

// The chain of name parts starting at tokens[i]: "a", ".", ".", "b" gives the
// tokens of a and b with a null part between them; `end` is set past it.
std::vector<const Token*> nameChain(const std::vector<Token>& tokens, size_t i, size_t limit, size_t& end);

}  // namespace ado::sql
