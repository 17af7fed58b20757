/*
 * Turns a folder of SQL scripts into catalog files, and adds newer tables to files made earlier.
 * buildCatalogs sets the order: schemas run on each file through its own handle, the catalog lists
 * follow, and then one connection over all catalogs stores the procedures and, if asked, the demo
 * rows. Procedures need the table that the schema step makes, and demo scripts may call the
 * procedures, so the steps cannot change places. Script failures are reported with file and line,
 * and each step's transaction is rolled back before the error goes on.
 */
#include "database/script_loader.h"

#include "database/lab_database.h"
#include "platform/ado/ado.h"
#include "platform/ado/procedure_program.h"
#include "platform/ado/procedure_source.h"
#include "platform/ado/sql_lexer.h"
#include "platform/ado/sql_names.h"
#include "platform/ado/sqlite_backend.h"
#include "platform/ado/sqlite_handle.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <sqlite3.h>

namespace labdb::detail {

namespace {

using ado::sql::Token;

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw vb::Error(vb::err::FileNotFound, QStringLiteral("Cannot read %1: %2").arg(path, f.errorString()));
    return QString::fromUtf8(f.readAll());
}

// The .sql files of one folder, sorted by file name.
QStringList sqlFiles(const QString& dir) {
    QStringList names = QDir(dir).entryList({QStringLiteral("*.sql")}, QDir::Files);
    // Sorted again by plain character code, so that scripts run in the same order under any
    // locale.
    std::sort(names.begin(), names.end());
    return names;
}

int lineAt(const QString& text, qsizetype offset) {
    return static_cast<int>(QStringView(text).left(offset).count(u'\n')) + 1;
}

vb::Error scriptError(const QString& file, int line, const QString& message) {
    return vb::Error(vb::err::ProviderError, QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message));
}

// A schema file runs statement by statement on its own catalog file, so that
// a failure names its line.
void runSchema(ado::sqlite::Handle& h, const QString& text, const QString& file, const QString& catalog) {
    ado::sql::CatalogMap map;
    map.mainCatalog = catalog;
    // Line numbers below are counted in the rewritten text, so they fit the script only while
    // rewrite keeps its line breaks.
    const QString sql = ado::sql::rewrite(text, map);
    const QByteArray utf8 = sql.toUtf8();
    h.exec(QStringLiteral("BEGIN"));
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    try {
        while (p < end) {
            sqlite3_stmt* stmt = nullptr;
            const char* tail = nullptr;
            const char* first = p;
            while (first < end && (*first == ' ' || *first == '\n' || *first == '\r' || *first == '\t')) ++first;
            const int line = static_cast<int>(std::count(utf8.constData(), first, '\n')) + 1;
            // Compiles just the first statement of what is left and sets tail behind it, which is
            // where the next round starts.
            if (sqlite3_prepare_v2(h.db(), p, static_cast<int>(end - p), &stmt, &tail) != SQLITE_OK)
                throw scriptError(file, line, QString::fromUtf8(sqlite3_errmsg(h.db())));
            // Null when only blanks or a comment were left, so there is nothing to run.
            if (stmt) {
                int rc;
                // Rows a statement returns are dropped; it has to be stepped to its end to take
                // full effect.
                while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                }
                // Finalized before the check, so that a failure neither leaks the statement nor
                // leaves it open during the ROLLBACK. The error message is still available from
                // the connection afterwards.
                sqlite3_finalize(stmt);
                if (rc != SQLITE_DONE) throw scriptError(file, line, QString::fromUtf8(sqlite3_errmsg(h.db())));
            }
            p = tail;
        }
    } catch (...) {
        h.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    h.exec(QStringLiteral("COMMIT"));
}

void applySchemas(const QString& target, const QString& scripts) {
    const QString dir = scripts + QStringLiteral("/schema");
    const QStringList files = sqlFiles(dir);
    QHash<QString, QStringList> byCatalog;
    // Sorts the files by catalog before a database is opened, so a misnamed script stops the build
    // early. "LABORATORY_save_stamp.sql" loses its last four characters and belongs to LABORATORY
    // through the prefix "LABORATORY_".
    for (const QString& f : files) {
        const QString base = f.left(f.size() - 4);
        QString owner;
        for (const QString& c : catalogs())
            if (base.compare(c, Qt::CaseInsensitive) == 0 || base.startsWith(c + u'_', Qt::CaseInsensitive))
                owner = c;
        if (owner.isEmpty())
            throw vb::Error(vb::err::ProviderError,
                            QStringLiteral("schema/%1 names no catalog (%2).").arg(f, catalogs().join(QStringLiteral(", "))));
        byCatalog[owner] << f;
    }
    for (const QString& c : catalogs()) {
        ado::sqlite::Handle h(target + u'/' + c + QStringLiteral(".db"), true);
        h.exec(QStringLiteral("PRAGMA synchronous=OFF"));  // see buildCatalogs
        // Made in each catalog, even one without scripts of its own, since applyProcedures stores
        // a procedure in the catalog it names.
        h.exec(ado::sqlite::SqliteBackend::proceduresTableDdl());
        QStringList own = byCatalog.value(c);
        // <Catalog>.sql first, then the additions in file-name order.
        std::stable_partition(own.begin(), own.end(), [&](const QString& f) {
            return f.compare(c + QStringLiteral(".sql"), Qt::CaseInsensitive) == 0;
        });
        for (const QString& f : own) runSchema(h, readText(dir + u'/' + f), QStringLiteral("schema/") + f, c);
    }
}

void applyProcedures(ado::Connection& conn, const QString& scripts) {
    const QString dir = scripts + QStringLiteral("/procedures");
    auto& backend = dynamic_cast<ado::sqlite::SqliteBackend&>(conn.backend());
    QHash<QString, QString> seen;  // catalog/name -> file
    conn.BeginTrans();
    try {
        for (const QString& f : sqlFiles(dir)) {
            const QString file = QStringLiteral("procedures/") + f;
            for (const auto& def : ado::procedures::parseFile(readText(dir + u'/' + f), QStringLiteral("LABORATORY"), file)) {
                const std::optional<QString> schema = backend.catalogs().schemaOf(def.catalog);
                if (!schema)
                    throw scriptError(file, def.line, QStringLiteral("%1 names an unknown catalog %2.").arg(def.name, def.catalog));
                // Lower case, so names that differ only in case count as the same. The same name
                // in two catalogs is allowed.
                const QString key = schema->toLower() + u'/' + def.name.toLower();
                if (seen.contains(key))
                    throw scriptError(file, def.line,
                                      QStringLiteral("%1 is defined twice in %2 (also in %3).").arg(def.name, def.catalog, seen[key]));
                seen.insert(key, file);
                try {
                    // The result is dropped: compiling here only rejects a bad body while its file
                    // and line are known. What gets stored is the source text.
                    ado::procedures::compile(def.body, backend.catalogs());
                } catch (const vb::Error& e) {
                    throw scriptError(file, def.line, e.description());
                }
                // A schema name cannot be a bound parameter, so it is quoted into the text; the
                // values are bound.
                conn.Execute(QStringLiteral("INSERT INTO %1.sorvane_procedures (name, kind, source, file, line) "
                                            "VALUES (?, ?, ?, ?, ?)")
                                 .arg(ado::sql::quoteName(*schema)),
                             {def.name, def.kind == ado::procedures::Kind::Function ? "F" : "P", def.source, file,
                              def.line});
            }
        }
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
    // Runs when all procedures are stored, after the commit. A failure here is not rolled back but
    // still ends the build, and createDatabaseFrom then drops its work folder.
    backend.checkProcedures();
}

// A demo file: statements separated by ";", each run as a fixed statement
// (EXEC included), all in one transaction.
void applyDemo(ado::Connection& conn, const QString& scripts) {
    const QString dir = scripts + QStringLiteral("/demo");
    for (const QString& f : sqlFiles(dir)) {
        const QString file = QStringLiteral("demo/") + f;
        const QString text = readText(dir + u'/' + f);
        // Splitting by tokens keeps a semicolon inside a quoted string from ending a statement.
        // The offsets below are right only if the token texts, blanks included, add up to the
        // whole file.
        const std::vector<Token> tokens = ado::sql::tokenize(text);
        // The transaction covers one file, so files that ran before a failing one stay committed
        // in the work folder.
        conn.BeginTrans();
        try {
            QString statement;
            qsizetype offset = 0, start = 0;
            // Set once the statement has a token that is not blank, so that ";;" or blanks at the
            // end of the file run nothing.
            bool code = false;
            auto run = [&] {
                if (code) {
                    try {
                        conn.Execute(statement);
                    } catch (const vb::Error& e) {
                        throw scriptError(file, lineAt(text, start), e.description());
                    }
                }
                statement.clear();
                code = false;
            };
            for (const Token& t : tokens) {
                if (t.isPunct(u';')) {
                    run();
                } else {
                    if (!code && !t.isBlank()) {
                        code = true;
                        // Remembers the first real token and not the blanks before it, so that an
                        // error names the line where the statement begins.
                        start = offset;
                    }
                    statement += t.text;
                }
                offset += t.text.size();
            }
            // The last statement may come without a semicolon.
            run();
            conn.CommitTrans();
        } catch (...) {
            conn.RollbackTrans();
            throw;
        }
    }
}

}  // namespace

void listCatalogs(const QString& file) {
    ado::sqlite::Handle h(file, false);
    h.exec(ado::sqlite::SqliteBackend::catalogsTableDdl());
    for (const QString& c : catalogs()) {
        // INSERT OR IGNORE lets protectDatabase repeat this on files that already have their list.
        // The statement is prepared anew for each name, so no reset is needed between them.
        ado::sqlite::Lease insert = h.prepare(QStringLiteral("INSERT OR IGNORE INTO sorvane_catalogs (name) VALUES (?)"));
        ado::sqlite::bind(insert.get(), 1, c);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) h.fail();
    }
}

void addLaterTables(const QString& folder, const QString& scripts) {
    // The file that brings it, the catalog it belongs to and the table it makes.
    struct Later {
        const char* file;
        const char* catalog;
        const char* table;
    };
    // A new database gets these tables from applySchemas, which runs the same scripts. A script
    // added here must therefore also be in schema/ under a name that starts with its catalog.
    static const Later later[] = {{"LABORATORY_save_stamp.sql", "LABORATORY", "tbLabSaveStamp"}};
    for (const Later& l : later) {
        const QString catalog = QString::fromLatin1(l.catalog);
        ado::sqlite::Handle h(folder + u'/' + catalog + QStringLiteral(".db"), false);
        // SQLite ignores case in table names, but comparing the name column does not, hence
        // NOCASE.
        ado::sqlite::Lease found =
            h.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
        ado::sqlite::bind(found.get(), 1, QString::fromLatin1(l.table));
        const int rc = sqlite3_step(found.get());
        // The table is there, so its script is not run and its rows stay as they are.
        if (rc == SQLITE_ROW) continue;
        if (rc != SQLITE_DONE) h.fail();
        const QString file = QString::fromLatin1(l.file);
        runSchema(h, readText(scripts + QStringLiteral("/schema/") + file), QStringLiteral("schema/") + file, catalog);
    }
}

void buildCatalogs(const QString& target, const QString& scripts, bool demoData) {
    // Checked first because sqlFiles returns an empty list for a missing folder, which would end
    // in catalogs without tables. Missing procedures/ or demo/ folders do just count as empty.
    if (!QDir(scripts + QStringLiteral("/schema")).exists())
        throw vb::Error(vb::err::FileNotFound, QStringLiteral("No database scripts in %1.").arg(scripts));
    applySchemas(target, scripts);
    for (const QString& c : catalogs()) listCatalogs(target + u'/' + c + QStringLiteral(".db"));
    ado::Connection conn;
    conn.Open(connectionString(target));
    // The work folder is thrown away unless every script runs, and the
    // finished files are synced once before they are moved in: no commit on
    // the way needs to wait for the disk.
    auto& backend = dynamic_cast<ado::sqlite::SqliteBackend&>(conn.backend());
    // The setting belongs to this connection and to one database file at a time, so the attached
    // catalogs are set one by one.
    backend.handle().exec(QStringLiteral("PRAGMA main.synchronous=OFF"));
    for (const QString& c : backend.catalogs().attached)
        backend.handle().exec(QStringLiteral("PRAGMA %1.synchronous=OFF").arg(ado::sql::quoteName(c)));
    applyProcedures(conn, scripts);
    if (demoData) applyDemo(conn, scripts);
    // Closed before the caller flushes and moves the files: only the .db files are moved, so no
    // content may be left waiting in a journal.
    conn.Close();
}

}  // namespace labdb::detail
