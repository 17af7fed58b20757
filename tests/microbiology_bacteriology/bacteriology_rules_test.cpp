// The digit strings of the check-box sets, the marks of a row and the
// report choice.
#include "forms/microbiology/bacteriology/bacteriology_rules.h"

#include <gtest/gtest.h>

namespace {

namespace b = lab::bacteriology;

// Builds a set of count boxes with the listed indexes ticked. Indexes must be below count, since
// the vector access is unchecked.
std::vector<bool> boxes(int count, std::initializer_list<int> ticked) {
    std::vector<bool> v(size_t(count), false);
    for (int i : ticked) v[size_t(i)] = true;
    return v;
}

struct DigitCase {
    const char* digits;
    std::vector<bool> culture;  // what the string ticks in the 11 culture boxes
};

// Digits are written in ascending order of the boxes, which keeps 10 readable: box 0 is written
// before box 1, so a 1 followed by a 0 can only be box 10. "0110" is thus 0, 1 and 10, and "110"
// is 1 and 10.
TEST(BacteriologyDigits, CultureStringsReadBackWithIndexTen) {
    const DigitCase cases[] = {
        {"0110", boxes(11, {0, 1, 10})}, {"110", boxes(11, {1, 10})},  {"01", boxes(11, {0, 1})},
        {"", boxes(11, {})},             {"1410", boxes(11, {1, 4, 10})}, {"10", boxes(11, {10})},
        {"0123456789", boxes(11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
    };
    // Each case is checked both ways: reading the digits into clear boxes, and writing the boxes
    // as digits.
    for (const DigitCase& c : cases) {
        std::vector<bool> read(11, false);
        b::tickCultureDigits(read, QString::fromLatin1(c.digits));
        EXPECT_EQ(read, c.culture) << c.digits;
        EXPECT_EQ(b::digitString(c.culture), QString::fromLatin1(c.digits)) << c.digits;
    }
}

// Every combination of `count` boxes, stored and read back into fresh boxes.
template <typename Read>
void expectEveryCombinationRoundTrips(int count, Read read) {
    // Every bit pattern stands for one combination, with bit i as box i: 2048 patterns for 11
    // boxes and 128 for 7.
    for (int bits = 0; bits < (1 << count); ++bits) {
        std::vector<bool> ticked(size_t(count), false);
        for (int i = 0; i < count; ++i) ticked[size_t(i)] = (bits >> i) & 1;
        std::vector<bool> back(size_t(count), false);
        read(back, b::digitString(ticked));
        // The assertion ends the helper at the first bad combination and prints its digits.
        ASSERT_EQ(back, ticked) << b::digitString(ticked).toStdString();
    }
}

TEST(BacteriologyDigits, EveryCombinationRoundTripsOnAFreshForm) {
    expectEveryCombinationRoundTrips(11, b::tickCultureDigits);
    expectEveryCombinationRoundTrips(7, b::tickDigits);
    EXPECT_EQ(b::digitString(boxes(7, {0, 2, 6})), "026");
}

TEST(BacteriologyDigits, ReadingKeepsUnnamedBoxesAndSkipsStrayCharacters) {
    std::vector<bool> read = boxes(7, {5});
    // Reading only adds ticks: box 5 stays. The 1 ticks box 1, the x is no digit, and the 9 lies
    // beyond the seven boxes.
    b::tickDigits(read, "1x9");
    EXPECT_EQ(read, boxes(7, {1, 5}));
}

TEST(BacteriologyMarks, AClickMarksOneColumnAndASecondClears) {
    std::array<QString, 3> m;
    b::clickMark(m, 2);
    EXPECT_EQ(m, (std::array<QString, 3>{"", "", b::kMark}));
    b::clickMark(m, 0);  // S of a row marked R: S only
    EXPECT_EQ(m, (std::array<QString, 3>{b::kMark, "", ""}));
    b::clickMark(m, 0);
    EXPECT_EQ(m, (std::array<QString, 3>{"", "", ""}));
}

// Marks win even when a final text is present. Without marks the final text decides, and one made
// of blanks counts as empty.
TEST(BacteriologyReport, MarksThenFinalTextThenPreliminary) {
    const auto marked = b::chooseReport("620002", "ü", "No growth");
    EXPECT_EQ(marked.file, "LabPrint_Microbiology.rpt");
    EXPECT_EQ(marked.parameters, std::vector<QString>{"620002"});
    const auto final = b::chooseReport("620004", "", "No growth");
    EXPECT_EQ(final.file, "LabPrint_FinalMicro.rpt");
    EXPECT_EQ(final.parameters, (std::vector<QString>{"620004", "2", "", "", ""}));
    EXPECT_EQ(b::chooseReport("620003", "", "   ").file, "LabPrint_PreMicro.rpt");
}

}  // namespace
