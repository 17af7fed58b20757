#pragma once
// The rules of the culture and sensitivity grid that do not need the form:
// which texts are interpretation codes, what the cell editor keeps of a
// typed text and key, the moves of the editor, the antibiotic search and
// the no-growth lines of F4 to F8.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace lab::cs {

// Grid shape: antibiotic code and name, then code and zone of four organisms.
inline constexpr int kCodeCol = 1;
inline constexpr int kNameCol = 2;
inline constexpr int kFirstOrganismCol = 3;
inline constexpr int kGridCols = 11;

// A zone column's header reads "ZI" once trimmed; every other column is a code column.
bool isZoneHeader(const QString& header);

// The code check: any text in a zone column; in a code column only S, I, R,
// each optionally followed by "*", or nothing (any case).
bool acceptableCode(const QString& header, const QString& text);

// What the editor keeps after a change: a code column holds at most two characters.
QString keptEditorText(const QString& header, const QString& text);

// A character typed into the editor: upper-cased; in a code column printable
// characters other than S, I, R and "*" are dropped (0). Control keys pass.
int16_t filterEditorKey(const QString& header, int16_t keyAscii);

// One row down (up); the first and last data rows stay.
int adjacentRow(int row, int rows, bool up);

struct Cell {
    int row;
    int col;
};

// The next (previous) column whose editor opens; past the last (first) one
// the editor goes to the first open column of the next row (the same row on
// the last row). locked[c] true: the editor never opens in column c.
Cell editableColumn(Cell from, int rows, int cols, const std::vector<bool>& locked, bool forward);

// The first row from 1 whose name begins with `text` (any case); -1 when none.
// names[r] is the name of grid row r (names[0] the header).
int findAntibioticRow(const QStringList& names, const QString& text);

// The line F4 to F8 append to the organism box (empty for other keys).
QString noGrowthLine(int16_t keyCode);

}  // namespace lab::cs
