/*
 * Draws a grid of text cells in a scroll area and exposes it as a scriptable control. FlexGridView
 * holds the whole state (cells, sizes, current cell, selection, scroll position, colours) and
 * paints from it; FlexGrid checks arguments, writes that state directly and then asks for
 * updateBars when geometry changed and refresh when the picture did. Mouse and keyboard input runs
 * the other way: the view works out the cell, changes its state and raises the events on its
 * owner. Changes of the grid's dimensions must keep the per-row and per-column vectors as long as
 * rows and cols, because painting indexes them without checks.
 */
#include "platform/controls/flex_grid.h"

#include "platform/ui/boundary.h"
#include "platform/ui/pixel_lines.h"
#include "platform/vb/error.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

namespace ui {

namespace {
// Stands in wherever a stored column width is negative. At 1440 twips to the inch it is two thirds
// of an inch.
constexpr int DefaultColWidth = 960;  // twips
// Marks a cell without a colour of its own, so that painting falls back to the colours of the grid
// or its fixed part. It stays internal: the Cell colour properties show it as 0.
constexpr Color NoColor = 0xFFFFFFFFu;

// The default values mean "nothing set here": NoColor, an alignment of -1, an empty font name and
// a size of 0 each make the cell follow its column or the grid. Assigning Cell{} is therefore
// enough to remove both text and formatting.
struct Cell {
    QString text;
    Color back = NoColor;
    Color fore = NoColor;
    bool bold = false;
    int align = -1;
    QString fontName;
    double fontSize = 0;
};

// The symbol font is not on every system: its check mark is drawn as the Unicode one.
bool isSymbolFont(const QString& name) { return name.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0; }
// Used only when painting. The stored text keeps its original character, so TextMatrix and Text
// return what was put in.
QString shownText(const Cell& cell) {
    if (!isSymbolFont(cell.fontName)) return cell.text;
    QString s = cell.text;
    s.replace(QChar(0x00FC), QChar(0x2714));
    return s;
}

// Raised for a row, column or index outside the grid, while invalidValue below is for a property
// value that is itself unacceptable, such as a negative row count.
[[noreturn]] void outOfRange() { throw vb::Error::of(vb::err::SubscriptOutOfRange); }
[[noreturn]] void invalidValue() { throw vb::Error(380, QStringLiteral("Invalid property value")); }

// Decides the side for general alignment. QString's conversion uses the C locale whatever the
// system is set to, so " 12.5 " and "1e3" count as numbers, while "1,5" and an empty text do not
// and end up on the left.
bool looksNumeric(const QString& s) {
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}
}  // namespace

namespace detail {

// The rows 0 to fixedRows - 1 stay in place and the scrolled part starts at topRow; columns work
// the same way with fixedCols and leftCol. Row and column numbers are absolute throughout, so row
// 0 is the first fixed row if there is one. The state is public because FlexGrid reads and writes
// it without accessors.
class FlexGridView : public QAbstractScrollArea {
public:
    explicit FlexGridView(FlexGrid* owner) : owner_(owner) {
        setFocusPolicy(Qt::StrongFocus);
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // paintEvent fills the whole viewport itself, so a background filled by Qt beforehand
        // would be wasted work.
        viewport()->setAutoFillBackground(false);
        resize(2, 2);
        // Gives all the vectors their first size. The field defaults already hold one fixed row
        // and column with cell 1,1 as current, which is the one movable cell of a 2 by 2 grid.
        reshape(2, 2);
        // The bar counts from the first row that is not fixed: with one fixed row, value 0 means
        // topRow 1. updateBars moves the bar as well, and syncing_ tells that apart from a user's
        // scrolling, so it neither sets the top row again nor raises Scroll twice.
        QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (syncing_) return;
            setTop(fixedRows + v, true);
        });
        QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (syncing_) return;
            setLeft(fixedCols + v, true);
        });
    }

    FlexGrid* owner_;
    // Invariant: cells, rowHeight, rowData and mergeRow have rows entries; each line of cells,
    // colWidth, colAlign, colAlignFixed, colData and mergeCol have cols entries. Code that inserts
    // or removes a row has to change all of its vectors and the count together.
    int rows = 0, cols = 0, fixedRows = 1, fixedCols = 1;
    std::vector<std::vector<Cell>> cells;
    std::vector<int> colWidth, colAlign, colAlignFixed;
    std::vector<int32_t> colData;
    std::vector<bool> mergeCol;
    std::vector<int> rowHeight;
    std::vector<int32_t> rowData;
    std::vector<bool> mergeRow;
    // row and col are the current cell, rowSel and colSel the opposite corner of the selection,
    // which may lie above or to the left of it. Readers therefore take the minimum and maximum of
    // each pair.
    int row = 1, col = 1, rowSel = 1, colSel = 1, topRow = 1, leftCol = 1;
    int selectionMode = 0, mergeCells = 0, focusRect = 1, highLight = 1, scrollBars = 3, gridLines = 1;
    int allowResizing = 0, fillStyle = 0;
    bool wordWrap = false, redraw = true, syncing_ = false;
    bool editorFocus = false;  // an editor over the current cell has the focus
    Color backFixed = vbButtonFace, foreFixed = vbButtonText, backSel = vbHighlight, foreSel = vbHighlightText;
    Color backBkg = vbApplicationWorkspace, gridColor = 0xC0C0C0;
    int mouseRow = -1, mouseCol = -1;

    // The grid shows the focus while it, or the editor laid over its current cell, has it.
    bool focused() const { return hasFocus() || editorFocus; }

    // Follows the font of the widget, with 3 pixels of room and never under 16, so rows without a
    // height of their own change with the font.
    int defaultRowHeight() const { return std::max(16, QFontMetrics(font()).height() + 3); }
    // Stored widths are twips and painting needs pixels. A negative width means the default; 0 is
    // a real width and gives a column that paintEvent leaves out.
    int colPx(int c) const { return colWidth[c] < 0 ? ui::pixels(DefaultColWidth) : ui::pixels(colWidth[c]); }
    int rowPx(int r) const { return rowHeight[r] < 0 ? defaultRowHeight() : ui::pixels(rowHeight[r]); }

    // Changes the dimensions while keeping the cells that still fit, then pulls each position back
    // into range. It is also called with unchanged dimensions just for that second part, as after
    // a change of the fixed rows or columns.
    void reshape(int r, int c) {
        rows = r;
        cols = c;
        cells.resize(r);
        for (auto& line : cells) line.resize(c);
        colWidth.resize(c, -1);
        colAlign.resize(c, flexAlignGeneral);
        colAlignFixed.resize(c, flexAlignLeftCenter);
        colData.resize(c, 0);
        mergeCol.resize(c, false);
        rowHeight.resize(r, -1);
        rowData.resize(r, 0);
        mergeRow.resize(r, false);
        // The fixed count only shrinks here. After setRows(0) it is 0 and stays 0 when rows are
        // added again, until setFixedRows is called.
        fixedRows = std::min(fixedRows, r);
        fixedCols = std::min(fixedCols, c);
        // std::clamp needs a lower bound that is not above the upper one, hence the inner minimum:
        // with one row that is fixed, both bounds are 0 instead of 1 and 0. A grid without rows
        // leaves row at 0 or -1, which is no cell, so readers must check before using it as an
        // index.
        row = std::clamp(row, std::min(fixedRows, r - 1), std::max(0, r - 1));
        col = std::clamp(col, std::min(fixedCols, c - 1), std::max(0, c - 1));
        rowSel = std::clamp(rowSel, 0, std::max(0, r - 1));
        colSel = std::clamp(colSel, 0, std::max(0, c - 1));
        // With nothing but fixed rows topRow equals rows, and the loops that start at topRow then
        // simply do nothing.
        topRow = std::clamp(topRow, fixedRows, std::max(fixedRows, r - 1));
        leftCol = std::clamp(leftCol, fixedCols, std::max(fixedCols, c - 1));
        updateBars();
        refresh();
    }

    // While Redraw is off the state changes but no repaint is requested; setRedraw(true) makes up
    // for it with a single one.
    void refresh() {
        if (redraw) viewport()->update();
    }

    void check(int r, int c) const {
        if (r < 0 || r >= rows || c < 0 || c >= cols) outOfRange();
    }

    // --- geometry in viewport pixels
    int xOf(int c) const {
        int x = 0;
        for (int i = 0; i < std::min(c, fixedCols); ++i) x += colPx(i);
        if (c < fixedCols) return x;
        if (c < leftCol) {
            for (int i = c; i < leftCol; ++i) x -= colPx(i);
            return x;
        }
        for (int i = leftCol; i < c; ++i) x += colPx(i);
        return x;
    }
    // The counterpart of xOf for rows, with topRow as the first row below the fixed ones.
    int yOf(int r) const {
        int y = 0;
        for (int i = 0; i < std::min(r, fixedRows); ++i) y += rowPx(i);
        if (r < fixedRows) return y;
        if (r < topRow) {
            for (int i = r; i < topRow; ++i) y -= rowPx(i);
            return y;
        }
        for (int i = topRow; i < r; ++i) y += rowPx(i);
        return y;
    }
    // Walks the rows as they appear on screen, the fixed ones and then those from topRow, so
    // hidden rows in between are not found. A point below the last row gives -1; one above the
    // viewport gives the first row shown, as when a drag leaves at the top. A row of height 0 is
    // passed over for points inside the viewport.
    int rowAt(int y) const {
        int acc = 0;
        for (int r = 0; r < fixedRows; ++r) {
            acc += rowPx(r);
            if (y < acc) return r;
        }
        for (int r = topRow; r < rows; ++r) {
            acc += rowPx(r);
            if (y < acc) return r;
        }
        return -1;
    }
    int colAt(int x) const {
        int acc = 0;
        for (int c = 0; c < fixedCols; ++c) {
            acc += colPx(c);
            if (x < acc) return c;
        }
        for (int c = leftCol; c < cols; ++c) {
            acc += colPx(c);
            if (x < acc) return c;
        }
        return -1;
    }
    // Counts the rows below the fixed ones that fit completely, so one cut off at the bottom does
    // not count. The result is at least 1 even when none fits, so that Page Up and Page Down still
    // move.
    int visibleRows() const {
        int h = viewport()->height();
        for (int r = 0; r < fixedRows; ++r) h -= rowPx(r);
        int n = 0;
        for (int r = topRow; r < rows && h >= rowPx(r); ++r, ++n) h -= rowPx(r);
        return std::max(1, n);
    }
    int visibleCols() const {
        int w = viewport()->width();
        for (int c = 0; c < fixedCols; ++c) w -= colPx(c);
        int n = 0;
        for (int c = leftCol; c < cols && w >= colPx(c); ++c, ++n) w -= colPx(c);
        return std::max(1, n);
    }

    void updateBars() {
        // A bar shown or hidden resizes the viewport, which asks again: with
        // a size where one bar decides the other that would never end.
        if (syncing_) return;
        // Set before the bars are touched: setRange, setValue and the policies can call back into
        // this method or the two valueChanged handlers, and both then return at once.
        syncing_ = true;
        // The number of steps the bar can take. With 100 rows, 1 fixed and 20 visible, the range
        // is 0 to 79, and value 79 puts row 80 at the top with row 99 as the last one visible.
        const int vr = std::max(0, rows - fixedRows - visibleRows());
        verticalScrollBar()->setRange(0, vr);
        verticalScrollBar()->setPageStep(visibleRows());
        verticalScrollBar()->setValue(topRow - fixedRows);
        const int hr = std::max(0, cols - fixedCols - visibleCols());
        horizontalScrollBar()->setRange(0, hr);
        horizontalScrollBar()->setValue(leftCol - fixedCols);
        // In scrollBars bit 1 allows the horizontal bar and bit 2 the vertical one, so 3 allows
        // both and 0 none. An allowed bar still appears only when its range is not empty.
        setVerticalScrollBarPolicy(scrollBars & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(scrollBars & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        syncing_ = false;
    }

    // Scrolling by the bar, the wheel, the keyboard and the TopRow property ends here. The value
    // is clamped first and an unchanged one returns early, so Scroll is raised only for a real
    // move and after topRow already has its new value.
    void setTop(int r, bool raise) {
        r = std::clamp(r, fixedRows, std::max(fixedRows, rows - 1));
        if (r == topRow) return;
        topRow = r;
        updateBars();
        refresh();
        if (raise) guarded([this] { owner_->Scroll(); });
    }
    void setLeft(int c, bool raise) {
        c = std::clamp(c, fixedCols, std::max(fixedCols, cols - 1));
        if (c == leftCol) return;
        leftCol = c;
        updateBars();
        refresh();
        if (raise) guarded([this] { owner_->Scroll(); });
    }

    // Scrolls only as far as needed. A row above the top becomes the top row at once; for one
    // below, the top advances row by row because heights differ and visibleRows has to be counted
    // again after each step. Each step raises Scroll. Fixed rows and columns are on screen anyway
    // and are left alone.
    void ensureVisible() {
        if (row >= fixedRows) {
            if (row < topRow)
                setTop(row, true);
            else
                while (row >= topRow + visibleRows() && topRow < rows - 1) setTop(topRow + 1, true);
        }
        if (col >= fixedCols) {
            if (col < leftCol)
                setLeft(col, true);
            else
                while (col >= leftCol + visibleCols() && leftCol < cols - 1) setLeft(leftCol + 1, true);
        }
    }

    // Moves the current cell; the events as the grid raises them.
    void moveTo(int r, int c, bool extend) {
        // Without a cell outside the fixed part there is nowhere to go. The return also keeps the
        // clamps below valid, since their upper bound would otherwise be less than the lower one.
        if (rows <= fixedRows || cols <= fixedCols) return;
        r = std::clamp(r, fixedRows, rows - 1);
        c = std::clamp(c, fixedCols, cols - 1);
        const bool changed = r != row || c != col;
        // Must come before row and col change, so that a LeaveCell handler still reads the old
        // cell, for example to store what was edited there. EnterCell and RowColChange follow the
        // assignment and see the new one.
        if (changed) owner_->LeaveCell();
        row = r;
        col = c;
        if (!extend) {
            rowSel = r;
            colSel = c;
        } else {
            rowSel = r;
            colSel = c;
        }
        if (changed) {
            owner_->EnterCell();
            owner_->RowColChange();
        }
        // Raised even when the current cell stays the same, unlike the three events above.
        owner_->SelChange();
        refresh();
    }

    void resizeEvent(QResizeEvent* e) override {
        QAbstractScrollArea::resizeEvent(e);
        updateBars();
    }

    // The cell's own alignment wins; otherwise the column decides, with a separate setting for its
    // fixed cells. The result can still be flexAlignGeneral, which paintCell resolves from the
    // text.
    int alignFor(int r, int c) const {
        const Cell& cell = cells[r][c];
        if (cell.align >= 0) return cell.align;
        return (r < fixedRows || c < fixedCols) ? colAlignFixed[c] : colAlign[c];
    }

    // Works out the rectangle between the current cell and the selection's other corner. Selection
    // by row or column stretches it over all cells outside the fixed part, for painting only:
    // rowSel and colSel keep their values. Fixed cells are never shown as selected.
    bool selected(int r, int c) const {
        if (r < fixedRows || c < fixedCols) return false;
        int r0 = std::min(row, rowSel), r1 = std::max(row, rowSel);
        int c0 = std::min(col, colSel), c1 = std::max(col, colSel);
        if (selectionMode == flexSelectionByRow) {
            c0 = fixedCols;
            c1 = cols - 1;
        }
        if (selectionMode == flexSelectionByColumn) {
            r0 = fixedRows;
            r1 = rows - 1;
        }
        return r >= r0 && r <= r1 && c >= c0 && c <= c1;
    }

    void paintCell(QPainter& p, int r, int c, const QRect& rect) {
        const bool fixed = r < fixedRows || c < fixedCols;
        const Cell& cell = cells[r][c];
        const bool isCurrent = r == row && c == col;
        const bool active = focused();
        const bool showSel = highLight == flexHighlightAlways || (highLight == flexHighlightWithFocus && active);
        // With the focus the dotted frame marks the current cell; without it the
        // current cell is part of the selection, painted inactive.
        const bool marked = active && focusRect != flexFocusNone;
        const bool sel = showSel && selected(r, c) &&
                         !(isCurrent && selectionMode == flexSelectionFree && marked);
        QColor back = fixed ? toQColor(backFixed) : toQColor(owner_->BackColor());
        QColor fore = fixed ? toQColor(foreFixed) : toQColor(owner_->ForeColor());
        // The order of these overrides sets the priority: grid or fixed colours first, then the
        // cell's own, and last the selection, which with the focus replaces both.
        if (cell.back != NoColor) back = toQColor(cell.back);
        if (cell.fore != NoColor) fore = toQColor(cell.fore);
        if (sel && active) {
            back = toQColor(backSel);
            fore = toQColor(foreSel);
        } else if (sel) {
            // As an unfocused selection is painted: the face colour; the cell's own text
            // colour (a red mark, a flag) keeps its meaning.
            back = toQColor(vbButtonFace);
        }
        p.fillRect(rect, back);
        // Fixed cells get a raised edge, light at the top and left and dark at the bottom and
        // right. The dark lines come second and so win in the corners they share with the light
        // ones.
        if (fixed) {
            hLine(p, rect.left(), rect.right(), rect.top(), QColor(0xFFFFFF));
            vLine(p, rect.left(), rect.top(), rect.bottom(), QColor(0xFFFFFF));
            hLine(p, rect.left(), rect.right(), rect.bottom(), QColor(0x808080));
            vLine(p, rect.right(), rect.top(), rect.bottom(), QColor(0x808080));
        } else if (gridLines) {
            // Drawn only along the bottom and right edges, so that neighbouring cells share one
            // line instead of having two side by side.
            hLine(p, rect.left(), rect.right(), rect.bottom(), toQColor(gridColor));
            vLine(p, rect.right(), rect.top(), rect.bottom(), toQColor(gridColor));
        }
        QFont f = font();
        if (cell.bold) f.setBold(true);
        // For a symbol font the grid's own font stays in place, since shownText has already
        // exchanged the character for a Unicode one.
        if (!cell.fontName.isEmpty() && !isSymbolFont(cell.fontName)) f.setFamily(cell.fontName);
        if (cell.fontSize > 0) f.setPointSizeF(cell.fontSize);
        p.setFont(f);
        p.setPen(fore);
        int a = alignFor(r, c);
        // General alignment is settled for each cell by its text, so one column can show numbers
        // on the right and words on the left.
        if (a == flexAlignGeneral) a = looksNumeric(cell.text) ? flexAlignRightCenter : flexAlignLeftCenter;
        // Alignments run in threes: 0 to 2 left, 3 to 5 centred, 6 to 8 right, and within each
        // three top, middle, bottom. For 7 the side is right and 7 % 3 = 1 gives the middle; 3 is
        // centred at the top.
        Qt::Alignment qa = a <= 2 ? Qt::AlignLeft : a <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
        const int v = a % 3;
        qa |= v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
        p.drawText(rect.adjusted(3, 1, -3, -1), int(qa) | (wordWrap ? int(Qt::TextWordWrap) : 0), shownText(cell));
        if (isCurrent && marked && !fixed) {
            QPen pen(fore, focusRect == flexFocusHeavy ? 2 : 1, Qt::DotLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect.adjusted(1, 1, -2, -2));
        }
        if (isCurrent && !fixed && focused()) {
            // With the focus the current cell is marked whatever FocusRect says, so the
            // keyboard user sees where typing goes.
            p.setPen(QPen(sel ? fore : toQColor(vbHighlight), 2, Qt::SolidLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect.adjusted(1, 1, -2, -2));
        }
    }

    // Lists the rows and columns on screen first, the fixed ones and then the scrolled ones up to
    // the viewport's edge, and paints where they cross. The background colour stays visible only
    // where no cell lies.
    void paintEvent(QPaintEvent*) override {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), toQColor(backBkg));
        const int vw = viewport()->width(), vh = viewport()->height();
        std::vector<int> rowsShown, colsShown;
        for (int r = 0; r < fixedRows && r < rows; ++r) rowsShown.push_back(r);
        for (int r = topRow; r < rows && yOf(r) < vh; ++r) rowsShown.push_back(r);
        for (int c = 0; c < fixedCols && c < cols; ++c) colsShown.push_back(c);
        for (int c = leftCol; c < cols && xOf(c) < vw; ++c) colsShown.push_back(c);
        const bool merging = mergeCells != flexMergeNever;
        for (int r : rowsShown) {
            for (size_t i = 0; i < colsShown.size(); ++i) {
                const int c = colsShown[i];
                QRect rect(xOf(c), yOf(r), colPx(c), rowPx(r));
                // A row or column set to no height or width is hidden in this way.
                if (rect.width() <= 0 || rect.height() <= 0) continue;
                // Each merge mode other than flexMergeNever acts alike here; which rows and
                // columns take part is decided by mergeRow and mergeCol. Only the texts are
                // compared and empty cells never merge. The first cell of a run is painted over
                // the whole area with its own colours, font and alignment.
                if (merging && mergeRow[r]) {
                    // Equal neighbours in a merged row show as one cell.
                    if (i > 0 && colsShown[i - 1] == c - 1 && cells[r][c - 1].text == cells[r][c].text &&
                        !cells[r][c].text.isEmpty())
                        continue;
                    // Only columns with consecutive numbers join. When the grid is scrolled
                    // sideways the last fixed column and leftCol are neighbours on screen but not
                    // in the data, so the run ends between them. With equal texts in columns 2, 3
                    // and 4, column 2 grows over all three and the other two are skipped above.
                    size_t j = i + 1;
                    while (j < colsShown.size() && colsShown[j] == colsShown[j - 1] + 1 &&
                           cells[r][colsShown[j]].text == cells[r][c].text && !cells[r][c].text.isEmpty())
                        rect.setRight(rect.right() + colPx(colsShown[j++]));
                }
                if (merging && mergeCol[c] && r >= fixedRows) {
                    // The run is taken to start at topRow even if it began higher up, so its text
                    // remains visible while the user scrolls through it. Downwards it may go past
                    // the viewport's edge, where the painter clips it.
                    if (r > topRow && cells[r - 1][c].text == cells[r][c].text && !cells[r][c].text.isEmpty())
                        continue;
                    for (int k = r + 1; k < rows && cells[k][c].text == cells[r][c].text && !cells[r][c].text.isEmpty();
                         ++k)
                        rect.setBottom(rect.bottom() + rowPx(k));
                }
                paintCell(p, r, c, rect);
            }
        }
        if (focused()) {
            p.setPen(QPen(toQColor(vbHighlight), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
        }
    }

    // The frame and the mark on the current cell depend on focused(), so both focus handlers
    // repaint. They call update directly and not refresh, which makes the focus show even while
    // Redraw is off.
    void focusInEvent(QFocusEvent* e) override {
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QAbstractScrollArea::focusOutEvent(e);
        viewport()->update();
    }

    void mousePressEvent(QMouseEvent* e) override {
        // Comes before the test of the button, so that MouseRow and MouseCol are right for other
        // buttons too.
        trackMouse(e->position().toPoint());
        if (e->button() != Qt::LeftButton) return;
        const int r = mouseRow, c = mouseCol;
        // A press on a fixed cell or outside the cells does not move the current cell. The release
        // still raises Click, and a handler can read from MouseRow and MouseCol which header was
        // hit.
        if (r < fixedRows || c < fixedCols || r < 0 || c < 0) return;
        const bool extend = e->modifiers() & Qt::ShiftModifier;
        guarded([&] { moveTo(r, c, extend); });
    }
    void mouseMoveEvent(QMouseEvent* e) override { trackMouse(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        trackMouse(e->position().toPoint());
        // A release outside the viewport raises no Click, so the user can drag away to cancel. The
        // current cell has already moved with the press.
        if (e->button() == Qt::LeftButton && viewport()->rect().contains(e->position().toPoint()))
            guarded([this] { owner_->Click(); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        trackMouse(e->position().toPoint());
        if (e->button() == Qt::LeftButton) guarded([this] { owner_->DblClick(); });
    }
    void wheelEvent(QWheelEvent* e) override {
        // One notch of a usual wheel is 120 and scrolls three rows. A delta of 240 gives 2 steps
        // and moves the top up by six rows; setTop stops at either end.
        const int steps = e->angleDelta().y() / 120;
        if (steps) setTop(topRow - steps * 3, true);
    }
    void trackMouse(QPoint pt) {
        mouseRow = rowAt(pt.y());
        mouseCol = colAt(pt.x());
    }

    void keyPressEvent(QKeyEvent* e) override {
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        // The keys below may lead outside the grid, such as Up in the first row or Page Down near
        // the end; moveTo clamps the target, so they need no checks of their own.
        int r = row, c = col;
        switch (e->key()) {
        case Qt::Key_Up: --r; break;
        case Qt::Key_Down: ++r; break;
        case Qt::Key_Left: --c; break;
        case Qt::Key_Right: ++c; break;
        case Qt::Key_PageUp: r -= visibleRows(); break;
        case Qt::Key_PageDown: r += visibleRows(); break;
        case Qt::Key_Home:
            // Home and End alone stay in the row; with Ctrl they go to the first or last cell
            // outside the fixed part.
            if (ctrl) r = fixedRows;
            c = fixedCols;
            break;
        case Qt::Key_End:
            if (ctrl) r = rows - 1;
            c = cols - 1;
            break;
        default:
            // Leaves the key to the parent widget, so that keys without a meaning here are not
            // swallowed.
            e->ignore();
            return;
        }
        guarded([&] {
            moveTo(r, c, shift);
            // Has to follow moveTo, because it scrolls to the clamped cell in row and col and not
            // to the requested one.
            ensureVisible();
        });
    }
};

}  // namespace detail

// --- FlexGrid

FlexGrid::FlexGrid() : Control(QStringLiteral("MSHFlexGrid")) {
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
    view_ = new detail::FlexGridView(this);
    attach(view_);
    // Mouse events and painting arrive at the viewport and the two bars are widgets of their own,
    // so each is handed over in addition to the view.
    adopt(view_->viewport());
    adopt(view_->verticalScrollBar());
    adopt(view_->horizontalScrollBar());

    // Registers an integer property by name. A null set yields an empty Setter, which is used for
    // values that are only worked out, such as the mouse position and the place of the current
    // cell.
    auto intProp = [this](const char* name, std::function<int()> get, std::function<void(int)> set) {
        addProperty(QString::fromLatin1(name), [get] { return vb::Variant(int32_t(get())); },
                    set ? com::Setter([set](const vb::Variant& v) { set(v.toLong()); }) : com::Setter());
    };
    intProp("Rows", [this] { return Rows(); }, [this](int v) { setRows(v); });
    intProp("Cols", [this] { return Cols(); }, [this](int v) { setCols(v); });
    intProp("FixedRows", [this] { return FixedRows(); }, [this](int v) { setFixedRows(v); });
    intProp("FixedCols", [this] { return FixedCols(); }, [this](int v) { setFixedCols(v); });
    intProp("Row", [this] { return Row(); }, [this](int v) { setRow(v); });
    intProp("Col", [this] { return Col(); }, [this](int v) { setCol(v); });
    intProp("RowSel", [this] { return RowSel(); }, [this](int v) { setRowSel(v); });
    intProp("ColSel", [this] { return ColSel(); }, [this](int v) { setColSel(v); });
    intProp("TopRow", [this] { return TopRow(); }, [this](int v) { setTopRow(v); });
    intProp("LeftCol", [this] { return LeftCol(); }, [this](int v) { setLeftCol(v); });
    intProp("MouseRow", [this] { return MouseRow(); }, nullptr);
    intProp("MouseCol", [this] { return MouseCol(); }, nullptr);
    intProp("CellLeft", [this] { return CellLeft(); }, nullptr);
    intProp("CellTop", [this] { return CellTop(); }, nullptr);
    intProp("CellWidth", [this] { return CellWidth(); }, nullptr);
    intProp("CellHeight", [this] { return CellHeight(); }, nullptr);
    // Colours pass through the script interface as signed integers, so one with its highest bit
    // set appears negative there and is cast back on the way in.
    intProp("CellBackColor", [this] { return int(CellBackColor()); }, [this](int v) { setCellBackColor(Color(v)); });
    intProp("CellForeColor", [this] { return int(CellForeColor()); }, [this](int v) { setCellForeColor(Color(v)); });
    intProp("CellAlignment", [this] { return CellAlignment(); }, [this](int v) { setCellAlignment(v); });
    intProp("MergeCells", [this] { return MergeCells(); }, [this](int v) { setMergeCells(v); });
    intProp("SelectionMode", [this] { return SelectionMode(); }, [this](int v) { setSelectionMode(v); });
    intProp("FillStyle", [this] { return FillStyle(); }, [this](int v) { setFillStyle(v); });
    addProperty(QStringLiteral("CellFontBold"), [this] { return vb::Variant(CellFontBold()); },
                [this](const vb::Variant& v) { setCellFontBold(v.toBool()); });
    addProperty(QStringLiteral("Text"), [this] { return vb::Variant(Text()); },
                [this](const vb::Variant& v) { setText(v.toString()); });
    addProperty(QStringLiteral("FormatString"), [this] { return vb::Variant(FormatString()); },
                [this](const vb::Variant& v) { setFormatString(v.toString()); });
    addProperty(QStringLiteral("Redraw"), [this] { return vb::Variant(Redraw()); },
                [this](const vb::Variant& v) { setRedraw(v.toBool()); });
    addMethod(QStringLiteral("TextMatrix"), [this](com::Args& a) {
        requireArgs(a, 2, 2);
        return vb::Variant(TextMatrix(a[0].toLong(), a[1].toLong()));
    });
    addMethod(QStringLiteral("ColWidth"), [this](com::Args& a) {
        requireArgs(a, 1, 1);
        return vb::Variant(int32_t(ColWidth(a[0].toLong())));
    });
    addMethod(QStringLiteral("AddItem"), [this](com::Args& a) {
        requireArgs(a, 1, 2);
        // A missing or empty second argument becomes -1, which AddItem takes as "at the end".
        AddItem(a[0].toString(), a.size() > 1 && !a[1].isEmpty() ? a[1].toLong() : -1);
        return vb::Variant();
    });
    addMethod(QStringLiteral("RemoveItem"), [this](com::Args& a) {
        requireArgs(a, 1, 1);
        RemoveItem(a[0].toLong());
        return vb::Variant();
    });
    addMethod(QStringLiteral("Clear"), [this](com::Args&) {
        Clear();
        return vb::Variant();
    });
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::applyColors() { view_->refresh(); }

int FlexGrid::Rows() const { return view_->rows; }
void FlexGrid::setRows(int n) {
    if (n < 0) invalidValue();
    view_->reshape(n, view_->cols);
}
int FlexGrid::Cols() const { return view_->cols; }
void FlexGrid::setCols(int n) {
    if (n < 0) invalidValue();
    view_->reshape(view_->rows, n);
}
int FlexGrid::FixedRows() const { return view_->fixedRows; }
void FlexGrid::setFixedRows(int n) {
    // n may equal the number of rows, which leaves the grid with fixed rows only.
    if (n < 0 || n > view_->rows) invalidValue();
    view_->fixedRows = n;
    // Pushes the current cell, the selection and the top row out of the new fixed part; reshape
    // then brings back what went too far. In a grid of 2 rows with n = 2, row becomes 2 here and 1
    // after reshape.
    view_->row = std::max(view_->row, n);
    view_->rowSel = std::max(view_->rowSel, n);
    view_->topRow = std::max(view_->topRow, n);
    view_->reshape(view_->rows, view_->cols);
}
int FlexGrid::FixedCols() const { return view_->fixedCols; }
void FlexGrid::setFixedCols(int n) {
    if (n < 0 || n > view_->cols) invalidValue();
    view_->fixedCols = n;
    view_->col = std::max(view_->col, n);
    view_->colSel = std::max(view_->colSel, n);
    view_->leftCol = std::max(view_->leftCol, n);
    view_->reshape(view_->rows, view_->cols);
}

// Any cell can be addressed, fixed ones included, without regard to the current cell and without
// events.
QString FlexGrid::TextMatrix(int row, int col) const {
    view_->check(row, col);
    return view_->cells[row][col].text;
}
void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    view_->check(row, col);
    view_->cells[row][col].text = text;
    view_->refresh();
}

// The cells the Cell... settings and Text apply to: the current cell, or the
// selection with FillStyle 1.
template <typename F>
static void forTargets(detail::FlexGridView* v, F f) {
    // Without this test an empty grid would be indexed with a current cell that does not exist.
    if (v->rows == 0 || v->cols == 0) outOfRange();
    if (v->fillStyle == 0) {
        f(v->cells[v->row][v->col]);
    } else {
        // Uses the plain rectangle from Row and Col to RowSel and ColSel. SelectionMode widens
        // only what is painted, so in selection by row a setting reaches just the columns between
        // Col and ColSel.
        for (int r = std::min(v->row, v->rowSel); r <= std::max(v->row, v->rowSel); ++r)
            for (int c = std::min(v->col, v->colSel); c <= std::max(v->col, v->colSel); ++c) f(v->cells[r][c]);
    }
    v->refresh();
}

QString FlexGrid::Text() const {
    view_->check(view_->row, view_->col);
    return view_->cells[view_->row][view_->col].text;
}
void FlexGrid::setText(const QString& text) {
    forTargets(view_, [&](Cell& c) { c.text = text; });
}
// Counts the cells row by row: with 4 columns, index 6 is row 1, column 2. An index of -1 becomes
// row 0, column -1 and is refused by the check in TextMatrix.
QString FlexGrid::TextArray(int index) const {
    // Also prevents a division by zero in the next line.
    if (view_->cols == 0) outOfRange();
    return TextMatrix(index / view_->cols, index % view_->cols);
}
void FlexGrid::setTextArray(int index, const QString& text) {
    if (view_->cols == 0) outOfRange();
    setTextMatrix(index / view_->cols, index % view_->cols, text);
}

int FlexGrid::Row() const { return view_->row; }
void FlexGrid::setRow(int row) {
    // The lower limit is 0 and not fixedRows: code may make a fixed cell current to format a
    // header, which the user's mouse and keys cannot do. A later reshape moves the current cell
    // out of the fixed part again if other rows exist.
    if (row < 0 || row >= view_->rows) outOfRange();
    // Setting the row it already has only collapses the selection to it and raises no events.
    if (row == view_->row) {
        view_->rowSel = row;
        view_->refresh();
        return;
    }
    // The events are raised directly, so an error thrown by a LeaveCell handler reaches the caller
    // before the row has changed.
    LeaveCell();
    view_->row = row;
    view_->rowSel = row;
    EnterCell();
    RowColChange();
    view_->refresh();
}
int FlexGrid::Col() const { return view_->col; }
void FlexGrid::setCol(int col) {
    if (col < 0 || col >= view_->cols) outOfRange();
    if (col == view_->col) {
        view_->colSel = col;
        view_->refresh();
        return;
    }
    LeaveCell();
    view_->col = col;
    view_->colSel = col;
    EnterCell();
    RowColChange();
    view_->refresh();
}
int FlexGrid::RowSel() const { return view_->rowSel; }
// Moves only the far corner of the selection, without events. Since setRow and setCol collapse the
// selection, Row and Col have to be set before RowSel and ColSel.
void FlexGrid::setRowSel(int row) {
    if (row < 0 || row >= view_->rows) outOfRange();
    view_->rowSel = row;
    view_->refresh();
}
int FlexGrid::ColSel() const { return view_->colSel; }
void FlexGrid::setColSel(int col) {
    if (col < 0 || col >= view_->cols) outOfRange();
    view_->colSel = col;
    view_->refresh();
}
int FlexGrid::SelectionMode() const { return view_->selectionMode; }
void FlexGrid::setSelectionMode(int mode) {
    view_->selectionMode = mode;
    view_->refresh();
}
int FlexGrid::TopRow() const { return view_->topRow; }
void FlexGrid::setTopRow(int row) {
    // The max lets 0 through for a grid without rows. A number inside the fixed part is accepted
    // as well, and setTop raises it: 0 with one fixed row becomes 1.
    if (row < 0 || row >= std::max(1, view_->rows)) outOfRange();
    view_->setTop(row, true);
}
int FlexGrid::LeftCol() const { return view_->leftCol; }
void FlexGrid::setLeftCol(int col) {
    if (col < 0 || col >= std::max(1, view_->cols)) outOfRange();
    view_->setLeft(col, true);
}
bool FlexGrid::RowIsVisible(int row) const {
    if (row < 0 || row >= view_->rows) outOfRange();
    if (row < view_->fixedRows) return true;
    // A row that is only partly on screen at the bottom counts as not visible, except when it is
    // the top row.
    return row >= view_->topRow && row < view_->topRow + view_->visibleRows();
}
bool FlexGrid::ColIsVisible(int col) const {
    if (col < 0 || col >= view_->cols) outOfRange();
    if (col < view_->fixedCols) return true;
    return col >= view_->leftCol && col < view_->leftCol + view_->visibleCols();
}
int FlexGrid::MouseRow() const { return view_->mouseRow; }
int FlexGrid::MouseCol() const { return view_->mouseCol; }

// The four Cell measures are in twips and relative to the view widget, whose frame the viewport's
// offset accounts for, so that an editor can be laid over the current cell. For a cell scrolled
// away the position lies before the fixed edge and may be negative.
int FlexGrid::CellLeft() const { return twips(view_->viewport()->x() + view_->xOf(view_->col)); }
int FlexGrid::CellTop() const { return twips(view_->viewport()->y() + view_->yOf(view_->row)); }
int FlexGrid::CellWidth() const { return twips(view_->colPx(view_->col)); }
int FlexGrid::CellHeight() const { return twips(view_->rowPx(view_->row)); }

Color FlexGrid::CellBackColor() const {
    const Color c = view_->cells.at(view_->row).at(view_->col).back;
    return c == NoColor ? 0 : c;
}
void FlexGrid::setCellBackColor(Color c) {
    // 0 removes the cell's own colour and does not mean black; the getter returns 0 for a cell
    // without one.
    forTargets(view_, [&](Cell& cell) { cell.back = c == 0 ? NoColor : c; });
}
Color FlexGrid::CellForeColor() const {
    const Color c = view_->cells.at(view_->row).at(view_->col).fore;
    return c == NoColor ? 0 : c;
}
void FlexGrid::setCellForeColor(Color c) {
    forTargets(view_, [&](Cell& cell) { cell.fore = c == 0 ? NoColor : c; });
}
bool FlexGrid::CellFontBold() const { return view_->cells.at(view_->row).at(view_->col).bold; }
void FlexGrid::setCellFontBold(bool on) {
    forTargets(view_, [&](Cell& cell) { cell.bold = on; });
}
QString FlexGrid::CellFontName() const { return view_->cells.at(view_->row).at(view_->col).fontName; }
void FlexGrid::setCellFontName(const QString& name) {
    forTargets(view_, [&](Cell& cell) { cell.fontName = name; });
}
double FlexGrid::CellFontSize() const { return view_->cells.at(view_->row).at(view_->col).fontSize; }
void FlexGrid::setCellFontSize(double points) {
    forTargets(view_, [&](Cell& cell) { cell.fontSize = points; });
}
int FlexGrid::CellAlignment() const {
    const int a = view_->cells.at(view_->row).at(view_->col).align;
    // Without an alignment of its own the cell reports the one it takes from its column, so -1 is
    // not seen from outside.
    return a < 0 ? view_->alignFor(view_->row, view_->col) : a;
}
void FlexGrid::setCellAlignment(int a) {
    forTargets(view_, [&](Cell& cell) { cell.align = a; });
}
int FlexGrid::FillStyle() const { return view_->fillStyle; }
void FlexGrid::setFillStyle(int style) { view_->fillStyle = style; }

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= view_->cols) outOfRange();
    return view_->colWidth[col] < 0 ? DefaultColWidth : view_->colWidth[col];
}
void FlexGrid::setColWidth(int col, int tw) {
    if (col < 0 || col >= view_->cols) outOfRange();
    // Any negative width is stored as -1, the mark for the default. updateBars follows because the
    // width changes how many columns fit.
    view_->colWidth[col] = tw < 0 ? -1 : tw;
    view_->updateBars();
    view_->refresh();
}
int FlexGrid::RowHeight(int row) const {
    if (row < 0 || row >= view_->rows) outOfRange();
    // Gives the height actually in use, also for a row that follows the font. It comes from whole
    // pixels and so may differ a little from the twips that were set, while ColWidth returns the
    // stored number.
    return twips(view_->rowPx(row));
}
void FlexGrid::setRowHeight(int row, int tw) {
    if (row < 0 || row >= view_->rows) outOfRange();
    view_->rowHeight[row] = tw < 0 ? -1 : tw;
    view_->updateBars();
    view_->refresh();
}
int FlexGrid::ColAlignment(int col) const {
    if (col < 0 || col >= view_->cols) outOfRange();
    return view_->colAlign[col];
}
void FlexGrid::setColAlignment(int col, int a) {
    if (col < 0 || col >= view_->cols) outOfRange();
    if (a < 0 || a > 9) invalidValue();
    view_->colAlign[col] = a;
    view_->refresh();
}
int FlexGrid::ColAlignmentFixed(int col) const {
    if (col < 0 || col >= view_->cols) outOfRange();
    return view_->colAlignFixed[col];
}
void FlexGrid::setColAlignmentFixed(int col, int a) {
    if (col < 0 || col >= view_->cols) outOfRange();
    view_->colAlignFixed[col] = a;
    view_->refresh();
}
int32_t FlexGrid::RowData(int row) const {
    if (row < 0 || row >= view_->rows) outOfRange();
    return view_->rowData[row];
}
// Row and column data are numbers kept for the caller; they are never painted, so nothing is
// refreshed.
void FlexGrid::setRowData(int row, int32_t v) {
    if (row < 0 || row >= view_->rows) outOfRange();
    view_->rowData[row] = v;
}
int32_t FlexGrid::ColData(int col) const {
    if (col < 0 || col >= view_->cols) outOfRange();
    return view_->colData[col];
}
void FlexGrid::setColData(int col, int32_t v) {
    if (col < 0 || col >= view_->cols) outOfRange();
    view_->colData[col] = v;
}
int FlexGrid::MergeCells() const { return view_->mergeCells; }
void FlexGrid::setMergeCells(int mode) {
    view_->mergeCells = mode;
    view_->refresh();
}
bool FlexGrid::MergeRow(int row) const {
    if (row < 0 || row >= view_->rows) outOfRange();
    return view_->mergeRow[row];
}
void FlexGrid::setMergeRow(int row, bool on) {
    if (row < 0 || row >= view_->rows) outOfRange();
    view_->mergeRow[row] = on;
    view_->refresh();
}
bool FlexGrid::MergeCol(int col) const {
    if (col < 0 || col >= view_->cols) outOfRange();
    return view_->mergeCol[col];
}
void FlexGrid::setMergeCol(int col, bool on) {
    if (col < 0 || col >= view_->cols) outOfRange();
    view_->mergeCol[col] = on;
    view_->refresh();
}

// Builds the text from the first row and the column alignments, for instance "<Name|>Price" for a
// left and a right column. The vertical part of an alignment, the column widths and the row
// headers are not included, and without a fixed row the result is empty.
QString FlexGrid::FormatString() const {
    QStringList parts;
    if (view_->fixedRows > 0)
        for (int c = 0; c < view_->cols; ++c) {
            const int a = view_->colAlign[c];
            const QString mark = a <= 2 ? QStringLiteral("<") : a <= 5 ? QStringLiteral("^") : a <= 8 ? QStringLiteral(">") : QString();
            parts << mark + view_->cells[0][c].text;
        }
    return parts.join(u'|');
}

// Reads columns separated by "|", each with an optional mark for its side, and after a ";" the row
// headers. "<Name|^Unit|>Price" gives three columns aligned left, centre and right, with the marks
// removed from the headers.
void FlexGrid::setFormatString(const QString& format) {
    const int semi = format.indexOf(u';');
    const QString colPart = semi < 0 ? format : format.left(semi);
    const QString rowPart = semi < 0 ? QString() : format.mid(semi + 1);
    const QStringList cols = colPart.isEmpty() ? QStringList() : colPart.split(u'|');
    const QStringList rowHeads = rowPart.isEmpty() ? QStringList() : rowPart.split(u'|');
    // The column count follows the format and may shrink, but one column beyond the fixed ones
    // always remains: a single entry with one fixed column gives 2. Rows are only added. Both must
    // happen before the loops, which index the new cells.
    if (!cols.isEmpty()) setCols(std::max<int>(int(cols.size()), view_->fixedCols + 1));
    if (!rowHeads.isEmpty()) setRows(std::max<int>(view_->rows, int(rowHeads.size())));
    const QFontMetrics fm(view_->font());
    for (int c = 0; c < cols.size(); ++c) {
        QString text = cols[c];
        int align = -1;
        // The test for an empty entry comes first because at(0) needs a character.
        if (!text.isEmpty() && QStringLiteral("<^>").contains(text.at(0))) {
            align = text.at(0) == u'<' ? flexAlignLeftCenter : text.at(0) == u'^' ? flexAlignCenterCenter : flexAlignRightCenter;
            text = text.mid(1);
        }
        if (align >= 0) {
            view_->colAlign[c] = align;
            view_->colAlignFixed[c] = align;
        }
        if (view_->fixedRows > 0 && view_->rows > 0) view_->cells[0][c].text = text;
        // Measured after the mark is gone, with 8 pixels of room. An earlier width is replaced, so
        // widths of the caller's own have to be set after the format.
        view_->colWidth[c] = twips(fm.horizontalAdvance(text) + 8);
    }
    // Row headers go down the first column (the first entry is the corner).
    for (int r = 0; r < rowHeads.size() && r < view_->rows; ++r)
        if (view_->cols > 0 && !(r == 0 && !cols.isEmpty())) view_->cells[r][0].text = rowHeads[r];
    view_->updateBars();
    view_->refresh();
}

void FlexGrid::AddItem(const QString& item, int index) {
    // An index equal to the row count is allowed and appends, as does a negative one.
    if (index > view_->rows) outOfRange();
    const int at = index < 0 ? view_->rows : index;
    // The four insertions and the count belong together and keep the vectors of equal length. The
    // current cell keeps its row number, so after an insertion above it that number stands for the
    // row that was before it.
    view_->cells.insert(view_->cells.begin() + at, std::vector<Cell>(size_t(view_->cols)));
    view_->rowHeight.insert(view_->rowHeight.begin() + at, -1);
    view_->rowData.insert(view_->rowData.begin() + at, 0);
    view_->mergeRow.insert(view_->mergeRow.begin() + at, false);
    ++view_->rows;
    const QStringList parts = item.split(u'\t');
    // Tabs separate the columns, starting at column 0 even if that one is fixed. Surplus parts are
    // dropped and missing ones leave their cells empty.
    for (int c = 0; c < parts.size() && c < view_->cols; ++c) view_->cells[at][c].text = parts[c];
    view_->updateBars();
    view_->refresh();
}

void FlexGrid::RemoveItem(int index) {
    if (index < 0 || index >= view_->rows) outOfRange();
    // At least one row outside the fixed part has to remain: with 1 fixed row, 3 rows can lose one
    // but 2 cannot.
    if (view_->rows - 1 <= view_->fixedRows) throw vb::Error(30015, QStringLiteral("Cannot remove last non-fixed row"));
    view_->cells.erase(view_->cells.begin() + index);
    view_->rowHeight.erase(view_->rowHeight.begin() + index);
    view_->rowData.erase(view_->rowData.begin() + index);
    view_->mergeRow.erase(view_->mergeRow.begin() + index);
    --view_->rows;
    // Only a position past the new end is moved; otherwise the current row keeps its number and
    // now stands for the row that followed. No events are raised.
    view_->row = std::min(view_->row, view_->rows - 1);
    view_->rowSel = std::min(view_->rowSel, view_->rows - 1);
    view_->topRow = std::clamp(view_->topRow, view_->fixedRows, std::max(view_->fixedRows, view_->rows - 1));
    view_->updateBars();
    view_->refresh();
}

// Empties the fixed cells too and removes the formatting of each cell, but keeps the dimensions,
// the column settings, the row and column data and the current cell.
void FlexGrid::Clear() {
    for (auto& line : view_->cells)
        for (auto& c : line) c = Cell{};
    view_->refresh();
}

// In addition to Clear, returns the column widths and alignments to their defaults. Row heights,
// merge flags and the alignments of fixed cells stay.
void FlexGrid::ClearStructure() {
    Clear();
    std::fill(view_->colWidth.begin(), view_->colWidth.end(), -1);
    std::fill(view_->colAlign.begin(), view_->colAlign.end(), flexAlignGeneral);
    view_->refresh();
}

// Replaces the contents with a table: field names go to row 0 if it is fixed, records start after
// the fixed rows, and the fixed columns stay empty.
void FlexGrid::bind(const GridTable& table) {
    const int fc = view_->fixedCols, fr = view_->fixedRows;
    const int nCols = fc + int(table.fields.size());
    // A table without records still gets one empty row. With 1 fixed row, 1 fixed column and 3
    // fields that makes 2 rows and 4 columns.
    const int nRows = fr + std::max<int>(1, int(table.rows.size()));
    view_->cells.assign(size_t(view_->rows), std::vector<Cell>(size_t(view_->cols)));
    view_->reshape(nRows, std::max(1, nCols));
    for (auto& line : view_->cells)
        for (auto& c : line) c = Cell{};
    if (fr > 0)
        for (int f = 0; f < table.fields.size(); ++f) view_->cells[0][fc + f].text = table.fields[f];
    // A record shorter than the field list leaves its last cells empty; values beyond the list are
    // ignored.
    for (size_t r = 0; r < table.rows.size(); ++r)
        for (int f = 0; f < table.fields.size() && f < table.rows[r].size(); ++f)
            view_->cells[fr + r][fc + f].text = table.rows[r][f];
    // The current cell goes to the first data cell and the view to its start without LeaveCell,
    // EnterCell or Scroll being raised.
    view_->row = view_->rowSel = std::min(fr, view_->rows - 1);
    view_->col = view_->colSel = std::min(fc, view_->cols - 1);
    view_->topRow = fr;
    view_->leftCol = fc;
    view_->updateBars();
    view_->refresh();
}

bool FlexGrid::Redraw() const { return view_->redraw; }
void FlexGrid::setRedraw(bool on) {
    view_->redraw = on;
    // One repaint shows all the changes made while it was off.
    if (on) view_->viewport()->update();
}
int FlexGrid::FocusRect() const { return view_->focusRect; }
void FlexGrid::setFocusRect(int v) {
    view_->focusRect = v;
    view_->refresh();
}
int FlexGrid::HighLight() const { return view_->highLight; }
void FlexGrid::setHighLight(int v) {
    view_->highLight = v;
    view_->refresh();
}
int FlexGrid::ScrollBars() const { return view_->scrollBars; }
void FlexGrid::setScrollBars(int v) {
    view_->scrollBars = v;
    view_->updateBars();
}
int FlexGrid::GridLines() const { return view_->gridLines; }
void FlexGrid::setGridLines(int v) {
    view_->gridLines = v;
    view_->refresh();
}
int FlexGrid::AllowUserResizing() const { return view_->allowResizing; }
void FlexGrid::setAllowUserResizing(int v) { view_->allowResizing = v; }
bool FlexGrid::WordWrap() const { return view_->wordWrap; }
void FlexGrid::setWordWrap(bool on) {
    view_->wordWrap = on;
    view_->refresh();
}
Color FlexGrid::BackColorFixed() const { return view_->backFixed; }
void FlexGrid::setBackColorFixed(Color c) {
    view_->backFixed = c;
    view_->refresh();
}
Color FlexGrid::ForeColorFixed() const { return view_->foreFixed; }
void FlexGrid::setForeColorFixed(Color c) {
    view_->foreFixed = c;
    view_->refresh();
}
Color FlexGrid::BackColorSel() const { return view_->backSel; }
void FlexGrid::setBackColorSel(Color c) {
    view_->backSel = c;
    view_->refresh();
}
Color FlexGrid::ForeColorSel() const { return view_->foreSel; }
void FlexGrid::setForeColorSel(Color c) {
    view_->foreSel = c;
    view_->refresh();
}
Color FlexGrid::BackColorBkg() const { return view_->backBkg; }
void FlexGrid::setBackColorBkg(Color c) {
    view_->backBkg = c;
    view_->refresh();
}
Color FlexGrid::GridColor() const { return view_->gridColor; }
void FlexGrid::setGridColor(Color c) {
    view_->gridColor = c;
    view_->refresh();
}

// An editor over the current cell takes the keyboard focus from the view. This flag keeps the grid
// painted as focused meanwhile, and like the view's own focus changes it repaints even with Redraw
// off.
void FlexGrid::setEditorHasFocus(bool on) {
    if (view_->editorFocus == on) return;
    view_->editorFocus = on;
    view_->viewport()->update();
}
bool FlexGrid::showsFocus() const { return view_->focused(); }

// Drives the grid through real mouse events, so that the current cell, MouseRow, MouseCol and the
// events come about as they do for a user.
void FlexGrid::userClickCell(int row, int col, bool doubleClick) {
    if (row < 0 || row >= view_->rows || col < 0 || col >= view_->cols) outOfRange();
    // Scroll the cell into view, then click its middle as a user would.
    if (row >= view_->fixedRows && !RowIsVisible(row)) view_->setTop(row, true);
    if (col >= view_->fixedCols && !ColIsVisible(col)) view_->setLeft(col, true);
    // Has to be worked out after the scrolling, because xOf and yOf depend on leftCol and topRow.
    const QPoint center(view_->xOf(col) + view_->colPx(col) / 2, view_->yOf(row) + view_->rowPx(row) / 2);
    QWidget* vp = view_->viewport();
    if (doubleClick) {
        // A double click starts with an ordinary click, which makes the cell current and raises
        // Click before DblClick.
        QTest::mouseClick(vp, Qt::LeftButton, {}, center);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, center);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, center);
    } else {
        QTest::mouseClick(vp, Qt::LeftButton, {}, center);
    }
}

// a is the row and b the column. An unknown action returns false, so the caller can tell that
// nothing was done.
bool FlexGrid::operatorAction(const QString& action, int a, int b) {
    if (action == u"clickCell" || action == u"dblClickCell") {
        userClickCell(a, b, action == u"dblClickCell");
        return true;
    }
    return false;
}

}  // namespace ui
