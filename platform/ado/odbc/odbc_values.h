#pragma once
// Values between vb::Variant and ODBC: parameters bound by position, and
// the columns of a result set read back with the types the driver describes.
#include "platform/ado/result_data.h"
#include "platform/vb/variant.h"

#include <QList>
#include <QString>
#include <sql.h>
#include <sqlext.h>
#include <vector>

namespace ado::odbc {

// The buffers of a statement's parameters; they must outlive its execution.
class BoundParameters {
public:
    // Binds `values` to the "?" of `stmt` in order; false with the failing
    // call's return code left in the statement's diagnostics. A text the
    // server cannot store exactly (a NUL where `storesNul` is false) fails
    // with a vb::Error before anything is bound.
    bool bind(SQLHSTMT stmt, const QList<vb::Variant>& values, bool storesNul);

private:
    struct Slot {
        QString text;
        SQLBIGINT integer = 0;
        double number = 0;
        SQL_TIMESTAMP_STRUCT timestamp{};
        SQLLEN indicator = 0;
    };
    std::vector<Slot> slots_;
};

// How a column is read, from its SQL type.
enum class ColumnRead { Text, Integer, Number, Decimal, Boolean, Timestamp, Time };

struct ResultColumns {
    std::shared_ptr<const Columns> columns;
    std::vector<ColumnRead> reads;
};

// The columns of the current result set of `stmt` (false on a driver failure).
bool describeColumns(SQLHSTMT stmt, SQLSMALLINT count, ResultColumns& out);

// One value of the current row; false on a driver failure.
bool readValue(SQLHSTMT stmt, SQLUSMALLINT column, ColumnRead read, vb::Variant& out);

}  // namespace ado::odbc
