#pragma once
// Runs the scripts of a database folder layout into fresh catalog files.
#include <QString>

namespace labdb::detail {

// Builds the catalogs into `target` (an empty folder) from `scripts`
// (schema/, procedures/, demo/).
void buildCatalogs(const QString& target, const QString& scripts, bool demoData);

// Lists the four catalogs in the catalog file `file` (once), so that a
// connection opens those and no other file of its folder.
void listCatalogs(const QString& file);
// Adds to an older folder the tables a later schema file brought (each run
// only when its table is missing), keeping the data.
void addLaterTables(const QString& folder, const QString& scripts);

}  // namespace labdb::detail
