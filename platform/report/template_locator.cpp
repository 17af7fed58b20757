/*
 * Resolves a template path one name at a time from the reports folder down, so that each name can
 * fall back to a match that ignores case. Absolute paths are first cut down to the part below the
 * root; then both kinds take the same walk. Links are judged at the end, by comparing canonical
 * paths.
 */
#include "platform/report/template_locator.h"

#include "platform/vb/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace report {

namespace {

constexpr int FileNotFound = 53;
constexpr int PathFileAccess = 75;

[[noreturn]] void outside(const QString& path) {
    throw vb::Error(PathFileAccess,
                    QStringLiteral("Report template \"%1\" is not inside the reports folder").arg(path));
}

[[noreturn]] void missing(const QString& path, const QString& root) {
    throw vb::Error(FileNotFound,
                    QStringLiteral("Report template not found: \"%1\" (looked in %2)").arg(path, root));
}

// The entry of `dir` named `name`: as spelled, else the one that differs only in case.
QString findEntry(const QDir& dir, const QString& name) {
    if (QFileInfo::exists(dir.filePath(name))) return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return {};
}

}  // namespace

QString locateTemplate(const QString& root, const QString& path) {
    const QString rootPath = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    QString p = path.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty()) missing(path, rootPath);

    QString relative = p;
    if (QDir::isAbsolutePath(p)) {
        const QStringList parts = p.split(QLatin1Char('/'));
        // Checked before cleanPath, which would fold ".." away and hide it.
        if (parts.contains(QStringLiteral(".."))) outside(path);
        const QString clean = QDir::cleanPath(p);
        // The added slash matters: with root "/srv/reports", the path "/srv/reports-old/a" would
        // otherwise pass.
        if (!clean.startsWith(rootPath + QLatin1Char('/'))) outside(path);
        // With root "/srv/reports", the path "/srv/reports/lab/a.html" leaves "lab/a.html".
        relative = clean.mid(rootPath.size() + 1);
    }

    QDir dir(rootPath);
    QString found = rootPath;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& name = parts[i];
        if (name == u"..") outside(path);
        if (name == u".") continue;
        const QString entry = findEntry(dir, name);
        if (entry.isEmpty()) missing(path, rootPath);
        found = dir.filePath(entry);
        // Every name but the last must be a folder, and the next lookup happens inside it.
        if (i + 1 < parts.size()) {
            if (!QFileInfo(found).isDir()) missing(path, rootPath);
            dir.setPath(found);
        }
    }
    const QFileInfo info(found);
    // Also catches a path of only "." parts, which leaves found at the root folder.
    if (!info.isFile()) missing(path, rootPath);
    // A link may not lead out of the folder either.
    const QString canonicalRoot = QFileInfo(rootPath).canonicalFilePath();
    if (!info.canonicalFilePath().startsWith(canonicalRoot + QLatin1Char('/'))) outside(path);
    return info.absoluteFilePath();
}

}  // namespace report
