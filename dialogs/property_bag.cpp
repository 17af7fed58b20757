/*
 * Stores settings under lower-cased names and keeps a separate list of names in writing order, so
 * both must change together.
 */
#include "dialogs/property_bag.h"

namespace lab {

namespace {

// Defaults compare by value across the numeric kinds (a saved 9 is the default 9).
bool sameValue(const vb::Variant& a, const vb::Variant& b) {
    if (a.isNumber() && b.isNumber()) return a.toDouble() == b.toDouble();
    if (a.isString() && b.isString()) return a.asString() == b.asString();
    return a == b;
}

}  // namespace

vb::Variant PropertyBag::ReadProperty(const QString& name, const vb::Variant& defaultValue) const {
    auto it = values_.constFind(name.toLower());
    return it == values_.constEnd() ? defaultValue : *it;
}

void PropertyBag::WriteProperty(const QString& name, const vb::Variant& value,
                                const vb::Variant& defaultValue) {
    const QString key = name.toLower();
    if (sameValue(value, defaultValue)) {
        // Writing a default erases an earlier setting: 12, then the default 9, leaves no entry.
        // order_ keeps the caller's spelling, hence the lower-casing in the comparison.
        if (values_.remove(key)) order_.removeIf([&](const QString& k) { return k.toLower() == key; });
        return;
    }
    // Rewriting a key keeps its first place and spelling.
    if (!values_.contains(key)) order_.append(name);
    values_.insert(key, value);
}

}  // namespace lab
