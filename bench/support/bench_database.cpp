/*
 * Makes the benchmark databases on first use and hands out their folders. The public folder
 * functions keep their path in a function-local static, so the work behind each runs once per
 * process, and they share make, which reuses a folder that already holds its catalog files.
 */
#include "bench/support/bench_database.h"

#include "database/lab_database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace benchdb {

namespace {

QString root() {
    static std::unique_ptr<QTemporaryDir> temp;
    const QByteArray kept = qgetenv("SORVANE_BENCH_DATA");
    if (!kept.isEmpty()) return QString::fromLocal8Bit(kept);
    if (!temp) temp = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sorvane-bench-XXXXXX"));
    return temp->path();
}

QString make(const QString& name, int generated, bool statistics = false) {
    const QString folder = root() + u'/' + name;
    if (labdb::databaseExists(folder)) return folder;
    QElapsedTimer t;
    t.start();
    labdb::createDatabase(folder, true);
    // Must come before generateRequests, or the statistics would describe the generated rows too.
    if (statistics) labdb::takeStatistics(folder);
    if (generated > 0) labdb::generateRequests(folder, generated);
    std::fprintf(stderr, "[bench] %s database ready in %lld ms\n", qPrintable(name), static_cast<long long>(t.elapsed()));
    return folder;
}

}  // namespace

QString demoFolder() {
    static const QString f = make(QStringLiteral("demo"), 0);
    return f;
}

QString largeFolder() {
    static const QString f = make(QStringLiteral("large"), LargeRequests);
    return f;
}

QString largeFolderWithStatistics() {
    static const QString f = make(QStringLiteral("large-statistics"), LargeRequests, true);
    return f;
}

// 1000000 / 2 + 1 = 500001, padded to seven digits, gives "G0500001".
QString largeRequest() { return QStringLiteral("G") + QString::number(LargeRequests / 2 + 1).rightJustified(7, u'0'); }

}  // namespace benchdb
