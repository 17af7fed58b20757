/*
 * Decides whether the demo database in a folder must be created, rebuilt or left alone. A hash of
 * the compiled-in scripts is compared with a stamp file written beside the database at its last
 * creation, and the outcome is returned as a DemoState.
 */
#include "host/demo_setup.h"

#include "database/lab_database.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace host {

namespace {

// Where the database library keeps its compiled-in scripts.
const QString ScriptsResource = QStringLiteral(":/sorvane/database");
// Starts with a slash because it is appended directly to the folder name.
const QString StampFile = QStringLiteral("/.sorvane-demo-scripts");

QByteArray scriptsFingerprint() {
    QStringList files;
    QDirIterator it(ScriptsResource, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    // The iterator promises no order and the hash depends on order, so without the sort the same
    // scripts could give different fingerprints.
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) continue;
        // The name is hashed too, so renaming a script counts as a change.
        hash.addData(name.toUtf8());
        hash.addData(f.readAll());
    }
    return files.isEmpty() ? QByteArray() : hash.result().toHex();
}

QByteArray readStamp(const QString& folder) {
    QFile f(folder + StampFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

void writeStamp(const QString& folder, const QByteArray& fingerprint) {
    // With no fingerprint no stamp is left, and a later run then reports that database as Foreign.
    if (fingerprint.isEmpty()) return;
    QFile f(folder + StampFile);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(fingerprint + '\n');
}

DemoState prepareFolder(const QString& folder) {
    const QByteArray fingerprint = scriptsFingerprint();
    if (!labdb::databaseExists(folder)) {
        labdb::createDatabase(folder, true);
        writeStamp(folder, fingerprint);
        return DemoState::Created;
    }
    const QByteArray stamp = readStamp(folder);
    // Tested before any rebuild: a missing or empty stamp must never lead to createDatabase, which
    // would replace a database made elsewhere.
    if (stamp.isEmpty()) return DemoState::Foreign;
    if (fingerprint.isEmpty() || stamp == fingerprint) return DemoState::Current;
    labdb::createDatabase(folder, true);
    // Written only after the database is made, so if creation throws, the old stamp remains and
    // the next run tries the rebuild again.
    writeStamp(folder, fingerprint);
    return DemoState::Rebuilt;
}

}  // namespace

DemoState prepareDemoDatabase(const QString& folder) {
    const DemoState state = prepareFolder(folder);
    // Also a database made before its files were kept private.
    labdb::protectDatabase(folder);
    return state;
}

}  // namespace host
