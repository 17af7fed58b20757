/*
 * Checks that the five parts of a Pap smear report turn into separator-delimited strings and back
 * without losing or shifting a field. Encoding drops sub-options and texts whose parent is not
 * chosen, and decoding yields an optional that is empty when the string cannot be read.
 * EncodeCases is the shared table: one test compares its strings with the expected ones, another
 * decodes and encodes them again. The remaining tests decode handwritten strings or typed
 * separators to fix how tolerant each reader is. No state passes between tests.
 */
#include "forms/pathology/bethesda_strings/bethesda_strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace lab {
namespace {

// What encoding writes for a separator typed into a text. Decoding leaves it as it is, so the
// typed character does not come back.
const QString kBar = QString(kPapSeparatorStandIn);

TEST(BethesdaStrings, DefaultStringsDecodeToANormalSatisfactoryReport) {
    const auto specimen = DecodePapSpecimen(kPapDefaultSpecimen);
    const auto adequacy = DecodePapAdequacy(kPapDefaultAdequacy);
    const auto general = DecodePapGeneralCategory(kPapDefaultGeneralCategory);
    const auto squamous = DecodePapSquamous(kPapDefaultSquamous);
    const auto hormonal = DecodePapHormonal(kPapDefaultHormonal);
    // Each decoder returns an optional, and dereferencing an empty one is undefined behaviour, so
    // the test has to stop here if any of them fails.
    ASSERT_TRUE(specimen && adequacy && general && squamous && hormonal);

    EXPECT_EQ(*specimen, PapSpecimen{});
    // The default adequacy and general category have the first of their three choices set, so the
    // expected values set it explicitly. The other three parts are compared with plain
    // value-initialised structs.
    PapAdequacy satisfactory;
    satisfactory.condition = {true, false, false};
    EXPECT_EQ(*adequacy, satisfactory);
    PapGeneralCategory normal;
    normal.general = {true, false, false};
    EXPECT_EQ(*general, normal);
    EXPECT_EQ(*squamous, PapSquamous{});
    EXPECT_EQ(*hormonal, PapHormonal{});

    // Saved unchanged, the screen writes the defaults back.
    EXPECT_EQ(EncodePapSpecimen(*specimen), kPapDefaultSpecimen);
    EXPECT_EQ(EncodePapAdequacy(*adequacy), kPapDefaultAdequacy);
    EXPECT_EQ(EncodePapGeneralCategory(*general), kPapDefaultGeneralCategory);
    EXPECT_EQ(EncodePapSquamous(*squamous), kPapDefaultSquamous);
    EXPECT_EQ(EncodePapHormonal(*hormonal), kPapDefaultHormonal);
}

// Wrapping the encoder call in a function returning QString lets one table hold cases of five
// different struct types. The name identifies the case in a failure message.
struct EncodeCase {
    const char* name;
    std::function<QString()> encode;
    QString expected;
};

// Two tests walk this table, so a new case must satisfy both: its string must match and must also
// survive decoding. The field count of the string decides which decoder is used for it.
std::vector<EncodeCase> EncodeCases() {
    return {
        {"unsatisfactory reasons",
         [] {
             // The limiting text sits between the second and third condition, so the fields run 0,
             // 0, empty, 1 and then the five reasons 1, 0, 0, 1, 0. "ignored" is dropped because
             // the second condition is off.
             PapAdequacy a;
             a.condition = {false, false, true};
             a.unsatisfactoryReason = {true, false, false, true, false};
             a.limitedReason = "ignored";
             return EncodePapAdequacy(a);
         },
         "0|0||1|1|0|0|1|0"},
        {"limited by, reasons still checked",
         [] {
             // The reverse case: the second condition keeps "abc", while the three checked reasons
             // are written as 0 because the third condition is off.
             PapAdequacy a;
             a.condition = {false, true, false};
             a.limitedReason = "abc";
             a.unsatisfactoryReason = {true, true, false, false, true};
             return EncodePapAdequacy(a);
         },
         "0|1|abc|0|0|0|0|0|0"},
        {"benign infection other",
         [] {
             // The layout is three general choices, five infection boxes with their text, five
             // reactive boxes, three reactive texts and two squamous choices, 19 fields in all.
             // The atrophy text goes because its own box is unchecked, the squamous choice because
             // the third general choice is off.
             PapGeneralCategory g;
             g.general = {false, true, false};
             g.infection[4] = true;
             g.infectionOther = "abc";
             g.atrophyText = "typed beside an unchecked box";
             g.squamousChoice = {false, true};
             return EncodePapGeneralCategory(g);
         },
         "0|1|0|0|0|0|0|1|abc|0|0|0|0|0||||0|0"},
        {"epithelial lesion, benign boxes left checked",
         [] {
             // With the third general choice on, the benign boxes and texts are blanked even
             // though they are checked, and the squamous choice survives as 0, 1.
             PapGeneralCategory g;
             g.general = {false, false, true};
             g.infection = {true, true, true, true, true};
             g.infectionOther = "x";
             g.reactive = {true, true, false, false, false};
             g.inflammationText = "y";
             g.squamousChoice = {false, true};
             return EncodePapGeneralCategory(g);
         },
         "0|0|1|0|0|0|0|0||0|0|0|0|0||||0|1"},
        {"benign reactive texts",
         [] {
             // The texts follow the five boxes in the order other, inflammation, atrophy, although
             // the box for "other" is the last of the five.
             PapGeneralCategory g;
             g.general = {false, true, false};
             g.reactive = {true, true, false, false, true};
             g.reactiveOther = "r";
             g.inflammationText = "i";
             g.atrophyText = "a";
             return EncodePapGeneralCategory(g);
         },
         "0|1|0|0|0|0|0|0||1|1|0|0|1|r|i|a|0|0"},
        {"low grade mild dysplasia",
         [] {
             // A parent is written just before its sub-options, so the string starts 1, 0, 1. The
             // last field is a text, so an empty one still leaves a trailing separator and the
             // count stays at 20.
             PapSquamous s;
             s.lowGrade = true;
             s.lowGradeChoice = {false, true};
             return EncodePapSquamous(s);
         },
         "1|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|"},
        {"sub-options under unchecked parents",
         [] {
             // Four groups have a sub-option set but no parent, so all of their fields are 0, and
             // the text without its box is dropped. The two 1s left are carcinoma and
             // atypicalGlandular, which do not depend on a parent.
             PapSquamous s;
             s.lowGradeChoice = {true, false};
             s.highGradeChoice = {false, true, false};
             s.endometrialChoice = {true, false, false};
             s.adenocarcinomaChoice = {false, false, false, true};
             s.nonEpithelialText = "not kept";
             s.carcinoma = true;
             s.atypicalGlandular = true;
             return EncodePapSquamous(s);
         },
         "0|0|0|0|0|0|0|1|0|0|0|0|1|0|0|0|0|0|0|"},
        {"every squamous parent checked",
         [] {
             PapSquamous s;
             s.highGrade = true;
             s.highGradeChoice = {false, false, true};
             s.endometrialCells = true;
             s.endometrialChoice = {false, true, false};
             s.adenocarcinoma = true;
             s.adenocarcinomaChoice = {false, false, true, false};
             s.nonEpithelial = true;
             s.nonEpithelialText = "lymphoma";
             return EncodePapSquamous(s);
         },
         "0|0|0|1|0|0|1|0|1|0|1|0|0|1|0|0|1|0|1|lymphoma"},
        {"cellular proportions",
         [] {
             // The proportions depend on their own flag and not on the hormonal choice: they are
             // written here although the first choice is set and not the third.
             PapHormonal h;
             h.hormonal = {true, false, false};
             h.proportionsGiven = true;
             h.parabasals = "10";
             h.intermediates = "20";
             h.superficials = "70";
             return EncodePapHormonal(h);
         },
         "0||1|0|0|0|0||0|0||1|10|20|70"},
        {"hormonal reasons and unchosen texts",
         [] {
             // The third hormonal choice lets the reasons through, and then each text still needs
             // its own box. "severe" has one and stays; the maturation index, the other text and
             // the parabasals do not and become empty.
             PapHormonal h;
             h.maturationIndex = "not kept";
             h.hormonal = {false, false, true};
             h.inflammation = true;
             h.inflammationText = "severe";
             h.otherText = "not kept";
             h.insufficientHistory = true;
             h.parabasals = "not kept";
             return EncodePapHormonal(h);
         },
         "0||0|0|1|0|1|severe|1|0||0|||"},
        {"hormonal reasons unchosen",
         [] {
             // The maturation index is independent of the hormonal choice and is kept. The
             // specimen and other reasons, with the text "x", are dropped because the third choice
             // is off.
             PapHormonal h;
             h.maturation = true;
             h.maturationIndex = "0/40/60";
             h.hormonal = {false, true, false};
             h.cervicalSpecimen = true;
             h.other = true;
             h.otherText = "x";
             return EncodePapHormonal(h);
         },
         "1|0/40/60|0|1|0|0|0||0|0||0|||"},
        {"specimen sites",
         [] {
             PapSpecimen s;
             s.site = {true, false, false, true};
             return EncodePapSpecimen(s);
         },
         "1|0|0|1"},
    };
}

TEST(BethesdaStrings, EncodersWriteTheFieldsOfTheirTable) {
    for (const auto& c : EncodeCases()) {
        EXPECT_EQ(c.encode(), c.expected) << c.name;
    }
}

// What was stored reads back field for field and writes the same string again.
TEST(BethesdaStrings, EncodedStringsRoundTrip) {
    for (const auto& c : EncodeCases()) {
        const QString stored = c.encode();
        // The field count alone tells the five kinds apart, which works because 4, 9, 15, 19 and
        // 20 are distinct and typed separators are replaced. Two kinds of equal length would need
        // another key here.
        const int fields = stored.count(kPapFieldSeparator) + 1;
        QString again;
        switch (fields) {
        // value() throws when decoding gives nothing, which fails the test instead of comparing an
        // empty result.
        case 4: again = EncodePapSpecimen(DecodePapSpecimen(stored).value()); break;
        case 9: again = EncodePapAdequacy(DecodePapAdequacy(stored).value()); break;
        case 19: again = EncodePapGeneralCategory(DecodePapGeneralCategory(stored).value()); break;
        case 20: again = EncodePapSquamous(DecodePapSquamous(stored).value()); break;
        case 15: again = EncodePapHormonal(DecodePapHormonal(stored).value()); break;
        default: ADD_FAILURE() << c.name << ": " << fields << " fields";
        }
        EXPECT_EQ(again, stored) << c.name;
    }
}

// Hidden selections do not survive a save. The low grade choice is written as 0, 0 without its
// parent, and the atrophy text is lost although the benign category is chosen, because its own
// reactive box is unchecked.
TEST(BethesdaStrings, ASubOptionUnderAnUncheckedParentReopensUnselected) {
    PapSquamous s;
    s.lowGradeChoice = {false, true};
    const auto reopened = DecodePapSquamous(EncodePapSquamous(s));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->lowGradeChoice, (std::array<bool, 2>{false, false}));

    PapGeneralCategory g;
    g.general = {false, true, false};
    g.atrophyText = "typed";
    const auto general = DecodePapGeneralCategory(EncodePapGeneralCategory(g));
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->atrophyText.isEmpty());
}

TEST(BethesdaStrings, TypedSeparatorsStayInsideTheirField) {
    PapHormonal h;
    h.hormonal = {false, false, true};
    h.inflammation = true;
    h.inflammationText = "a|b";
    h.other = true;
    h.otherText = "|";
    h.proportionsGiven = true;
    h.parabasals = "1";
    h.intermediates = "2";
    h.superficials = "3|";
    const QString stored = EncodePapHormonal(h);
    // The three typed separators would turn 15 fields into 18 if written raw. The flag for the
    // proportions comes after the first two texts, so a shift would also corrupt it.
    EXPECT_EQ(stored, "0||0|0|1|0|1|a" + kBar + "b|0|1|" + kBar + "|1|1|2|3" + kBar);
    const auto back = DecodePapHormonal(stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->inflammationText, "a" + kBar + "b");
    EXPECT_EQ(back->otherText, kBar);
    EXPECT_EQ(back->superficials, "3" + kBar);
    EXPECT_TRUE(back->proportionsGiven);

    PapAdequacy a;
    a.condition = {false, true, false};
    a.limitedReason = "x|y";
    EXPECT_EQ(EncodePapAdequacy(a), "0|1|x" + kBar + "y|0|0|0|0|0|0");

    PapGeneralCategory g;
    g.general = {false, true, false};
    g.reactive[4] = true;
    g.reactiveOther = "||";
    const auto general = DecodePapGeneralCategory(EncodePapGeneralCategory(g));
    ASSERT_TRUE(general);
    EXPECT_EQ(general->reactiveOther, kBar + kBar);
    // The squamous choices come after the reactive texts, so they show that "||" did not push
    // later fields along.
    EXPECT_EQ(general->squamousChoice, (std::array<bool, 2>{false, false}));

    PapSquamous s;
    s.nonEpithelial = true;
    s.nonEpithelialText = "end|";
    EXPECT_EQ(DecodePapSquamous(EncodePapSquamous(s))->nonEpithelialText, "end" + kBar);
}

// Leading and trailing spaces, commas and quotes come back exactly, so neither direction may trim
// or quote a text.
TEST(BethesdaStrings, TextsAreStoredAsTyped) {
    PapAdequacy a;
    a.condition = {false, true, false};
    a.limitedReason = "  air-dried, 'obscured'  ";
    const auto back = DecodePapAdequacy(EncodePapAdequacy(a));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->limitedReason, a.limitedReason);
}

// This reader is more lenient than the others: a field without a leading number counts as 0
// instead of making the string unreadable. " 1x" reads as 1, "x" and an empty field as 0, and
// fields after the fourth are ignored. Fewer than four fields still give nothing.
TEST(BethesdaStrings, SpecimenReadsTheNumberAtTheStartOfEachField) {
    struct Case {
        QString stored;
        std::array<bool, 4> site;
    };
    const std::vector<Case> cases = {
        {"1|x|0|1", {true, false, false, true}},
        {" 1|0| 1x|", {true, false, true, false}},
        {"0|0|0|0|1|junk", {false, false, false, false}},
    };
    for (const auto& c : cases) {
        const auto s = DecodePapSpecimen(c.stored);
        ASSERT_TRUE(s) << c.stored.toStdString();
        EXPECT_EQ(s->site, c.site) << c.stored.toStdString();
    }
    EXPECT_FALSE(DecodePapSpecimen("1|0|1"));
}

TEST(BethesdaStrings, ExtraFieldsAreIgnored) {
    const auto a = DecodePapAdequacy(kPapDefaultAdequacy + "|1|extra");
    ASSERT_TRUE(a);
    EXPECT_EQ(EncodePapAdequacy(*a), kPapDefaultAdequacy);
    // The two adjacent literals join into one string: the first holds the 15 expected fields and
    // "|more" adds a sixteenth.
    const auto h = DecodePapHormonal("1|idx|0|0|1|0|0||0|0||0|||" "|more");
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->maturation);
    EXPECT_EQ(h->maturationIndex, "idx");
    EXPECT_TRUE(h->hormonal[2]);
}

// A missing field or a digit field without a number rejects the whole string, so no partly filled
// struct comes back. The last text counts even when empty: the short squamous string has 19
// numbers and lacks just the separator that would open field 20.
TEST(BethesdaStrings, UnreadableStringsGiveNothing) {
    struct Case {
        const char* name;
        std::function<bool()> read;
    };
    const std::vector<Case> cases = {
        {"adequacy one field short", [] { return DecodePapAdequacy("1|0||0|0|0|0|0").has_value(); }},
        {"adequacy empty digit", [] { return DecodePapAdequacy("|0||0|0|0|0|0|0").has_value(); }},
        {"adequacy empty text", [] { return DecodePapAdequacy("").has_value(); }},
        {"general non-numeric digit",
         [] { return DecodePapGeneralCategory("1|0|0|0|0|0|0|x||0|0|0|0|0||||0|0").has_value(); }},
        {"general short", [] { return DecodePapGeneralCategory("1|0|0|0|0|0|0|0||0|0|0|0|0||||0").has_value(); }},
        {"squamous short", [] { return DecodePapSquamous("0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0").has_value(); }},
        {"squamous blank digit",
         [] { return DecodePapSquamous("0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0| |").has_value(); }},
        {"hormonal short", [] { return DecodePapHormonal("0||0|0|0|0|0||0|0||0||").has_value(); }},
        {"hormonal text in digit", [] { return DecodePapHormonal("0||0|0|0|0|0||0|0||yes|||").has_value(); }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.read()) << c.name;
    }
}

// Numbers may be padded with spaces or negative, and encoding writes them back as 1. Decoding does
// not enforce a single choice, so all three conditions can be true at once.
TEST(BethesdaStrings, AnyNonZeroNumberMeansChosen) {
    const auto a = DecodePapAdequacy("2| 1 ||-1|0|0|0|0|0");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->condition, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(EncodePapAdequacy(*a), "1|1||1|0|0|0|0|0");
}

}  // namespace
}  // namespace lab
