/*
 * Reads one grid row into 15 cells and then arranges those cells, together with the shared request
 * context, into the positional value list for the save.
 */
#include "forms/numeric/normal_values/nv_save_values.h"

#include "dialogs/grid_entry.h"
#include "entry/request_context.h"
#include "forms/numeric/normal_values/nv_columns.h"

namespace lab::nv {

ResultRow ResultRow::fromGrid(const grdEntry& grid, int row) {
    // The position is the cell index and the value is the grid column. The -1 at index 12 leaves
    // that cell empty and keeps Factor at 13 and FormType at 14, where saveValues reads them.
    static constexpr std::array<int, 15> kFrom = {col::Code,    col::RequestNum, col::SIResult, col::SIMin,
                                                  col::SIMax,   col::SIUnit,     col::SINormal, col::ConvMin,
                                                  col::ConvMax, col::ConvUnit,   col::ConvResult, col::ConvNormal,
                                                  -1,           col::Factor,     col::FormType};
    ResultRow r;
    for (size_t i = 0; i < kFrom.size(); ++i)
        if (kFrom[i] >= 0) r.cells[i] = grid.TextMatrix(row, kFrom[i]);
    return r;
}

QList<vb::Variant> saveValues(const ResultRow& row, int gridRow, bool verify) {
    const RequestContext& c = ctx();
    const auto& x = row.cells;
    // Positions carry the meaning here, so normal value x[6] and unit x[5] go before the limits
    // x[3] and x[4].
    return {
        x[1],  x[0],                           // request number, examination code
        x[2],  x[6],  x[5],  x[3],  x[4],      // SI result, normal value, unit, min, max
        x[10], x[11], x[9],  x[7],  x[8],      // conventional result, normal value, unit, min, max
        x[13], x[14],                          // factor, format code
        QString::number(gridRow),
        c.AccessionNum, c.Remarks,
        c.SampleSubmitted, c.LRATime,
        c.LogbookSecondValue, c.EmployeeCode,
        QString::fromLatin1(verify ? "Y" : "N"),
        c.ResultMethod, c.DateFinished,
    };
}

}  // namespace lab::nv
