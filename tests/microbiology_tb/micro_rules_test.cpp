// The encodings of the tuberculosis form and the Gram stain function keys.
#include "forms/microbiology/gram_stain/gram_stain_keys.h"
#include "forms/microbiology/tb/tb_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace lab;

TEST(TbIndexString, IsTheTickedIndexesInAscendingOrder) {
    struct Case {
        std::vector<bool> ticked;
        const char* text;
    };
    // Positions count from zero, so the third box alone gives "2", and no ticked box gives an
    // empty string.
    const Case cases[] = {{{false, false}, ""},           {{true, true}, "01"},
                          {{false, false, true}, "2"},    {{true, true, true}, "012"},
                          {{true, false, true}, "02"},    {{false, true}, "1"}};
    for (const Case& c : cases) EXPECT_EQ(tb::indexString(c.ticked), QString::fromLatin1(c.text)) << c.text;
}

TEST(TbIndexString, TicksTheBoxesItNamesAndPassesOverTheRest) {
    // The second argument sets the length of the result: "02" over three boxes ticks positions 0
    // and 2 and leaves 1 clear.
    EXPECT_EQ(tb::tickedBoxes("02", 3), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(tb::tickedBoxes("01", 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(tb::tickedBoxes("", 3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(tb::tickedBoxes("5x1", 2), (std::vector<bool>{false, true}));  // no box 5, no box "x"
}

TEST(TbDrugCode, ResistantIsZeroAndSensitiveOne) {
    EXPECT_EQ(tb::drugCode(true), "0");
    EXPECT_EQ(tb::drugCode(false), "1");
    // The option index is the button's place in the drug's pair: 0 is "Resistant", 1 is sensitive.
    EXPECT_EQ(tb::drugOption("0"), 0);
    EXPECT_EQ(tb::drugOption("1"), 1);
    EXPECT_EQ(tb::drugOption(""), 0);   // empty counts as 0
    EXPECT_EQ(tb::drugOption("7"), 0);  // never written: stays on "Resistant"
}

TEST(TbReportMode, FollowsTheSavedSpecimen) {
    EXPECT_EQ(tb::reportMode(true, ""), "1");
    // Blanks count as no specimen, so this is "1" just as for the empty text.
    EXPECT_EQ(tb::reportMode(true, "   "), "1");
    EXPECT_EQ(tb::reportMode(true, "SPUTUM"), "2");
    EXPECT_EQ(tb::reportMode(false, ""), "");
}

TEST(GramStainKeys, F1ToF6GiveTheUsualTexts) {
    const char* const expected[] = {"No Micro-organisms seen", "No Gram-Negative Diplococci seen", "+", "++", "+++",
                                    "++++"};
    // Codes 112 to 117 are F1 to F6, so k = 2 asks for 114 and expects "+". A key without a text
    // becomes "?" and fails the comparison instead of reading an empty optional.
    for (int16_t k = 0; k < 6; ++k)
        EXPECT_EQ(gram_stain::functionKeyText(int16_t(112 + k)).value_or("?"), QString::fromLatin1(expected[k]));
    // 111 and 118 lie just outside the F1 to F6 range, and 13 is Enter.
    EXPECT_FALSE(gram_stain::functionKeyText(111).has_value());
    EXPECT_FALSE(gram_stain::functionKeyText(118).has_value());
    EXPECT_FALSE(gram_stain::functionKeyText(13).has_value());
}

}  // namespace
