/*
 * Checks the owner, kind and permission bits of a data folder or a database file, and either
 * narrows the bits with chmod or throws ConnectionFailed. Both entry points keep one order: a path
 * that cannot be examined returns quietly, wrong ownership or kind throws, and only then are the
 * bits changed. A successful change is reported through sayOnce, whose record of paths lasts as
 * long as the process.
 */
#include "platform/ado/sqlite_files.h"

#include "platform/ado/errors.h"

#include <QFile>
#include <QSet>
#include <cstdio>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace ado::sqlite {

namespace {

[[noreturn]] void refuse(const QString& message) { throw vb::Error(err::ConnectionFailed, message); }

// Once per process and file: a program that opens many connections says it once.
void sayOnce(const QString& path, const QString& message) {
    static std::mutex mutex;
    static QSet<QString> said;
    std::lock_guard lock(mutex);
    if (said.contains(path)) return;
    said.insert(path);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The mask can only take bits away: a folder at 0755 with S_IRWXU becomes 0700, and a file at 0444
// with the owner's read and write bits becomes 0400, not 0600.
bool makePrivate(const QByteArray& path, const struct stat& st, mode_t ownerBits) {
    return ::chmod(path.constData(), st.st_mode & ownerBits) == 0;
}

}  // namespace

void trustFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return;  // the open then says why
    if (st.st_uid != ::geteuid())
        refuse(QStringLiteral("The data folder \"%1\" belongs to another user; it is not opened.").arg(folder));
    // Write access for others is refused, not repaired: 0775 throws here, while 0755 goes on and
    // is narrowed below.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        refuse(QStringLiteral("The data folder \"%1\" can be written by other users; it must be writable by "
                              "its owner only (chmod 700 \"%1\").")
                   .arg(folder));
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
    if (!makePrivate(path, st, S_IRWXU))
        refuse(QStringLiteral("The data folder \"%1\" can be read by other users and cannot be made private "
                              "(chmod 700 \"%1\").")
                   .arg(folder));
    sayOnce(folder, QStringLiteral("The data folder \"%1\" could be read by other users; it is now private to its "
                                   "owner (chmod 700).")
                        .arg(folder));
}

void trustCatalogFile(const QString& file) {
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    // lstat describes a link itself; stat would follow it, and the symbolic link test below could
    // never match.
    if (::lstat(path.constData(), &st) != 0) return;  // the open then says why
    if (S_ISLNK(st.st_mode)) refuse(QStringLiteral("The database file %1 is a symbolic link; it is not opened.").arg(file));
    if (!S_ISREG(st.st_mode)) refuse(QStringLiteral("The database file %1 is not a regular file; it is not opened.").arg(file));
    if (st.st_uid != ::geteuid())
        refuse(QStringLiteral("The database file %1 belongs to another user; it is not opened.").arg(file));
    // Unlike the folder, a file that others can write is narrowed too: 0664 becomes 0600.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
    if (!makePrivate(path, st, S_IRUSR | S_IWUSR))
        refuse(QStringLiteral("The database file %1 can be read by other users and cannot be made private "
                              "(chmod 600 %1).")
                   .arg(file));
    sayOnce(file, QStringLiteral("The database file %1 could be read by other users; it is now readable by its owner "
                                 "only (chmod 600).")
                      .arg(file));
}

}  // namespace ado::sqlite
