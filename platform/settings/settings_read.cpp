#include "platform/settings/settings.h"
#include "platform/settings/settings_file.h"
#include "platform/vb/error.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <sys/stat.h>

namespace settings {

namespace {

QString textOf(const QVariant& v) {
    // An unquoted value with commas comes back as a list; it was one text.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
    return v.toString();
}

bool holdsPassword(QSettings& s) {
    for (const QString& key : s.allKeys()) {
        // The part after the last "/", so a password in any application's or section's group
        // counts.
        const QString last = key.section(u'/', -1);
        if (last.compare(QLatin1String(PasswordKey), Qt::CaseInsensitive) == 0 && !textOf(s.value(key)).isEmpty())
            return true;
    }
    return false;
}

// The permission bits that group and others have on the file.
mode_t othersBits(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & (S_IRWXG | S_IRWXO);
}

[[noreturn]] void refuse(const QString& message) {
    throw vb::Error(vb::err::PermissionDenied, message, QStringLiteral("settings"));
}

}  // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key) {
    const QString path = settingsFilePath();
    const QFileInfo info(path);
    if (!info.exists()) return {};
    keepSecretsOutOfCoreDumps();  // the whole file, the password with it, is read now
    if (!info.isFile() || !info.isReadable())
        refuse(QStringLiteral("The settings file \"%1\" cannot be read.").arg(path));

    QSettings store(path, QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        refuse(QStringLiteral("The settings file \"%1\" cannot be read.").arg(path));
    const mode_t others = othersBits(path);
    // Whoever can change the file chooses the database the server opens.
    if ((others & (S_IWGRP | S_IWOTH)) != 0)
        refuse(QStringLiteral("The settings file \"%1\" can be changed by other users; it must be writable by its "
                              "owner only (chmod 600 \"%1\").")
                   .arg(path));
    if (others != 0 && holdsPassword(store))
        refuse(QStringLiteral("The settings file \"%1\" holds a password but other users can read it; "
                              "it must be readable by its owner only (chmod 600 \"%1\").")
                   .arg(path));

    store.beginGroup(detail::groupOf(app, section));
    return textOf(store.value(key));
}

}  // namespace settings
