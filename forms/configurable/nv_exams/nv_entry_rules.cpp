/*
 * Stateless rules that turn texts and key codes into values for the caller to apply; no control is
 * touched here. checkRange reads the result and both limits through numberOf, while the other two
 * rules only compare codes.
 */
#include "forms/configurable/nv_exams/nv_entry_rules.h"

#include "platform/vb/conversions.h"

#include <QStringList>

namespace lab::nvexams {

namespace {

// An empty or blank text gives nullopt, so a missing limit is never compared as if it were zero.
std::optional<double> numberOf(const QString& text) {
    if (vb::Trim(text).isEmpty()) return std::nullopt;
    const vb::Variant v(text);
    if (!vb::IsNumeric(v)) return std::nullopt;
    return vb::CDbl(v);
}

}  // namespace

QuickResults quickResultsFor(const QString& code) {
    static const QStringList positive{"160", "252", "163", "129", "64", "37"};
    if (positive.contains(code)) return {QStringLiteral("POSITIVE"), QStringLiteral("NEGATIVE")};
    if (code == QLatin1String("25") || code == QLatin1String("125"))
        return {QStringLiteral("NO MALARIAL PARASITE SEEN"), QString()};
    if (code == QLatin1String("45"))
        return {QStringLiteral("PRESENCE OF FUNGAL ELEMENTS"), QStringLiteral("NO FUNGAL ELEMENTS SEEN")};
    return {QStringLiteral("REACTIVE"), QStringLiteral("NON-REACTIVE")};
}

int16_t filterGridKey(const QString& formType, int16_t keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii = int16_t(keyAscii - 'a' + 'A');
    if (formType == QLatin1String("9") || formType == QLatin1String("P")) {
        static const QString allowed = QStringLiteral("1234567890.<>");
        // The key is already upper case here: on a numeric panel 'a' (97) has become 65, is not in
        // the list and returns 0, while '5' (53) passes.
        if (keyAscii != 8 && keyAscii != 13 && (keyAscii <= 0 || !allowed.contains(QChar(keyAscii)))) return 0;
    }
    return keyAscii;
}

RangeCheck checkRange(const QString& value, const QString& low, const QString& high) {
    const auto lo = numberOf(low);
    const auto hi = numberOf(high);
    if (!lo || !hi) return {};
    const auto v = numberOf(value);
    if (!v) return {QString(), kPlainColour};
    // Both comparisons are strict, so a result equal to a limit is in range: with limits 3.5 and
    // 5.5, 3.5 gets no flag, 3.4 is LOW and 5.6 is HIGH.
    if (*v < *lo) return {QStringLiteral("LOW"), kOutOfRangeColour};
    if (*v > *hi) return {QStringLiteral("HIGH"), kOutOfRangeColour};
    return {QString(), kPlainColour};
}

}  // namespace lab::nvexams
