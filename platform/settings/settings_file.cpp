/*
 * Builds the path of the settings file and the group name that reading and writing share.
 */
#include "platform/settings/settings.h"
#include "platform/settings/settings_file.h"

#include <QDir>
#include <QStandardPaths>

namespace settings {

QString settingsFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset, so the path doesn't depend on the working
    // directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return QDir(base).filePath(QStringLiteral("sorvane/settings.ini"));
}

namespace detail {

QString groupOf(const QString& app, const QString& section) { return app + u'/' + section; }

}  // namespace detail

}  // namespace settings
