// The grid's rules on their own: the code check, what the editor keeps, the
// moves of the editor and the antibiotic search.
#include "forms/microbiology/cs/cs_grid_rules.h"
#include "platform/ui/constants.h"

#include <gtest/gtest.h>

namespace {

using namespace lab::cs;

// These are the first argument of the rule functions and pick the rule: "1" gets the strict code
// rule, a text with ZI the free zone rule, with or without the leading blanks.
const QString kCode = QStringLiteral("1");
const QString kZone = QStringLiteral("   ZI");

// An empty text passes, so a cell can be left blank. Lower case passes too, but nothing is
// trimmed: "S " is refused although "S" is accepted.
TEST(CSRules, TheCodeCheckTakesSensitiveIntermediateResistantWithOptionalAsterisk) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"S", true},   {"I", true},   {"R", true},   {"s*", true},  {"I*", true}, {"r*", true},
                 {"", true},    {"*", false},  {"SS", false}, {"*S", false}, {"SI", false}, {"X", false},
                 {"S ", false}, {"5", false}};
    for (const Case& c : cases)
        EXPECT_EQ(acceptableCode(kCode, QString::fromLatin1(c.text)), c.ok) << c.text;
    EXPECT_TRUE(acceptableCode(kZone, "18 mm"));
    EXPECT_TRUE(acceptableCode("ZI", "anything"));
}

// Cutting is not checking: "SIR" is kept as "SI", which the code check above still refuses.
TEST(CSRules, ACodeCellKeepsTwoCharactersAZoneCellAll) {
    EXPECT_EQ(keptEditorText(kCode, "SIR"), "SI");
    EXPECT_EQ(keptEditorText(kCode, "S*"), "S*");
    EXPECT_EQ(keptEditorText(kZone, "22 MM"), "22 MM");
}

// A result of 0 means the key is dropped. Backspace has to come through unchanged even in a code
// column, or a wrong code could not be erased.
TEST(CSRules, TypedCharactersAreUpperCasedAndCodeColumnsDropOthers) {
    EXPECT_EQ(filterEditorKey(kCode, 's'), 'S');
    EXPECT_EQ(filterEditorKey(kCode, '*'), '*');
    EXPECT_EQ(filterEditorKey(kCode, 'x'), 0);
    EXPECT_EQ(filterEditorKey(kCode, '5'), 0);
    EXPECT_EQ(filterEditorKey(kCode, ' '), 0);
    EXPECT_EQ(filterEditorKey(kCode, ui::vbKeyBack), ui::vbKeyBack);
    EXPECT_EQ(filterEditorKey(kZone, 'm'), 'M');
    EXPECT_EQ(filterEditorKey(kZone, '5'), '5');
}

// The second argument counts the header row, so 5 rows end at row 4, and with 2 rows the single
// row 1 is both first and last. The flag is true for a move up.
TEST(CSRules, RowsStayAtTheEnds) {
    EXPECT_EQ(adjacentRow(1, 2, false), 1);  // a single antibiotic
    EXPECT_EQ(adjacentRow(1, 2, true), 1);
    EXPECT_EQ(adjacentRow(4, 5, false), 4);
    EXPECT_EQ(adjacentRow(2, 5, false), 3);
    EXPECT_EQ(adjacentRow(2, 5, true), 1);
}

TEST(CSRules, ColumnMovesWrapToTheFirstOrganismOfTheNextRow) {
    // Column 0 stays unlocked here, yet a left move from column 3 must not land on it: the
    // expected target is column 3 of the next row.
    std::vector<bool> locked(12, false);
    locked[1] = locked[2] = true;
    struct Case {
        Cell from;
        bool forward;
        Cell to;
    } cases[] = {
        {{2, 10}, true, {3, 3}},  // right from the last zone: next row
        {{4, 10}, true, {4, 3}},  // on the last row: the same row
        {{2, 3}, false, {3, 3}},  // left from the first code: next row
        {{4, 3}, false, {4, 3}},
        {{2, 5}, false, {2, 4}},  // left into the zone column
        {{2, 4}, true, {2, 5}},
    };
    for (const Case& c : cases) {
        // With 5 rows and 11 columns the last cell is row 4, column 10. From row 2, column 10 a
        // right move runs past the end and gives row 3, column 3; from row 4 there is no next row,
        // so the row stays 4.
        const Cell to = editableColumn(c.from, 5, 11, locked, c.forward);
        EXPECT_EQ(to.row, c.to.row) << c.from.row << "," << c.from.col;
        EXPECT_EQ(to.col, c.to.col) << c.from.row << "," << c.from.col;
    }
}

// The result is the index in the list, which serves as the grid row, so index 0 is skipped as the
// header. Case is ignored, the first match wins, and -1 means no match.
TEST(CSRules, TheSearchFindsTheFirstNameBeginningWithTheText) {
    const QStringList names{"Description", "AMIKACIN", "AMPICILLIN", "CEFTRIAXONE"};
    EXPECT_EQ(findAntibioticRow(names, "amp"), 2);
    EXPECT_EQ(findAntibioticRow(names, "AM"), 1);
    EXPECT_EQ(findAntibioticRow(names, "ceftr"), 3);
    EXPECT_EQ(findAntibioticRow(names, "zz"), -1);
    // An empty text begins any name, so clearing the search leads back to row 1.
    EXPECT_EQ(findAntibioticRow(names, ""), 1);
    EXPECT_EQ(findAntibioticRow(names, "description"), -1);  // the header row is no antibiotic
}

TEST(CSRules, F4ToF8GiveTheNoGrowthLines) {
    EXPECT_EQ(noGrowthLine(ui::vbKeyF4), "No growth after 48 hours of incubation.");
    EXPECT_EQ(noGrowthLine(ui::vbKeyF6), "No growth after 5 days of incubation.");
    EXPECT_EQ(noGrowthLine(ui::vbKeyF8), "No growth after 21 days of incubation.");
    EXPECT_EQ(noGrowthLine(ui::vbKeyF3), "");
    EXPECT_EQ(noGrowthLine(ui::vbKeyF9), "");
}

}  // namespace
