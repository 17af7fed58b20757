/*
 * Turns a result set into a GridTable of strings, Null and Empty both becoming blank cells, and
 * leaves filling the grid to the other bind.
 */
#include "platform/ado/recordset.h"
#include "platform/controls/flex_grid.h"

namespace ui {

void FlexGrid::bind(const ado::Recordset& rs) {
    GridTable t;
    t.fields = rs.FieldNames();
    for (const ado::Row& row : rs.Rows()) {
        QStringList cells;
        cells.reserve(int(row.size()));
        for (const vb::Variant& v : row) cells << (v.isNull() || v.isEmpty() ? QString() : v.toString());
        t.rows.push_back(cells);
    }
    bind(t);
}

}  // namespace ui
