#pragma once
// One result row as the save keeps it, and the 24 values of its call of
// Lab_FormMaker_SaveResultWithNormalValues.
#include "platform/vb/variant.h"

#include <QList>
#include <QString>
#include <array>

namespace lab {
class grdEntry;
}

namespace lab::nv {

inline constexpr auto kSaveProcedure = "Lab_FormMaker_SaveResultWithNormalValues";

// The row's columns 1, 0, 3, 6, 7, 5, 4, 11, 12, 10, 8, 9, a text nothing
// uses, 13 and 14, as they stand (not trimmed).
struct ResultRow {
    std::array<QString, 15> cells;

    static ResultRow fromGrid(const grdEntry& grid, int row);
    const QString& code() const { return cells[0]; }
    const QString& requestNum() const { return cells[1]; }
};

// The call's values: the row's cells, the grid row number as text, and the
// header and user of the RequestContext; "Y" when verifying.
QList<vb::Variant> saveValues(const ResultRow& row, int gridRow, bool verify);

}  // namespace lab::nv
