// The flex grid: shape, cells, the current cell and its events, binding,
// and a user's clicks and keys.
#include "platform/controls/controls.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/ui.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A form holding one grid whose handlers append to events, so a test can compare the exact order
// in which the grid raised them. Enter and Leave record Row and Col as read inside the handler,
// which tells which cell was current at that moment. DblClick records the text in column 0 of the
// current row, so a test that checks it must put a row label there.
class frmGrid : public ui::Form {
public:
    frmGrid() : Form("frmGrid") {
        setCaption("Grid");
        setClientSize(6000, 3600);
        grd = add<ui::FlexGrid>("grdResults", 120, 120, 5700, 3000);
        grd->EnterCell = [this] { events << QStringLiteral("Enter %1,%2").arg(grd->Row()).arg(grd->Col()); };
        grd->LeaveCell = [this] { events << QStringLiteral("Leave %1,%2").arg(grd->Row()).arg(grd->Col()); };
        grd->RowColChange = [this] { events << "RowColChange"; };
        grd->Click = [this] { events << "Click"; };
        grd->DblClick = [this] { events << QStringLiteral("DblClick %1").arg(grd->TextMatrix(grd->Row(), 0)); };
    }
    ui::FlexGrid* grd = nullptr;
    QStringList events;
};

// Runs f and returns the number of the vb::Error it throws, or 0 when it throws nothing. Any other
// exception passes through and fails the test.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(FlexGrid, StartsAsTheOriginalAndFormatStringSetsColumns) {
    auto f = std::make_shared<frmGrid>();
    auto* g = f->grd;
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->Cols(), 2);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 1);
    g->setFixedCols(0);
    // Each "|" separates two columns, so these five parts give five columns, the first holding a
    // single space. A leading "<", "^" or ">" sets the column's alignment and is dropped from the
    // heading, while spaces stay: column 1 reads " EmployeeID ".
    g->setFormatString(" | EmployeeID |<LastName|^FirstName|>License#");
    EXPECT_EQ(g->Cols(), 5);
    EXPECT_EQ(g->TextMatrix(0, 1), " EmployeeID ");
    EXPECT_EQ(g->TextMatrix(0, 2), "LastName");
    EXPECT_EQ(g->ColAlignment(2), ui::flexAlignLeftCenter);
    EXPECT_EQ(g->ColAlignment(3), ui::flexAlignCenterCenter);
    EXPECT_EQ(g->ColAlignment(4), ui::flexAlignRightCenter);
    g->setColWidth(2, 2200);
    EXPECT_EQ(g->ColWidth(2), 2200);
}

TEST(FlexGrid, AddItemSplitsAtTabsAndRemoveItemKeepsOneRow) {
    auto f = std::make_shared<frmGrid>();
    auto* g = f->grd;
    g->setCols(4);
    // Leaves just the fixed heading row, so the first AddItem lands in row 1.
    g->setRows(1);
    g->AddItem("\tD01\tReyes\t12.5");
    g->AddItem("\tD02\tSantos");
    // The index inserts before the present row 1, giving D00, D01, D02. The leading tab in each
    // item leaves column 0 empty, so the codes stand in column 1.
    g->AddItem("\tD00\tAbad", 1);
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, 1), "D00");
    EXPECT_EQ(g->TextMatrix(2, 3), "12.5");
    EXPECT_EQ(g->TextMatrix(3, 3), "");
    g->RemoveItem(1);
    // The rows below move up after a removal, so the same index now takes D01 and leaves D02 in
    // row 1.
    g->RemoveItem(1);
    EXPECT_EQ(g->TextMatrix(1, 1), "D02");
    // The last row below the fixed one cannot be removed. The two calls after it reach past the
    // grid, which has rows 0 to 1 and columns 0 to 3, and give Visual Basic's error 9, subscript
    // out of range.
    EXPECT_EQ(errorOf([&] { g->RemoveItem(1); }), 30015);
    EXPECT_EQ(errorOf([&] { g->TextMatrix(5, 0); }), 9);
    EXPECT_EQ(errorOf([&] { g->setTextMatrix(0, 4, "x"); }), 9);
    // Clear empties the texts but keeps the shape, so Rows is still 2.
    g->Clear();
    EXPECT_EQ(g->TextMatrix(1, 1), "");
    EXPECT_EQ(g->Rows(), 2);
}

TEST(FlexGrid, SettingRowAndColRaisesTheCellEvents) {
    auto f = std::make_shared<frmGrid>();
    auto* g = f->grd;
    g->setRows(5);
    g->setCols(3);
    // The current cell starts at 1,1. Each real move raises Leave with the old position, then
    // Enter with the new one, then RowColChange. The second setCol(2) moves nothing and must add
    // no events, so two moves give six entries.
    g->setRow(3);
    g->setCol(2);
    g->setCol(2);
    EXPECT_EQ(f->events, QStringList({"Leave 1,1", "Enter 3,1", "RowColChange", "Leave 3,1", "Enter 3,2", "RowColChange"}));
    g->setText("current");
    EXPECT_EQ(g->TextMatrix(3, 2), "current");
    g->setCellBackColor(0xC5EEFE);
    g->setCellFontBold(true);
    EXPECT_EQ(g->CellBackColor(), 0xC5EEFEu);
    EXPECT_TRUE(g->CellFontBold());
    // Moves the current cell from 3,2 to 1,2. The bold set before belongs to the one cell that was
    // current then, so it must not show here.
    g->setRow(1);
    EXPECT_FALSE(g->CellFontBold());
    EXPECT_GT(g->CellTop(), 0);
    EXPECT_EQ(g->CellHeight(), g->RowHeight(1));
}

TEST(FlexGrid, BindShowsFieldsAndRows) {
    auto f = std::make_shared<frmGrid>();
    auto* g = f->grd;
    // With no fixed column the fields fill from column 0. The field names take row 0, so two
    // records make three rows.
    g->setFixedCols(0);
    g->bind({{"Code", "Name"}, {{"P01", "Dr. Cruz"}, {"P02", "Dr. Lim"}}});
    EXPECT_EQ(g->Cols(), 2);
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(0, 0), "Code");
    EXPECT_EQ(g->TextMatrix(2, 1), "Dr. Lim");
    g->bind({{"Code", "Name"}, {}});
    EXPECT_EQ(g->Rows(), 2);  // an empty result shows one empty row
    EXPECT_EQ(g->TextMatrix(1, 0), "");
}

TEST(FlexGrid, UserClicksCellsAndMovesWithArrows) {
    ui::TestOperator op;
    auto f = std::make_shared<frmGrid>();
    auto* g = f->grd;
    // With only the heading row left, item R1 goes to row 1 and R25 to row 25, so row numbers and
    // labels agree in the checks below.
    g->setRows(1);
    g->setCols(3);
    for (int i = 1; i <= 30; ++i) g->AddItem(QStringLiteral("R%1\ta\tb").arg(i));
    int16_t lastKey = 0;
    // The key code comes by reference, and setting it to 0 stops the grid from acting on the key.
    // Down passes and moves row 2 to row 3; Left is recorded but cancelled, so the column stays 2.
    g->KeyDown = [&](int16_t& code, int16_t&) {
        lastKey = code;
        if (code == ui::vbKeyLeft) code = 0;  // the form keeps Left for itself
    };
    int row = 0, col = 0, top = 0;
    // These steps are only queued here and run while the modal Show below is open, so they must be
    // set up before it. The locals they fill are checked after Show returns.
    op.on("frmGrid")
        .clickCell("grdResults", 2, 2)
        .press("Down")
        .press("Left")
        .run([&](ui::Form&) {
            row = g->Row();
            col = g->Col();
        })
        .dblClickCell("grdResults", 25, 1)
        .run([&](ui::Form&) { top = g->TopRow(); })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(lastKey, ui::vbKeyLeft);
    EXPECT_GT(top, 1);
    EXPECT_TRUE(f->events.contains("Click"));
    EXPECT_TRUE(f->events.contains("DblClick R25"));
}

TEST(FlexGrid, WithTheFocusItDrawsAFrameAndMarksTheCurrentCell) {
    // A grid with no focus rectangle (as the pick lists are) still shows the
    // keyboard user that it has the focus and which cell is current.
    auto f = std::make_shared<frmGrid>();
    auto* g = f->grd;
    g->setFocusRect(ui::flexFocusNone);
    g->setCols(3);
    for (int i = 1; i <= 3; ++i) g->AddItem(QStringLiteral("R%1\ta\tb").arg(i));
    const QColor highlight = ui::toQColor(ui::vbHighlight);
    // Grabs only the viewport, found by the object name Qt gives it, and samples one pixel just
    // inside its left edge at half height, where the focus frame runs.
    const auto frameShown = [g, highlight] {
        QWidget* view = g->widget();
        auto* vp = view->findChild<QWidget*>("qt_scrollarea_viewport");
        const QImage shot = vp->grab().toImage();
        return shot.pixelColor(1, shot.height() / 2) == highlight;
    };
    ui::TestOperator op;
    // Each flag starts at the value that fails its check, so a script that never ran cannot pass.
    bool before = true, with = false, editorOnly = false;
    op.on("frmGrid")
        .run([&](ui::Form&) {
            g->widget()->clearFocus();  // the form's only control has it on showing
            // Either sign of focus would be wrong here, hence "or"; the later checks need both
            // signs, hence "and".
            before = g->showsFocus() || frameShown();
            g->SetFocus();
            with = g->showsFocus() && frameShown();
            g->widget()->clearFocus();
            // The grid's own widget has no focus at this point, so the frame can come only from
            // this flag.
            g->setEditorHasFocus(true);  // a grid-entry editor over the current cell
            editorOnly = g->showsFocus() && frameShown();
            g->setEditorHasFocus(false);
        })
        .close();
    f->Show(ui::vbModal);
    EXPECT_FALSE(before);
    EXPECT_TRUE(with);
    EXPECT_TRUE(editorOnly);
}

// A picture pair: the grid with the focus, then while the remarks box has it.
// Without the focus no focus frame shows and the current cell and the
// selection are painted inactive, in the face colour, as Windows paints an
// unfocused selection (typing into remarks looked like typing into the grid).
TEST(FlexGrid, WithoutTheFocusItsCurrentCellAndSelectionLookInactive) {
    // Adds a second control to take the focus. It starts at 3180, below the grid's lower edge at
    // 3120, so it covers nothing in the pictures. The form's name stays "frmGrid", which the
    // script uses to find it.
    class frmGridAndRemarks : public frmGrid {
    public:
        frmGridAndRemarks() { txtRemarks = add<ui::TextBox>("txtRemarks", 120, 3180, 5700, 315); }
        ui::TextBox* txtRemarks = nullptr;
    };
    const struct {
        const char* name;
        int selectionMode;
        int focusRect;
    } cases[] = {
        {"free", ui::flexSelectionFree, ui::flexFocusLight},
        {"by_row", ui::flexSelectionByRow, ui::flexFocusNone},  // as the pick lists are
        {"by_row_heavy", ui::flexSelectionByRow, ui::flexFocusHeavy},
    };
    const QColor highlight = ui::toQColor(ui::vbHighlight), face = ui::toQColor(ui::vbButtonFace);
    const QString dir = testenv::binDir() + "/pictures/flex_grid";
    QDir().mkpath(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = std::make_shared<frmGridAndRemarks>();
        auto* g = f->grd;
        g->setCols(3);
        for (int i = 1; i <= 3; ++i) g->AddItem(QStringLiteral("R%1\ta\tb").arg(i));
        g->setSelectionMode(c.selectionMode);
        g->setFocusRect(c.focusRect);
        QImage with, without;
        QRect cell;
        // Keeps the picture for the checks and also saves it under the case and state, such as
        // by_row_focused.png.
        const auto shot = [&](QImage& img, const char* state) {
            img = g->widget()->grab().toImage();
            img.save(QStringLiteral("%1/%2_%3.png").arg(dir, c.name, state));
        };
        ui::TestOperator op;
        op.on("frmGrid")
            .clickCell("grdResults", 2, 1)
            .run([&](ui::Form&) {
                // Converted to pixels because it indexes the grabbed image. It is taken while the
                // clicked cell is current and used later on the unfocused picture.
                cell = QRect(ui::pixels(g->CellLeft()), ui::pixels(g->CellTop()), ui::pixels(g->CellWidth()),
                             ui::pixels(g->CellHeight()));
                shot(with, "focused");
            })
            .focus("txtRemarks")
            .run([&](ui::Form&) { shot(without, "unfocused"); })
            .close();
        f->Show(ui::vbModal);
        // A null image has no pixels, so the count of 0 expected below would pass without anything
        // having been drawn.
        ASSERT_FALSE(without.isNull());
        const auto count = [](const QImage& img, const QColor& colour) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == colour;
            return n;
        };
        EXPECT_GT(count(with, highlight), 0) << "the focus frame";
        EXPECT_EQ(count(without, highlight), 0);
        // The current cell's inner top line, where the focus mark was: the face colour.
        bool plainWithout = true;
        // Samples the line one pixel below the cell's top and skips the ends to keep off the side
        // edges. For a cell from x 10 to 73 it reads 12 to 70; a single pixel of another colour
        // makes the result false.
        for (int x = cell.left() + 2; x < cell.right() - 2; ++x) plainWithout &= without.pixelColor(x, cell.top() + 1) == face;
        EXPECT_TRUE(plainWithout);
    }
}
