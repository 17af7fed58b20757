#pragma once
// The language's Variant: Empty, Null, Boolean, 16- and 32-bit integers,
// Single, Double, Date, String and Object.
#include "platform/vb/datetime.h"
#include "platform/vb/error.h"

#include <QString>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <variant>

namespace vb {

// Base of every object a Variant can hold (COM objects, forms, result sets).
class Object {
public:
    virtual ~Object() = default;
};
using ObjectPtr = std::shared_ptr<Object>;

struct Empty {
    friend bool operator==(Empty, Empty) { return true; }
};
struct Null {
    friend bool operator==(Null, Null) { return true; }
};

enum class VarType { Empty, Null, Boolean, Integer, Long, Single, Double, Date, String, Object };

class Variant {
public:
    Variant() = default;
    Variant(Null) : v_(Null{}) {}
    Variant(Empty) : v_(Empty{}) {}
    Variant(bool b) : v_(b) {}
    Variant(int16_t i) : v_(i) {}
    Variant(int32_t i) : v_(i) {}
    Variant(float f) : v_(f) {}
    Variant(double d) : v_(d) {}
    Variant(DateTime d) : v_(d) {}
    Variant(const QString& s) : v_(s) {}
    Variant(QString&& s) : v_(std::move(s)) {}
    Variant(const char* s) : v_(QString::fromUtf8(s)) {}
    Variant(ObjectPtr o) : v_(std::move(o)) {}
    // Any object class, without a cast at the call site.
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(std::shared_ptr<T> o) : v_(ObjectPtr(std::move(o))) {}
    // Nothing: an object reference to no object (not an empty text).
    Variant(std::nullptr_t) : v_(ObjectPtr()) {}
    // Wider integers (sizes, 64-bit ids): a Long when they fit, else a Double.
    Variant(long i) : Variant(static_cast<long long>(i)) {}
    Variant(long long i) {
        if (i >= INT32_MIN && i <= INT32_MAX)
            v_ = static_cast<int32_t>(i);
        else
            v_ = static_cast<double>(i);
    }

    static Variant null() { return Variant(Null{}); }
    static Variant nothing() { return Variant(ObjectPtr()); }

    VarType type() const { return static_cast<VarType>(v_.index()); }
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isNumber() const;  // Boolean, integers, Single, Double
    bool isString() const { return type() == VarType::String; }
    bool isObject() const { return type() == VarType::Object; }
    bool isDate() const { return type() == VarType::Date; }
    bool isNothing() const { return isObject() && !asObject(); }

    // Raw access; throws type mismatch (13) on the wrong kind.
    bool asBool() const;
    int16_t asInteger() const;
    int32_t asLong() const;
    double asDouble() const;
    DateTime asDate() const;
    const QString& asString() const;
    const ObjectPtr& asObject() const;

    // The language's conversions (see conversions.h for the rules).
    QString toString() const;     // CStr: Null fails with 94
    double toDouble() const;      // CDbl
    int16_t toInteger() const;    // CInt: half to even, overflow 6
    int32_t toLong() const;       // CLng
    bool toBool() const;          // CBool
    DateTime toDate() const;      // CDate

    // Debug text: never fails ("Null", "Empty", ...).
    QString debugText() const;

    // Same kind and same value (no conversion).
    friend bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

private:
    std::variant<Empty, Null, bool, int16_t, int32_t, float, double, DateTime, QString, ObjectPtr> v_;
};

}  // namespace vb
