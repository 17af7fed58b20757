// The save values and reports of the twelve panels, as data.
#include "forms/coagulation_serology/normal_range/normal_range_panels.h"

#include <gtest/gtest.h>

namespace {

using namespace lab::normalrange;

// Every control holds a text naming itself, with blanks around it.
QString controlText(int source) {
    // The two combos have source codes of their own beside the numbered boxes. Because each text
    // names its control, a value taken from the wrong one is seen at once, and the blanks show
    // whether it was trimmed: source 14 gives b14 with blanks around it and must be sent as plain
    // b14.
    if (source == kDirectCombo) return QStringLiteral(" direct ");
    if (source == kIndirectCombo) return QStringLiteral(" indirect ");
    return QStringLiteral("  b%1 ").arg(source);
}

struct SaveCase {
    int panel;
    // Position (1-based) -> value; every other position but 1 and 11 is empty.
    std::vector<std::pair<int, QString>> filled;
};

class PanelSaveValues : public ::testing::TestWithParam<SaveCase> {};

TEST_P(PanelSaveValues, OnlyTheShownPanelsPositionsAreSentTrimmed) {
    const SaveCase& c = GetParam();
    const QStringList values = saveValues(QStringLiteral("730001"), c.panel, controlText);
    // The size must be certain before the list is indexed, so a wrong length ends the test here.
    ASSERT_EQ(values.size(), 23);
    EXPECT_EQ(values[0], "730001");
    // Positions count from 1 and the list from 0, so the panel number at position 11 is found at
    // index 10.
    EXPECT_EQ(values[10], QString::number(c.panel));
    // The other 21 positions are all checked, not just the filled ones. A position missing from
    // the case must be empty, which catches a value of a hidden panel being sent along.
    for (int position = 2; position <= 23; ++position) {
        if (position == 11) continue;
        QString expected;
        for (const auto& [p, v] : c.filled)
            if (p == position) expected = v;
        EXPECT_EQ(values[position - 1], expected) << "panel " << c.panel << " position " << position;
    }
}

// Position 2 is shared by eight panels, so the panel number at position 11 is needed to tell what
// it holds. Panel 0 sends box 0 last, at position 6, after boxes 1 to 4. Panel 8 uses positions 12
// to 18, where no other panel writes.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelSaveValues,
    ::testing::Values(SaveCase{0, {{2, "b1"}, {3, "b2"}, {4, "b3"}, {5, "b4"}, {6, "b0"}}},
                      SaveCase{1, {{2, "b14"}, {7, "direct"}, {8, "indirect"}}},
                      SaveCase{2, {{9, "b18"}, {10, "b19"}}}, SaveCase{3, {{2, "b21"}}}, SaveCase{4, {{2, "b23"}}},
                      SaveCase{5, {{2, "b24"}}}, SaveCase{6, {{2, "b12"}}}, SaveCase{7, {{2, "b10"}}},
                      SaveCase{8, {{12, "b11"}, {13, "b13"}, {14, "b20"}, {15, "b25"}, {16, "b27"}, {17, "b29"}, {18, "b31"}}},
                      SaveCase{9, {{19, "b38"}, {20, "b37"}, {21, "b36"}}},
                      SaveCase{10, {{22, "b32"}, {23, "b34"}}}, SaveCase{11, {{2, "b39"}}}));

TEST(PanelReports, EachPanelPrintsItsTemplateWithItsCaption) {
    // Panels 6 and 7 are both listed because the template changes between them while the caption
    // stays the same.
    const struct {
        int panel;
        const char* file;
        const char* caption;
    } cases[] = {{0, "\\ProthrombinTime.rpt", "Prothrombin Time"},
                 {1, "\\CoombsTest.rpt", "Coomb's Test"},
                 {2, "\\BleedingClottingTime.rpt", "Bleeding and Clotting Time"},
                 {3, "\\NormalRange.rpt", "Normal Range"},
                 {6, "\\NormalRange.rpt", "Normal Range"},
                 {7, "\\NormalRangePanel.rpt", "Normal Range"},
                 {11, "\\NormalRangePanel.rpt", "Normal Range"}};
    for (const auto& c : cases) {
        const auto r = reportOf(c.panel);
        ASSERT_TRUE(r.has_value()) << c.panel;
        EXPECT_EQ(r->file, c.file);
        EXPECT_EQ(r->caption, c.caption);
    }
    // The values -1 and 12 lie just outside the range 0 to 11. Such a panel has no report, and the
    // empty optional must be tested before its file is used.
    for (int outside : {-1, 12, 99}) {
        EXPECT_FALSE(reportOf(outside).has_value()) << outside;
        EXPECT_FALSE(isPanel(outside));
    }
}

TEST(PanelHeader, OnlyPanelsZeroAndThreeShowTheSampleNumber) {
    // The loop also covers one number on each side of the valid range, and both must leave the
    // header hidden.
    for (int panel = -1; panel <= 12; ++panel) EXPECT_EQ(headerShown(panel), panel == 0 || panel == 3) << panel;
}

}  // namespace
