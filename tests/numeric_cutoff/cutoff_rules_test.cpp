// The cut-off form's rules that need no window: layouts, keys, legends and
// the interpretations.
#include "forms/numeric/cutoff/cutoff_keys.h"
#include "forms/numeric/cutoff/cutoff_layout.h"

#include <gtest/gtest.h>

using namespace lab::cutoff;

// Three input codes with the layout and the report template they must lead to.
struct LayoutCase {
    const char* formType;
    const char* valueType;
    const char* code;
    Layout layout;
    const char* report;
};

class LayoutChoice : public ::testing::TestWithParam<LayoutCase> {};

// Layout and template are checked apart because one doesn't settle the other: two cases below
// share the Ratio layout but print with different templates.
TEST_P(LayoutChoice, FollowsTheCodes) {
    const auto& c = GetParam();
    EXPECT_EQ(layoutFor(c.formType, c.valueType, c.code), c.layout);
    EXPECT_EQ(reportTemplateFor(c.formType, c.valueType, c.code), QString(c.report));
}

// Form type "P" hands the choice to the value type, so "P" with "I" gives Threshold just as "I"
// alone does. Code 59 turns type "5" into Ratio, but leaves "I" on Threshold. Case matters: a
// small "p" matches nothing and gets no layout and an empty template name.
INSTANTIATE_TEST_SUITE_P(
    Codes, LayoutChoice,
    ::testing::Values(
        LayoutCase{"5", "A", "12", Layout::CutOff, "LabPrint_WithCutOff.RPT"},
        LayoutCase{"P", "5", "59", Layout::Ratio, "LabPrint_Ana Profile.rpt"},
        LayoutCase{"P", "5", "60", Layout::CutOff, "LabPrint_WithCutOff.RPT"},
        LayoutCase{"5", "", "59", Layout::Ratio, "LabPrint_WithCutOff.RPT"},
        LayoutCase{"I", "", "59", Layout::Threshold, "LabPrint_WithCutOff.RPT"},
        LayoutCase{"P", "I", "1", Layout::Threshold, "LabPrint_WithCutOff.RPT"},
        LayoutCase{"D", "x", "1", Layout::ShortForm, "LabPrint_ShortFormWIthRemark.RPT"},
        LayoutCase{"P", "D", "1", Layout::ShortForm, "LabPrint_ShortFormWIthRemark.RPT"},
        LayoutCase{"W", "", "1", Layout::Widal, "LabPrint_Widal.RPT"},
        LayoutCase{"p", "5", "1", Layout::None, ""}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs each to
        // be unique. An empty value type is therefore spelled "none", and the small "p" is written
        // out to stand apart from "P".
        return "FormType_" + std::string(i.param.formType[0] == 'p' ? "lower_p" : i.param.formType) + "_Value_" +
               (i.param.valueType[0] ? i.param.valueType : "none") + "_Code_" + i.param.code;
    });

TEST(LayoutSpec, CutOffHeadsIndexValueForValueTypeA) {
    EXPECT_EQ(layoutSpec(Layout::CutOff, "A").columns[4].header, "Index Value");
    EXPECT_EQ(layoutSpec(Layout::CutOff, "5").columns[4].header, "Cut-Off Value");
}

TEST(LayoutSpec, ShapesOfEveryLayout) {
    EXPECT_EQ(layoutSpec(Layout::Threshold, "").columns.size(), 7);
    // Column 5, which carries the request number, is locked, while column 6 with the short code is
    // not.
    EXPECT_TRUE(layoutSpec(Layout::Threshold, "").columns[5].locked);
    EXPECT_FALSE(layoutSpec(Layout::Threshold, "").columns[6].locked);
    EXPECT_TRUE(layoutSpec(Layout::ShortForm, "").columns[3].locked);
    EXPECT_TRUE(layoutSpec(Layout::Ratio, "").columns[4].locked);
    const LayoutSpec w = layoutSpec(Layout::Widal, "");
    // The rows include the heading, so there are four antigens. The captions leave it out, which
    // makes index 3 the caption of grid row 4.
    EXPECT_EQ(w.rows, 5);
    EXPECT_EQ(w.fixedCols, 1);
    EXPECT_EQ(w.columns.size(), 6);
    EXPECT_EQ(w.columns[5].header, "1:320");
    EXPECT_EQ(w.rowCaptions.value(3), "ParaTyphoid \"B\"");
}

TEST(LayoutSpec, RowRequestColumnAndEntryColumns) {
    // The request number stays in column 5 in both widths: next to last of seven columns, last of
    // six.
    EXPECT_EQ(requestColumn("I", 7), 5);
    EXPECT_EQ(requestColumn("5", 6), 5);
    EXPECT_EQ(lastEntryColumn(Layout::ShortForm, 6), 4);
    EXPECT_EQ(lastEntryColumn(Layout::Widal, 6), 5);
    EXPECT_EQ(lastEntryColumn(Layout::Threshold, 7), 4);
    // The restart column lies one to the left of the first cell to type in: Widal entry begins in
    // column 1, cut-off entry in column 2.
    EXPECT_EQ(restartColumn(Layout::Widal), 0);
    EXPECT_EQ(restartColumn(Layout::CutOff), 1);
}

struct KeyCase {
    const char* code;
    int key;
    const char* editor;  // nullptr: nothing happens
    // -1 stands for a key that fills the edited cell and no other column.
    int other;
    const char* otherText;
    bool swallow;
};

class CommonKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CommonKeys, PutTheTextsOfTheTable) {
    const auto& c = GetParam();
    const auto k = commonCodeKey(c.code, c.key);
    // The rest of the case is skipped, since reading an empty optional is undefined.
    if (!c.editor) {
        EXPECT_FALSE(k.has_value());
        return;
    }
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->editorText, QString(c.editor));
    EXPECT_EQ(k->otherColumn, c.other);
    EXPECT_EQ(k->otherText, QString(c.otherText));
    EXPECT_EQ(k->swallow, c.swallow);
}

// Under code 32 the amount goes to the edited cell and the interpretation to column 3; under 37 it
// is the other way round. Code 39 fills the edited cell alone, and 12 adds a short code in column
// 6. Code 59 has no common texts, so even F1 gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, CommonKeys,
    ::testing::Values(KeyCase{"32", 112, "< 200 iu/mL", 3, "NEGATIVE", false},
                      KeyCase{"32", 116, "1000 iu/mL", 3, "POSITIVE", true},
                      KeyCase{"32", 117, nullptr, 0, "", false},
                      KeyCase{"37", 113, "NEGATIVE", 3, "< 0.1 ng/mL", true},
                      KeyCase{"37", 114, nullptr, 0, "", false},
                      KeyCase{"39", 112, "POSITIVE", -1, "", false},
                      KeyCase{"39", 117, "3+", -1, "", true},
                      KeyCase{"59", 112, nullptr, 0, "", false},
                      KeyCase{"12", 114, "REACTIVE", 6, "R", false},
                      KeyCase{"12", 115, "NON-REACTIVE", 6, "NR", false},
                      KeyCase{"12", 117, "EQUIVOCAL", 6, "E", true},
                      KeyCase{"12", 118, nullptr, 0, "", false}),
    [](const ::testing::TestParamInfo<KeyCase>& i) {
        // Taking 111 from the key code gives the function key's number, so 112 under code 32 is
        // named "Code_32_F1".
        return std::string("Code_") + i.param.code + "_F" + std::to_string(i.param.key - 111);
    });

TEST(Legend, FollowsTheExaminationCode) {
    EXPECT_TRUE(legendFor("59").ratio);
    EXPECT_FALSE(legendFor("59").commonCodes);
    EXPECT_FALSE(legendFor("88").commonCodes);
    EXPECT_EQ(legendFor("39").texts[0], "POSTIVE");
    EXPECT_EQ(legendFor("12").texts[4], "INDERTERMINATE");
    // The empty texts match the keys that do nothing: index 5 is F6 under code 32, and index 2 is
    // F3 under code 37.
    EXPECT_TRUE(legendFor("32").texts[5].isEmpty());
    EXPECT_TRUE(legendFor("37").texts[2].isEmpty());
}

TEST(IndexInterpretation, ComparesToOneAtTwoDecimals) {
    // Rounded to two decimals 0.999 is 1.00, which equals the limit; .95 stays below it and 1.01
    // is above.
    EXPECT_EQ(indexInterpretation("0.999"), "EQUIVOCAL");
    EXPECT_EQ(indexInterpretation(".95"), "NON - REACTIVE");
    EXPECT_EQ(indexInterpretation("10"), "REACTIVE");
    EXPECT_EQ(indexInterpretation("1.01"), "REACTIVE");
    EXPECT_EQ(indexInterpretation("-3"), "NON - REACTIVE");
    // No number, no interpretation: as text these would sort above "1.00".
    for (const char* text : {"<0.5", "ABC", ">10", "1.2.3"}) EXPECT_EQ(indexInterpretation(text), "") << text;
}

// Below 1 is negative, 1 to 1.40 is equivocal and anything higher is positive. Two decimals count,
// so 1.404 is taken as 1.40 and stays equivocal, while 1.41 is positive. Text that is no number
// gives an empty interpretation.
TEST(RatioInterpretation, Bands) {
    EXPECT_EQ(ratioInterpretation("0.99"), "NEGATIVE");
    EXPECT_EQ(ratioInterpretation("1"), "EQUIVOCAL");
    EXPECT_EQ(ratioInterpretation("1.40"), "EQUIVOCAL");
    EXPECT_EQ(ratioInterpretation("1.404"), "EQUIVOCAL");
    EXPECT_EQ(ratioInterpretation("1.41"), "POSITIVE");
    EXPECT_EQ(ratioInterpretation(""), "");
    EXPECT_EQ(ratioInterpretation("."), "");
    EXPECT_EQ(ratioInterpretation("1.2.3"), "");
}
