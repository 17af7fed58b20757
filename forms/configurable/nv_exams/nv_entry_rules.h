#pragma once
// The entry rules of the multi-examination grid: the quick results of F1
// and F2 by the request's examination code, the numeric panels' key filter
// and the LOW/HIGH flag of a result against its limits.
#include <QString>
#include <cstdint>
#include <optional>

namespace lab::nvexams {

struct QuickResults {
    QString f1;
    QString f2;  // empty: F2 puts nothing
};
QuickResults quickResultsFor(const QString& examCode);

// The grid's typed key: upper case; on a numeric panel (FormType "9" or "P")
// only "1234567890.<>", Backspace and Enter pass (others become 0).
int16_t filterGridKey(const QString& formType, int16_t keyAscii);

inline constexpr uint32_t kOutOfRangeColour = 0xC0FFFF;
inline constexpr uint32_t kPlainColour = 0xFFFFFF;

struct RangeCheck {
    QString flag;                       // "LOW", "HIGH" or empty
    std::optional<uint32_t> rowColour;  // the row's new colour, when it changes
};
// A limit that is empty or not a number gives no flag and leaves the colour.
// Both limits belong to the range; a result back within it takes the plain colour.
RangeCheck checkRange(const QString& value, const QString& low, const QString& high);

}  // namespace lab::nvexams
