/*
 * Turns a layout text into the counts, titles and labels that the screen steps work from. The text
 * is read twice with different cuts: the header pass splits it at "|" and disregards sections,
 * while the section pass splits at "^" first and then at "|", so it knows which section a label or
 * row belongs to. Both add to the state they are given, so parseLayout starts from a fresh one;
 * running a pass twice on one state would double its counts.
 */
#include "forms/configurable/my_format/layout_parser.h"

#include "platform/vb/conversions.h"

#include <QStringList>
#include <limits>

namespace lab::my_format {

namespace {

// The two title tags have no closing ">" because they are searched for inside an item that also
// carries the titles; the other tags must equal the whole item. "<TABTITLE" does not contain
// "<TITLE", so the two searches cannot be confused.
const QString kTitle = QStringLiteral("<TITLE");
const QString kTabTitle = QStringLiteral("<TABTITLE");
const QString kFrameText = QStringLiteral("<FRAME-TEXT>");
const QString kFrameTextLong = QStringLiteral("<FRAME-TEXTLONG>");
const QString kFrameCombo = QStringLiteral("<FRAME-COMBO>");
const QString kFrameTextCombo = QStringLiteral("<FRAME-TEXTCOMBO>");
const QString kTab = QStringLiteral("<TAB>");
const QString kNewLine = QStringLiteral("<NL>");
const QString kNormalValue = QStringLiteral("<NC>");

// Counts are 16-bit, as the screen's control indexes are.
void bump(int16_t& count, const char* what) {
    // Tested before the increment, since 32767 is the last value an int16_t holds.
    if (count == std::numeric_limits<int16_t>::max())
        throw LayoutError(vb::err::Overflow,
                          QStringLiteral("The layout has more than 32767 %1.").arg(QLatin1String(what)));
    ++count;
}

void bumpSection(std::array<int16_t, LastSection + 1>& counts, int section, const char* what) {
    // The arrays have 101 elements, so this test must come before the indexing below. Only a
    // section with something to count gets here: an empty section 101 is accepted.
    if (section > LastSection)
        throw LayoutError(vb::err::SubscriptOutOfRange,
                          QStringLiteral("Section %1 of the layout holds %2; a layout has sections 0 to %3 only.")
                              .arg(section)
                              .arg(QLatin1String(what))
                              .arg(LastSection));
    bump(counts[size_t(section)], what);
}

QString withoutLineBreaks(QString s) {
    s.remove(QLatin1Char('\n'));
    s.remove(QLatin1Char('\r'));
    return s;
}

}  // namespace

void Parse_LayoutHeader(const QString& layoutText, LayoutState& state) {
    if (!layoutText.contains(QLatin1Char('|'))) return;
    for (QString item : layoutText.split(QLatin1Char('|'))) {
        item = withoutLineBreaks(vb::Trim(item));
        // This pass does not cut at "^", so the mark can cling to an item: "^<TAB>" must become
        // "<TAB>" to match below.
        item.remove(QLatin1Char('^'));
        const QString upper = vb::UCase(item);
        if (upper.contains(kTitle)) {
            if (item.contains(QLatin1Char('/'))) {
                const QStringList parts = item.split(QLatin1Char('/'));
                // parts[0] is the tag itself, so titles start at 1: "<TITLE>/Examination/Result"
                // fills ColumnTitles 0 and 1 and leaves 2 unset. Titles after the third are
                // dropped, whereas surplus tab titles throw.
                for (qsizetype k = 1; k < parts.size() && k <= ColumnTitleCount; ++k)
                    state.ColumnTitles[size_t(k - 1)] = parts[k];
                item.clear();
            }
        } else if (upper.contains(kTabTitle) && item.contains(QLatin1Char('/'))) {
            const QStringList parts = item.split(QLatin1Char('/'));
            if (parts.size() - 1 > TabTotal)
                throw LayoutError(vb::err::SubscriptOutOfRange,
                                  QStringLiteral("The tab titles \"%1\" name %2 tabs; the screen has %3 tabs only.")
                                      .arg(item)
                                      .arg(parts.size() - 1)
                                      .arg(TabTotal));
            for (qsizetype k = 1; k < parts.size(); ++k) state.TabTitles[size_t(k - 1)] = parts[k];
            item.clear();
        }
        const QString tag = vb::UCase(item);
        if (tag == kFrameText) bump(state.FrameTextCount, "text frames");
        else if (tag == kFrameTextLong) bump(state.FrameTextLongCount, "long-text frames");
        else if (tag == kFrameCombo) bump(state.FrameComboCount, "combo frames");
        else if (tag == kTab) bump(state.TabCount, "tabs");
    }
}

void Parse_LayoutSections(const QString& layoutText, LayoutState& state) {
    if (!layoutText.contains(QLatin1Char('|'))) return;
    // Text before the first "^" is section 0, so section 1 starts after the first mark.
    const QStringList sections = layoutText.split(QLatin1Char('^'));
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const int section = int(s);
        // Items are not trimmed: " <NL>" is a label, not a new line.
        const QStringList items = withoutLineBreaks(vb::Trim(sections[s])).split(QLatin1Char('|'));
        std::array<QString, LastLabelIndex + 1>* labels = section == 1   ? &state.Section1Labels
                                                          : section == 2 ? &state.Section2Labels
                                                          : section == 3 ? &state.Section3Labels
                                                                         : nullptr;
        int k = 0;
        for (QString item : items) {
            // A title item is blanked even without a "/", so it is not counted as a label.
            if (vb::UCase(item).contains(kTitle) || vb::UCase(item).contains(kTabTitle)) item.clear();
            const QString tag = vb::UCase(item);
            if (tag == kNewLine) {
                bumpSection(state.SectionNewLineCount, section, "a new line");
                bump(state.NewLineCount, "new lines");
            } else if (tag == kNormalValue) {
                bumpSection(state.SectionNormalValueCount, section, "a normal-value cell");
                bump(state.NormalValueCount, "normal-value cells");
            } else if (tag == kTab || tag == kFrameText || tag == kFrameTextLong || tag == kFrameTextCombo) {
                // header tags: counted by the header pass
            } else if (!vb::Trim(item).isEmpty()) {
                // Texts are kept for sections 1 to 3 only, so the limit of 101 labels applies
                // there; labels of other sections are merely counted. k restarts in each section
                // and skips blanks and tags: "|Hemoglobin|<NL>|<NC>|Hematocrit|" gives labels 0
                // and 1.
                if (labels) {
                    if (k > LastLabelIndex)
                        throw LayoutError(vb::err::SubscriptOutOfRange,
                                          QStringLiteral("Section %1 of the layout has more than %2 labels "
                                                         "(\"%3\" is label %4).")
                                              .arg(section)
                                              .arg(LastLabelIndex + 1)
                                              .arg(item)
                                              .arg(k + 1));
                    (*labels)[size_t(k)] = item;
                }
                bumpSection(state.SectionItemCount, section, "a label");
                ++k;
                bump(state.ItemCount, "labels");
            }
        }
    }
}

LayoutState parseLayout(const QString& layoutText) {
    LayoutState state;
    state.LayoutText = layoutText;
    Parse_LayoutHeader(layoutText, state);
    Parse_LayoutSections(layoutText, state);
    return state;
}

}  // namespace lab::my_format
