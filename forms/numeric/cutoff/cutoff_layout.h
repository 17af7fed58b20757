#pragma once
// The five grid layouts of the cut-off form, chosen from the request's
// format codes and examination code, as plain data: the form applies a
// layout to its grid, the save and the keys read its column roles.
#include <QList>
#include <QString>
#include <QStringList>

namespace lab::cutoff {

enum class Layout { Ratio, CutOff, Threshold, ShortForm, Widal, None };

// Which save statement a layout's rows go through.
enum class SaveFormat { CutOff, ShortForm, Widal, None };

struct ColumnSpec {
    QString header;          // written into row 0
    int width = 0;           // twips; 0 hides the column
    int alignment = -1;      // grid alignment code; -1 keeps the default
    bool locked = false;     // never edited
};

struct LayoutSpec {
    Layout layout = Layout::None;
    int rows = 2;            // the header row and one empty examination row
    int fixedCols = 2;
    QList<ColumnSpec> columns;
    QStringList rowCaptions; // column 0 of rows 1.. (Widal antigens)
};

// Exact, case-sensitive comparisons of the codes, first match wins.
Layout layoutFor(const QString& formType, const QString& valueType, const QString& code);
SaveFormat saveFormatFor(const QString& formType, const QString& valueType);
LayoutSpec layoutSpec(Layout layout, const QString& valueType);

// The column of a row that holds its own request number: the threshold
// layout keeps a short-code column after it.
int requestColumn(const QString& formType, int cols);
// Enter in this column ends a row; the next row restarts at restartColumn.
int lastEntryColumn(Layout layout, int cols);
int restartColumn(Layout layout);

// The report template that prints a request of these codes.
QString reportTemplateFor(const QString& formType, const QString& valueType, const QString& code);

// The Widal table: four antigens by five dilutions.
inline constexpr int kWidalAntigens = 4;
inline constexpr int kWidalDilutions = 5;
QStringList widalAntigens();

}  // namespace lab::cutoff
