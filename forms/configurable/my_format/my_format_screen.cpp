/*
 * Builds the result screen from one designed row per column: it creates the tabs, the frames and
 * member 0 of each control array, loads further members as hidden copies, then moves and shows as
 * many as the layout asks for. The steps find the controls on the form by name, so a name changed
 * in the design must be changed in the steps too. checkScreenLimits repeats the row arithmetic of
 * loading and placing without touching the form, so these must be changed together. Loading has to
 * come before arranging, which places only members that exist.
 */
#include "forms/configurable/my_format/my_format_screen.h"

#include "platform/controls/tab_control.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <algorithm>
#include <type_traits>

namespace lab::my_format {

namespace {

constexpr ui::Color kTitleBack = 0x808080;  // grey
constexpr ui::Color kTitleFore = 0xFFFFFF;  // white
constexpr ui::Color kRowBack = 0xE0E0E0;    // light grey

// The control-array names of one tab page, so that the same code designs, loads and places the
// rows of both pages.
struct RowNames {
    const char* label;
    const char* box;
    const char* normalValue;
    const char* title;
};
constexpr RowNames kTab1{"lblResult", "txtResult", "txtResultNValue", "lblTitle"};
constexpr RowNames kTab2{"lblResultT2", "txtResultT2", "txtResultNValueT2", "lblTitleT2"};

QString name(const char* n) { return QString::fromLatin1(n); }

void designRows(ui::Form& form, ui::Container* in, const RowNames& names) {
    // The columns leave 15 twips between them: 60 + 2715 = 2775, and the next starts at 2790. The
    // row controls below repeat these lefts and widths, so change both together to keep the titles
    // over their columns.
    static constexpr int titleLeft[3] = {60, 2790, 6570};
    static constexpr int titleWidth[3] = {2715, 3765, 3435};
    for (int i = 0; i < 3; ++i) {
        auto* t = form.addArray<ui::Label>(name(names.title), i, titleLeft[i], 150, titleWidth[i], 345, in);
        t->setBackColor(kTitleBack);
        t->setForeColor(kTitleFore);
        t->setAlignment(ui::vbCenter);
    }
    form.addArray<ui::Label>(name(names.label), 0, 60, RowTop, 2715, 345, in)->setBackColor(kRowBack);
    form.addArray<ui::TextBox>(name(names.box), 0, 2790, RowTop, 3765, 345, in);
    form.addArray<ui::TextBox>(name(names.normalValue), 0, 6570, RowTop, 3435, 345, in);
}

// Rows placed by a column: the loaded members, while below the column's row count.
int placedRows(int highestLoaded, int rowCount) { return std::max(0, std::min(highestLoaded + 1, rowCount)); }

void tooManyRows(const QString& where, int rows, int limit) {
    throw LayoutError(vb::err::Overflow, QStringLiteral("The %1 of the layout has %2 rows; it can hold %3 rows at most.")
                                             .arg(where)
                                             .arg(rows)
                                             .arg(limit));
}

// The highest row that fits before the running top passes LastRowTop.
constexpr int kMaxRows = (LastRowTop - RowTop) / (345 + RowGap);           // 88
// Here 31517 / 1250 = 25, plus 1 gives 26. The 26th row has top 31250 and the running top then
// becomes 32500; one more step would give 33750, beyond 32767.
constexpr int kMaxLongRows = LastLongTopBeforeGrowth / LongRowStep + 1;     // 26

// Member `index` of an array as a copy of member 0: same container, place,
// size, colours and font, and hidden until a step places it.
template <class T>
T* loadMember(ui::Form& form, const QString& array, int index) {
    auto* first = form.control<T>(array, 0);
    T* c = form.addArray<T>(array, index, first->Left(), first->Top(), first->Width(), first->Height(),
                            first->container());
    c->setBackColor(first->BackColor());
    c->setForeColor(first->ForeColor());
    c->setFontName(first->FontName());
    c->setFontSize(first->FontSize());
    c->setFontBold(first->FontBold());
    if constexpr (std::is_same_v<T, ui::Label>) {
        c->setAlignment(first->Alignment());
        c->setCaption(first->Caption());
    } else {
        c->setMultiLine(first->MultiLine());
        c->setScrollBars(first->ScrollBars());
        c->setText(first->Text());
    }
    c->setVisible(false);
    return c;
}

template <class T>
void loadMembers(ui::Form& form, const char* array, int last) {
    // Starts at 1 because member 0 comes from the design: a count of 2 gives three members, 0 to
    // 2, and a count of 0 loads nothing.
    for (int i = 1; i <= last; ++i) loadMember<T>(form, name(array), i);
}

int highestIndex(ui::Form& form, const char* array) {
    const auto members = form.controlArray(name(array));
    // Taking the last member as the highest relies on controlArray returning them in index order.
    // The -1 for an empty array makes the callers' loops run zero times.
    return members.empty() ? -1 : members.back()->Index();
}

void layoutRows(ui::Form& form, const RowNames& names, const std::array<QString, LastLabelIndex + 1>& labels,
                int rowCount) {
    auto* label0 = form.control<ui::Label>(name(names.label), 0);
    auto* box0 = form.control<ui::TextBox>(name(names.box), 0);
    int y = box0->Top();
    const int last = highestIndex(form, names.box);
    // Loading makes one member more than there are labels, so the row count has to end the loop
    // too: 2 labels and 2 new lines give members 0 to 2, of which 0 and 1 are placed, at tops 510
    // and 875. Member 2 stays hidden.
    for (int j = 0; j <= last && j < rowCount; ++j) {
        auto* label = form.control<ui::Label>(name(names.label), j);
        // With 101 labels the members run to index 101 while the label array ends at 100, hence
        // the test before indexing.
        label->setCaption(j <= LastLabelIndex ? labels[size_t(j)] : QString());
        label->Move(label0->Left(), y, label0->Width());
        label->setVisible(true);
        auto* box = form.control<ui::TextBox>(name(names.box), j);
        box->Move(box0->Left(), y, box0->Width(), box0->Height());
        box->setVisible(true);
        y += box0->Height() + RowGap;
    }
}

void Layout_Tab1(ui::Form& form, const LayoutState& s) {
    layoutRows(form, kTab1, s.Section1Labels, s.SectionNewLineCount[1]);
}

void Layout_Tab2(ui::Form& form, const LayoutState& s) {
    layoutRows(form, kTab2, s.Section2Labels, s.SectionNewLineCount[2]);
}

void Layout_NormalValues(ui::Form& form, const LayoutState& s) {
    auto* box0 = form.control<ui::TextBox>(name(kTab1.normalValue), 0);
    int y = RowTop;
    const int last = highestIndex(form, kTab1.normalValue);
    for (int j = 0; j <= last && j < s.NormalValueCount; ++j) {
        auto* box = form.control<ui::TextBox>(name(kTab1.normalValue), j);
        box->Move(box0->Left(), y, box0->Width(), 345);
        box->setVisible(true);
        y += box0->Height() + RowGap;
    }
}

void Layout_LongText(ui::Form& form, const LayoutState& s) {
    auto* label0 = form.control<ui::Label>(QStringLiteral("lblLResult"), 0);
    auto* box0 = form.control<ui::TextBox>(QStringLiteral("txtLResult"), 0);
    int leftTop = 0;
    int rightTop = 0;
    const int last = highestIndex(form, "txtLResult");
    for (int j = 0; j <= last; ++j) {
        auto* label = form.control<ui::Label>(QStringLiteral("lblLResult"), j);
        auto* box = form.control<ui::TextBox>(QStringLiteral("txtLResult"), j);
        label->setCaption(j <= LastLabelIndex ? s.Section1Labels[size_t(j)] : QString());
        // The new-line count splits the members: with 4 labels and 2 new lines, members 0 and 1 go
        // left at tops 0 and 1250, and members 2 to 4 go right at 0, 1250 and 2500. Each column
        // therefore needs its own running top.
        const bool leftColumn = j < s.NewLineCount;
        int& top = leftColumn ? leftTop : rightTop;
        const int shift = leftColumn ? 0 : LongColumnShift;
        label->Move(label0->Left() + shift, top, label0->Width());
        box->Move(box0->Left() + shift, top, box0->Width(), box0->Height());
        label->setVisible(true);
        box->setVisible(true);
        top += LongRowStep;
    }
}

}  // namespace

LayoutArea designLayoutArea(ui::Form& form) {
    LayoutArea a;
    a.fmeMain = form.add<ui::Frame>(QStringLiteral("fmeMain"), 30, 930, 10395, 4695);
    a.tabResult = form.add<ui::TabControl>(QStringLiteral("tabResult"), 30, 120, 10305, 4485, a.fmeMain);
    a.tabResult->setTabs(TabTotal);
    a.tabResult->setTabsPerRow(TabTotal);
    for (int c = 0; c < TabTotal; ++c) a.tabResult->setTabCaption(c, QStringLiteral("Tab %1").arg(c));

    ui::Container* page0 = a.tabResult->Page(0);
    // This frame and fmeResultTextbox lie on the same page at the same place; Arrange_Frames shows
    // one and hides the other once the kind of screen is known.
    a.fmResultLong = form.add<ui::Frame>(QStringLiteral("fmResultLong"), 60, 330, 10125, 3915, page0);
    a.fmeResultTextbox = form.add<ui::Frame>(QStringLiteral("fmeResultTextbox"), 60, 330, 10155, 4095, page0);
    a.fmeResultTextBoxT2 =
        form.add<ui::Frame>(QStringLiteral("fmeResultTextBoxT2"), 60, 330, 10155, 4095, a.tabResult->Page(1));

    designRows(form, a.fmeResultTextbox, kTab1);
    designRows(form, a.fmeResultTextBoxT2, kTab2);

    auto* lblL = form.addArray<ui::Label>(QStringLiteral("lblLResult"), 0, 60, 150, 2475, 795, a.fmResultLong);
    lblL->setBackColor(kRowBack);
    lblL->setWordWrap(true);
    auto* txtL = form.addArray<ui::TextBox>(QStringLiteral("txtLResult"), 0, 2550, 150, 7515, 795, a.fmResultLong);
    txtL->setMultiLine(true);
    txtL->setScrollBars(2);
    return a;
}

ScreenKind screenKind(const LayoutState& s) {
    // Text frames win when a layout has both kinds, and more than one tag of a kind changes
    // nothing.
    if (s.FrameTextCount >= 1) return ScreenKind::LabelledRows;
    if (s.FrameTextLongCount >= 1) return ScreenKind::LongText;
    return ScreenKind::None;
}

void checkScreenLimits(const LayoutState& s) {
    switch (screenKind(s)) {
    case ScreenKind::LabelledRows:
        if (s.TabCount >= 1) {
            // The label count is also the highest loaded index, which is why placedRows adds one.
            // 90 labels with 95 new lines mean 91 rows, over the limit of 88; 90 labels with 80
            // new lines mean 80 rows and pass.
            const int rows = placedRows(s.SectionItemCount[1], s.SectionNewLineCount[1]);
            if (rows > kMaxRows) tooManyRows(QStringLiteral("first tab"), rows, kMaxRows);
            // With fewer than two cells the column is hidden, not placed, so there is nothing to
            // check. Load_Controls and Arrange_Frames use the same threshold; keep all three
            // equal.
            if (s.SectionNormalValueCount[1] >= 2) {
                const int cells = placedRows(s.SectionNormalValueCount[1], s.NormalValueCount);
                if (cells > kMaxRows) tooManyRows(QStringLiteral("normal-value column"), cells, kMaxRows);
            }
        }
        if (s.TabCount >= 2) {
            const int rows = placedRows(s.SectionItemCount[2], s.SectionNewLineCount[2]);
            if (rows > kMaxRows) tooManyRows(QStringLiteral("second tab"), rows, kMaxRows);
        }
        break;
    case ScreenKind::LongText: {
        // One more than the labels, as the designed member 0 is placed along with the loaded ones.
        // With 30 labels and 20 new lines, 31 rows split into 20 left and 11 right, each column
        // within its own limit of 26.
        const int total = s.ItemCount + 1;
        const int left = std::min(total, int(s.NewLineCount));
        if (left > kMaxLongRows) tooManyRows(QStringLiteral("left long-text column"), left, kMaxLongRows);
        if (total - left > kMaxLongRows)
            tooManyRows(QStringLiteral("right long-text column"), total - left, kMaxLongRows);
        break;
    }
    case ScreenKind::None: break;
    }
}

void Apply_Titles(ui::Form& form, const LayoutState& s) {
    // An unset title leaves the designed caption alone, whereas an empty one, as between two
    // slashes, replaces it with nothing.
    for (int i = 0; i < ColumnTitleCount; ++i)
        if (s.ColumnTitles[size_t(i)]) form.control<ui::Label>(name(kTab1.title), i)->setCaption(*s.ColumnTitles[size_t(i)]);
    auto* tabs = form.control<ui::TabControl>(QStringLiteral("tabResult"));
    // Titles go on before the tab count hides any tab.
    for (int c = 0; c < TabTotal; ++c)
        if (s.TabTitles[size_t(c)] && tabs->TabVisible(c)) tabs->setTabCaption(c, *s.TabTitles[size_t(c)]);
}

void Setup_Tabs(ui::Form& form, const LayoutState& s) {
    auto* tabs = form.control<ui::TabControl>(QStringLiteral("tabResult"));
    for (int c = 0; c < TabTotal; ++c) {
        // Tab numbers start at 0, so 2 tab tags show tabs 0 and 1. More than five tags show all
        // five.
        const bool shown = c < s.TabCount;
        tabs->setTabVisible(c, shown);
        if (shown) tabs->setTabEnabled(c, true);
    }
    // Hiding the current tab moves the control on to the next one; the first
    // page stays in view, also when no tab is shown (a long-text screen).
    if (tabs->Tab() != 0) tabs->setTab(0);
}

void Load_Controls(ui::Form& form, const LayoutState& s) {
    switch (screenKind(s)) {
    case ScreenKind::LabelledRows:
        for (int t = 1; t <= s.TabCount; ++t) {
            const RowNames* names = t == 1 ? &kTab1 : t == 2 ? &kTab2 : nullptr;
            // Leaves tabs from the third on without rows. It must precede the lookups below, as
            // the tab count may be larger than the 101 sections the arrays hold.
            if (!names) continue;
            // Boxes and labels are loaded in equal number, because layoutRows takes its end from
            // the boxes and then asks for a label of the same index.
            loadMembers<ui::TextBox>(form, names->box, s.SectionItemCount[size_t(t)]);
            loadMembers<ui::Label>(form, names->label, s.SectionItemCount[size_t(t)]);
            if (s.SectionNormalValueCount[size_t(t)] > 1)
                loadMembers<ui::TextBox>(form, names->normalValue, s.SectionNormalValueCount[size_t(t)]);
        }
        break;
    case ScreenKind::LongText:
        loadMembers<ui::TextBox>(form, "txtLResult", s.ItemCount);
        loadMembers<ui::Label>(form, "lblLResult", s.ItemCount);
        break;
    case ScreenKind::None: break;
    }
}

void Arrange_Frames(ui::Form& form, const LayoutState& s) {
    switch (screenKind(s)) {
    case ScreenKind::LabelledRows:
        for (int t = 1; t <= s.TabCount; ++t) {
            if (t == 1) {
                form.control<ui::Frame>(QStringLiteral("fmResultLong"))->setVisible(false);
                form.control<ui::Frame>(QStringLiteral("fmeResultTextbox"))->setVisible(true);
                Layout_Tab1(form, s);
                // Zero or one normal value means no such column. Its title and first box exist
                // from the design, so they have to be hidden here.
                if (s.SectionNormalValueCount[1] < 2) {
                    form.control<ui::Label>(name(kTab1.title), 2)->setVisible(false);
                    form.control<ui::TextBox>(name(kTab1.normalValue), 0)->setVisible(false);
                } else {
                    Layout_NormalValues(form, s);
                }
            } else if (t == 2) {
                form.control<ui::Frame>(QStringLiteral("fmeResultTextBoxT2"))->setVisible(true);
                Layout_Tab2(form, s);
            }
        }
        break;
    case ScreenKind::LongText:
        form.control<ui::Frame>(QStringLiteral("fmResultLong"))->setVisible(true);
        form.control<ui::Frame>(QStringLiteral("fmeResultTextbox"))->setVisible(false);
        Layout_LongText(form, s);
        break;
    case ScreenKind::None: break;
    }
}

}  // namespace lab::my_format
