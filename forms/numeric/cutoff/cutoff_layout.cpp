/*
 * Chooses the grid layout, save format and report template from the form type, value type and
 * examination code, and describes each layout's columns. The three choices are made separately but
 * test the same type pairs, so a new type has to be added to each of them. Column numbers
 * elsewhere depend on the order given in layoutSpec: inserting a column there also affects
 * requestColumn, lastEntryColumn and the key rules that write to a fixed column.
 */
#include "forms/numeric/cutoff/cutoff_layout.h"

namespace lab::cutoff {

namespace {

constexpr int kCentre = 4;

// Matches a form type directly, or form type "P" that carries the wanted type as its value type:
// "5" with any value type and "P" with "5" both match "5".
bool pairOf(const QString& formType, const QString& valueType, const char* want) {
    return formType == QLatin1String(want) || (formType == QLatin1String("P") && valueType == QLatin1String(want));
}

ColumnSpec col(const QString& header, int width, int alignment = -1, bool locked = false) {
    return ColumnSpec{header, width, alignment, locked};
}

}  // namespace

Layout layoutFor(const QString& formType, const QString& valueType, const QString& code) {
    // Code "59" changes only the layout within this pair; the save format below is the same for
    // both.
    if (pairOf(formType, valueType, "5")) return code == QLatin1String("59") ? Layout::Ratio : Layout::CutOff;
    if (pairOf(formType, valueType, "I")) return Layout::Threshold;
    if (pairOf(formType, valueType, "D")) return Layout::ShortForm;
    if (formType == QLatin1String("W")) return Layout::Widal;
    return Layout::None;
}

SaveFormat saveFormatFor(const QString& formType, const QString& valueType) {
    // The ratio, cut-off and threshold layouts all share this one format.
    if (pairOf(formType, valueType, "5") || pairOf(formType, valueType, "I")) return SaveFormat::CutOff;
    if (pairOf(formType, valueType, "D")) return SaveFormat::ShortForm;
    if (formType == QLatin1String("W")) return SaveFormat::Widal;
    return SaveFormat::None;
}

QStringList widalAntigens() {
    return {QStringLiteral("Typhoid \"O\""), QStringLiteral("Typhoid \"H\""),
            QStringLiteral("ParaTyphoid \"A\""), QStringLiteral("ParaTyphoid \"B\"")};
}

LayoutSpec layoutSpec(Layout layout, const QString& valueType) {
    LayoutSpec s;
    s.layout = layout;
    switch (layout) {
    case Layout::Ratio:
        // Columns of width 0 are hidden but still count, so this layout has six columns although
        // four are seen.
        s.columns = {col("Code", 500), col("Exam", 3000), col("Ratio", 2000, kCentre),
                     col("Result", 2000, kCentre), col("", 0, kCentre, true), col("", 0, -1, true)};
        break;
    case Layout::CutOff:
        s.columns = {col("Code", 500), col("Exam", 3000), col("Result", 2000, kCentre),
                     col("Interpretation", 2000, kCentre),
                     col(valueType == QLatin1String("A") ? "Index Value" : "Cut-Off Value", 2000, kCentre),
                     col("", 0, -1, true)};
        break;
    case Layout::Threshold:
        // The only layout with seven columns. The last, hidden one is column 6, where the function
        // keys put the short codes; the locked one before it is column 5.
        s.columns = {col("Code", 500), col("Exam", 2000), col("Patient's Value", 2000, kCentre),
                     col("Interpretation", 2000, kCentre), col("Threshold Value", 3000, kCentre),
                     col("", 0, -1, true), col("", 0)};
        break;
    case Layout::ShortForm:
        s.columns = {col("Code", 500), col("Exam", 3000), col("Result", 2700, kCentre),
                     col("Unit", 1000, kCentre, true), col("Remarks", 2500), col("", 0, -1, true)};
        break;
    case Layout::Widal:
        // One heading row and one row for each antigen, so kWidalAntigens has to agree with the
        // number of names widalAntigens returns.
        s.rows = 1 + kWidalAntigens;
        s.fixedCols = 1;
        s.columns = {col("ANTIGEN", 2000)};
        for (const char* d : {"1:20", "1:40", "1:80", "1:160", "1:320"}) s.columns << col(d, 1500, kCentre);
        s.rowCaptions = widalAntigens();
        break;
    case Layout::None:
        s.rows = 2;
        s.fixedCols = 0;
        break;
    }
    return s;
}

int requestColumn(const QString& formType, int cols) {
    // Form type "I" has the short-code column at the end, so the request number sits one before
    // it: 7 - 2 = 5. A six-column cut-off grid gives 6 - 1 = 5.
    return formType == QLatin1String("I") ? cols - 2 : cols - 1;
}

int lastEntryColumn(Layout layout, int cols) {
    switch (layout) {
    // Skips the hidden last column: 6 - 2 = 4, the remarks.
    case Layout::ShortForm: return cols - 2;
    // The Widal grid has no hidden column, so entry runs to the last dilution, 6 - 1 = 5.
    case Layout::Widal: return cols - 1;
    default: return 4;
    }
}

int restartColumn(Layout layout) { return layout == Layout::Widal ? 0 : 1; }

QString reportTemplateFor(const QString& formType, const QString& valueType, const QString& code) {
    // Has to come before the general test for "5", which also matches this combination and would
    // pick the cut-off report.
    if (formType == QLatin1String("P") && valueType == QLatin1String("5") && code == QLatin1String("59"))
        return QStringLiteral("LabPrint_Ana Profile.rpt");
    if (pairOf(formType, valueType, "5") || pairOf(formType, valueType, "I"))
        return QStringLiteral("LabPrint_WithCutOff.RPT");
    if (pairOf(formType, valueType, "D")) return QStringLiteral("LabPrint_ShortFormWIthRemark.RPT");
    if (formType == QLatin1String("W")) return QStringLiteral("LabPrint_Widal.RPT");
    return {};
}

}  // namespace lab::cutoff
