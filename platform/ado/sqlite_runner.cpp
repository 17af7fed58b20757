// Running compiled procedures and fixed statements on the embedded backend:
// binding, stepping, reading rows, and the IF/DECLARE/SET/EXEC steps.
#include "platform/ado/errors.h"
#include "platform/ado/sqlite_backend.h"
#include "platform/ado/stored_text.h"

#include <QElapsedTimer>
#include <sqlite3.h>

namespace ado::sqlite {

using procedures::Kind;
using procedures::Program;
using procedures::Step;

namespace {
// The outermost procedure from callProcedure has depth 0 and depth 32 still runs, so 32 EXECs can
// be nested beneath it; the next one fails instead of letting endless recursion use up the native
// stack.
constexpr int MaxNesting = 32;
}  // namespace

// Makes the body's changes stand or fall together. Inside an open transaction a savepoint does
// this, so a failed call is undone without losing the caller's earlier work. Otherwise a writing
// call gets a transaction of its own, and its body may be run a second time after a busy lock.
template <typename Body>
ResultData SqliteBackend::atomically(bool mayWrite, Body body) {
    if (handle_->inTransaction()) {
        simple(QStringLiteral("SAVEPOINT sorvane_call"));
        try {
            ResultData r = body();
            simple(QStringLiteral("RELEASE sorvane_call"));
            return r;
        } catch (...) {
            // ROLLBACK TO leaves the savepoint itself on the stack, hence the RELEASE after it.
            // When SQLite has already rolled the whole transaction back, both fail; those errors
            // are swallowed so that the caller sees the one that caused the undo.
            try {
                simple(QStringLiteral("ROLLBACK TO sorvane_call"));
                simple(QStringLiteral("RELEASE sorvane_call"));
            } catch (...) {
            }
            throw;
        }
    }
    // With nothing to undo, no transaction is opened, and no write lock is asked for.
    if (!mayWrite) return body();
    const auto run = [&](bool everyCatalog) {
        if (everyCatalog)
            simple(QStringLiteral("BEGIN IMMEDIATE"));
        else
            beginTransaction(1);
        // The commit is inside the try as well, so a commit that fails with the transaction still
        // open is rolled back like a failing body.
        try {
            ResultData r = body();
            commitTransaction(1);  // a commit of unknown outcome says so, as a save's does
            return r;
        } catch (...) {
            try {
                // SQLite ends the transaction itself on some errors, and a ROLLBACK with none open
                // would be an error of its own.
                if (handle_->inTransaction()) simple(QStringLiteral("ROLLBACK"));
            } catch (...) {
            }
            throw;
        }
    };
    // A call of its own locks as a transaction does (the main catalog first,
    // another when written), so one that changes LABORATORY alone commits that
    // file without the super-journal. A lock asked for after a read fails
    // busy at once instead of waiting: such a call, undone whole, runs again
    // with every catalog locked first, which waits its bounded time.
    QElapsedTimer waited;
    waited.start();
    try {
        return run(false);
    } catch (const vb::Error& e) {
        // Only a lock refused early is worth a second run. With a wait of 5000 ms, a busy error
        // after 3 ms leads to the rerun, while one after 5000 ms has had its full wait and goes to
        // the caller. A wait of 0 never reruns.
        if (e.number() != err::DatabaseBusy || waited.elapsed() >= handle_->busyTimeout()) throw;
    }
    return run(true);
}

namespace {
// Positions count from 1, as SQL parameters do: values[0] is checked as number 1. Callers run this
// before any transaction or statement begins.
void checkTexts(const QList<vb::Variant>& values) {
    for (qsizetype i = 0; i < values.size(); ++i)
        if (values[i].type() == vb::VarType::String) checkStorableText(values[i].asString(), static_cast<int>(i + 1), true);
}
}  // namespace

// Notices when an error has cost the caller its transaction: open before the body, gone after the
// failure. From then on calls are refused, since their statements would otherwise commit one by
// one outside the lost transaction. It has to enclose atomically, whose savepoint cleanup must be
// over before the state is compared.
template <typename Body>
ResultData SqliteBackend::watched(Body body) {
    if (ended_) throw transactionAborted();
    const bool open = handle_->inTransaction();
    try {
        return body();
    } catch (...) {
        if (open && !handle_->inTransaction()) ended_ = true;
        throw;
    }
}

ResultData SqliteBackend::callProcedure(const QString& name, const QList<vb::Variant>& args) {
    checkTexts(args);
    return watched([&] {
        // This shared pointer keeps the compiled steps alive for the whole run, reruns included.
        std::shared_ptr<const Procedure> proc = find(name, Kind::Procedure);
        if (!proc) throw databaseError(QStringLiteral("Could not find stored procedure '%1'.").arg(name), name);
        return atomically(proc->writes, [&] { return invoke(*proc, args, 0); });
    });
}

// Runs one procedure in a frame of its own, for callProcedure as well as for an EXEC step.
// Arguments match parameters by position: with three parameters and two arguments, the third takes
// its default, or the call fails before any step has run.
ResultData SqliteBackend::invoke(const Procedure& proc, const QList<vb::Variant>& args, int depth) {
    const QString& name = proc.def.name;
    if (depth > MaxNesting)
        throw databaseError(QStringLiteral("Maximum stored procedure, function, trigger, or view nesting level "
                                           "exceeded (limit %1).")
                                .arg(MaxNesting),
                            name);
    const auto& params = proc.def.parameters;
    if (args.size() > static_cast<qsizetype>(params.size()))
        throw databaseError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(name),
                            name);
    // A new frame for each call keeps the caller's variables out of reach. Names go in lower case
    // because bindAll looks them up that way.
    Frame f;
    for (size_t i = 0; i < params.size(); ++i) {
        const auto& p = params[i];
        if (static_cast<qsizetype>(i) < args.size())
            f.vars.insert(p.name.toLower(), args[static_cast<qsizetype>(i)]);
        else if (p.hasDefault)
            f.vars.insert(p.name.toLower(), p.defaultValue);
        else
            throw databaseError(QStringLiteral("Procedure or function '%1' expects parameter '@%2', which was not "
                                               "supplied.")
                                    .arg(name, p.name),
                                name);
    }
    ResultData result;
    try {
        runSteps(proc.program.steps, f, result, depth);
    } catch (const vb::Error& e) {
        // The innermost procedure names the error. If A executes B and B fails without a source,
        // B's name is set here, and A's handler then finds it filled and passes the error on
        // unchanged.
        if (!e.source().isEmpty()) throw;
        throw vb::Error(e.number(), e.description(), name);
    }
    return result;
}

ResultData SqliteBackend::execute(const QString& sql, const QList<vb::Variant>& params) {
    checkTexts(params);
    return watched([&] { return executeProgram(sql, params); });
}

ResultData SqliteBackend::executeProgram(const QString& sql, const QList<vb::Variant>& params) {
    std::shared_ptr<const Program> program = statements_.value(sql);
    if (!program) {
        program = std::make_shared<Program>(procedures::compile(sql, map_));
        // The key is the exact text. The map can reach 2001 entries; the next new text empties it
        // and goes in alone. Clearing can't free a program in use, as whoever runs it holds a
        // shared pointer.
        if (statements_.size() > 2000) statements_.clear();  // texts built at run time must not pile up
        statements_.insert(sql, program);
    }
    Frame f;
    f.positional = &params;
    auto body = [&] {
        ResultData result;
        runSteps(program->steps, f, result, 0);
        // Too few values fail in bindAll at once, but leftovers show only after the steps have
        // run: three values for two plain ? markers leave next at 2. Numbered markers such as ?2
        // pick values freely, so the count isn't checked for them.
        if (!f.numbered && f.next != params.size())
            throw databaseError(QStringLiteral("The statement takes %1 parameter values; %2 were given.")
                                    .arg(f.next)
                                    .arg(params.size()));
        return result;
    };
    // SQLite makes a single statement atomic by itself. One statement inside an IF doesn't
    // qualify, because the step at the top is then the IF.
    if (program->steps.size() == 1 && program->steps.front().kind == Step::Kind::Sql) return body();
    return atomically(writes(program->steps), body);
}

// Returns true once a RETURN step is reached, which makes the enclosing IF levels stop too. invoke
// ignores the value, so a RETURN ends its own procedure and not the one that called it.
bool SqliteBackend::runSteps(const std::vector<Step>& steps, Frame& f, ResultData& result, int depth) {
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Kind::Sql:
            runStatement(s.sql, f, result);
            break;
        case Step::Kind::If: {
            // SQLite evaluates the condition, with the frame's variables bound. An unknown result
            // counts as false: for @x = 1 with @x null, CASE falls to its ELSE, gives 0, and the
            // otherwise steps run.
            const auto v = selectRow({QStringLiteral("CASE WHEN (%1) THEN 1 ELSE 0 END").arg(s.sql)}, f);
            const bool yes = !v.empty() && !v[0].isNull() && v[0].toLong() != 0;
            if (runSteps(yes ? s.then : s.otherwise, f, result, depth)) return true;
            break;
        }
        case Step::Kind::Declare: {
            // Variables belong to the frame, not to a block, so a name declared within an IF
            // branch stays known after it, and a parameter's name can't be declared again.
            if (f.vars.contains(s.variable))
                throw databaseError(QStringLiteral("The variable name '@%1' has already been declared.").arg(s.variable));
            vb::Variant v = vb::Variant::null();
            if (!s.sql.isEmpty()) v = selectRow({s.sql}, f).at(0);
            f.vars.insert(s.variable, v);
            break;
        }
        case Step::Kind::Set: {
            if (!f.vars.contains(s.variable))
                throw databaseError(QStringLiteral("Must declare the scalar variable \"@%1\".").arg(s.variable));
            f.vars.insert(s.variable, selectRow({s.sql}, f).at(0));
            break;
        }
        case Step::Kind::Exec: {
            std::shared_ptr<const Procedure> proc = find(s.target, Kind::Procedure);
            if (!proc) throw databaseError(QStringLiteral("Could not find stored procedure '%1'.").arg(s.target));
            QList<vb::Variant> args;
            // All arguments are evaluated in one SELECT against the caller's frame. Without any,
            // the SELECT would be empty and a syntax error, so it is skipped.
            if (!s.args.isEmpty())
                for (vb::Variant& v : selectRow(s.args, f)) args.append(std::move(v));
            ResultData nested = invoke(*proc, args, depth + 1);
            // The callee ran with its own result; its rows become the caller's only if no earlier
            // step has produced a result set. The affected count works the other way round, the
            // latest one winning, and a negative count leaves the caller's alone.
            if (nested.hasResultSet && !result.hasResultSet) {
                result.hasResultSet = true;
                result.columns = std::move(nested.columns);
                result.rows = std::move(nested.rows);
            }
            if (nested.recordsAffected >= 0) result.recordsAffected = nested.recordsAffected;
            break;
        }
        case Step::Kind::Return:
            return true;
        }
    }
    return false;
}

// Binds each marker by its form: a plain ? takes the next positional value, ?N the Nth, and a
// named one the frame's variable.
void SqliteBackend::bindAll(sqlite3_stmt* stmt, Frame& f) {
    const int n = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt, i);
        if (!name || (name[0] == '?' && name[1] == 0)) {
            if (!f.positional || f.next >= f.positional->size())
                throw databaseError(QStringLiteral("The statement takes more parameter values than the %1 given.")
                                        .arg(f.positional ? f.positional->size() : 0));
            // next lives in the frame and runs on across statements: if the first takes two
            // values, the first ? of the second gets the third. SQLite reports no name for a plain
            // ?.
            bind(stmt, i, (*f.positional)[f.next++]);
        } else if (name[0] == '?') {
            const int k = QByteArray(name + 1).toInt();
            if (!f.positional || k < 1 || k > f.positional->size())
                throw databaseError(QStringLiteral("No value is given for the parameter %1.").arg(QLatin1String(name)));
            f.numbered = true;
            bind(stmt, i, (*f.positional)[k - 1]);
        } else {
            // The prefix character is dropped, so @Id finds the variable id.
            const QString key = QString::fromUtf8(name + 1).toLower();
            auto it = f.vars.constFind(key);
            if (it == f.vars.constEnd())
                throw databaseError(QStringLiteral("Must declare the scalar variable \"%1\".").arg(QLatin1String(name)));
            bind(stmt, i, *it);
        }
    }
}

// Runs one statement and merges its outcome into result. The lease hands the statement back on
// every way out, exceptions included.
void SqliteBackend::runStatement(const QString& sql, Frame& f, ResultData& result) {
    Lease lease = prepare(sql);
    sqlite3_stmt* stmt = lease.get();
    bindAll(stmt, f);
    const int cols = sqlite3_column_count(stmt);
    if (cols == 0) {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) handle_->fail();
        result.recordsAffected = sqlite3_changes64(handle_->db());
        return;
    }
    // Column names and kinds are fixed for a prepared statement: work them out once.
    std::shared_ptr<const Columns> columns;
    std::vector<ColumnKind> kinds;
    CachedStatement* entry = lease.entry();
    // SQLite may prepare a statement anew after a schema change, and a SELECT * can then have
    // another number of columns; the remembered ones are used only while the count agrees.
    if (entry && entry->columns && entry->columns->count() == cols) {
        columns = entry->columns;
        kinds = entry->kinds;
    } else {
        QStringList names;
        for (int c = 0; c < cols; ++c) {
            names << QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(stmt, c)));
            kinds.push_back(columnKind(stmt, c));
        }
        columns = std::make_shared<const Columns>(names);
        if (entry) {
            entry->columns = columns;
            entry->kinds = kinds;
        }
    }
    // The first result set is the call's; a later one runs to its end for
    // what it does and its errors.
    const bool first = !result.hasResultSet;
    std::vector<Row> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!first) continue;
        Row row;
        row.reserve(static_cast<size_t>(cols));
        for (int c = 0; c < cols; ++c) row.push_back(columnValue(stmt, c, kinds[static_cast<size_t>(c)]));
        rows.push_back(std::move(row));
    }
    // Rows are handed to result only below, so a failure halfway leaves no partial result set in
    // it.
    if (rc != SQLITE_DONE) handle_->fail();
    // A statement can both write and return rows, as INSERT with RETURNING does. A plain SELECT
    // leaves the count of an earlier write in place.
    if (!sqlite3_stmt_readonly(stmt)) result.recordsAffected = sqlite3_changes64(handle_->db());
    if (first) {
        result.hasResultSet = true;
        result.columns = std::move(columns);
        result.rows = std::move(rows);
    }
}

// Evaluates expressions as one row, in a separate ResultData so that the call's own result set
// isn't touched. If no row comes back, each expression yields null, so callers can index the
// values without checking.
std::vector<vb::Variant> SqliteBackend::selectRow(const QStringList& exprs, Frame& f) {
    ResultData r;
    runStatement(QStringLiteral("SELECT ") + exprs.join(QStringLiteral(", ")), f, r);
    if (r.rows.empty()) return std::vector<vb::Variant>(static_cast<size_t>(exprs.size()), vb::Variant::null());
    return std::move(r.rows.front());
}

}  // namespace ado::sqlite
