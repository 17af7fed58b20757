/*
 * These are pure functions over strings, flags and small arrays, so the form can call them without
 * a control at hand. Digit strings encode check-box sets: digitString writes them, tickDigits and
 * tickCultureDigits merge them back into a vector of flags. panelOf and targetOf number the grids
 * from 1, while groups, letters and sides count from 0. chooseReport turns what was saved into a
 * report file and its parameters.
 */
#include "forms/microbiology/bacteriology/bacteriology_rules.h"

#include "platform/vb/conversions.h"

namespace lab::bacteriology {

QString digitString(const std::vector<bool>& ticked) {
    QString s;
    for (size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i]) s += QString::number(i);
    return s;
}

void tickDigits(std::vector<bool>& boxes, const QString& digits) {
    for (const QChar c : digits) {
        if (!c.isDigit()) continue;
        const size_t i = size_t(c.digitValue());
        if (i < boxes.size()) boxes[i] = true;
    }
}

void tickCultureDigits(std::vector<bool>& boxes, const QString& digits) {
    // Only index 10 has two digits and it always comes last, so "10" is it.
    if (!vb::Trim(digits).contains(QLatin1String("10"))) {
        tickDigits(boxes, digits);
        return;
    }
    // Indices are written in ascending order, so a 1 is followed by a 0 just when index 10 is
    // there. "2510" ticks box 10 here and then passes "25" on.
    if (boxes.size() > 10) boxes[10] = true;
    tickDigits(boxes, digits.left(std::max<qsizetype>(0, digits.size() - 2)));
}

void clickMark(std::array<QString, 3>& marks, int clicked) {
    for (int c = 0; c < 3; ++c) {
        // One pass does both jobs: with S marked, a click on R clears S and marks R, and a click
        // on S leaves the row without a mark.
        if (marks[size_t(c)] == kMark)
            marks[size_t(c)].clear();
        else
            marks[size_t(c)] = c == clicked ? kMark : QString();
    }
}

const std::array<OrganismGroup, 3>& organismGroups() {
    static const std::array<OrganismGroup, 3> groups = {{
        {QStringLiteral("Enterics"), QStringLiteral("Enterobacteriaceae"),
         QStringLiteral("Pseudomonas aeruginosa and Acinetobacter spp.")},
        {QStringLiteral("Staphylococcus/Enterococcus"), QStringLiteral("Staphylococcus spp."),
         QStringLiteral("Enterococcus spp.")},
        {QStringLiteral("Streptococcus"), QStringLiteral("Streptococcus Pneumoniae"),
         QStringLiteral("Streptococcus spp. Other than Streptococcus Pneumoniae")},
    }};
    return groups;
}

// Group 2, side 1 gives 2 * 2 + 1 + 1 = 6, the last panel.
int panelOf(int group, int side) { return 2 * group + 1 + side; }

int targetOf(int letter, int side) { return 2 * letter + 1 + side; }

bool isAddedKey(const QString& rowKey) { return rowKey.startsWith(QLatin1String("00")); }

int savedGroup(const QString& formType) {
    const QString t = vb::Trim(formType);
    // Val reads a leading number and gives 0 for other text; the result may lie outside the three
    // groups, so callers check the range.
    return t.isEmpty() ? 0 : int(vb::Val(t));
}

ReportChoice chooseReport(const QString& requestNum, const QString& markText, const QString& finalReport) {
    // Marks win over the final report text, which is looked at just for a result without marks.
    if (!markText.isEmpty()) return {QStringLiteral("LabPrint_Microbiology.rpt"), {requestNum}};
    const std::vector<QString> modeTwo{requestNum, QStringLiteral("2"), QString(), QString(), QString()};
    if (!vb::Trim(finalReport).isEmpty()) return {QStringLiteral("LabPrint_FinalMicro.rpt"), modeTwo};
    return {QStringLiteral("LabPrint_PreMicro.rpt"), modeTwo};
}

}  // namespace lab::bacteriology
