// The layout language: what each pass counts and keeps, and the texts it refuses.
#include "forms/configurable/my_format/layout_parser.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <ostream>

namespace {

using lab::my_format::LayoutError;
using lab::my_format::LayoutState;
using lab::my_format::parseLayout;

// Takes the first count entries of a fixed label array. Asking for one more than was filled shows
// that the next entry is still empty.
QStringList labels(const std::array<QString, 101>& a, int count) {
    QStringList out;
    for (int i = 0; i < count; ++i) out << a[size_t(i)];
    return out;
}

// A dash stands for a title that was not set, which keeps it apart from a title set to empty text.
QStringList titles(const LayoutState& s) {
    QStringList out;
    for (const auto& t : s.ColumnTitles) out << (t ? *t : QStringLiteral("-"));
    return out;
}

QStringList tabTitles(const LayoutState& s) {
    QStringList out;
    for (const auto& t : s.TabTitles) out << (t ? *t : QStringLiteral("-"));
    return out;
}

// One layout text and the checks on what the parser made of it; the name becomes part of the
// test's name.
struct Case {
    const char* name;
    QString text;
    std::function<void(const LayoutState&)> check;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Bars separate the items and each caret moves on to the next section. What stands before the
// first caret is the header, which is section 0.
const QString kExample = QStringLiteral(
    "<FRAME-TEXT>|<TAB>|<TAB>|<TITLE>/Test/Result/Normal|<TABTITLE>/Page A/Page B|"
    "^|First|<NL>|<NC>|Second|<NL>|<NC>|^|Third|<NL>|");

const Case kCases[] = {
    {"TheWorkedExample", kExample,
     [](const LayoutState& s) {
         EXPECT_EQ(s.FrameTextCount, 1);
         EXPECT_EQ(s.TabCount, 2);
         EXPECT_EQ(titles(s), QStringList({"Test", "Result", "Normal"}));
         EXPECT_EQ(tabTitles(s), QStringList({"Page A", "Page B", "-", "-", "-"}));
         // Only two labels were stored in section 1, so the third entry is empty. Tags such as
         // <NL> and <NC> are counted but take no label slot.
         EXPECT_EQ(labels(s.Section1Labels, 3), QStringList({"First", "Second", ""}));
         EXPECT_EQ(s.SectionItemCount[1], 2);
         EXPECT_EQ(s.SectionNewLineCount[1], 2);
         EXPECT_EQ(s.SectionNormalValueCount[1], 2);
         EXPECT_EQ(labels(s.Section2Labels, 1), QStringList({"Third"}));
         EXPECT_EQ(s.SectionItemCount[2], 1);
         EXPECT_EQ(s.SectionNewLineCount[2], 1);
         // The totals run over the sections: 2 + 1 items and 2 + 1 new lines. Both <NC> tags are
         // in section 1.
         EXPECT_EQ(s.ItemCount, 3);
         EXPECT_EQ(s.NewLineCount, 3);
         EXPECT_EQ(s.NormalValueCount, 2);
     }},
    {"TagsInAnyLetterCase", "<frame-Text>|<tab>|^|a|<nl>|<Nc>|",
     [](const LayoutState& s) {
         EXPECT_EQ(s.FrameTextCount, 1);
         EXPECT_EQ(s.TabCount, 1);
         EXPECT_EQ(s.NewLineCount, 1);
         EXPECT_EQ(s.NormalValueCount, 1);
         EXPECT_EQ(s.ItemCount, 1);
     }},
    {"NoBarNoLayout", "<FRAME-TEXT>^<TAB>^a",
     [](const LayoutState& s) {
         // The text has tags and carets but no bar, and nothing in it is counted.
         EXPECT_EQ(s.FrameTextCount, 0);
         EXPECT_EQ(s.TabCount, 0);
         EXPECT_EQ(s.ItemCount, 0);
     }},
    {"EmptyText", "",
     [](const LayoutState& s) {
         EXPECT_EQ(s.FrameTextCount + s.FrameTextLongCount + s.TabCount + s.ItemCount + s.NewLineCount, 0);
         EXPECT_EQ(titles(s), QStringList({"-", "-", "-"}));
     }},
    {"SectionItemsAreNotTrimmed", "<FRAME-TEXT>|^| <NL>|<NL>|",
     [](const LayoutState& s) {
         // Inside a section only the exact <NL> is a new line. The one with a leading blank
         // becomes a label and keeps its blank.
         EXPECT_EQ(s.NewLineCount, 1);
         EXPECT_EQ(s.ItemCount, 1);
         EXPECT_EQ(s.Section1Labels[0], " <NL>");
     }},
    {"HeaderItemsAreTrimmed", "  <TAB>  |<FRAME-TEXTLONG> |",
     [](const LayoutState& s) {
         EXPECT_EQ(s.TabCount, 1);
         EXPECT_EQ(s.FrameTextLongCount, 1);
     }},
    {"ATagGluedToACaretIsNotCounted", "<FRAME-TEXT>|<TAB>^Label|<NL>|",
     [](const LayoutState& s) {
         // The header pass sees the item with the caret taken out, so it no longer equals the tag.
         // The section pass still splits at the caret and finds Label in section 1.
         EXPECT_EQ(s.TabCount, 0);  // "<TAB>Label" in the header pass
         EXPECT_EQ(s.FrameTextCount, 1);
         EXPECT_EQ(labels(s.Section1Labels, 1), QStringList({"Label"}));
     }},
    {"TitleWithoutSlashSetsNothingAndIsDropped", "<TITLE Results>|^|<TITLE x>|a|<NL>|",
     [](const LayoutState& s) {
         // Neither title has a slash, so no column title is set. They are not counted as items
         // either, which leaves only the a.
         EXPECT_EQ(titles(s), QStringList({"-", "-", "-"}));
         EXPECT_EQ(s.ItemCount, 1);
         EXPECT_EQ(s.Section1Labels[0], "a");
     }},
    {"TitleFoundInsideAnItem", "x<title>/One/Two|",
     [](const LayoutState& s) { EXPECT_EQ(titles(s), QStringList({"One", "Two", "-"})); }},
    {"FourthColumnTitleIgnored", "<TITLE>/A/B/C/D|",
     [](const LayoutState& s) { EXPECT_EQ(titles(s), QStringList({"A", "B", "C"})); }},
    {"TitlesKeepCaseAndClosingBracket", "<TABTITLE/results/Notes>|",
     [](const LayoutState& s) { EXPECT_EQ(tabTitles(s), QStringList({"results", "Notes>", "-", "-", "-"})); }},
    {"FiveTabTitlesFit", "<TABTITLE>/1/2/3/4/5|",
     [](const LayoutState& s) { EXPECT_EQ(tabTitles(s), QStringList({"1", "2", "3", "4", "5"})); }},
    {"ComboTags", "<FRAME-COMBO>|<FRAME-TEXTCOMBO>|^|<FRAME-COMBO>|<FRAME-TEXTCOMBO>|<NL>|",
     [](const LayoutState& s) {
         // The tags after the caret count as well as those before it. As section items the two
         // differ: <FRAME-COMBO> is kept as a label, and <FRAME-TEXTCOMBO> is left out.
         EXPECT_EQ(s.FrameComboCount, 2);
         EXPECT_EQ(s.ItemCount, 2);        // section 0's combo and section 1's
         EXPECT_EQ(s.SectionItemCount[0], 1);
         EXPECT_EQ(labels(s.Section1Labels, 1), QStringList({"<FRAME-COMBO>"}));
     }},
    {"SectionZeroAndFourCountedWithoutText", "zero|^|one|^|two|^|three|^|four|",
     [](const LayoutState& s) {
         // All five sections are counted, but label text is kept only for sections 1 to 3.
         EXPECT_EQ(s.ItemCount, 5);
         EXPECT_EQ(s.SectionItemCount[0], 1);
         EXPECT_EQ(s.SectionItemCount[4], 1);
         EXPECT_EQ(s.Section1Labels[0], "one");
         EXPECT_EQ(s.Section2Labels[0], "two");
         EXPECT_EQ(s.Section3Labels[0], "three");
     }},
    {"LineBreaksCarryNoMeaning", "<FRAME-TEXT>|\r\n<TAB>|\n^|Hemo\r\nglobin|<N\nL>|",
     [](const LayoutState& s) {
         // Line breaks are removed even within a word or a tag, so a tag split over two lines
         // still works.
         EXPECT_EQ(s.TabCount, 1);
         EXPECT_EQ(s.NewLineCount, 1);
         EXPECT_EQ(s.Section1Labels[0], "Hemoglobin");
     }},
    {"BlankItemsAndSectionsBeyondTheLastAreNothing",
     QStringLiteral("a|") + QString(QStringLiteral("^ ")).repeated(120) + QStringLiteral("|  |"),
     [](const LayoutState& s) {
         // The carets lead past section 101, where a label would be an error, but blank items
         // there are passed over without one.
         EXPECT_EQ(s.ItemCount, 1);
         EXPECT_EQ(s.SectionItemCount[0], 1);
     }},
};

class LayoutCases : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCases, BothPasses) {
    const Case& c = GetParam();
    LayoutState s;
    // The assignment sits inside the assertion, so a layout that throws ends the test before its
    // checks run on an empty state.
    ASSERT_NO_THROW(s = parseLayout(c.text));
    c.check(s);
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutCases, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A text that must be refused, with the error number and a part of the description it has to
// carry.
struct Malformed {
    const char* name;
    QString text;
    int number;
    const char* says;
};

void PrintTo(const Malformed& c, std::ostream* os) { *os << c.name; }

// Builds a layout with count labels, L1, L2 and so on, all in section 1, to try the size of the
// label array from both sides.
QString labelsIn(int count) {
    QString out = QStringLiteral("<FRAME-TEXT>|^|");
    for (int i = 1; i <= count; ++i) out += QStringLiteral("L%1|").arg(i);
    return out;
}

// Each row goes just past a limit: six tab titles for five tabs, 101 carets that put the next item
// in section 101, and 102 labels for 101 places.
const Malformed kMalformed[] = {
    {"SixthTabTitle", "<TABTITLE>/1/2/3/4/5/6|", 9, "name 6 tabs"},
    {"LabelInSection101", "a|" + QString(QStringLiteral("^")).repeated(101) + "|late|", 9, "Section 101"},
    {"NewLineInSection101", "a|" + QString(QStringLiteral("^")).repeated(101) + "|<NL>|", 9, "Section 101"},
    {"LabelNumber102", labelsIn(102), 9, "more than 101 labels"},
};

class MalformedLayouts : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedLayouts, FailWithAClearDescription) {
    const Malformed& c = GetParam();
    try {
        parseLayout(c.text);
        FAIL() << "no error";
    } catch (const LayoutError& e) {
        // The description is matched in part only, so the wording around the named limit may
        // change without breaking the test.
        EXPECT_EQ(e.number(), c.number);
        EXPECT_TRUE(e.description().contains(QLatin1String(c.says))) << e.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, MalformedLayouts, ::testing::ValuesIn(kMalformed),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LayoutLimits, OneHundredAndOneLabelsFitInASection) {
    // The largest count that fits: indexes run from 0 to 100, so L101 is the last entry. One more
    // label is refused above.
    const LayoutState s = parseLayout(labelsIn(101));
    EXPECT_EQ(s.SectionItemCount[1], 101);
    EXPECT_EQ(s.Section1Labels[100], "L101");
}

}  // namespace
