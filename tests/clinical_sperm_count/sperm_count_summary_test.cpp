// The stored one-line summary of a sperm count.
#include "forms/clinical_microscopy/sperm_count/sperm_count_summary.h"

#include <gtest/gtest.h>

namespace {

// The texts stand in the order of the test's captions, and expected is the whole line, its closing
// blank included.
struct SummaryCase {
    QStringList texts;
    QString remarks;
    QString expected;
};

class SpermCountSummary : public ::testing::TestWithParam<SummaryCase> {};

// Captions and texts are paired by position, so a case needs three texts. With "WHITE", "" and "3
// ml" the empty second text drops its caption Odor as well, while "Remarks: " is written even when
// there are none.
TEST_P(SpermCountSummary, ListsTheFilledFindingsThenTheRemarks) {
    const QStringList captions{"Color", "Odor", "Volume"};
    EXPECT_EQ(lab::spermCountSummary(captions, GetParam().texts, GetParam().remarks).toStdString(),
              GetParam().expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpermCountSummary,
    ::testing::Values(SummaryCase{{"", "", ""}, "", "Remarks: ; "},
                      SummaryCase{{"", "", ""}, "none", "Remarks: none; "},
                      SummaryCase{{"WHITE", "", "3 ml"}, "ok", "Color=WHITE; Volume=3 ml; Remarks: ok; "},
                      // blanks only are left out; anything else goes in untrimmed
                      SummaryCase{{"   ", " musty ", ""}, "", "Odor= musty ; Remarks: ; "},
                      SummaryCase{{"a;b", "", ""}, "two\nlines", "Color=a;b; Remarks: two\nlines; "}));

}  // namespace
