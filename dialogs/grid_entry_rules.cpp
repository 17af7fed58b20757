/*
 * Works out, from plain numbers, which editor a column gets, which typed characters survive and
 * where a spin step lands. The tables store format and control numbers as given; these take on a
 * meaning only when editorKindOf or filterEntryKey reads them. The caller keeps the SpinRange from
 * one step to the next. A bad column or a 32-bit overflow throws before the table or the range is
 * changed.
 */
#include "dialogs/grid_entry_rules.h"

#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

#include <QChar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace lab {

EditorKind editorKindOf(int32_t columnControl) {
    switch (columnControl) {
    case 1: return EditorKind::TextWithSpin;
    case 2: return EditorKind::TextOnly;
    default: return EditorKind::TextWithButton;
    }
}

int GridEntryColumns::checked(int col) {
    if (col < 0 || col >= Count) throw vb::Error::of(vb::err::SubscriptOutOfRange);
    return col;
}

void GridEntryColumns::setEnabled(int col, bool enable) { enabled_[checked(col)] = enable; }
void GridEntryColumns::setFormat(int col, int32_t format) { format_[checked(col)] = format; }
void GridEntryColumns::setControl(int col, int32_t control) { control_[checked(col)] = control; }
bool GridEntryColumns::enabled(int col) const { return enabled_[checked(col)]; }
int32_t GridEntryColumns::format(int col) const { return format_[checked(col)]; }
int32_t GridEntryColumns::control(int col) const { return control_[checked(col)]; }

int16_t filterEntryKey(int32_t format, int16_t keyAscii) {
    auto keepOnly = [keyAscii](const char* allowed) -> int16_t {
        // Backspace (8) and Enter (13) must get through, or a digits-only editor could not be
        // corrected or left by key.
        if (keyAscii < 32) return keyAscii;
        for (const char* p = allowed; *p; ++p)
            if (keyAscii == static_cast<unsigned char>(*p)) return keyAscii;
        return 0;
    };
    switch (format) {
    case 0: return keepOnly("1234567890");
    case 1:
        // Zero and negative codes stand for no character, and the cast below would turn a negative
        // one into a high code unit.
        if (keyAscii <= 0) return keyAscii;
        return static_cast<int16_t>(QChar(static_cast<char16_t>(keyAscii)).toUpper().unicode());
    case 2: return keepOnly("1234567890.");
    default: return keyAscii;
    }
}

namespace {

int32_t checkedLong(double d) {
    // Written as a negated in-range test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()))
        throw vb::Error::of(vb::err::Overflow);
    return static_cast<int32_t>(d);
}

}  // namespace

int32_t spinValueOf(const QString& text) { return checkedLong(vb::Round(vb::Val(text))); }

// With value 5, min 5 and increment 2, both become 3. With value 0 and min 0, only min drops, to
// -2.
void spinStepDown(SpinRange& spin, int32_t increment) {
    const double next = static_cast<double>(spin.value) - increment;
    if (spin.min == spin.value) spin.min = checkedLong(next);
    if (spin.value != 0) spin.value = checkedLong(next);
    spin.min = std::min(spin.min, spin.value);
}

// From value 8, max 10 and increment 5, the value becomes 13 and the last line takes max to 13
// too.
void spinStepUp(SpinRange& spin, int32_t increment) {
    const double next = static_cast<double>(spin.value) + increment;
    if (spin.max == spin.value) spin.max = checkedLong(next);
    spin.value = checkedLong(next);
    spin.max = std::max(spin.max, spin.value);
}

}  // namespace lab
