// The conversion functions. Each takes the Variant's kind first, then text
// through the number and date readers.
#include "platform/vb/conversions.h"

#include "platform/vb/date_text.h"
#include "platform/vb/number_text.h"

#include <cmath>
#include <limits>

namespace vb {

namespace {

// Being noreturn, it can end a case or a whole function without a break or a return value.
[[noreturn]] void fail(int number) { throw Error::of(number); }

double textToDouble(const QString& s) {
    double d = 0;
    switch (detail::parseNumber(s, d)) {
    case detail::NumberParse::Ok: return d;
    case detail::NumberParse::Overflow: fail(err::Overflow);
    case detail::NumberParse::NotNumber: break;
    }
    fail(err::TypeMismatch);
}

// The value as a number, before any range check.
double numeric(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty: return 0.0;
    case VarType::Null: fail(err::InvalidUseOfNull);
    // True counts as -1, so CInt and CDbl of True give -1, not 1.
    case VarType::Boolean: return v.asBool() ? -1.0 : 0.0;
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double: return v.asDouble();
    // A date counts as its serial: noon on 31 December 1899 is 1.5.
    case VarType::Date: return v.asDate().serial();
    case VarType::String: return textToDouble(v.asString());
    case VarType::Object: break;
    }
    fail(err::TypeMismatch);
}

// Half to even, the rounding of the integer conversions.
double bankersRound(double d) {
    double r = std::nearbyint(d);  // default rounding mode: to nearest, ties to even
    return r;
}

template <typename I>
I toIntegral(const Variant& v) {
    if (v.type() == VarType::Integer) return static_cast<I>(v.asInteger());
    // A Long skips the range check only when the target is at least 32 bits wide; for CInt it goes
    // through the check below.
    if (v.type() == VarType::Long && sizeof(I) >= 4) return static_cast<I>(v.asLong());
    // Rounding comes before the range check, so for CInt 32767.4 becomes 32767 and passes, while
    // 32767.5 ties to 32768 and overflows.
    const double r = bankersRound(numeric(v));
    // Written as a negated "in range" test so that NaN, which fails both comparisons, also ends in
    // Overflow instead of reaching the cast.
    if (!(r >= static_cast<double>(std::numeric_limits<I>::min()) &&
          r <= static_cast<double>(std::numeric_limits<I>::max())))
        fail(err::Overflow);
    return static_cast<I>(r);
}

}  // namespace

QString CStr(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty: return {};
    case VarType::Null: fail(err::InvalidUseOfNull);
    case VarType::Boolean: return v.asBool() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer: return QString::number(v.asInteger());
    case VarType::Long: return QString::number(v.asLong());
    case VarType::Single: return detail::generalNumber(v.asDouble(), 7);
    case VarType::Double: return detail::generalNumber(v.asDouble(), 15);
    case VarType::Date: return detail::generalDate(v.asDate());
    case VarType::String: return v.asString();
    case VarType::Object: break;
    }
    fail(err::TypeMismatch);
}

double CDbl(const Variant& v) { return numeric(v); }

float CSng(const Variant& v) {
    const double d = numeric(v);
    // Checked before narrowing, because casting a double beyond float's range is undefined in C++.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) fail(err::Overflow);
    return static_cast<float>(d);
}

int16_t CInt(const Variant& v) { return toIntegral<int16_t>(v); }

int32_t CLng(const Variant& v) { return toIntegral<int32_t>(v); }

bool CBool(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty: return false;
    case VarType::Null: fail(err::InvalidUseOfNull);
    case VarType::Boolean: return v.asBool();
    case VarType::String: {
        const QString s = v.asString().trimmed();
        // The two words are tested before the number reader, which would reject them with a type
        // mismatch. Other text is true when its number is nonzero, so "-1" is true and "0" is
        // false.
        if (s.compare(u"True", Qt::CaseInsensitive) == 0) return true;
        if (s.compare(u"False", Qt::CaseInsensitive) == 0) return false;
        return textToDouble(s) != 0.0;
    }
    case VarType::Object: fail(err::TypeMismatch);
    default: return numeric(v) != 0.0;
    }
}

DateTime CDate(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty: return DateTime();
    case VarType::Null: fail(err::InvalidUseOfNull);
    case VarType::Date: return v.asDate();
    case VarType::String: {
        DateTime d;
        // Text is read as a date and not as a serial: the text "2" is a type mismatch, while the
        // number 2 is 1 January 1900.
        if (detail::parseDateText(v.asString(), d)) return d;
        fail(err::TypeMismatch);
    }
    case VarType::Object: fail(err::TypeMismatch);
    default: return DateTime(numeric(v));
    }
}

bool IsNumeric(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double: return true;
    case VarType::String: {
        double d = 0;
        // Text whose number overflows is not numeric here, so a true result means CDbl can read
        // the text.
        return detail::parseNumber(v.asString(), d) == detail::NumberParse::Ok;
    }
    // A Date lands here and is not numeric, although CDbl converts it to its serial.
    default: return false;
    }
}

bool IsNull(const Variant& v) { return v.isNull(); }

bool IsDate(const Variant& v) {
    // Numbers are not dates here, even though CDate accepts them as serials.
    if (v.isDate()) return true;
    DateTime d;
    return v.isString() && detail::parseDateText(v.asString(), d);
}

bool IsEmpty(const Variant& v) { return v.isEmpty(); }

double Val(const QString& s) { return detail::leadingNumber(s); }

double Round(double value, int decimals) {
    if (decimals < 0) fail(err::InvalidProcedureCall);
    const double scale = std::pow(10.0, decimals);
    // Shifts the wanted decimals in front of the point, rounds to a whole number and shifts back:
    // 0.125 to 2 places is 12.5, then 12, then 0.12.
    return bankersRound(value * scale) / scale;
}

// Differs from Fix for negative fractions only: Int(-2.5) is -3, Fix(-2.5) is -2.
double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

}  // namespace vb
