// The grid-entry control's rules that need no window: column tables, key
// filters, editor kinds and spin steps.
#include "dialogs/grid_entry_rules.h"
#include "tests/vb/error_matchers.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using lab::EditorKind;
using lab::GridEntryColumns;

TEST(GridEntryColumns, StartNotEditableDigitsOnlyWithButton) {
    GridEntryColumns t;
    for (int c = 0; c < GridEntryColumns::Count; ++c) {
        EXPECT_FALSE(t.enabled(c));
        EXPECT_EQ(t.format(c), 0);
        EXPECT_EQ(lab::editorKindOf(t.control(c)), EditorKind::TextWithButton);
    }
}

// The tables take columns 0 to 100, so 101 and -1 are the nearest columns outside them. Error 9 is
// Visual Basic's "Subscript out of range". The last check shows that the refused writes did not
// land in column 0.
TEST(GridEntryColumns, ColumnOutsideTheTablesFailsWithNineAndChangesNothing) {
    GridEntryColumns t;
    t.setEnabled(100, true);
    EXPECT_TRUE(t.enabled(100));
    EXPECT_VB_ERROR(t.setEnabled(101, true), 9);
    EXPECT_VB_ERROR(t.setFormat(-1, 2), 9);
    EXPECT_VB_ERROR(t.setControl(101, 1), 9);
    EXPECT_VB_ERROR(t.enabled(101), 9);
    EXPECT_EQ(t.format(0), 0);
}

// Any number other than 1 or 2 falls back to the button, negative ones included, so an unknown
// kind is not an error.
TEST(GridEntryEditorKind, OnlyOneAndTwoDifferFromTheButton) {
    EXPECT_EQ(lab::editorKindOf(0), EditorKind::TextWithButton);
    EXPECT_EQ(lab::editorKindOf(1), EditorKind::TextWithSpin);
    EXPECT_EQ(lab::editorKindOf(2), EditorKind::TextOnly);
    EXPECT_EQ(lab::editorKindOf(7), EditorKind::TextWithButton);
    EXPECT_EQ(lab::editorKindOf(-1), EditorKind::TextWithButton);
}

// An expected value of 0 means the key is swallowed; otherwise it is the character code that
// reaches the editor.
struct FilterCase {
    int32_t format;
    int16_t key;
    int16_t expected;
};

class GridEntryKeyFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(GridEntryKeyFilter, AppliesTheColumnFormat) {
    const FilterCase& c = GetParam();
    EXPECT_EQ(lab::filterEntryKey(c.format, c.key), c.expected)
        << "format " << c.format << " key " << c.key;
}

// Format 0 passes digits, format 2 also passes the point, and format 1 turns 'a' into 'A' but
// leaves '3' alone. Other numbers, such as 5 and -3, filter nothing. Backspace (8) and Enter (13)
// must pass even the digit filter, or the user could neither correct an entry nor leave it.
INSTANTIATE_TEST_SUITE_P(Formats, GridEntryKeyFilter,
                         ::testing::Values(FilterCase{0, '7', '7'}, FilterCase{0, 'a', 0},
                                           FilterCase{0, '.', 0}, FilterCase{0, '%', 0},
                                           FilterCase{0, ' ', 0}, FilterCase{0, 8, 8},
                                           FilterCase{0, 13, 13}, FilterCase{2, '.', '.'},
                                           FilterCase{2, '5', '5'}, FilterCase{2, 'x', 0},
                                           FilterCase{2, 8, 8}, FilterCase{1, 'a', 'A'},
                                           FilterCase{1, 'Z', 'Z'}, FilterCase{1, '3', '3'},
                                           FilterCase{5, '%', '%'}, FilterCase{-3, 'q', 'q'}));

struct SpinTextCase {
    const char* text;
    int32_t value;
};

class GridEntrySpinValue : public ::testing::TestWithParam<SpinTextCase> {};

TEST_P(GridEntrySpinValue, LeadingNumberRoundedHalfToEven) {
    EXPECT_EQ(lab::spinValueOf(QString::fromLatin1(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, GridEntrySpinValue,
                         ::testing::Values(SpinTextCase{"1", 1}, SpinTextCase{"abc", 0},
                                           SpinTextCase{"2.5", 2}, SpinTextCase{"3.5", 4},
                                           SpinTextCase{"0.5", 0}, SpinTextCase{"-2.5", -2},
                                           SpinTextCase{"12abc", 12}, SpinTextCase{"", 0}));

// The text is above 2147483647, the largest 32-bit value, and raises Visual Basic's error 6,
// "Overflow", instead of being cut to fit.
TEST(GridEntrySpinValue, BeyondThirtyTwoBitsOverflows) {
    EXPECT_VB_ERROR(lab::spinValueOf("99999999999"), 6);
}

// A value of exactly 0 is held while the minimum still drops by the increment, from 0 to -1.
TEST(GridEntrySpinSteps, DownAtZeroStaysZeroButWidensTheRange) {
    lab::SpinRange s{0, 0, 10};
    lab::spinStepDown(s, 1);
    EXPECT_EQ(s.value, 0);
    EXPECT_EQ(s.min, -1);
}

// Zero is no floor for a value that starts above it: 3 - 5 gives -2 and pulls the minimum down to
// -2. With 8 - 5 = 3 the result lies inside the range, so the minimum stays 0.
TEST(GridEntrySpinSteps, DownByTheIncrementTakesTheRangeAlong) {
    lab::SpinRange s{3, 0, 10};
    lab::spinStepDown(s, 5);
    EXPECT_EQ(s.value, -2);
    EXPECT_EQ(s.min, -2);
    lab::SpinRange t{8, 0, 10};
    lab::spinStepDown(t, 5);
    EXPECT_EQ(t.value, 3);
    EXPECT_EQ(t.min, 0);
}

TEST(GridEntrySpinSteps, DownAtTheMinimumLowersTheMinimumFirst) {
    lab::SpinRange s{4, 4, 10};
    lab::spinStepDown(s, 2);
    EXPECT_EQ(s.value, 2);
    EXPECT_EQ(s.min, 2);
}

// Here 10 + 3 moves both the value and the maximum to 13, whereas 4 + 3 = 7 stays below 10 and
// leaves the maximum alone.
TEST(GridEntrySpinSteps, UpAtTheMaximumRaisesTheMaximumFirst) {
    lab::SpinRange s{10, 0, 10};
    lab::spinStepUp(s, 3);
    EXPECT_EQ(s.value, 13);
    EXPECT_EQ(s.max, 13);
    lab::SpinRange t{4, 0, 10};
    lab::spinStepUp(t, 3);
    EXPECT_EQ(t.value, 7);
    EXPECT_EQ(t.max, 10);
}

// Stepping past either end of the 32-bit range must raise an error, not wrap round to the opposite
// sign.
TEST(GridEntrySpinSteps, OverflowFailsWithSix) {
    lab::SpinRange s{std::numeric_limits<int32_t>::max(), 0, std::numeric_limits<int32_t>::max()};
    EXPECT_VB_ERROR(lab::spinStepUp(s, 1), 6);
    lab::SpinRange d{std::numeric_limits<int32_t>::min(), 0, 0};
    EXPECT_VB_ERROR(lab::spinStepDown(d, 1), 6);
}

}  // namespace
