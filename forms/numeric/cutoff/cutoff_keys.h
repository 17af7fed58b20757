#pragma once
// The cut-off form's own result rules, free of widgets: the common texts of
// F1 to F6 by examination code, the legend captions, the index examination's
// interpretation and the ratio interpretation of the ANA ratio.
#include <QString>
#include <QStringList>
#include <optional>

namespace lab::cutoff {

struct CommonCodeKey {
    QString editorText;    // goes to the grid's in-cell editor
    int otherColumn = -1;  // a second cell of the current row, or -1
    QString otherText;
    bool onlyWithMoreThanSixCols = false;  // the threshold layout's short codes
    bool swallow = false;  // the key does not reach the grid
};

// F1 (112) to F6 (117) under an examination code; nothing for other keys.
std::optional<CommonCodeKey> commonCodeKey(const QString& code, int keyCode);

// The legend under the grid: which frame shows and the six text captions
// (an empty caption hides that row).
struct Legend {
    bool commonCodes = true;   // fraCommonCodes
    bool ratio = false;        // frLegend
    QStringList texts;         // F1..F6 text labels; empty = row hidden
};
Legend legendFor(const QString& code);

// Examination "88": the index value against 1.00, as "#####.00" texts; an
// index that is no number gets no interpretation (empty).
QString indexInterpretation(const QString& indexText);

// Examination "59": the ratio's interpretation; empty for an empty ratio, a
// lone point, or a text that is no number.
QString ratioInterpretation(const QString& ratioText);

}  // namespace lab::cutoff
