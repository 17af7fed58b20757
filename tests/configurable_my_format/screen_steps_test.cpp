// The screen steps on a form that is not shown: which members are loaded,
// where they are placed and what they show, for each kind of layout.
#include "forms/configurable/my_format/frm_my_format.h"
#include "forms/configurable/my_format/layout_parser.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace lab::my_format;

// Runs the screen steps in the order the form needs. The limits are checked before a step touches
// the form, so a layout that is too large throws LayoutError out of build and gives no form.
// Load_Controls has to come before Arrange_Frames, because only loaded members can be given a
// place.
std::shared_ptr<lab::frmMyFormat> build(const QString& text) {
    auto f = std::make_shared<lab::frmMyFormat>();
    const LayoutState s = parseLayout(text);
    checkScreenLimits(s);
    Apply_Titles(*f, s);
    Setup_Tabs(*f, s);
    Load_Controls(*f, s);
    Arrange_Frames(*f, s);
    return f;
}

// Counts hidden members too, and the member 0 that the form has by design, so a count of 1 means
// that nothing was loaded.
int members(const ui::Form& f, const char* array) { return int(f.controlArray(QString::fromLatin1(array)).size()); }

// (left, top) of every visible member, by index.
std::vector<std::pair<int, int>> placed(const ui::Form& f, const char* array) {
    std::vector<std::pair<int, int>> out;
    for (ui::Control* c : f.controlArray(QString::fromLatin1(array)))
        if (c->Visible()) out.emplace_back(c->Left(), c->Top());
    return out;
}

// For arrays of labels only, since each visible member is cast to a Label before its caption is
// read.
QStringList captions(const ui::Form& f, const char* array) {
    QStringList out;
    for (ui::Control* c : f.controlArray(QString::fromLatin1(array)))
        if (c->Visible()) out << dynamic_cast<ui::Label*>(c)->Caption();
    return out;
}

std::vector<bool> tabsShown(const ui::Form& f) {
    auto* tabs = f.control<ui::TabControl>(QStringLiteral("tabResult"));
    std::vector<bool> out;
    for (int c = 0; c < 5; ++c) out.push_back(tabs->TabVisible(c));
    return out;
}

// Builds layout text with one label and one new line per row: rows(2) gives the label R1, a new
// line, the label R2 and a new line, each closed by a bar.
QString rows(int count, const char* extra = "") {
    QString out;
    for (int i = 1; i <= count; ++i) out += QStringLiteral("R%1|<NL>|%2").arg(i).arg(QLatin1String(extra));
    return out;
}

using Places = std::vector<std::pair<int, int>>;

TEST(ScreenSteps, LabelledRowsOnTwoTabsWithANormalValueColumn) {
    auto f = build("<FRAME-TEXT>|<TAB>|<TAB>|<TITLE>/Test/Result/Normal|<TABTITLE>/Results/Notes|"
                   "^|A|<NL>|<NC>|B|<NL>|<NC>|C|<NL>|<NC>|^|D|<NL>|E|<NL>|");
    EXPECT_EQ(tabsShown(*f), std::vector<bool>({true, true, false, false, false}));
    auto* tabs = f->control<ui::TabControl>(QStringLiteral("tabResult"));
    EXPECT_EQ(tabs->TabCaption(0), "Results");
    EXPECT_EQ(tabs->TabCaption(1), "Notes");
    EXPECT_EQ(tabs->TabCaption(2), "Tab 2");
    EXPECT_FALSE(f->control<ui::Frame>(QStringLiteral("fmResultLong"))->Visible());
    EXPECT_TRUE(f->control<ui::Frame>(QStringLiteral("fmeResultTextbox"))->Visible());
    EXPECT_EQ(captions(*f, "lblTitle"), QStringList({"Test", "Result", "Normal"}));
    // The three labels of the first section load members 1 to 3 beside member 0, which makes four,
    // but its three new lines place only three of them.
    EXPECT_EQ(members(*f, "txtResult"), 4);
    EXPECT_EQ(captions(*f, "lblResult"), QStringList({"A", "B", "C"}));
    // Rows are 365 apart: 510, 510 + 365 = 875, 510 + 2 * 365 = 1240. The result boxes and
    // normal-value boxes share the tops of their labels.
    EXPECT_EQ(placed(*f, "lblResult"), Places({{60, 510}, {60, 875}, {60, 1240}}));
    EXPECT_EQ(placed(*f, "txtResult"), Places({{2790, 510}, {2790, 875}, {2790, 1240}}));
    EXPECT_EQ(placed(*f, "txtResultNValue"), Places({{6570, 510}, {6570, 875}, {6570, 1240}}));
    EXPECT_EQ(captions(*f, "lblResultT2"), QStringList({"D", "E"}));
    EXPECT_EQ(placed(*f, "txtResultT2"), Places({{2790, 510}, {2790, 875}}));
    // The second tab's normal-value box keeps its design place and is not loaded further.
    EXPECT_EQ(members(*f, "txtResultNValueT2"), 1);
}

// A single normal-value cell is not enough for a column: its title and its box 0 are hidden and no
// further box is loaded. With two cells, as in the next test, the column is placed.
TEST(ScreenSteps, OneNormalValueCellHidesTheColumn) {
    auto f = build("<FRAME-TEXT>|<TAB>|^|A|<NL>|<NC>|B|<NL>|");
    EXPECT_FALSE(f->control<ui::Label>(QStringLiteral("lblTitle"), 2)->Visible());
    EXPECT_FALSE(f->control<ui::TextBox>(QStringLiteral("txtResultNValue"), 0)->Visible());
    EXPECT_EQ(members(*f, "txtResultNValue"), 1);
    EXPECT_EQ(captions(*f, "lblResult"), QStringList({"A", "B"}));
}

TEST(ScreenSteps, NormalValueBoxesAreBoundedByTheLoadedMembers) {
    // Two cells in section 1 load members 0 to 2; the text's four cells would place four.
    auto f = build("<FRAME-TEXT>|<TAB>|^|A|<NL>|<NC>|B|<NL>|<NC>|C|<NL>|^|x|<NC>|<NC>|");
    EXPECT_EQ(members(*f, "txtResultNValue"), 3);
    EXPECT_EQ(placed(*f, "txtResultNValue"), Places({{6570, 510}, {6570, 875}, {6570, 1240}}));
}

TEST(ScreenSteps, MoreNewLinesThanLabelsGiveEmptyCaptions) {
    auto f = build("<FRAME-TEXT>|<TAB>|^|A|<NL>|<NL>|<NL>|");
    // One label loads members 0 and 1: two rows are placed, the second without a caption.
    EXPECT_EQ(captions(*f, "lblResult"), QStringList({"A", ""}));
}

TEST(ScreenSteps, FrameTextWithoutTabsHidesTheTabsAndPlacesNothing) {
    auto f = build("<FRAME-TEXT>|^|A|<NL>|B|<NL>|");
    EXPECT_EQ(tabsShown(*f), std::vector<bool>(5, false));
    // Two rows are given, but without a tab mark neither is loaded, and member 0 stays visible
    // with no caption.
    EXPECT_EQ(members(*f, "txtResult"), 1);
    EXPECT_EQ(captions(*f, "lblResult"), QStringList({""}));  // member 0 as designed
}

TEST(ScreenSteps, NoLayoutHidesEveryTab) {
    for (const QString& text : {QString(), QStringLiteral("just a label"), QStringLiteral("<TAB>^<NL>")}) {
        auto f = build(text);
        EXPECT_EQ(tabsShown(*f), std::vector<bool>(5, false)) << text.toStdString();
        // One member in each array: neither kind of row was loaded, since none of the texts names
        // a frame.
        EXPECT_EQ(members(*f, "txtResult") + members(*f, "txtLResult"), 2);
    }
}

// When both frames are named the labelled rows win: the long-text array stays at its one member
// and its frame is hidden.
TEST(ScreenSteps, TextAndLongTextTogetherGiveLabelledRows) {
    auto f = build("<FRAME-TEXT>|<FRAME-TEXTLONG>|<TAB>|^|A|<NL>|");
    EXPECT_EQ(members(*f, "txtLResult"), 1);
    EXPECT_EQ(captions(*f, "lblResult"), QStringList({"A"}));
    EXPECT_FALSE(f->control<ui::Frame>(QStringLiteral("fmResultLong"))->Visible());
}

TEST(ScreenSteps, LongTextInTwoColumns) {
    auto f = build("<FRAME-TEXTLONG>|^|A|<NL>|B|<NL>|C|<NL>|D|E|");
    EXPECT_EQ(tabsShown(*f), std::vector<bool>(5, false));
    EXPECT_TRUE(f->control<ui::Frame>(QStringLiteral("fmResultLong"))->Visible());
    EXPECT_FALSE(f->control<ui::Frame>(QStringLiteral("fmeResultTextbox"))->Visible());
    // The three new lines make the left column three rows high, and labels after the last one go
    // to the right. Five labels load members 1 to 5 beside member 0, so the sixth is placed
    // without a caption.
    EXPECT_EQ(captions(*f, "lblLResult"), QStringList({"A", "B", "C", "D", "E", ""}));
    // The right column lies 5000 further on, 60 to 5060 for labels and 2550 to 7550 for boxes, and
    // starts again at top 0.
    EXPECT_EQ(placed(*f, "lblLResult"),
              Places({{60, 0}, {60, 1250}, {60, 2500}, {5060, 0}, {5060, 1250}, {5060, 2500}}));
    EXPECT_EQ(placed(*f, "txtLResult"),
              Places({{2550, 0}, {2550, 1250}, {2550, 2500}, {7550, 0}, {7550, 1250}, {7550, 2500}}));
}

TEST(ScreenSteps, LongTextWithTabsIsPlacedOnce) {
    auto f = build("<FRAME-TEXTLONG>|<TAB>|<TAB>|^|A|<NL>|B|");
    EXPECT_EQ(tabsShown(*f), std::vector<bool>({true, true, false, false, false}));
    EXPECT_EQ(members(*f, "txtLResult"), 3);
}

TEST(ScreenSteps, MoreThanFiveTabsShowFive) {
    auto f = build("<FRAME-TEXT>|<TAB>|<TAB>|<TAB>|<TAB>|<TAB>|<TAB>|^|A|<NL>|");
    EXPECT_EQ(tabsShown(*f), std::vector<bool>(5, true));
}

TEST(ScreenSteps, TitleOfAHiddenTabIsStillSet) {
    auto f = build("<FRAME-TEXT>|<TAB>|<TABTITLE>/One/Two|^|A|<NL>|");
    auto* tabs = f->control<ui::TabControl>(QStringLiteral("tabResult"));
    EXPECT_FALSE(tabs->TabVisible(1));
    EXPECT_EQ(tabs->TabCaption(1), "Two");
}

TEST(ScreenLimits, RowsUpToTheLastTop) {
    // With the step of 365, row 88 has the top 510 + 87 * 365 = 32265 and is the last one
    // accepted; row 89 would be at 32630.
    EXPECT_NO_THROW(build("<FRAME-TEXT>|<TAB>|^|" + rows(88)));
    EXPECT_THROW(build("<FRAME-TEXT>|<TAB>|^|" + rows(89)), LayoutError);
    // Each shown tab is held to the limit by itself: the first has one row here, the second 89.
    EXPECT_THROW(build("<FRAME-TEXT>|<TAB>|<TAB>|^|A|<NL>|^|" + rows(89)), LayoutError);
    // The second tab's rows count only when it is shown.
    EXPECT_NO_THROW(build("<FRAME-TEXT>|<TAB>|^|A|<NL>|^|" + rows(89)));
    // A normal-value column of 89 cells beside a single row.
    EXPECT_THROW(build("<FRAME-TEXT>|<TAB>|^|A|<NL>|" + QString(QStringLiteral("<NC>|")).repeated(89)), LayoutError);
    EXPECT_NO_THROW(build("<FRAME-TEXT>|<TAB>|^|A|<NL>|" + QString(QStringLiteral("<NC>|")).repeated(88)));
}

TEST(ScreenLimits, LongTextColumns) {
    EXPECT_NO_THROW(build("<FRAME-TEXTLONG>|^|" + rows(26)));
    try {
        build("<FRAME-TEXTLONG>|^|" + rows(27));
        FAIL() << "no error";
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_EQ(e.description(), "The left long-text column of the layout has 27 rows; it can hold 26 rows at most.");
    }
    // Thirty labels without a new line leave the left column without rows, so it is the right one
    // that exceeds its limit.
    QString right = QStringLiteral("<FRAME-TEXTLONG>|^|");
    for (int i = 0; i < 30; ++i) right += QStringLiteral("L%1|").arg(i);
    EXPECT_THROW(build(right), LayoutError);
}

}  // namespace
