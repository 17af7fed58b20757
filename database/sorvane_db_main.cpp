// sorvane-db: creates the embedded laboratory database, or adds generated
// requests to it.
#include "database/lab_database.h"
#include "platform/vb/error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

namespace {

// The exit code 2 marks a wrong command line, so a calling script can tell it from 1, a failure
// reported by main(), and from 0, success.
int usage() {
    std::fputs("usage: sorvane-db create [--demo] DIR    create the catalogs (with the demo data)\n"
               "       sorvane-db generate DIR N         add N generated requests\n"
               "       sorvane-db analyze DIR            take the planner's statistics (ANALYZE)\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Qt puts the program name first; without it the list holds the command and its own arguments.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return usage();
    const QString command = args.takeFirst();
    try {
        QElapsedTimer timer;
        timer.start();
        if (command == QLatin1String("create")) {
            // The option may stand before or after the folder, since removeAll() takes it out
            // wherever it is. One argument, the folder, must then be left.
            const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
            if (args.size() != 1) return usage();
            labdb::createDatabase(args[0], demo);
            std::printf("Created %s%s (%lld ms)\n", qPrintable(args[0]), demo ? " with demo data" : "",
                        static_cast<long long>(timer.elapsed()));
        } else if (command == QLatin1String("generate")) {
            // `ok` stays false when the count is wrong or the second argument is no whole number,
            // and the check on n catches the rest: `generate DIR`, `generate DIR abc` and
            // `generate DIR 0` all end in usage() before the database is touched.
            bool ok = false;
            const int n = args.size() == 2 ? args[1].toInt(&ok) : 0;
            if (!ok || n <= 0) return usage();
            labdb::generateRequests(args[0], n);
            std::printf("Added %d requests to %s (%lld ms)\n", n, qPrintable(args[0]),
                        static_cast<long long>(timer.elapsed()));
        } else if (command == QLatin1String("analyze")) {
            if (args.size() != 1) return usage();
            labdb::takeStatistics(args[0]);
            std::printf("Statistics of %s taken (%lld ms)\n", qPrintable(args[0]), static_cast<long long>(timer.elapsed()));
        } else {
            return usage();
        }
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "sorvane-db: %s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}
