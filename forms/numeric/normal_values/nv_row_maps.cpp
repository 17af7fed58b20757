/*
 * Copies a record's fields, or an already picked set of values, into the cells of one grid row.
 * writeSavedRow and writeDefaultRow fill a new row and share the signature RowMap, so RowAppender
 * can take either. The other three write part of a row and leave its request number, code,
 * examination name and results as they are.
 */
#include "forms/numeric/normal_values/nv_row_maps.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/grid_entry.h"
#include "forms/numeric/normal_values/nv_columns.h"
#include "platform/vb/conversions.h"

namespace lab::nv {

namespace {

void put(grdEntry& grid, int row, int column, const Record& r, const char* field) {
    grid.setTextMatrix(row, column, cellText(r(QString::fromLatin1(field))));
}

}  // namespace

void writeSavedRow(grdEntry& grid, int row, const Record& r) {
    put(grid, row, col::RequestNum, r, "RequestNum");
    put(grid, row, col::Code, r, "Examcode");
    // The two blanks become part of the cell text, so code that reads this column back gets them
    // too.
    grid.setTextMatrix(row, col::Exam, QStringLiteral("  ") + cellText(r(QStringLiteral("ExamName"))));
    put(grid, row, col::SIResult, r, "sResult");
    put(grid, row, col::SINormal, r, "sNValues");
    put(grid, row, col::SIUnit, r, "sUnit");
    put(grid, row, col::SIMin, r, "sMin");
    put(grid, row, col::SIMax, r, "sMax");
    put(grid, row, col::ConvResult, r, "CResult");
    put(grid, row, col::ConvNormal, r, "cNValues");
    put(grid, row, col::ConvUnit, r, "CUnit");
    put(grid, row, col::ConvMin, r, "CMin");
    put(grid, row, col::ConvMax, r, "CMax");
    put(grid, row, col::Factor, r, "Factor");
    put(grid, row, col::FormType, r, "FormType");
}

// Reads other field names than writeSavedRow for the same columns: Code for Examcode, Exam for
// ExamName, sNValue for sNValues and CNValue for cNValues.
void writeDefaultRow(grdEntry& grid, int row, const Record& r) {
    put(grid, row, col::RequestNum, r, "RequestNum");
    put(grid, row, col::Code, r, "Code");
    grid.setTextMatrix(row, col::Exam, QStringLiteral("  ") + cellText(r(QStringLiteral("Exam"))));
    // Written as empty text rather than skipped, so a row that already held a result loses it.
    grid.setTextMatrix(row, col::SIResult, QString());
    put(grid, row, col::SINormal, r, "sNValue");
    put(grid, row, col::SIUnit, r, "sUnit");
    put(grid, row, col::SIMin, r, "sMin");
    put(grid, row, col::SIMax, r, "sMax");
    grid.setTextMatrix(row, col::ConvResult, QString());
    put(grid, row, col::ConvNormal, r, "CNValue");
    put(grid, row, col::ConvUnit, r, "CUnit");
    put(grid, row, col::ConvMin, r, "CMin");
    put(grid, row, col::ConvMax, r, "CMax");
    put(grid, row, col::Factor, r, "Factor");
    put(grid, row, col::FormType, r, "FormType");
}

void writeReagentRange(grdEntry& grid, int row, const Record& r, const QString& sex) {
    // Only the first letter counts, and its case matters: "M" and "Male" select the male limits,
    // while "m", "F" and an empty text select the female ones.
    const bool male = vb::Left(sex, 1) == QLatin1String("M");
    const QString low = cellText(r(male ? QStringLiteral("Maleminvalue") : QStringLiteral("feMaleminvalue")));
    const QString high = cellText(r(male ? QStringLiteral("MaleMaxVAlue") : QStringLiteral("feMaleMaxVAlue")));
    // Limits 3.5 and 5.1 become "3.5-5.1"; the hyphen is written even if both texts are empty. The
    // SIMin and SIMax cells are not touched.
    grid.setTextMatrix(row, col::SINormal, low + QLatin1Char('-') + high);
    put(grid, row, col::SIUnit, r, "SIUnit");
}

// Touches neither FormType nor ReagentCode, so both keep what the row had.
void writeAgeValues(grdEntry& grid, int row, const Record& r) {
    put(grid, row, col::SINormal, r, "RangeValue");
    put(grid, row, col::SIMin, r, "MinValue");
    put(grid, row, col::SIMax, r, "MaxValue");
    put(grid, row, col::SIUnit, r, "Unit");
    put(grid, row, col::ConvNormal, r, "CRangeValue");
    put(grid, row, col::ConvMin, r, "CMinValue");
    put(grid, row, col::ConvMax, r, "CMaxValue");
    put(grid, row, col::ConvUnit, r, "ConversionUnit");
    put(grid, row, col::Factor, r, "ConversionFactor");
}

// The values arrive as text and go in unconverted; this is the one writer here that sets
// ReagentCode.
void writeSearchedSet(grdEntry& grid, int row, const SearchedSet& s) {
    grid.setTextMatrix(row, col::SINormal, s.sNValue);
    grid.setTextMatrix(row, col::SIMin, s.sMin);
    grid.setTextMatrix(row, col::SIMax, s.sMax);
    grid.setTextMatrix(row, col::SIUnit, s.sUnit);
    grid.setTextMatrix(row, col::ConvNormal, s.CNValue);
    grid.setTextMatrix(row, col::ConvMin, s.CMin);
    grid.setTextMatrix(row, col::ConvMax, s.CMax);
    grid.setTextMatrix(row, col::ConvUnit, s.CUnit);
    grid.setTextMatrix(row, col::Factor, s.Factor);
    grid.setTextMatrix(row, col::FormType, s.FormType);
    grid.setTextMatrix(row, col::ReagentCode, s.ReagentCode);
}

}  // namespace lab::nv
