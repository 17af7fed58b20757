#include "platform/ado/sqlite_backend.h"

#include "platform/ado/errors.h"
#include "platform/ado/sqlite_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sqlite3.h>

namespace ado::sqlite {

using procedures::Kind;
using procedures::Program;
using procedures::Step;

namespace {

// Whatever a folder holds under a catalog's name (a folder or a link too), so
// that what is not a regular file is refused by name, not taken as missing.
constexpr QDir::Filters CatalogEntries = QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot;

// The code in the table's kind column. It also starts the cache key in find(), which keeps a
// function and a procedure of one name apart.
QString kindCode(Kind k) { return k == Kind::Function ? QStringLiteral("F") : QStringLiteral("P"); }

// An SQL function defined in procedure source: the first value of its body's
// first result set.
struct FunctionContext {
    // Not owned: the backend owns the connection on which the function is registered.
    SqliteBackend* backend;
    // Shared, so the compiled body lives as long as SQLite may call the function.
    std::shared_ptr<const SqliteBackend::Procedure> proc;
};

// An object has no SQL form and becomes NULL here, whereas bind() throws for it. Dates leave as
// isoText() text, the form bind() stores.
void setResult(sqlite3_context* ctx, const vb::Variant& v) {
    switch (v.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null:
    case vb::VarType::Object:
        sqlite3_result_null(ctx);
        break;
    case vb::VarType::Boolean:
        sqlite3_result_int(ctx, v.asBool() ? 1 : 0);
        break;
    case vb::VarType::Integer:
    case vb::VarType::Long:
        sqlite3_result_int64(ctx, v.asLong());
        break;
    case vb::VarType::Single:
    case vb::VarType::Double:
        sqlite3_result_double(ctx, v.asDouble());
        break;
    case vb::VarType::Date:
    case vb::VarType::String: {
        const QByteArray text = (v.isDate() ? isoText(v.asDate()) : v.asString()).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because the array is gone at the end of
        // this case.
        sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// Runs the function's body and returns the first column of the first row; no result set, no rows
// or an empty row gives NULL. Exceptions are turned into SQLite errors here because they must not
// unwind through SQLite's C code.
void callFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* fc = static_cast<FunctionContext*>(sqlite3_user_data(ctx));
    try {
        QList<vb::Variant> args;
        for (int i = 0; i < argc; ++i) args.append(valueOf(argv[i]));
        const ResultData r = fc->backend->invoke(*fc->proc, args, 1);
        if (r.hasResultSet && !r.rows.empty() && !r.rows.front().empty())
            setResult(ctx, r.rows.front().front());
        else
            sqlite3_result_null(ctx);
    } catch (const vb::Error& e) {
        // SQLite copies the message, so the temporary byte array may end with this statement.
        sqlite3_result_error(ctx, e.description().toUtf8().constData(), -1);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// SQLite calls this when the function is replaced, when the connection closes and also when the
// registration fails, so registerFunction() must not delete the context itself.
void dropFunction(void* p) { delete static_cast<FunctionContext*>(p); }

// A catalog that cannot be read as a database: its file is named, since the
// database's own message ("file is not a database") names none.
bool damaged(Handle& h) {
    const int code = sqlite3_errcode(h.db());
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

[[noreturn]] void failOpening(Handle& h, const QString& file) {
    if (damaged(h))
        throw vb::Error(err::ConnectionFailed,
                        QStringLiteral("The database file %1 is damaged or is not a database file (%2); it is not "
                                       "opened.")
                            .arg(file, QString::fromUtf8(sqlite3_errmsg(h.db()))));
    h.fail();
}

// The names in the main catalog's list of the folder's catalogs; none when it keeps no list.
std::optional<QStringList> listedCatalogs(Handle& h) {
    Lease table = h.prepare(
        QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = 'sorvane_catalogs'"));
    if (sqlite3_step(table.get()) != SQLITE_ROW) h.fail();
    if (sqlite3_column_int(table.get(), 0) == 0) return std::nullopt;
    Lease names = h.prepare(QStringLiteral("SELECT name FROM main.sorvane_catalogs ORDER BY name"));
    QStringList listed;
    int rc;
    while ((rc = sqlite3_step(names.get())) == SQLITE_ROW) listed << columnValue(names.get(), 0, ColumnKind::Text).asString();
    if (rc != SQLITE_DONE) h.fail();
    return listed;
}

QString missingCatalog(const QString& folder, const QString& catalog) {
    return QStringLiteral("Cannot open database \"%1\": the data folder \"%2\" holds no %1.db "
                          "(create it with: sorvane-db create DIR).")
        .arg(catalog, folder);
}

// Every catalog keeps a rollback journal and syncs fully: a commit that
// writes several catalogs goes through one super-journal, so it is all or
// nothing as a whole, and a save reported done survives a crash or a power
// cut. (A write-ahead log commits each file on its own.)
void setJournal(Handle& h, const QString& schema, const QString& file) {
    std::optional<Lease> mode;
    try {
        mode.emplace(h.prepare(QStringLiteral("PRAGMA %1.journal_mode=TRUNCATE").arg(schema)));
    } catch (const vb::Error&) {
        if (damaged(h)) failOpening(h, file);
        throw;
    }
    const int rc = sqlite3_step(mode->get());
    if (rc != SQLITE_ROW) failOpening(h, file);
    const QString now = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(mode->get(), 0)));
    if (now.compare(QLatin1String("truncate"), Qt::CaseInsensitive) != 0)
        throw vb::Error(err::ConnectionFailed,
                        QStringLiteral("The catalog %1 is open in another program that keeps it in %2 mode; close "
                                       "the other programs using the data folder and try again.")
                            .arg(schema, now));
    mode.reset();
    h.exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema));
}

}  // namespace

QString SqliteBackend::catalogFile(const QString& folder, const QString& catalog) {
    const QFileInfoList files = QDir(folder).entryInfoList(CatalogEntries);
    for (const QFileInfo& f : files)
        if (f.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0 &&
            f.completeBaseName().compare(catalog, Qt::CaseInsensitive) == 0)
            return f.absoluteFilePath();
    return {};
}

// NOCASE makes names unique whatever their case and lets the look-up in find() match any spelling.
// The key is the name alone, so within one catalog a function and a procedure cannot share a name.
QString SqliteBackend::proceduresTableDdl() {
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS sorvane_procedures ("
        " name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,"
        " kind TEXT NOT NULL DEFAULT 'P',"  // P procedure, F function
        " source TEXT NOT NULL,"
        " file TEXT NOT NULL DEFAULT '',"
        " line INTEGER NOT NULL DEFAULT 0)");
}

QString SqliteBackend::catalogsTableDdl() {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS sorvane_catalogs (name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE)");
}

SqliteBackend::SqliteBackend(const QString& folder, const QString& catalog) {
    trustFolder(folder);
    const QString mainFile = catalogFile(folder, catalog);
    trustCatalogFile(mainFile);
    handle_ = std::make_unique<Handle>(mainFile, false);
    map_.mainCatalog = QFileInfo(mainFile).completeBaseName();
    QStringList schemas{QStringLiteral("main")}, files{mainFile};
    for (const QString& file : companionFiles(folder, mainFile)) {
        trustCatalogFile(file);
        const QString name = QFileInfo(file).completeBaseName();
        Lease attach = handle_->prepare(QStringLiteral("ATTACH DATABASE ? AS ") + sql::quoteName(name));
        bind(attach.get(), 1, file);
        if (sqlite3_step(attach.get()) != SQLITE_DONE) failOpening(*handle_, file);
        map_.attached << name;
        schemas << sql::quoteName(name);
        files << file;
    }
    for (qsizetype i = 0; i < schemas.size(); ++i) setJournal(*handle_, schemas[i], files[i]);
}

QStringList SqliteBackend::companionFiles(const QString& folder, const QString& mainFile) {
    std::optional<QStringList> listed;
    try {
        listed = listedCatalogs(*handle_);
    } catch (const vb::Error&) {
        if (damaged(*handle_)) failOpening(*handle_, mainFile);
        throw;
    }
    QStringList files;
    if (!listed) {
        // A folder made before its catalogs were listed: every catalog file in it.
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name))
            if (f.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0 && f.absoluteFilePath() != mainFile)
                files << f.absoluteFilePath();
        return files;
    }
    // Only the catalogs the main one lists: a stray file beside them is not opened.
    for (const QString& name : *listed) {
        if (name.compare(map_.mainCatalog, Qt::CaseInsensitive) == 0) continue;
        const QString file = catalogFile(folder, name);
        if (file.isEmpty()) throw vb::Error(err::ConnectionFailed, missingCatalog(folder, name));
        files << file;
    }
    return files;
}

SqliteBackend::~SqliteBackend() = default;

// Compiles a statement, loading source-defined functions on demand: "no such function: f" leads to
// registerFunction("f") and another try. This depends on the wording of SQLite's message. Attempts
// 0 to 4 may each register one function, so a single call brings in at most five; after that the
// error goes to the caller.
Lease SqliteBackend::prepare(const QString& sql) {
    for (int attempt = 0;; ++attempt) {
        try {
            return handle_->prepare(sql);
        } catch (const vb::Error& e) {
            static const QString prefix = QStringLiteral("no such function: ");
            if (attempt > 4 || !e.description().startsWith(prefix) ||
                !registerFunction(e.description().mid(prefix.size())))
                throw;
        }
    }
}

// False tells prepare() that another try is pointless: the name was taken up before, or no catalog
// has such a function.
bool SqliteBackend::registerFunction(const QString& name) {
    const QString key = name.toLower();
    // While a function that calls itself is being compiled, its own name ends up here; prepare()
    // then throws, and writes() counts the statement as a writing one.
    if (functions_.contains(key)) return false;
    functions_.insert(key);  // before the look-up: a function that calls itself must not loop here
    std::shared_ptr<const Procedure> proc = find(name, Kind::Function);
    if (!proc) {
        functions_.remove(key);
        return false;
    }
    auto* fc = new FunctionContext{this, proc};
    // SQLite itself refuses arguments to a function without parameters; with -1 it accepts any
    // number and leaves the count to the body's run.
    const int argc = proc->def.parameters.empty() ? 0 : -1;
    if (sqlite3_create_function_v2(handle_->db(), name.toUtf8().constData(), argc, SQLITE_UTF8, fc, callFunction,
                                   nullptr, nullptr, dropFunction) != SQLITE_OK)
        handle_->fail();
    return true;
}

// Returns the compiled procedure, or null when no catalog has it. A miss is not cached, so a
// procedure stored later is still found.
std::shared_ptr<const SqliteBackend::Procedure> SqliteBackend::find(const QString& name, Kind kind) {
    const sql::QualifiedName q = sql::parseQualifiedName(name);
    // "Inventory..Foo" as a procedure gives "Pinventory/foo", and plain "Foo" gives "P/foo". The
    // two spellings are therefore compiled and cached separately.
    const QString key = kindCode(kind) + q.catalog.toLower() + u'/' + q.name.toLower();
    if (auto it = procedures_.constFind(key); it != procedures_.constEnd()) return *it;

    QStringList schemas;
    if (!q.catalog.isEmpty()) {
        const std::optional<QString> s = map_.schemaOf(q.catalog);
        if (!s) return nullptr;
        schemas << *s;
    } else {
        // A plain name is sought in the main catalog first, then in the attached ones in file name
        // order; the first hit wins.
        schemas << QStringLiteral("main") << map_.attached;
    }
    for (const QString& schema : schemas) {
        std::optional<Lease> lease;
        try {
            lease.emplace(handle_->prepare(QStringLiteral("SELECT source FROM %1.sorvane_procedures "
                                                          "WHERE name = ? AND kind = ?")
                                               .arg(sql::quoteName(schema))));
        } catch (const vb::Error&) {
            continue;  // a catalog without procedures
        }
        bind(lease->get(), 1, q.name);
        bind(lease->get(), 2, kindCode(kind));
        const int rc = sqlite3_step(lease->get());
        if (rc == SQLITE_DONE) continue;
        if (rc != SQLITE_ROW) handle_->fail();
        const QString source = columnValue(lease->get(), 0, ColumnKind::Text).asString();
        // Given back before compiling, since writes() below may come back here with the same
        // statement text and would find the cached statement busy.
        lease.reset();
        auto proc = std::make_shared<Procedure>();
        try {
            proc->def = procedures::parseDefinition(source);
            proc->program = procedures::compile(proc->def.body, map_);
        } catch (const vb::Error& e) {
            throw databaseError(QStringLiteral("%1: %2").arg(q.name, e.description()), q.name);
        }
        // Worked out before the procedure enters the cache, so one that executes itself is
        // compiled again at each nesting until weighing_ passes 32. The innermost answer is then
        // true, and it travels out through each level.
        proc->writes = writes(proc->program.steps);
        procedures_.insert(key, proc);
        return proc;
    }
    return nullptr;
}

// Tells whether the steps may write. Doubt counts as writing: a needless true costs a lock, while
// a wrong false would run the work without a write transaction.
bool SqliteBackend::writes(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Kind::Sql:
            try {
                Lease l = prepare(s.sql);
                // SQLite knows this from the compiled statement; nothing is run.
                if (!sqlite3_stmt_readonly(l.get())) return true;
            } catch (const vb::Error&) {
                return true;  // not preparable yet (a table the procedure makes): assume it writes
            }
            break;
        case Step::Kind::If:
            if (writes(s.then) || writes(s.otherwise)) return true;
            break;
        case Step::Kind::Exec: {
            // A call of a procedure that only reads takes no write lock: with
            // the journal, a write transaction's commit waits for the disk
            // even when it changed nothing. (Bounded: a procedure may call itself.)
            if (++weighing_ > 32) {
                --weighing_;
                return true;
            }
            std::shared_ptr<const Procedure> target;
            try {
                target = find(s.target, Kind::Procedure);
            } catch (const vb::Error&) {
            }
            --weighing_;
            // A target that is unknown or fails to compile also counts as writing.
            if (!target || target->writes) return true;
            break;
        }
        default:
            break;
        }
    }
    return false;
}

// Uses the handle directly, since the transaction statements passed here call no functions that
// would need registering.
void SqliteBackend::simple(const QString& sql) {
    Lease l = handle_->prepare(sql);
    int rc;
    while ((rc = sqlite3_step(l.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) handle_->fail();
}

// A transaction takes the write lock of its main catalog at once and of the
// other catalogs only when it writes them: when a commit finds more than one
// catalog in write state, SQLite takes the slower commit through a
// super-journal (three more syncs), even for catalogs that nothing changed.
// The main catalog's lock is taken before anything is read, so the busy wait
// applies to it; a catalog read before it is written must be reserved first
// (reserveCatalog), or its lock upgrade fails busy at once.
void SqliteBackend::beginTransaction(int level) {
    if (ended_) throw transactionAborted();
    if (level != 1) {
        simple(QStringLiteral("SAVEPOINT sorvane_tx%1").arg(level));
        return;
    }
    if (!lockable(QStringLiteral("main"))) {
        simple(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    simple(QStringLiteral("BEGIN"));
    try {
        lock(QStringLiteral("main"));
    } catch (...) {
        // The lock's own failure is the one to report, also where it ended the transaction.
        try {
            if (handle_->inTransaction()) simple(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
}

bool SqliteBackend::lockable(const QString& schema) {
    // The procedures table, which only the loader writes, takes the no-op write
    // (a catalog without it is locked when first written).
    try {
        prepare(lockStatement(schema));
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

QString SqliteBackend::lockStatement(const QString& schema) {
    return QStringLiteral("DELETE FROM %1.sorvane_procedures WHERE 0").arg(sql::quoteName(schema));
}

void SqliteBackend::lock(const QString& schema) { simple(lockStatement(schema)); }

void SqliteBackend::reserveCatalog(const QString& catalog) {
    if (!handle_->inTransaction()) return;
    const std::optional<QString> schema = map_.schemaOf(catalog);
    if (!schema) throw databaseError(QStringLiteral("Database '%1' does not exist.").arg(catalog));
    const QByteArray name = schema->toUtf8();
    if (sqlite3_txn_state(handle_->db(), name.constData()) != SQLITE_TXN_NONE) return;  // too late or done
    if (lockable(*schema)) lock(*schema);
}

void SqliteBackend::commitTransaction(int level) {
    if (ended_ || !handle_->inTransaction()) throw transactionAborted();
    if (level > 1) {
        simple(QStringLiteral("RELEASE sorvane_tx%1").arg(level));
        return;
    }
    int code = SQLITE_OK;
    QString message;
    {
        Lease commit = handle_->prepare(QStringLiteral("COMMIT"));
        if (sqlite3_step(commit.get()) == SQLITE_DONE) return;
        code = sqlite3_errcode(handle_->db());
        message = QString::fromUtf8(sqlite3_errmsg(handle_->db()));
    }
    // A commit that failed with the transaction still open stored nothing;
    // one that SQLite ended itself on an I/O error may be in the files or not.
    const bool open = handle_->inTransaction();
    if (open) {
        try {
            simple(QStringLiteral("ROLLBACK"));
        } catch (const vb::Error&) {
            // The commit's own failure is the one to report.
        }
    }
    if (!open && code == SQLITE_IOERR) throw commitOutcomeUnknown(message);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw databaseBusy(message);
    throw databaseError(message);
}

void SqliteBackend::rollbackTransaction(int level) {
    if (level == 1) {
        ended_ = false;
        if (handle_->inTransaction()) simple(QStringLiteral("ROLLBACK"));
        return;
    }
    if (ended_) return;  // nothing is left to take back; the commit fails
    simple(QStringLiteral("ROLLBACK TO sorvane_tx%1").arg(level));
    simple(QStringLiteral("RELEASE sorvane_tx%1").arg(level));
}

// Stops at the first problem by throwing. Statements are prepared and never stepped, apart from
// the queries that read the procedure tables.
void SqliteBackend::checkProcedures() {
    std::function<void(const std::vector<Step>&, const QString&)> check = [&](const std::vector<Step>& steps,
                                                                              const QString& where) {
        for (const Step& s : steps) {
            try {
                switch (s.kind) {
                case Step::Kind::Sql:
                    prepare(s.sql);
                    break;
                case Step::Kind::If:
                    // A condition is an expression and cannot be prepared alone: "1 = 1" is
                    // checked as "SELECT 1 = 1".
                    prepare(QStringLiteral("SELECT ") + s.sql);
                    break;
                case Step::Kind::Declare:
                case Step::Kind::Set:
                    if (!s.sql.isEmpty()) prepare(QStringLiteral("SELECT ") + s.sql);
                    break;
                case Step::Kind::Exec:
                    // The look-up also compiles the target, so an error in its source shows here
                    // too.
                    if (!find(s.target, Kind::Procedure))
                        throw databaseError(QStringLiteral("Could not find stored procedure '%1'.").arg(s.target));
                    break;
                case Step::Kind::Return:
                    break;
                }
            } catch (const vb::Error& e) {
                throw databaseError(QStringLiteral("%1: %2").arg(where, e.description()));
            }
            check(s.then, where);
            check(s.otherwise, where);
        }
    };
    QStringList schemas{QStringLiteral("main")};
    for (const QString& a : map_.attached) schemas << a;
    for (const QString& schema : schemas) {
        ResultData names;
        Frame f;
        try {
            runStatement(QStringLiteral("SELECT name, kind, file, line FROM %1.sorvane_procedures ORDER BY file, line")
                             .arg(sql::quoteName(schema)),
                         f, names);
        } catch (const vb::Error&) {
            continue;
        }
        for (const Row& row : names.rows) {
            // Qualified so that find() looks in this catalog alone; a plain name could stop at a
            // procedure of the same name in an earlier one.
            const QString qualified = schema == QLatin1String("main") ? map_.mainCatalog + QStringLiteral("..") + row[0].asString()
                                                                     : schema + QStringLiteral("..") + row[0].asString();
            const Kind kind = row[1].asString() == QLatin1String("F") ? Kind::Function : Kind::Procedure;
            const QString where = QStringLiteral("%1:%2: %3").arg(row[2].toString(), row[3].toString(), row[0].toString());
            std::shared_ptr<const Procedure> proc;
            try {
                proc = find(qualified, kind);
            } catch (const vb::Error& e) {
                throw databaseError(QStringLiteral("%1: %2").arg(where, e.description()));
            }
            if (proc) check(proc->program.steps, where);
        }
    }
}

}  // namespace ado::sqlite
