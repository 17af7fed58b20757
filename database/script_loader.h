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

}  // namespace labdb::detail
