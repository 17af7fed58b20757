/*
 * Builds the demo database on first use and hands out its folder, file copies of its catalogs, and
 * open connections, so that tests pay for running the scripts once.
 */
#include "tests/database/demo_database.h"

#include "database/lab_database.h"
#include "tests/support/test_env.h"

#include <QFile>

namespace dbtest {

QString demoFolder() {
    // A function-local static is initialized once; later calls, including those from demoCopy,
    // reuse the folder.
    static const QString folder = [] {
        const QString f = testenv::freshDir("demo");
        labdb::createDatabase(f, true);
        return f;
    }();
    return folder;
}

QString demoCopy(const QString& name) {
    const QString to = testenv::freshDir(name);
    for (const QString& c : labdb::catalogs())
        QFile::copy(demoFolder() + u'/' + c + QStringLiteral(".db"), to + u'/' + c + QStringLiteral(".db"));
    return to;
}

std::shared_ptr<ado::Connection> open(const QString& folder) {
    auto c = std::make_shared<ado::Connection>();
    c->Open(labdb::connectionString(folder));
    return c;
}

}  // namespace dbtest
