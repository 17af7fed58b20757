/*
 * Lays out the arguments of the three save statements as plain ordered lists, so the order of the
 * values is the contract and an unused place must still be filled. Cells are read through a
 * callback and nothing is stored here.
 */
#include "forms/numeric/cutoff/cutoff_statements.h"

namespace lab::cutoff {

Values saveWithCutOffValues(const CapturedHeader& h, const QString& rowRequest, const QString& formType,
                            const Cell& cell, int row) {
    return {h.accessionNum, h.sampleSubmitted, h.lraTime, rowRequest, cell(row, 0), formType,
            cell(row, 1),   cell(row, 2),      cell(row, 3), cell(row, 4), h.remarks, QString::number(row),
            h.method,       h.dateFinished};
}

Values individualResultValues(const CapturedHeader& h, const QString& rowRequest, const Cell& cell, int row) {
    const QString empty;
    // Empty texts hold the places this form has no value for; dropping one would shift all that
    // follow.
    return {rowRequest,        empty,           empty, cell(row, 3), empty, cell(row, 2), empty, empty,
            empty,             empty,           empty, empty,        empty, h.remarks,    h.accessionNum,
            h.sampleSubmitted, h.lraTime,       empty, QString::number(row), cell(row, 0), cell(row, 4),
            h.method,          h.dateFinished};
}

Values saveWidalValues(const QString& requestNum, const WidalHeaderTexts& h, const Cell& cell, int rows, int cols) {
    Values v{requestNum, h.submitted, h.lra, h.accessionNum};
    // Cells go row by row: four leading values, twenty cells and four closing values make 28 for a
    // five by six grid.
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c) v.emplace_back(cell(r, c));
    v.emplace_back(h.method);
    v.emplace_back(h.remarks);
    v.emplace_back(h.method);
    v.emplace_back(h.finished);
    return v;
}

}  // namespace lab::cutoff
