#pragma once
// Reading one column of a loader's row with the loaders' Null rules.
#include "platform/vb/datetime.h"

#include <QString>
#include <cstdint>

namespace ado {
class Recordset;
}

namespace lab::detail {

// Text as it is; Null reads as empty text.
QString textOrEmpty(const ado::Recordset& rs, const QString& column);
// Text that the logic needs (a key): Null fails with 94 naming the column.
QString requiredText(const ado::Recordset& rs, const QString& column, const QString& source);
// A date-time, a 16-bit integer, a double: Null fails with 94 naming the column.
vb::DateTime requiredDate(const ado::Recordset& rs, const QString& column, const QString& source);
int16_t requiredInteger(const ado::Recordset& rs, const QString& column, const QString& source);
double requiredDouble(const ado::Recordset& rs, const QString& column, const QString& source);

}  // namespace lab::detail
