/*
 * Each reader copies one column into a local Variant, settles what Null means and then converts.
 * textOrEmpty turns Null into empty text, while the four required readers pass the value through
 * notNull first, so a Null raises InvalidUseOfNull before the conversion is reached. Values that
 * are not Null but do not fit the type are left to the conversion function.
 */
#include "entry/row_values.h"

#include "platform/ado/recordset.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

namespace lab::detail {

namespace {

// Hands back the same reference it received, so the caller's Variant must outlive the result; the
// readers keep it in a named local.
const vb::Variant& notNull(const vb::Variant& v, const QString& column, const QString& source) {
    if (v.isNull())
        throw vb::Error(vb::err::InvalidUseOfNull,
                        QStringLiteral("Invalid use of Null: column \"%1\" of %2 is Null")
                            .arg(column, source));
    return v;
}

}  // namespace

QString textOrEmpty(const ado::Recordset& rs, const QString& column) {
    const vb::Variant v = rs.Fields(column);
    return v.isNull() ? QString() : vb::CStr(v);
}

QString requiredText(const ado::Recordset& rs, const QString& column, const QString& source) {
    const vb::Variant v = rs.Fields(column);
    return vb::CStr(notNull(v, column, source));
}

vb::DateTime requiredDate(const ado::Recordset& rs, const QString& column, const QString& source) {
    const vb::Variant v = rs.Fields(column);
    return vb::CDate(notNull(v, column, source));
}

int16_t requiredInteger(const ado::Recordset& rs, const QString& column, const QString& source) {
    const vb::Variant v = rs.Fields(column);
    return vb::CInt(notNull(v, column, source));
}

double requiredDouble(const ado::Recordset& rs, const QString& column, const QString& source) {
    const vb::Variant v = rs.Fields(column);
    return vb::CDbl(notNull(v, column, source));
}

}  // namespace lab::detail
