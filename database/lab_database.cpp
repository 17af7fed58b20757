/*
 * Creates, finds and protects the folder of SQLite files that makes up a database. Creation goes
 * through createDatabaseFrom, which has the script loader build the files in a work folder,
 * flushes them to the disk and only then swaps them in for the old ones. catalogs() supplies the
 * names that the existence check, the protection and the swap walk through.
 */
#include "database/lab_database.h"

#include "database/script_loader.h"
#include "platform/vb/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace labdb {

namespace {

const QString compiledScripts = QStringLiteral(":/sorvane/database");

// A catalog file and the journal files beside it.
QStringList catalogFiles(const QString& folder, const QString& catalog) {
    const QString base = folder + u'/' + catalog + QStringLiteral(".db");
    return {base, base + QStringLiteral("-journal"), base + QStringLiteral("-wal"), base + QStringLiteral("-shm")};
}

void removeCatalog(const QString& folder, const QString& catalog) {
    for (const QString& file : catalogFiles(folder, catalog)) QFile::remove(file);
}

void makePrivate(const QString& path, mode_t mode) {
    if (::chmod(QFile::encodeName(path).constData(), mode) != 0)
        throw vb::Error(vb::err::PermissionDenied,
                        QStringLiteral("Cannot make %1 private to its owner (chmod %2).")
                            .arg(path, QString::number(mode, 8)));
}

// Flushes a file (or a folder's entries) to the disk.
void syncToDisk(const QString& path) {
    // Read-only is enough for fsync, and it is the only way a folder can be opened; asking for
    // write access would fail on one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok) throw vb::Error(vb::err::PermissionDenied, QStringLiteral("Cannot write %1 to the disk.").arg(path));
}

}  // namespace

void protectDatabase(const QString& folder) {
    makePrivate(folder, S_IRWXU);
    for (const QString& c : catalogs())
        for (const QString& file : catalogFiles(folder, c))
            if (QFileInfo::exists(file)) makePrivate(file, S_IRUSR | S_IWUSR);
    // A database made before its catalogs were listed, or before a table a save needs.
    if (databaseExists(folder)) {
        for (const QString& c : catalogs()) detail::listCatalogs(folder + u'/' + c + QStringLiteral(".db"));
        detail::addLaterTables(folder, compiledScripts);
    }
}

QStringList catalogs() {
    return {QStringLiteral("LABORATORY"), QStringLiteral("Patient_Data"), QStringLiteral("Build_File"),
            QStringLiteral("Inventory")};
}

QString connectionString(const QString& folder, const QString& catalog) {
    // The path is made absolute so that the string does not depend on the current directory. Both
    // values go into one arg call, so a "%1" inside a folder name is not replaced in turn.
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
    makePrivate(folder, S_IRWXU);
    // Built beside the old files, on the same file system, then moved in.
    QTemporaryDir work(QDir(folder).absoluteFilePath(QStringLiteral(".creating-XXXXXX")));
    if (!work.isValid())
        throw vb::Error(vb::err::PermissionDenied, QStringLiteral("Cannot write in the folder %1.").arg(folder));
    detail::buildCatalogs(work.path(), scriptsFolder, demoData);
    // The files were built with synchronous off, so their content may still be only in the
    // system's cache. It has to reach the disk before the old files are removed.
    for (const QString& c : catalogs()) syncToDisk(work.filePath(c + QStringLiteral(".db")));
    for (const QString& c : catalogs()) {
        // The journals go with the old file, because SQLite could take a leftover one as belonging
        // to the new file. QFile::rename also refuses to overwrite an existing target.
        removeCatalog(folder, c);
        if (!QFile::rename(work.filePath(c + QStringLiteral(".db")), folder + u'/' + c + QStringLiteral(".db")))
            throw vb::Error(vb::err::PermissionDenied, QStringLiteral("Cannot move %1.db into %2.").arg(c, folder));
    }
    // The renames are changes to the folder itself, so they are flushed separately.
    syncToDisk(folder);
}

void createDatabase(const QString& folder, bool demoData) { createDatabaseFrom(folder, demoData, compiledScripts); }

bool ensureDatabase(const QString& folder, bool demoData) {
    // A folder with only some of the catalog files counts as having no database, and all four are
    // then made anew.
    if (databaseExists(folder)) return false;
    createDatabase(folder, demoData);
    return true;
}

}  // namespace labdb
