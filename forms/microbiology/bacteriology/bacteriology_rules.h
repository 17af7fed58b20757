#pragma once
// The bacteriology form's rules that need no window: the digit strings of
// its check-box sets, the marks of a panel row, the organism groups and
// their panels, and the choice of report.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace lab::bacteriology {

// The mark a marked cell holds (drawn as a red check mark in the symbol font).
inline const QString kMark = QStringLiteral("\u00FC");

// The indices of the ticked boxes, ascending, each as its decimal text,
// joined without separators ("" when none is ticked): {0, 2, 6} gives "026",
// and index 10 (the culture's "Others") comes last as "10".
QString digitString(const std::vector<bool>& ticked);

// Ticks the boxes a stored digit string names; boxes it does not name keep
// their state. Characters naming no box are passed over.
void tickDigits(std::vector<bool>& boxes, const QString& digits);

// The culture set (11 boxes): a string holding "10" ticks box 10 and the
// boxes of its other characters ("0110" ticks 0, 1 and 10); otherwise as tickDigits.
void tickCultureDigits(std::vector<bool>& boxes, const QString& digits);

// A click on mark column `clicked` (0 S, 1 I, 2 R) of a row's three mark
// cells: a marked cell is cleared, an unmarked one marked and the other two cleared.
void clickMark(std::array<QString, 3>& marks, int clicked);

// The three organism groups: option caption and the headings over the left
// and right grids.
struct OrganismGroup {
    QString caption;
    QString leftHeading;
    QString rightHeading;
};
const std::array<OrganismGroup, 3>& organismGroups();

// The antibiotic-group letters of the grid tabs, in order.
inline const QStringList kLetters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("U")};

// The panel (1 to 6) a grid shows for an organism group: the left grid
// (side 0) 2g+1, the right one 2g+2.
int panelOf(int group, int side);
// The target number (1 to 8) of the grid of letter index `letter` and side.
int targetOf(int letter, int side);

// True for the row key of an antibiotic added to a panel ("00" and its code).
bool isAddedKey(const QString& rowKey);

// The organism group a saved "FormType" names: its numeric value, 0 when empty.
int savedGroup(const QString& formType);

// The report a saved result prints, with its parameters in order.
struct ReportChoice {
    QString file;
    std::vector<QString> parameters;
};
// markText: the saved marks joined; finalReport: the saved final report text.
ReportChoice chooseReport(const QString& requestNum, const QString& markText, const QString& finalReport);

}  // namespace lab::bacteriology
