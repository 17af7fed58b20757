// The crossmatching form's rules that need no window.
#include "forms/coagulation_serology/crossmatching/crossmatch_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace lab::crossmatch;

TEST(CrossmatchRules, TypingOnlyIsXWithTwoOnly) {
    struct Case {
        const char* formType;
        const char* valueType;
        bool typingOnly;
    };
    // Both codes must match, and the form type is compared with its case: x with 2 is not typing
    // only. H with 2 and X with an empty value type show that neither code is enough alone.
    const Case cases[] = {{"X", "2", true}, {"X", "1", false}, {"x", "2", false}, {"H", "2", false}, {"X", "", false}};
    for (const Case& c : cases)
        EXPECT_EQ(isTypingOnly(c.formType, c.valueType), c.typingOnly) << c.formType << "/" << c.valueType;
}

TEST(CrossmatchRules, BloodTypeTextQuotesTheAboGroup) {
    struct Case {
        const char* abo;
        const char* rh;
        const char* text;
    };
    // The quotes and the Rh label stay even when a part is empty, so an empty group gives a pair
    // of quotes and an empty Rh leaves the blank after the colon.
    const Case cases[] = {{"AB", "", "\"AB\" Rh: "},
                          {"AB", "NEGATIVE", "\"AB\" Rh: NEGATIVE"},
                          {"", "POSITIVE", "\"\" Rh: POSITIVE"},
                          {"O", "POSITIVE", "\"O\" Rh: POSITIVE"}};
    for (const Case& c : cases) EXPECT_EQ(bloodTypeText(c.abo, c.rh).toStdString(), c.text);
}

TEST(CrossmatchRules, PhaseFlagsReadBackAsSaved) {
    EXPECT_EQ(phaseText(true).toStdString(), "1");
    EXPECT_EQ(phaseText(false).toStdString(), "0");
    EXPECT_TRUE(phaseTicked("1"));
    EXPECT_FALSE(phaseTicked("0"));
    // A value that was never stored reads as not ticked, the same as a saved 0.
    EXPECT_FALSE(phaseTicked(""));
}

}  // namespace
