/*
 * Owns an SQLite connection with its cache of compiled statements, and converts values between
 * vb::Variant and SQLite. Handle::prepare hands out a Lease on a statement; when the Lease ends,
 * the statement is reset and goes back to the cache or is finalized. Dates travel as ISO text:
 * bind writes them with isoText, and columnValue and valueOf turn matching text back through
 * parseIsoDate.
 */
#include "platform/ado/sqlite_handle.h"

#include "platform/ado/errors.h"
#include "platform/ado/sqlite_vfs.h"

#include <QFile>
#include <atomic>
#include <cmath>
#include <sqlite3.h>

namespace ado::sqlite {

namespace {
constexpr size_t MaxCached = 1000;
std::atomic<int> busyWait{5000};

bool isBusy(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }
}  // namespace

// Applies to handles opened from now on; an open one keeps the wait it read in its constructor.
void setBusyTimeout(int milliseconds) { busyWait = milliseconds; }

Lease::Lease(Lease&& other) noexcept : stmt_(other.stmt_), entry_(other.entry_) { other.stmt_ = nullptr; }

Lease::~Lease() {
    if (!stmt_) return;
    // The reset ends an unfinished run, and clearing the bindings stops the next user of a cached
    // statement from inheriting old parameters.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (entry_)
        entry_->busy = false;
    else
        sqlite3_finalize(stmt_);
}

Handle::Handle(const QString& path, bool create) {
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const QByteArray file = QFile::encodeName(path);
    if (sqlite3_open_v2(file.constData(), &db_, flags, vfsName()) != SQLITE_OK) {
        const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        // SQLite can return a handle even when opening fails, and a constructor that throws gets
        // no destructor call, so it is closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw vb::Error(err::ConnectionFailed, QStringLiteral("Cannot open %1: %2").arg(path, message));
    }
    // Keeps sqlite3_errcode to primary codes, which isBusy compares for equality.
    sqlite3_extended_result_codes(db_, 0);
    // Two workstations may share the folder: wait a while for the other's
    // write instead of failing at once.
    busyWait_ = busyWait;
    sqlite3_busy_timeout(db_, busyWait_);
    registerFunctions(db_);
}

Handle::~Handle() {
    // Cached statements belong to the handle, so a Lease on one must end before this runs.
    for (auto& [sql, entry] : cache_) sqlite3_finalize(entry->stmt);
    sqlite3_close_v2(db_);
}

Lease Handle::prepare(const QString& sql) {
    auto it = cache_.find(sql);
    if (it != cache_.end() && !it->second->busy) {
        it->second->busy = true;
        return Lease(it->second->stmt, it->second.get());
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(db_, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK)
        fail();
    if (!stmt) throw syntaxError(QStringLiteral("Empty statement."));
    if (it != cache_.end()) return Lease(stmt, nullptr);  // the cached one is running (a nested call)
    if (cache_.size() >= MaxCached) {
        // Texts built at run time must not pile up: drop the idle statements.
        for (auto e = cache_.begin(); e != cache_.end();) {
            // A busy entry stays because a live Lease still points to it; the cache can therefore
            // exceed MaxCached while many are in use.
            if (e->second->busy) {
                ++e;
            } else {
                sqlite3_finalize(e->second->stmt);
                e = cache_.erase(e);
            }
        }
    }
    auto entry = std::make_unique<CachedStatement>();
    entry->stmt = stmt;
    entry->busy = true;
    CachedStatement* e = entry.get();
    cache_.emplace(sql, std::move(entry));
    return Lease(stmt, e);
}

void Handle::exec(const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        if (isBusy(sqlite3_errcode(db_))) throw databaseBusy(text);
        throw databaseError(text);
    }
}

// Must run right after the failing call, since another call on the connection can replace the
// message and code it reads.
void Handle::fail(const QString& source) const {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    if (isBusy(sqlite3_errcode(db_))) throw databaseBusy(message, source);
    throw databaseError(message, source);
}

bool Handle::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

// Goes by the column's declared type, so DATETIME gives Date and NVARCHAR(20) gives Text, whatever
// a row actually holds; an expression has no declared type and gives Untyped.
ColumnKind columnKind(sqlite3_stmt* stmt, int column) {
    const char* decl = sqlite3_column_decltype(stmt, column);
    if (!decl) return ColumnKind::Untyped;
    const QByteArray d = QByteArray(decl).toUpper();
    if (d.contains("DATE") || d.contains("TIME")) return ColumnKind::Date;
    if (d.contains("CHAR") || d.contains("TEXT") || d.contains("CLOB")) return ColumnKind::Text;
    return ColumnKind::Other;
}

// The index counts from 1, as SQLite numbers parameters. Empty and Null both become SQL NULL, and
// a Date becomes text in the form getdate() also returns.
void bind(sqlite3_stmt* stmt, int index, const vb::Variant& value) {
    int rc = SQLITE_OK;
    switch (value.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case vb::VarType::Boolean:
        rc = sqlite3_bind_int(stmt, index, value.asBool() ? 1 : 0);
        break;
    case vb::VarType::Integer:
        rc = sqlite3_bind_int(stmt, index, value.asInteger());
        break;
    case vb::VarType::Long:
        rc = sqlite3_bind_int(stmt, index, value.asLong());
        break;
    case vb::VarType::Single:
    case vb::VarType::Double:
        rc = sqlite3_bind_double(stmt, index, value.asDouble());
        break;
    case vb::VarType::Date: {
        const QByteArray text = isoText(value.asDate()).toUtf8();
        rc = sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case vb::VarType::String: {
        const QString& s = value.asString();
        // The length is in bytes, two per UTF-16 unit.
        rc = sqlite3_bind_text16(stmt, index, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    case vb::VarType::Object:
        throw vb::Error::of(vb::err::TypeMismatch);
    }
    if (rc != SQLITE_OK) throw databaseError(QString::fromUtf8(sqlite3_errstr(rc)));
}

namespace {

QString textOf(const void* utf16, int bytes) {
    return QString(reinterpret_cast<const QChar*>(utf16), bytes / 2);
}

// 2147483647 stays a 32-bit integer; 2147483648 no longer fits and becomes a double, which is
// exact up to 2^53.
vb::Variant integer(sqlite3_int64 v) {
    if (v >= INT32_MIN && v <= INT32_MAX) return vb::Variant(static_cast<int32_t>(v));
    return vb::Variant(static_cast<double>(v));
}

// ok is only ever cleared, so a caller can read several fields and test it once; the range must
// lie inside the string.
int digits(const QString& s, int from, int count, bool& ok) {
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = s[i];
        if (c < u'0' || c > u'9') {
            ok = false;
            return 0;
        }
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

}  // namespace

// Accepts 10 characters (date), 19 (with time) or 21 to 26 (one to six fraction digits); strict
// demands a blank, not a T, between date and time. On false, out is left as it was.
bool parseIsoDate(const QString& s, vb::DateTime& out, bool strict) {
    const qsizetype n = s.size();
    if (n != 10 && n != 19 && !(n > 20 && n <= 26 && s[19] == u'.')) return false;
    bool ok = true;
    if (s[4] != u'-' || s[7] != u'-') return false;
    const int y = digits(s, 0, 4, ok), mo = digits(s, 5, 2, ok), d = digits(s, 8, 2, ok);
    int h = 0, mi = 0, sec = 0;
    double fraction = 0;
    if (n >= 19) {
        if ((s[10] != u' ' && (strict || s[10] != u'T')) || s[13] != u':' || s[16] != u':') return false;
        h = digits(s, 11, 2, ok);
        mi = digits(s, 14, 2, ok);
        sec = digits(s, 17, 2, ok);
        if (n > 20) {
            const int ms = digits(s, 20, static_cast<int>(n - 20), ok);
            // For "10:20:30.25" the digits give 25 over 10^2, or 0.25 seconds.
            fraction = ms / std::pow(10.0, static_cast<double>(n - 20));
        }
    }
    if (!ok || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 59) return false;
    if (!QDate::isValid(y, mo, d)) return false;
    vb::DateTime dt = vb::DateTime::fromDateTime(y, mo, d, h, mi, sec);
    // A serial before day zero counts its time of day away from zero: -1.25 is 06:00 on day -1, so
    // the fraction is subtracted there.
    out = fraction > 0 ? vb::DateTime(dt.serial() + (dt.serial() < 0 ? -1 : 1) * fraction / 86400.0) : dt;
    return true;
}

QString isoText(vb::DateTime value) {
    // The fields as they are (a local QDateTime in a skipped hour would be invalid).
    return value.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           value.time().toString(QStringLiteral("HH:mm:ss"));
}

// Text becomes a date only in a Date column or, by the strict form, in an Untyped one; in a Text
// column 2024-03-05 stays a string.
vb::Variant columnValue(sqlite3_stmt* stmt, int column, ColumnKind kind) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return vb::Variant::null();
    case SQLITE_INTEGER:
        return integer(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    default: {
        const void* p = sqlite3_column_text16(stmt, column);
        QString text = textOf(p, sqlite3_column_bytes16(stmt, column));
        if (kind == ColumnKind::Date || kind == ColumnKind::Untyped) {
            vb::DateTime dt;
            if (parseIsoDate(text, dt, kind == ColumnKind::Untyped)) return dt;
        }
        return text;
    }
    }
}

// There is no declared type to go by here, so text is parsed by the strict rule, as for an Untyped
// column.
vb::Variant valueOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return vb::Variant::null();
    case SQLITE_INTEGER:
        return integer(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    default: {
        QString text = textOf(sqlite3_value_text16(value), sqlite3_value_bytes16(value));
        vb::DateTime dt;
        if (parseIsoDate(text, dt, true)) return dt;
        return text;
    }
    }
}

}  // namespace ado::sqlite
