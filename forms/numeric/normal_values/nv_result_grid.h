#pragma once
// Laying out the result grid and appending loaded rows to it.
#include "forms/numeric/normal_values/nv_row_maps.h"

namespace lab {
class grdEntry;
}

namespace lab::nv {

// 16 columns, the header row and one empty result row, two fixed columns;
// both result columns editable (upper case, text box alone), the centred
// columns and the header texts. Column 4's settings are left alone.
void SetupResultGrid(grdEntry& grid);

// Appends one record per call into the grid's blank last row and opens a
// new blank row; `finish` drops the last blank row again when a record came.
class RowAppender {
public:
    explicit RowAppender(grdEntry& grid) : grid_(grid) {}
    // Writes the record with `map` into row Rows - 1; returns that row.
    int append(const Record& record, RowMap map);
    void finish();
    int appended() const { return appended_; }

private:
    grdEntry& grid_;
    int appended_ = 0;
};

}  // namespace lab::nv
