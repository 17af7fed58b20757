#pragma once
// The rules of the grid-entry control that need no window: its per-column
// tables, the key filters of a column, the editor kinds and the spin steps.
#include <QString>
#include <array>
#include <cstdint>

namespace lab {

// Editor of an editable column: the text box with a "..." button, with a spin
// button, or alone. Any table value other than 1 and 2 means the button.
enum class EditorKind { TextWithButton, TextWithSpin, TextOnly };
EditorKind editorKindOf(int32_t columnControl);

// The three per-column tables, for columns 0 to 100; every entry starts False
// or 0. An index outside 0 to 100 fails with error 9 and changes nothing.
class GridEntryColumns {
public:
    static constexpr int Count = 101;

    void setEnabled(int col, bool enable);
    void setFormat(int col, int32_t format);
    void setControl(int col, int32_t control);

    bool enabled(int col) const;
    int32_t format(int col) const;
    int32_t control(int col) const;

private:
    static int checked(int col);
    std::array<bool, Count> enabled_{};
    std::array<int32_t, Count> format_{};
    std::array<int32_t, Count> control_{};
};

// A typed character after the column's key filter: 0 digits only, 1 upper
// case, 2 digits and points, any other value nothing. Control characters
// (below the blank) pass. A dropped character gives 0.
int16_t filterEntryKey(int32_t format, int16_t keyAscii);

// The spin button's value for an editor text: the number the text begins
// with (0 when none), rounded half to even. Outside 32 bits: error 6.
int32_t spinValueOf(const QString& text);

// The spin button's own state; the steps widen the range before they step,
// so a step is never refused at an end, and the range always holds the value
// (a step past the far end takes the end along). 32-bit overflow fails with error 6.
struct SpinRange {
    int32_t value = 0;
    int32_t min = 0;
    int32_t max = 0;
};
void spinStepDown(SpinRange& spin, int32_t increment);  // a value of 0 stays 0
void spinStepUp(SpinRange& spin, int32_t increment);

}  // namespace lab
