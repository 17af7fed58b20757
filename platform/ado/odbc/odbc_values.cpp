/*
 * Moves values between vb::Variant and the driver. On the way in, BoundParameters copies each
 * value into a slot of its own and gives the driver that slot's address, so the object has to stay
 * alive and unchanged until the statement has run. On the way out, describeColumns picks a
 * ColumnRead for each column once per result set, and readValue then uses it to fetch each value
 * of the current row. Database NULLs become Null variants, and driver failures come back as false
 * with the details left in the statement's diagnostics.
 */
#include "platform/ado/odbc/odbc_values.h"

#include "platform/ado/odbc/odbc_handles.h"
#include "platform/ado/stored_text.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ado::odbc {

namespace {

// Long texts go as the server's long type (SQL Server's nvarchar(max)).
constexpr SQLULEN LongText = 4000;

// A value outside 32 bits becomes a Double: 2147483647 stays an integer, 2147483648 turns into
// 2147483648.0. Beyond 2^53 a Double can no longer hold every integer exactly.
vb::Variant integer(long long v) {
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return vb::Variant(static_cast<int32_t>(v));
    return vb::Variant(static_cast<double>(v));
}

// The fields as they are: a local time in an hour the clocks skip would be invalid.
SQL_TIMESTAMP_STRUCT timestampOf(vb::DateTime value) {
    const QDate date = value.date();
    const QTime time = value.time();
    SQL_TIMESTAMP_STRUCT ts{};
    ts.year = static_cast<SQLSMALLINT>(date.year());
    ts.month = static_cast<SQLUSMALLINT>(date.month());
    ts.day = static_cast<SQLUSMALLINT>(date.day());
    ts.hour = static_cast<SQLUSMALLINT>(time.hour());
    ts.minute = static_cast<SQLUSMALLINT>(time.minute());
    ts.second = static_cast<SQLUSMALLINT>(time.second());
    // ODBC counts the fraction in nanoseconds, so 250 ms is sent as 250000000.
    ts.fraction = static_cast<SQLUINTEGER>(time.msec()) * 1000000u;
    return ts;
}

vb::DateTime dateOf(const SQL_TIMESTAMP_STRUCT& ts) {
    const QDate d(ts.year, ts.month, ts.day);
    // Anything finer than a millisecond is cut, not rounded: 123999999 ns gives 123 ms.
    const QTime t(ts.hour, ts.minute, ts.second, static_cast<int>(ts.fraction / 1000000u));
    // UTC has no skipped hours, so every valid date and time makes a valid QDateTime; the fields
    // are not shifted.
    return vb::DateTime::fromQDateTime(QDateTime(d, t, Qt::UTC));
}

ColumnRead readOf(SQLSMALLINT type, SQLSMALLINT scale) {
    switch (type) {
    case SQL_BIT:
        return ColumnRead::Boolean;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return ColumnRead::Integer;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        // A scale of 0 promises whole numbers, which readValue can return as integers; with
        // decimals the value stays a Double.
        return scale == 0 ? ColumnRead::Decimal : ColumnRead::Number;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return ColumnRead::Number;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIMESTAMP:
        return ColumnRead::Timestamp;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        return ColumnRead::Time;
    default:
        // Types not listed, such as character, binary and GUID columns, are left to the driver to
        // convert to text.
        return ColumnRead::Text;
    }
}

// A text is read in parts, each as long as the driver wrote it: the last
// part by its length, a cut one up to the driver's terminator (found in a
// buffer filled beforehand with a unit no driver writes past it), so neither
// a value of exactly one buffer nor a character split at its end is lost.
bool readText(SQLHSTMT stmt, SQLUSMALLINT column, vb::Variant& out) {
    constexpr SQLLEN units = 2048;
    constexpr SQLWCHAR unwritten = 0xFFFF;
    // One fetch holds at most 2047 units and a terminator. A text of 5000 units therefore arrives
    // as 2047, 2047 and 906, with the indicator counting down the bytes still to come: 10000,
    // 5906, 1812.
    std::vector<SQLWCHAR> buffer(static_cast<size_t>(units));
    QString text;
    for (;;) {
        std::fill(buffer.begin(), buffer.end(), unwritten);
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_WCHAR, buffer.data(), units * sizeof(SQLWCHAR), &indicator);
        // The earlier parts already handed out everything; the text gathered so far is the result.
        if (rc == SQL_NO_DATA) break;
        if (!ok(rc)) return false;
        if (indicator == SQL_NULL_DATA) {
            out = vb::Variant::null();
            return true;
        }
        const bool known = indicator != SQL_NO_TOTAL;
        // The comparison is strict because the terminator needs a unit too: a remainder of exactly
        // 2048 units was cut at 2047 and needs another fetch.
        if (known && indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR)) < units) {
            text += fromWide(buffer.data(), indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR)));
            break;
        }
        qsizetype written = units;
        while (written > 0 && buffer[static_cast<size_t>(written - 1)] == unwritten) --written;
        if (written > 0 && buffer[static_cast<size_t>(written - 1)] == 0) --written;  // the terminator
        text += fromWide(buffer.data(), written);
        // A cut part returns SQL_SUCCESS_WITH_INFO; plain success ends the loop for a driver that
        // never told the total.
        if (rc == SQL_SUCCESS) break;  // the rest fit
        if (written == 0) return false;  // a driver that hands out nothing would never end
    }
    out = text;
    return true;
}

template <typename T>
bool readFixed(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT cType, T& value, bool& isNull) {
    // For a NULL the driver writes only the indicator and leaves `value` as it was, so callers
    // test `isNull` before using it.
    SQLLEN indicator = 0;
    if (!ok(SQLGetData(stmt, column, cType, &value, sizeof value, &indicator))) return false;
    isNull = indicator == SQL_NULL_DATA;
    return true;
}

}  // namespace

bool BoundParameters::bind(SQLHSTMT stmt, const QList<vb::Variant>& values, bool storesNul) {
    for (qsizetype i = 0; i < values.size(); ++i)
        if (values[i].type() == vb::VarType::String)
            checkStorableText(values[i].asString(), static_cast<int>(i + 1), storesNul);
    // Sized once, before the first bind: the driver keeps addresses inside the slots, and a vector
    // that grew later would move them. Binding again discards the former buffers, so the statement
    // needs all its parameters bound anew.
    slots_.assign(static_cast<size_t>(values.size()), Slot{});
    for (qsizetype i = 0; i < values.size(); ++i) {
        const vb::Variant& v = values[i];
        Slot& s = slots_[static_cast<size_t>(i)];
        const auto n = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN rc;
        switch (v.type()) {
        case vb::VarType::Empty:
        case vb::VarType::Null:
        case vb::VarType::Object:
            s.indicator = SQL_NULL_DATA;
            // The indicator alone says NULL. The type and the size of 1 are there because a
            // parameter has to be declared with some type even without a value.
            rc = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0, &s.indicator);
            break;
        case vb::VarType::Boolean:
        case vb::VarType::Integer:
        case vb::VarType::Long:
            // A Boolean goes as 1 or 0, as the embedded database stores it.
            s.integer = v.type() == vb::VarType::Boolean ? (v.asBool() ? 1 : 0) : v.asLong();
            // A null indicator pointer tells the driver that the value is not NULL.
            rc = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_INTEGER, 0, 0, &s.integer, 0, nullptr);
            break;
        case vb::VarType::Single:
        case vb::VarType::Double:
            s.number = v.asDouble();
            rc = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &s.number, 0, nullptr);
            break;
        case vb::VarType::Date:
            s.timestamp = timestampOf(v.asDate());
            // 23 is the length of "yyyy-mm-dd hh:mm:ss.fff", and 3 its fractional digits, matching
            // the milliseconds timestampOf fills in.
            rc = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3,
                                  &s.timestamp, sizeof s.timestamp, nullptr);
            break;
        case vb::VarType::String:
        default: {
            // The slot keeps the text alive, since the driver is given a pointer to its characters
            // and reads them only at execution.
            s.text = v.asString();
            const auto length = static_cast<SQLULEN>(s.text.size());
            // The column size counts UTF-16 units but the indicator counts bytes: "abc" gives 3
            // and 6.
            s.indicator = static_cast<SQLLEN>(length * sizeof(SQLWCHAR));
            // 4000 units still go as SQL_WVARCHAR, 4001 as the long type. An empty text is
            // declared with size 1, while its indicator of 0 keeps it an empty string and not a
            // NULL.
            rc = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_WCHAR, length > LongText ? SQL_WLONGVARCHAR : SQL_WVARCHAR,
                                  length == 0 ? 1 : length, 0, wide(s.text), s.indicator, &s.indicator);
            break;
        }
        }
        if (!ok(rc)) return false;
    }
    return true;
}

// Entry c - 1 of `reads` belongs to ODBC column c. On a failure `reads` may be partly filled and
// `columns` keeps its former value, so the result must not be used.
bool describeColumns(SQLHSTMT stmt, SQLSMALLINT count, ResultColumns& out) {
    QStringList names;
    out.reads.clear();
    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c) {
        SQLWCHAR name[256];
        SQLSMALLINT length = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT scale = 0;
        SQLSMALLINT nullable = 0;
        if (!ok(SQLDescribeColW(stmt, c, name, 256, &length, &type, &size, &scale, &nullable))) return false;
        // The reported length may exceed the buffer, so a longer name is cut to 255 units.
        names << fromWide(name, qMin<SQLSMALLINT>(length, 255));
        out.reads.push_back(readOf(type, scale));
    }
    out.columns = std::make_shared<const Columns>(names);
    return true;
}

// Fetch each column once per row, and in ascending order, which many drivers require. Once a value
// has been fetched whole, the driver answers SQL_NO_DATA: a text would then come back empty, and a
// fixed-size value would fail.
bool readValue(SQLHSTMT stmt, SQLUSMALLINT column, ColumnRead read, vb::Variant& out) {
    bool isNull = false;
    switch (read) {
    case ColumnRead::Text:
        return readText(stmt, column, out);
    case ColumnRead::Integer: {
        SQLBIGINT v = 0;
        if (!readFixed(stmt, column, SQL_C_SBIGINT, v, isNull)) return false;
        out = isNull ? vb::Variant::null() : integer(v);
        return true;
    }
    case ColumnRead::Number:
    case ColumnRead::Decimal: {
        double v = 0;
        if (!readFixed(stmt, column, SQL_C_DOUBLE, v, isNull)) return false;
        if (isNull)
            out = vb::Variant::null();
        else if (read == ColumnRead::Decimal && std::abs(v) <= std::numeric_limits<int32_t>::max())
            out = integer(static_cast<long long>(v));
        else
            out = v;
        return true;
    }
    case ColumnRead::Boolean: {
        unsigned char v = 0;
        if (!readFixed(stmt, column, SQL_C_BIT, v, isNull)) return false;
        out = isNull ? vb::Variant::null() : vb::Variant(v != 0);
        return true;
    }
    case ColumnRead::Timestamp: {
        SQL_TIMESTAMP_STRUCT v{};
        if (!readFixed(stmt, column, SQL_C_TYPE_TIMESTAMP, v, isNull)) return false;
        out = isNull ? vb::Variant::null() : vb::Variant(dateOf(v));
        return true;
    }
    case ColumnRead::Time: {
        // 18:00:00 gives 64800 / 86400 = 0.75.
        SQL_TIME_STRUCT v{};
        if (!readFixed(stmt, column, SQL_C_TYPE_TIME, v, isNull)) return false;
        // A time of day alone is a fraction of the zero date.
        out = isNull ? vb::Variant::null()
                     : vb::Variant(vb::DateTime((v.hour * 3600.0 + v.minute * 60.0 + v.second) / 86400.0));
        return true;
    }
    }
    // Reached only with a value outside the enumeration, as every case above returns.
    return false;
}

}  // namespace ado::odbc
