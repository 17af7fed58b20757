/*
 * Gives access to the value stored in a Variant. The as-methods read the stored alternative and
 * throw a type mismatch for another kind, with widening in asLong and asDouble alone. The
 * to-methods pass the whole Variant to the conversion functions, which follow the language's own
 * rules.
 */
#include "platform/vb/variant.h"

#include "platform/vb/conversions.h"
#include "platform/vb/date_text.h"
#include "platform/vb/number_text.h"

namespace vb {

namespace {
// Marked noreturn because the accessors end with this call and have no return statement after it.
[[noreturn]] void mismatch() { throw Error::of(err::TypeMismatch); }
}  // namespace

bool Variant::isNumber() const {
    switch (type()) {
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double: return true;
    default: return false;
    }
}

bool Variant::asBool() const {
    if (auto p = std::get_if<bool>(&v_)) return *p;
    mismatch();
}

int16_t Variant::asInteger() const {
    if (auto p = std::get_if<int16_t>(&v_)) return *p;
    mismatch();
}

int32_t Variant::asLong() const {
    if (auto p = std::get_if<int32_t>(&v_)) return *p;
    if (auto p = std::get_if<int16_t>(&v_)) return *p;
    mismatch();
}

double Variant::asDouble() const {
    if (auto p = std::get_if<double>(&v_)) return *p;
    if (auto p = std::get_if<float>(&v_)) return *p;
    if (auto p = std::get_if<int32_t>(&v_)) return *p;
    if (auto p = std::get_if<int16_t>(&v_)) return *p;
    mismatch();
}

DateTime Variant::asDate() const {
    if (auto p = std::get_if<DateTime>(&v_)) return *p;
    mismatch();
}

// The reference points into this Variant and lasts until it is assigned to or destroyed.
const QString& Variant::asString() const {
    if (auto p = std::get_if<QString>(&v_)) return *p;
    mismatch();
}

const ObjectPtr& Variant::asObject() const {
    if (auto p = std::get_if<ObjectPtr>(&v_)) return *p;
    mismatch();
}

QString Variant::toString() const { return CStr(*this); }
double Variant::toDouble() const { return CDbl(*this); }
int16_t Variant::toInteger() const { return CInt(*this); }
int32_t Variant::toLong() const { return CLng(*this); }
bool Variant::toBool() const { return CBool(*this); }
DateTime Variant::toDate() const { return CDate(*this); }

// Empty, Null and Object are answered here because CStr fails on Null. Strings are quoted so that
// the text "5" can be told from the number 5.
QString Variant::debugText() const {
    switch (type()) {
    case VarType::Empty: return QStringLiteral("Empty");
    case VarType::Null: return QStringLiteral("Null");
    case VarType::Object:
        return std::get<ObjectPtr>(v_) ? QStringLiteral("<Object>") : QStringLiteral("Nothing");
    case VarType::String: return u'"' + std::get<QString>(v_) + u'"';
    default: return CStr(*this);
    }
}

}  // namespace vb
