#pragma once
// The embedded laboratory database: a folder holding one SQLite file per
// catalog, made from the scripts of database/ (compiled into this library).
// See database/README.md for the folders, their order and the demo data.
#include <QString>
#include <QStringList>

namespace labdb {

// The catalogs, in the order their schemas are applied.
QStringList catalogs();

// The connection string that opens the database in `folder`, as the
// settings store's connStr builds it for an embedded database.
QString connectionString(const QString& folder, const QString& catalog = QStringLiteral("LABORATORY"));

// Whether `folder` holds every catalog file.
bool databaseExists(const QString& folder);

// Creates the four catalog files in `folder` (made when missing; both owner-only
// whatever the umask) from the compiled-in scripts, with the demo rows when asked. The files are built
// aside and replace the folder's catalog files only when everything ran, so
// a failure changes nothing; no other program may have the folder open.
// Fails with vb::Error naming the script, its line and the database's message.
void createDatabase(const QString& folder, bool demoData);
// The same from a folder of scripts laid out as database/ is (schema/,
// procedures/, demo/), for trying out edited scripts without a rebuild.
void createDatabaseFrom(const QString& folder, bool demoData, const QString& scriptsFolder);

// The folder private to its owner (0700), the catalog files with their
// journals readable by their owner only (0600), and the catalogs listed in
// each other (so that no other file of the folder is opened), as
// createDatabase leaves them; a folder made before a table that a save needs
// gets that table, its data kept.
void protectDatabase(const QString& folder);

// Creates the database when the folder does not hold one yet; true when it did.
bool ensureDatabase(const QString& folder, bool demoData);

// Adds `count` generated requests (with their patients, visits, and a logbook
// row and saved result header for every second one, and a reagent booked on
// the stock card for each) to the database in `folder`, in one transaction.
// Request numbers are "G" and seven digits, continuing after the generated
// requests already there.
void generateRequests(const QString& folder, int count);

// The planner's statistics of every catalog (ANALYZE), as an administrator
// may take them.
void takeStatistics(const QString& folder);

}  // namespace labdb
