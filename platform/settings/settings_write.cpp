/*
 * Writes and removes settings in the per-user file. Both operations run prepareFile first, change
 * the store inside the group of the application and section, then call commit, which forces the
 * write and turns a failure into an error. A change left to the QSettings destructor would give
 * the caller no sign of failure.
 */
#include "platform/settings/settings.h"
#include "platform/settings/settings_file.h"
#include "platform/vb/error.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {

namespace {

[[noreturn]] void cannotWrite(const QString& path) {
    throw vb::Error(vb::err::PermissionDenied,
                    QStringLiteral("The settings file \"%1\" cannot be written.").arg(path),
                    QStringLiteral("settings"));
}

// The folder 0700 and the file 0600 exist before any value is written, so
// the password is never in a file others could read, not even for a moment.
QString prepareFile() {
    const QString path = settingsFilePath();
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir)) cannotWrite(path);
    const QByteArray d = QFile::encodeName(dir);
    const QByteArray p = QFile::encodeName(path);
    // mkpath leaves a folder that already exists as it is, so the mode is set here in either case.
    if (::chmod(d.constData(), S_IRWXU) != 0) cannotWrite(path);
    // Without O_TRUNC the existing settings survive. The mode given here applies only to a new
    // file, so fchmod repeats it for an old one.
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) cannotWrite(path);
    const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    if (!ok) cannotWrite(path);
    return path;
}

void commit(QSettings& store, const QString& path) {
    store.sync();  // rewrites through a temporary file that keeps the 0600 above
    if (store.status() != QSettings::NoError) cannotWrite(path);
    if (::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) != 0) cannotWrite(path);
}

}  // namespace

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    const QString path = prepareFile();
    QSettings store(path, QSettings::IniFormat);
    store.beginGroup(detail::groupOf(app, section));
    store.setValue(key, value);
    store.endGroup();
    commit(store, path);
}

void DeleteSetting(const QString& app, const QString& section, const QString& key) {
    const QString path = settingsFilePath();
    // With no file there is nothing to remove, and prepareFile would create an empty one.
    if (!QFileInfo::exists(path)) return;
    prepareFile();
    QSettings store(path, QSettings::IniFormat);
    store.beginGroup(detail::groupOf(app, section));
    store.remove(key);
    store.endGroup();
    commit(store, path);
}

}  // namespace settings
