/*
 * Chooses the database backend for a parsed connection string and builds the name lookup of a
 * result's columns. openBackend sorts the Data Source into a server name or a folder: a server
 * goes to ODBC together with the login, while a folder passes its checks one by one before the
 * SQLite backend is made on its absolute path. Columns fills a lower-case index once, which
 * indexOf then asks.
 */
#include "platform/ado/backend.h"

#include "platform/ado/errors.h"
#include "platform/ado/odbc/odbc_backend.h"
#include "platform/ado/sqlite_backend.h"

#include <QDir>
#include <QFileInfo>

namespace ado {

Columns::Columns(QStringList names) : names_(std::move(names)) {
    for (int i = 0; i < names_.size(); ++i) {
        const QString key = names_[i].toLower();
        // The first of several equal names keeps the index: with "ID", "Name", "id", a lookup of
        // "Id" gives 0.
        if (!index_.contains(key)) index_.insert(key, i);
    }
}

int Columns::indexOf(const QString& name) const { return index_.value(name.toLower(), -1); }

namespace {

// A path names the embedded database's folder; a server name never holds a "/".
bool namesDataFolder(const QString& source) {
    // The last test asks the disk, so a bare name also counts as a folder when the working
    // directory holds one so named.
    return source.contains(u'/') || source.startsWith(u'~') || QFileInfo(source).isDir();
}

}  // namespace

std::unique_ptr<Backend> openBackend(const ConnectionString& cs, const QString& user, const QString& password) {
    QString source = cs.dataSource().trimmed();
    if (source.isEmpty())
        throw vb::Error(err::ConnectionFailed, QStringLiteral("The connection string names no Data Source."));
    if (!namesDataFolder(source)) return odbc::openOdbcBackend(cs, user, password);
    // The embedded files are protected by their permissions: no login.
    if (source.startsWith(QLatin1String("~/"))) source = QDir::homePath() + source.mid(1);
    const QString catalog = cs.initialCatalog();
    const QFileInfo folder(source);
    if (!folder.isDir())
        throw vb::Error(err::ConnectionFailed, QStringLiteral("Data Source \"%1\" is not a data folder.").arg(source));
    if (catalog.isEmpty())
        throw vb::Error(err::ConnectionFailed, QStringLiteral("The connection string names no Initial Catalog."));
    // Tested before the backend is made, so that a wrong catalog name fails with a message naming
    // the folder.
    if (sqlite::SqliteBackend::catalogFile(folder.absoluteFilePath(), catalog).isEmpty())
        throw vb::Error(err::ConnectionFailed,
                        QStringLiteral("Cannot open database \"%1\": the data folder \"%2\" holds no %1.db "
                                       "(create it with: sorvane-db create DIR).")
                            .arg(catalog, source));
    return std::make_unique<sqlite::SqliteBackend>(folder.absoluteFilePath(), catalog);
}

}  // namespace ado
