/*
 * Gives tests their folders; freshDir adds eight random hex digits, so two calls with one name get
 * separate folders.
 */
#include "tests/support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QUuid>

namespace testenv {

QString home() { return QDir::homePath(); }

QString freshDir(const QString& name) {
    QString path = QDir(home()).filePath(name + "-" + QUuid::createUuid().toString(QUuid::Id128).left(8));
    QDir().mkpath(path);
    return path;
}

QString binDir() { return QCoreApplication::applicationDirPath(); }

}  // namespace testenv
