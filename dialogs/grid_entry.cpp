/*
 * Lays one text box, with a "..." button or a spin button beside it where the column asks for one,
 * over the current cell of an inner grid, so that the grid can be filled in cell by cell. The
 * per-column tables in columns_ decide whether a column opens the editor, which kind it gets and
 * which typed keys it takes. A keyboard move runs through leaveCellStep(), moveQuietly() and
 * enterCellStep(), and the last of these places and fills the editor. While the control moves the
 * cell itself, the counter quiet_ keeps the inner grid's notices from running the same steps
 * again. placed() has to run before the other members are used, because build() creates the inner
 * controls they work on.
 */
#include "dialogs/grid_entry.h"

#include "platform/controls/flex_grid.h"
#include "platform/controls/up_down.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace lab {

namespace {

// Sizes of the editor's third parts (twips).
constexpr int ButtonWidth = 255;
constexpr int SpinWidth = 240;

// Runs `fn` when the watched widget is shown (the control's Show notice).
class ShowWatcher : public QObject {
public:
    // The parent owns the watcher, so it is deleted together with the widget it watches and needs
    // no other owner.
    ShowWatcher(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Spontaneous show events come from the window system, for instance when a minimised
        // window is restored. They are left out, because showing() would otherwise move the user
        // back to the first cell.
        if (event->type() == QEvent::Show && !event->spontaneous()) fn_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fn_;
};

// Counts the control's own moves, so the inner grid's notices of them run no steps.
struct Quiet {
    // A count rather than a flag lets the scopes nest: when an inner one ends the count falls from
    // 2 to 1 and the grid is still quiet. The destructor lowers it on an early return or an
    // exception too.
    explicit Quiet(int& n) : n_(n) { ++n_; }
    ~Quiet() { --n_; }
    int& n_;
};

}  // namespace

// Only the names are registered here. The handlers reach for the inner grid when they are called,
// which is after build() has created it.
grdEntry::grdEntry() : UserControl(QStringLiteral("grdEntry")) { registerMembers(); }

grdEntry::~grdEntry() = default;

// The order matters: build() makes the inner controls, creation() makes a cell current, and
// ReadProperties() then writes its saved cell text into that current cell.
void grdEntry::placed() {
    build();
    creation();
    // A container without saved settings reads every default.
    ReadProperties(PropertyBag());
}

void grdEntry::build() {
    grid_ = add<ui::FlexGrid>(QStringLiteral("grdEntry"), 0, 0, Width(), Height());
    txtEntry_ = add<ui::TextBox>(QStringLiteral("txtEntry"), 0, 0, 1200, 285);
    cmdEntry_ = add<ui::CommandButton>(QStringLiteral("cmdEntry"), 0, 0, ButtonWidth, 285);
    upDown_ = add<ui::UpDown>(QStringLiteral("UpDown"), 0, 0, SpinWidth, 285);
    cmdEntry_->setCaption(QStringLiteral("..."));
    cmdEntry_->setTabStop(false);
    upDown_->setTabStop(false);
    upDown_->setAutoStep(false);  // the control makes the one step of a click itself
    // Return belongs to editorKeyDown(), which takes it to the next editable cell.
    txtEntry_->setEnterMovesNext(false);
    txtEntry_->setBorderStyle(0);
    paintEditor();
    txtEntry_->setForeColor(editorFore_);
    txtEntry_->setVisible(false);
    cmdEntry_->setVisible(false);
    upDown_->setVisible(false);
    grid_->setRows(9);
    grid_->setCols(9);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);

    // The handlers are attached after the grid has its size, so notices given while it is being
    // sized reach no step of a half-built control.
    grid_->EnterCell = [this] {
        if (!quiet_) enterCellStep();
    };
    grid_->LeaveCell = [this] {
        if (!quiet_) leaveCellStep();
    };
    grid_->RowColChange = [this] {
        if (!quiet_) RowColChange();
    };
    grid_->Click = [this] { Click(); };
    grid_->MouseDown = [this](int16_t b, int16_t s, float x, float y) { MouseDown(b, s, x, y); };
    grid_->KeyDown = [this](int16_t& k, int16_t& s) { KeyDown(k, s); };
    grid_->Scroll = [this] { scrolled(); };
    grid_->GotFocus = [this] { focusArrived(); };
    // The editor is the grid's cell: while it has the focus the grid shows it.
    txtEntry_->GotFocus.listen([this] {
        grid_->setEditorHasFocus(true);
        paintEditor();
    });
    txtEntry_->LostFocus.listen([this] {
        grid_->setEditorHasFocus(false);
        paintEditor();
    });

    txtEntry_->KeyDown = [this](int16_t& k, int16_t& s) { editorKeyDown(k, s); };
    txtEntry_->KeyPress = [this](int16_t& k) { editorKeyPress(k); };
    // The control's own step comes first, so the host's Change handler runs when that step is
    // done.
    txtEntry_->Change = [this] {
        editorTextChanged();
        Change();
    };
    cmdEntry_->Click = [this] { ButtonClick(); };
    upDown_->UpClick = [this] { spinClicked(true); };
    upDown_->DownClick = [this] { spinClicked(false); };

    Resize.listen([this] { fitGrid(); });
    if (QWidget* w = widget()) w->installEventFilter(new ShowWatcher(w, [this] { showing(); }));
}

void grdEntry::fitGrid() {
    if (grid_) grid_->Move(0, 0, Width(), Height());
}

// The editor has its own colour only while the control has the focus, and otherwise looks like a
// button face. The colour therefore has to be set again after each change of focus or of
// editorBack_.
void grdEntry::paintEditor() { txtEntry_->setBackColor(hasFocus() ? editorBack_ : ui::vbButtonFace); }

// Cell (1, 1) is the first one past the single fixed row and column that build() sets. The quiet
// move runs no step, so enterCellStep() has to be called to open the editor.
void grdEntry::creation() {
    fitGrid();
    moveQuietly(1, 1);
    enterCellStep();
}

// The host's Show handler runs first, so rows, columns or sizes it sets are in place when the grid
// is fitted and the editor laid out. Each showing starts again at cell (1, 1).
void grdEntry::showing() {
    Show();
    fitGrid();
    moveQuietly(1, 1);
    enterCellStep();
}

// Changes the current cell and nothing else: callers run leaveCellStep() and enterCellStep()
// around it as they need. Row and column are checked separately, so in a grid of 5 rows and 1
// column a move to (1, 1) skips the column and still sets row 1.
void grdEntry::moveQuietly(int32_t row, int32_t c) {
    Quiet q(quiet_);
    // The control asks for cells the grid has; a smaller grid keeps what it can.
    if (c >= 0 && c < grid_->Cols() && c != grid_->Col()) grid_->setCol(c);
    if (row >= 0 && row < grid_->Rows() && row != grid_->Row()) grid_->setRow(row);
}

// --- the per-column tables

void grdEntry::setEnableColumn(int16_t intCol, bool blnEnable) { columns_.setEnabled(intCol, blnEnable); }
void grdEntry::setcolumnformat(int16_t intCol, int32_t dblDataformat) { columns_.setFormat(intCol, dblDataformat); }
void grdEntry::setcolumnControl(int16_t intCol, int32_t dblcontrol) { columns_.setControl(intCol, dblcontrol); }

bool grdEntry::columnEditable(int32_t c) const { return columns_.enabled(c); }
int16_t grdEntry::filterTypedKey(int32_t c, int16_t keyAscii) const {
    return filterEntryKey(columns_.format(c), keyAscii);
}
EditorKind grdEntry::columnEditor(int32_t c) const { return editorKindOf(columns_.control(c)); }

// --- members passed to the inner grid

void grdEntry::AddItem(const QString& Item, const vb::Variant& /*Index: not used*/) { grid_->AddItem(Item); }

// The column tables are not touched, so formats, editor kinds and editable columns outlast a
// Clear. The editor stays hidden until the next enterCellStep().
void grdEntry::Clear() {
    grid_->Clear();
    txtEntry_->setVisible(false);
    cmdEntry_->setVisible(false);
    upDown_->setVisible(false);
}

int32_t grdEntry::FixedCols() const { return grid_->FixedCols(); }
void grdEntry::setFixedCols(int32_t n) {
    grid_->setFixedCols(n);
    PropertyChanged(QStringLiteral("FixedCols"));
}
int32_t grdEntry::FixedRows() const { return grid_->FixedRows(); }
void grdEntry::setFixedRows(int32_t n) {
    grid_->setFixedRows(n);
    PropertyChanged(QStringLiteral("FixedRows"));
}
QString grdEntry::FormatString() const { return grid_->FormatString(); }
void grdEntry::setFormatString(const QString& format) {
    grid_->setFormatString(format);
    // WriteProperties() saves this copy, the text as it was given, and not what the grid returns
    // for it.
    formatString_ = format;
    PropertyChanged(QStringLiteral("FormatString"));
}
int32_t grdEntry::Rows() const { return grid_->Rows(); }
void grdEntry::setRows(int32_t n) {
    grid_->setRows(n);
    PropertyChanged(QStringLiteral("Rows"));
}
QString grdEntry::TextMatrix(int32_t Row, int32_t Col) const { return grid_->TextMatrix(Row, Col); }
// Writes to the grid only. An editor already open over that cell takes the new text at the next
// enterCellStep().
void grdEntry::setTextMatrix(int32_t Row, int32_t Col, const QString& text) {
    grid_->setTextMatrix(Row, Col, text);
    PropertyChanged(QStringLiteral("TextMatrix"));
}
int32_t grdEntry::Bands() const { return 1; }  // a grid without a hierarchy has one band
int32_t grdEntry::Cols() const { return grid_->Cols(); }
void grdEntry::setCols(int32_t n) {
    grid_->setCols(n);
    PropertyChanged(QStringLiteral("Cols"));
}
int32_t grdEntry::ColWidth(int32_t Index) const { return grid_->ColWidth(Index); }
void grdEntry::setColWidth(int32_t Index, int32_t twips) {
    grid_->setColWidth(Index, twips);
    PropertyChanged(QStringLiteral("ColWidth"));
}
void grdEntry::setColAlignment(int32_t Index, int16_t Alignment) { grid_->setColAlignment(Index, Alignment); }

// --- current cell

int32_t grdEntry::col() const { return grid_->Col(); }
// The quiet scope ends before enterCellStep(), so the step runs once and not a second time through
// the grid's notice. The index goes to the grid without the range check of moveQuietly(), and
// leaveCellStep() is not run.
void grdEntry::setCol(int32_t c) {
    {
        Quiet q(quiet_);
        grid_->setCol(c);
    }
    enterCellStep();
    PropertyChanged(QStringLiteral("Col"));
}
int32_t grdEntry::Row() const { return grid_->Row(); }
// Works as setCol() does. A host that sets Row to 3 and then col to 2 therefore gets two EnterCell
// notices, the first for row 3 with the old column.
void grdEntry::setRow(int32_t r) {
    {
        Quiet q(quiet_);
        grid_->setRow(r);
    }
    enterCellStep();
    PropertyChanged(QStringLiteral("Row"));
}

// --- editor and spin button

QString grdEntry::Text() const { return txtEntry_->Text(); }
void grdEntry::setText(const QString& text) {
    txtEntry_->setText(text);
    PropertyChanged(QStringLiteral("Text"));
}
int32_t grdEntry::Increment() const { return increment_; }
void grdEntry::setIncrement(int32_t step) {
    increment_ = step;
    PropertyChanged(QStringLiteral("Increment"));
}
ui::Color grdEntry::BackColor_TextEntry() const { return editorBack_; }
void grdEntry::setBackColor_TextEntry(ui::Color oTextBackColor) {
    editorBack_ = oTextBackColor;
    paintEditor();
    // The notice carries the name under which WriteProperties() saves the colour, which differs
    // from the member's name.
    PropertyChanged(QStringLiteral("BkgColor_txtEntry"));
}
ui::Color grdEntry::ForeColor() const { return editorFore_; }
void grdEntry::setForeColor(ui::Color oForeColor) {
    editorFore_ = oForeColor;
    if (txtEntry_) txtEntry_->setForeColor(oForeColor);
    PropertyChanged(QStringLiteral("ForeColor"));
}

bool grdEntry::operatorAction(const QString& action, int a, int b) {
    // A spin action while the spin button is hidden returns false; it is not handed on to the
    // grid.
    if (action == u"spin") return upDown_->Visible() && upDown_->operatorAction(action, a, b);
    return grid_ && grid_->operatorAction(action, a, b);
}

QWidget* grdEntry::focusWidget() const { return grid_ ? grid_->focusWidget() : UserControl::focusWidget(); }

// --- the steps

void grdEntry::enterCellStep() {
    // The host is told before the column is looked at, so a column it enables or a format it sets
    // in EnterCell already counts for this visit.
    EnterCell();
    const int32_t c = col();
    // The three editor parts are shared by all cells, so on a column without editing they must be
    // hidden or they would stay over the cell visited before.
    if (!columnEditable(c)) {
        txtEntry_->setVisible(false);
        cmdEntry_->setVisible(false);
        upDown_->setVisible(false);
        return;
    }
    // The cell's position is relative to the grid, while the editor parts are placed in the
    // control; adding the grid's own offset turns one into the other.
    const int gridLeft = grid_->Left(), gridTop = grid_->Top();
    const int cellLeft = grid_->CellLeft(), cellTop = grid_->CellTop();
    const int cellWidth = grid_->CellWidth(), cellHeight = grid_->CellHeight();
    const QString cellText = grid_->TextMatrix(Row(), c);
    switch (columnEditor(c)) {
    case EditorKind::TextWithButton:
        cmdEntry_->setVisible(true);
        upDown_->setVisible(false);
        cmdEntry_->setTop(gridTop + cellTop);
        cmdEntry_->setHeight(cellHeight);
        txtEntry_->setHeight(cellHeight);
        // The button takes its width from the cell: a cell of 1200 twips with a button of 255
        // leaves 945 for the text. In a column narrower than the button the text gets 0 and not a
        // negative width. The button's left edge is computed from the text box, so it is set after
        // it.
        txtEntry_->setWidth(std::max(0, cellWidth - cmdEntry_->Width()));
        txtEntry_->setLeft(gridLeft + cellLeft);
        txtEntry_->setText(cellText);
        cmdEntry_->setLeft(txtEntry_->Left() + txtEntry_->Width());
        break;
    case EditorKind::TextWithSpin: {
        cmdEntry_->setVisible(false);
        upDown_->setVisible(true);
        upDown_->setTop(gridTop + cellTop);
        txtEntry_->setHeight(cellHeight);
        // An empty cell opens with 1, so the spin button has a number to start from.
        txtEntry_->setText(cellText.isEmpty() ? QStringLiteral("1") : cellText);
        const int32_t v = spinValueOf(txtEntry_->Text());
        // The range widens to take the value, so the spin button shows it unclamped.
        if (v < upDown_->Min()) upDown_->setMin(v);
        if (v > upDown_->Max()) upDown_->setMax(v);
        upDown_->setValue(v);
        // Nothing in this step narrows the range again. One spin button serves all the cells, so
        // limits widened for a large value are still there when the next cell is entered.
        txtEntry_->setWidth(std::max(0, cellWidth - upDown_->Width()));
        txtEntry_->setLeft(gridLeft + cellLeft);
        upDown_->setLeft(txtEntry_->Left() + txtEntry_->Width());
        upDown_->setHeight(cellHeight);
        break;
    }
    case EditorKind::TextOnly:
        cmdEntry_->setVisible(false);
        upDown_->setVisible(false);
        txtEntry_->setHeight(cellHeight);
        txtEntry_->setText(cellText);
        txtEntry_->setWidth(cellWidth);
        txtEntry_->setLeft(gridLeft + cellLeft);
        break;
    }
    txtEntry_->setTop(gridTop + cellTop);
    txtEntry_->setHeight(cellHeight);
    txtEntry_->setVisible(true);
    // The whole text is selected, so the first key typed replaces the cell's old value.
    txtEntry_->setSelStart(0);
    txtEntry_->setSelLength(txtEntry_->Text().size());
    // The editor may be unable to take the focus, for instance while its window is not shown yet.
    // The GotFocus listener then does not run, which is why paintEditor() is called here as well.
    if (txtEntry_->Visible() && txtEntry_->canFocus()) txtEntry_->SetFocus();
    paintEditor();
}

// The host hears LeaveCell while the editor is still visible with its text. The button and the
// spin button are left alone, since the enterCellStep() that follows a move shows or hides them.
void grdEntry::leaveCellStep() {
    LeaveCell();
    txtEntry_->setVisible(false);
    Quiet q(quiet_);  // the focus coming back from the editor is no arrival
    // Outside the quiet scope this focus change would run focusArrived(), which sets row 1 in the
    // middle of a move to another cell.
    if (grid_->canFocus()) grid_->SetFocus();
}

// Looks for an editable column from startCol to the right edge. If there is none it moves the
// current row down by one, unless it is the last, and searches again from column 0. With 4 columns
// of which 1 and 2 are editable, a start at 3 in row 2 of 5 makes row 3 current and returns 1. The
// current column is left for the caller to set.
int32_t grdEntry::NextEnabledColumn(int32_t startCol) {
    const int32_t cols = Cols();
    for (int32_t c = startCol; c < cols; ++c)
        if (columnEditable(c)) return c;
    if (Row() < Rows() - 1) moveQuietly(Row() + 1, col());
    for (int32_t c = 0; c < cols; ++c)
        if (columnEditable(c)) return c;
    // Column 0 is also the answer when no column is editable, so a caller can't tell the two cases
    // apart by the result.
    return 0;
}

void grdEntry::editorKeyDown(int16_t& KeyCode, int16_t& Shift) {
    // The host sees the key first and may change it or set it to 0, which decides the case taken
    // below. Row and column are read afterwards, so a move made by its handler is counted.
    KeyDown(KeyCode, Shift);
    const int32_t r = Row(), c = col(), rows = Rows(), cols = Cols();
    switch (KeyCode) {
    case ui::vbKeyUp:
        // The key is used up even at the edge of the grid, where no move follows, so the text box
        // doesn't act on it.
        KeyCode = 0;
        if (r > 1) {
            // The same order holds for the four arrow keys: leave while the old cell is current,
            // move, then enter so that the editor is filled from the new cell.
            leaveCellStep();
            moveQuietly(r - 1, c);
            enterCellStep();
        }
        break;
    case ui::vbKeyDown:
        KeyCode = 0;
        if (r < rows - 1) {
            leaveCellStep();
            moveQuietly(r + 1, c);
            enterCellStep();
        }
        break;
    // Unlike Return, Left and Right take the neighbouring column even when it is not editable.
    // enterCellStep() then hides the editor, and the focus stays on the grid, where
    // leaveCellStep() put it.
    case ui::vbKeyLeft:
        KeyCode = 0;  // Left and Right move between cells, never the caret
        if (c > 1) {
            leaveCellStep();
            moveQuietly(r, c - 1);
            enterCellStep();
        }
        break;
    case ui::vbKeyRight:
        KeyCode = 0;
        if (c < cols - 1) {
            leaveCellStep();
            moveQuietly(r, c + 1);
            enterCellStep();
        }
        break;
    case ui::vbKeyReturn:
        KeyCode = 0;
        if (c < cols - 1) {
            // This call may already have moved to the next row, so the row is read again below
            // instead of using r. With 5 columns of which 1 and 2 are editable, Return in cell (3,
            // 2) finds nothing in columns 3 and 4, makes row 4 current and gets 1, which leads to
            // cell (4, 1).
            const int32_t next = NextEnabledColumn(c + 1);
            moveQuietly(Row(), next);
            // In this branch RowColChange and LeaveCell reach the host after the move, so Row()
            // and col() already name the new cell. In the branch for the last column both come
            // before it.
            RowColChange();
            leaveCellStep();
            enterCellStep();
        } else if (r < rows - 1) {
            leaveCellStep();
            RowColChange();
            moveQuietly(r + 1, c);
            // The search starts at column 0 of the new row, so Return in the last column goes on
            // at that row's first editable column. In the last column of the last row the key is
            // used up and nothing moves.
            moveQuietly(Row(), NextEnabledColumn(0));
            enterCellStep();
        }
        break;
    default: break;
    }
}

void grdEntry::editorKeyPress(int16_t& KeyAscii) {
    KeyPress(KeyAscii);
    // The format is applied to the key as the host's handler left it, so a character put in by the
    // host has to pass the column's filter too.
    KeyAscii = filterTypedKey(col(), KeyAscii);
}

void grdEntry::spinClicked(bool up) {
    if (up)
        UpClick();
    else
        DownClick();
    // The host's click handler has run by now, so an Increment it sets already counts for this
    // step. The step starts from the spin button's value, not from the editor's text.
    SpinRange s{upDown_->Value(), upDown_->Min(), upDown_->Max()};
    if (up)
        spinStepUp(s, increment_);
    else
        spinStepDown(s, increment_);
    // The limits are written back before the value, so that the value meets the range that belongs
    // to it.
    upDown_->setMin(s.min);
    upDown_->setMax(s.max);
    upDown_->setValue(s.value);
    txtEntry_->setText(QString::number(s.value));
}

void grdEntry::focusArrived() {
    // A grid with fewer than two rows has no row 1 to go to. A focus change the control caused
    // itself is no arrival either.
    if (quiet_ || Rows() < 2) return;
    // Arriving on a column that takes no typing would drop what the user types
    // next: the first editable column of the row is current instead.
    int32_t c = col();
    if (!columnEditable(c))
        for (int32_t i = 0; i < Cols(); ++i)
            if (columnEditable(i)) {
                c = i;
                break;
            }
    // An arrival goes to row 1 whatever row was current before. If no column is editable, the
    // column stays as it was and enterCellStep() shows no editor.
    moveQuietly(1, c);
    enterCellStep();
}

void grdEntry::scrolled() {
    // The text box lies at a fixed place in the control and doesn't move with the cells, so after
    // scrolling it would cover another cell.
    txtEntry_->setVisible(false);
    cmdEntry_->setVisible(false);
}

// --- saved settings

void grdEntry::WriteProperties(PropertyBag& bag) const {
    // Each name and default has to match the one in ReadProperties(), or a setting missing from
    // the bag would come back as a different value.
    bag.WriteProperty(QStringLiteral("FixedCols"), FixedCols(), int32_t(1));
    bag.WriteProperty(QStringLiteral("FixedRows"), FixedRows(), int32_t(1));
    bag.WriteProperty(QStringLiteral("FormatString"), formatString_, QString());
    bag.WriteProperty(QStringLiteral("Rows"), Rows(), int32_t(9));
    // Just the text of the current cell is saved, and below just the width of column 0. The column
    // tables are not saved, so the host has to set them up again.
    bag.WriteProperty(QStringLiteral("TextMatrix0"), TextMatrix(Row(), col()), QString());
    bag.WriteProperty(QStringLiteral("Cols"), Cols(), int32_t(9));
    bag.WriteProperty(QStringLiteral("Col"), col(), int32_t(1));
    bag.WriteProperty(QStringLiteral("Row"), Row(), int32_t(1));
    bag.WriteProperty(QStringLiteral("ColWidth0"), ColWidth(0), int32_t(0));
    bag.WriteProperty(QStringLiteral("Text"), Text(), QString());
    bag.WriteProperty(QStringLiteral("Increment"), Increment(), int32_t(1));
    bag.WriteProperty(QStringLiteral("BkgColor_txtEntry"), int32_t(editorBack_), int32_t(0xC5EEFE));
    bag.WriteProperty(QStringLiteral("ForeColor"), int32_t(editorFore_), int32_t(0xFFFFFF));
}

void grdEntry::ReadProperties(const PropertyBag& bag) {
    // The values go straight to the grid and the fields, not through the setters, so reading
    // settings gives no PropertyChanged notices.
    grid_->setFixedCols(bag.ReadProperty(QStringLiteral("FixedCols"), int32_t(1)).toLong());
    grid_->setFixedRows(bag.ReadProperty(QStringLiteral("FixedRows"), int32_t(1)).toLong());
    const QString format = bag.ReadProperty(QStringLiteral("FormatString"), QString()).toString();
    // An empty format leaves the grid's headings as they are, though the saved copy is emptied.
    if (!format.isEmpty()) grid_->setFormatString(format);
    formatString_ = format;
    grid_->setRows(bag.ReadProperty(QStringLiteral("Rows"), int32_t(9)).toLong());
    // The one saved cell goes into the cell that is current when reading begins.
    grid_->setTextMatrix(grid_->Row(), grid_->Col(),
                         bag.ReadProperty(QStringLiteral("TextMatrix0"), QString()).toString());
    // Rows and columns are sized before the saved current cell is set, so that the cell exists by
    // then.
    grid_->setCols(bag.ReadProperty(QStringLiteral("Cols"), int32_t(9)).toLong());
    {
        Quiet q(quiet_);
        grid_->setCol(bag.ReadProperty(QStringLiteral("Col"), int32_t(1)).toLong());
        grid_->setRow(bag.ReadProperty(QStringLiteral("Row"), int32_t(1)).toLong());
    }
    grid_->setColWidth(0, bag.ReadProperty(QStringLiteral("ColWidth0"), int32_t(0)).toLong());
    enterCellStep();
    // This has to follow enterCellStep(), which fills the editor from the cell and would overwrite
    // the saved text.
    txtEntry_->setText(bag.ReadProperty(QStringLiteral("Text"), QString()).toString());
    increment_ = bag.ReadProperty(QStringLiteral("Increment"), int32_t(1)).toLong();
    editorBack_ = ui::Color(bag.ReadProperty(QStringLiteral("BkgColor_txtEntry"), int32_t(0xC5EEFE)).toLong());
    editorFore_ = ui::Color(bag.ReadProperty(QStringLiteral("ForeColor"), int32_t(0xFFFFFF)).toLong());
    paintEditor();
    txtEntry_->setForeColor(editorFore_);
}

// --- late binding: the members by name, as a container calls them

void grdEntry::registerMembers() {
    using vb::Variant;
    // The handlers check the number of arguments, convert them and call the ordinary members, so a
    // call by name runs the same steps and notices as a direct one.
    addMethod(QStringLiteral("EnableColumn"), [this](com::Args& a) {
        requireArgs(a, 2, 2);
        setEnableColumn(a[0].toInteger(), a[1].toBool());
        return Variant();
    });
    addMethod(QStringLiteral("columnformat"), [this](com::Args& a) {
        requireArgs(a, 2, 2);
        setcolumnformat(a[0].toInteger(), a[1].toLong());
        return Variant();
    });
    addMethod(QStringLiteral("columnControl"), [this](com::Args& a) {
        requireArgs(a, 2, 2);
        setcolumnControl(a[0].toInteger(), a[1].toLong());
        return Variant();
    });
    // A second argument, the index, is accepted so that such calls don't fail, but AddItem() does
    // not use it.
    addMethod(QStringLiteral("AddItem"), [this](com::Args& a) {
        requireArgs(a, 1, 2);
        AddItem(a[0].toString(), argOr(a, 1, Variant()));
        return Variant();
    });
    addMethod(QStringLiteral("Clear"), [this](com::Args&) {
        Clear();
        return Variant();
    });
    addProperty(QStringLiteral("FixedCols"), [this] { return Variant(FixedCols()); },
                [this](const Variant& v) { setFixedCols(v.toLong()); });
    addProperty(QStringLiteral("FixedRows"), [this] { return Variant(FixedRows()); },
                [this](const Variant& v) { setFixedRows(v.toLong()); });
    addProperty(QStringLiteral("FormatString"), [this] { return Variant(FormatString()); },
                [this](const Variant& v) { setFormatString(v.toString()); });
    addProperty(QStringLiteral("Rows"), [this] { return Variant(Rows()); },
                [this](const Variant& v) { setRows(v.toLong()); });
    // TextMatrix(Row, Col) reads; TextMatrix(Row, Col, text) writes.
    addMethod(QStringLiteral("TextMatrix"), [this](com::Args& a) {
        requireArgs(a, 2, 3);
        if (a.size() == 3) {
            setTextMatrix(a[0].toLong(), a[1].toLong(), a[2].toString());
            return Variant();
        }
        return Variant(TextMatrix(a[0].toLong(), a[1].toLong()));
    });
    // Without a setter this property can only be read.
    addProperty(QStringLiteral("Bands"), [this] { return Variant(Bands()); });
    addProperty(QStringLiteral("Cols"), [this] { return Variant(Cols()); },
                [this](const Variant& v) { setCols(v.toLong()); });
    addProperty(QStringLiteral("col"), [this] { return Variant(col()); },
                [this](const Variant& v) { setCol(v.toLong()); });
    addProperty(QStringLiteral("Row"), [this] { return Variant(Row()); },
                [this](const Variant& v) { setRow(v.toLong()); });
    // A property getter here takes no arguments, so a value that needs an index is registered as a
    // method: one argument reads the width, two set it.
    addMethod(QStringLiteral("ColWidth"), [this](com::Args& a) {
        requireArgs(a, 1, 2);
        if (a.size() == 2) {
            setColWidth(a[0].toLong(), a[1].toLong());
            return Variant();
        }
        return Variant(ColWidth(a[0].toLong()));
    });
    addProperty(QStringLiteral("Text"), [this] { return Variant(Text()); },
                [this](const Variant& v) { setText(v.toString()); });
    addProperty(QStringLiteral("Increment"), [this] { return Variant(Increment()); },
                [this](const Variant& v) { setIncrement(v.toLong()); });
    addMethod(QStringLiteral("ColAlignment"), [this](com::Args& a) {
        requireArgs(a, 2, 2);
        setColAlignment(a[0].toLong(), a[1].toInteger());
        return Variant();
    });
    addProperty(QStringLiteral("BackColor_TextEntry"), [this] { return Variant(int32_t(BackColor_TextEntry())); },
                [this](const Variant& v) { setBackColor_TextEntry(ui::Color(v.toLong())); });
    addProperty(QStringLiteral("ForeColor"), [this] { return Variant(int32_t(ForeColor())); },
                [this](const Variant& v) { setForeColor(ui::Color(v.toLong())); });
    // A call by name can move the current row as well, just as it does for the Return key.
    addMethod(QStringLiteral("NextEnabledColumn"), [this](com::Args& a) {
        requireArgs(a, 1, 1);
        return Variant(NextEnabledColumn(a[0].toLong()));
    });
}

}  // namespace lab
