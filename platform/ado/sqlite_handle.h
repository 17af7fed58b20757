#pragma once
// One SQLite connection with its cache of prepared statements, and the
// conversion of values between vb::Variant and SQLite.
#include "platform/ado/result_data.h"
#include "platform/vb/variant.h"

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace ado::sqlite {

enum class ColumnKind { Untyped, Date, Text, Other };

struct CachedStatement {
    sqlite3_stmt* stmt = nullptr;
    bool busy = false;
    // What the result columns are, worked out on the first run.
    std::shared_ptr<const Columns> columns;
    std::vector<ColumnKind> kinds;
};

// A prepared statement lent from the cache; it goes back reset when the lease
// ends (a statement made while the cached one was running is finalized).
class Lease {
public:
    Lease(sqlite3_stmt* stmt, CachedStatement* entry) : stmt_(stmt), entry_(entry) {}
    Lease(Lease&& other) noexcept;
    Lease& operator=(Lease&&) = delete;
    Lease(const Lease&) = delete;
    ~Lease();
    sqlite3_stmt* get() const { return stmt_; }
    CachedStatement* entry() const { return entry_; }  // null for a statement made for one run

private:
    sqlite3_stmt* stmt_;
    CachedStatement* entry_;
};

class Handle {
public:
    // Opens an existing file (create: makes it, owner-only, when missing)
    // with the busy wait and the server's functions.
    Handle(const QString& path, bool create);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    sqlite3* db() const { return db_; }

    // The prepared statement of `sql`; from the cache when it is free.
    Lease prepare(const QString& sql);
    // Runs statements that return nothing of interest (schema scripts, pragmas).
    void exec(const QString& sql);
    // The database's message for the last failure, as a vb::Error (a
    // database still locked after the busy wait: err::DatabaseBusy).
    [[noreturn]] void fail(const QString& source = {}) const;
    bool inTransaction() const;
    // How long a statement of this handle waits for another connection's lock.
    int busyTimeout() const { return busyWait_; }

private:
    sqlite3* db_ = nullptr;
    int busyWait_ = 0;
    std::unordered_map<QString, std::unique_ptr<CachedStatement>> cache_;
};

// How long a statement waits for another connection's lock before it fails
// with err::DatabaseBusy: 5 seconds unless set (for tests), for the handles
// opened after.
void setBusyTimeout(int milliseconds);

// How a column's text is read back (see database/README.md, "Values").
ColumnKind columnKind(sqlite3_stmt* stmt, int column);

void bind(sqlite3_stmt* stmt, int index, const vb::Variant& value);
vb::Variant columnValue(sqlite3_stmt* stmt, int column, ColumnKind kind);
vb::Variant valueOf(sqlite3_value* value);  // an untyped value (function arguments)

// "yyyy-MM-dd HH:mm:ss" (also with ".zzz", a "T", or the date alone).
bool parseIsoDate(const QString& text, vb::DateTime& out, bool strict);
QString isoText(vb::DateTime value);

// Registers getdate(), raiserror() and the other small functions of the
// server's dialect.
void registerFunctions(sqlite3* db);

}  // namespace ado::sqlite
