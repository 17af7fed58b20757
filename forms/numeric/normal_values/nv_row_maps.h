#pragma once
// Where the normal-value sources put a record's columns in a result row.
#include "platform/vb/variant.h"

#include <QString>
#include <functional>

namespace lab {
class grdEntry;
}

namespace lab::nv {

// One record of a result set, read by column name.
using Record = std::function<vb::Variant(const QString& column)>;

// Saved rows (Lab_FormMaker_GetResult_ReagentValues): columns 0 to 14.
void writeSavedRow(grdEntry& grid, int row, const Record& r);
// Default and instrument rows: columns 0 to 14, both results empty.
void writeDefaultRow(grdEntry& grid, int row, const Record& r);

using RowMap = void (*)(grdEntry&, int, const Record&);

// The reagent's range for the patient's sex (Lab_BF_GetReagentNValues):
// column 4 "min-max", column 5 the SI unit. Men: sex beginning with "M".
void writeReagentRange(grdEntry& grid, int row, const Record& r, const QString& sex);

// An age bracket's values (Lab_BF_GetAgeNValues): columns 4 to 7 and 9 to 13.
void writeAgeValues(grdEntry& grid, int row, const Record& r);

// A normal-value set picked in the code-search server: columns 4 to 7 and 9 to 15.
struct SearchedSet {
    QString sNValue, sMin, sMax, sUnit;
    QString CNValue, CMin, CMax, CUnit;
    QString Factor, FormType, ReagentCode;
};
void writeSearchedSet(grdEntry& grid, int row, const SearchedSet& s);

}  // namespace lab::nv
