/*
 * Decides what the sensitivity grid's cells may hold and where its editor moves next. The
 * functions work on header text, counts and lock flags handed in, change nothing themselves and
 * leave the caller to apply the answer. For one cell, filterEditorKey screens a typed key,
 * keptEditorText cuts a text that grew too long, and acceptableCode judges what remains.
 */
#include "forms/microbiology/cs/cs_grid_rules.h"

#include "platform/ui/constants.h"

namespace lab::cs {

namespace {

const char* const kNoGrowth[] = {
    "No growth after 48 hours of incubation.", "No growth after 72 hours of incubation.",
    "No growth after 5 days of incubation.",   "No growth after 7 days of incubation.",
    "No growth after 21 days of incubation.",
};

}  // namespace

bool isZoneHeader(const QString& header) { return header.trimmed() == QLatin1String("ZI"); }

bool acceptableCode(const QString& header, const QString& text) {
    if (isZoneHeader(header)) return true;
    static const QStringList codes{"S", "I", "R", "S*", "I*", "R*", ""};
    return codes.contains(text.toUpper());
}

QString keptEditorText(const QString& header, const QString& text) {
    if (text.size() <= 2 || isZoneHeader(header)) return text;
    return text.left(2);
}

int16_t filterEditorKey(const QString& header, int16_t keyAscii) {
    // Upper-casing comes first so that a typed s meets the S case below; zone columns get the
    // capital too.
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii = int16_t(keyAscii - 'a' + 'A');
    if (isZoneHeader(header) || keyAscii < ui::vbKeySpace) return keyAscii;
    switch (keyAscii) {
    case '*':
    case 'R':
    case 'I':
    case 'S': return keyAscii;
    default: return 0;
    }
}

int adjacentRow(int row, int rows, bool up) {
    if (up) return row <= 1 ? row : row - 1;
    return row >= rows - 1 ? row : row + 1;
}

Cell editableColumn(Cell from, int rows, int cols, const std::vector<bool>& locked, bool forward) {
    // A column past the end of locked counts as open, so an empty vector locks nothing.
    auto open = [&locked](int c) { return c >= 0 && (size_t(c) >= locked.size() || !locked[size_t(c)]); };
    int n = 0;
    if (forward) {
        for (int c = from.col + 1; c <= cols - 1; ++c)
            if (open(c)) { n = c; break; }
    } else {
        // Reaching column 0 leaves n at 0, the same as finding nothing, so the search wraps.
        for (int c = from.col - 1; c >= 0; --c)
            if (open(c)) { n = c; break; }
    }
    Cell to = from;
    // Column 0 is hidden: wrapping past either end starts the next row at its first open column.
    if (n == 0) {
        n = kFirstOrganismCol;
        for (int c = 1; c <= cols - 1; ++c)
            if (open(c)) { n = c; break; }
        to.row = adjacentRow(from.row, rows, false);
    }
    to.col = n;
    return to;
}

int findAntibioticRow(const QStringList& names, const QString& text) {
    for (int r = 1; r < names.size(); ++r)
        if (names[r].startsWith(text, Qt::CaseInsensitive)) return r;
    return -1;
}

QString noGrowthLine(int16_t keyCode) {
    if (keyCode < ui::vbKeyF4 || keyCode > ui::vbKeyF8) return {};
    // F4 gives index 0, the 48-hour line, and F8 index 4, the 21-day line.
    return QString::fromLatin1(kNoGrowth[keyCode - ui::vbKeyF4]);
}

}  // namespace lab::cs
