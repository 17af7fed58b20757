#include "database/lab_database.h"

#include "database/script_loader.h"
#include "platform/vb/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace labdb {

namespace {

const QString compiledScripts = QStringLiteral(":/sorvane/database");

void removeCatalog(const QString& folder, const QString& catalog) {
    const QString base = folder + u'/' + catalog + QStringLiteral(".db");
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) QFile::remove(base + suffix);
}

}  // namespace

QStringList catalogs() {
    return {QStringLiteral("LABORATORY"), QStringLiteral("Patient_Data"), QStringLiteral("Build_File"),
            QStringLiteral("Inventory")};
}

QString connectionString(const QString& folder, const QString& catalog) {
    return QStringLiteral("Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
                          "Initial Catalog=%1;Data Source=%2")
        .arg(catalog, QDir(folder).absolutePath());
}

bool databaseExists(const QString& folder) {
    for (const QString& c : catalogs())
        if (!QFileInfo::exists(folder + u'/' + c + QStringLiteral(".db"))) return false;
    return true;
}

void createDatabaseFrom(const QString& folder, bool demoData, const QString& scriptsFolder) {
    if (!QDir().mkpath(folder))
        throw vb::Error(vb::err::PermissionDenied, QStringLiteral("Cannot create the folder %1.").arg(folder));
    // Built beside the old files, on the same file system, then moved in.
    QTemporaryDir work(QDir(folder).absoluteFilePath(QStringLiteral(".creating-XXXXXX")));
    if (!work.isValid())
        throw vb::Error(vb::err::PermissionDenied, QStringLiteral("Cannot write in the folder %1.").arg(folder));
    detail::buildCatalogs(work.path(), scriptsFolder, demoData);
    for (const QString& c : catalogs()) {
        removeCatalog(folder, c);
        if (!QFile::rename(work.filePath(c + QStringLiteral(".db")), folder + u'/' + c + QStringLiteral(".db")))
            throw vb::Error(vb::err::PermissionDenied, QStringLiteral("Cannot move %1.db into %2.").arg(c, folder));
    }
}

void createDatabase(const QString& folder, bool demoData) { createDatabaseFrom(folder, demoData, compiledScripts); }

bool ensureDatabase(const QString& folder, bool demoData) {
    if (databaseExists(folder)) return false;
    createDatabase(folder, demoData);
    return true;
}

}  // namespace labdb
