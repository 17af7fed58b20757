// The grid-entry control on a form: where the editor goes for each key, the
// column filters as typed, the spin steps, the saved settings, and the steps
// that show and hide the editor.
#include "dialogs/grid_entry.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/up_down.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "tests/vb/error_matchers.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A form holding nothing but the control under test. The grid is added in the constructor, so grd
// is set before a test can reach it.
class frmGridHost : public ui::Form {
public:
    frmGridHost() : Form("frmGridHost") {
        setCaption("Results");
        setClientSize(7800, 2700);
        grd = add<lab::grdEntry>("grdEntry", 120, 120, 7560, 2460);
    }
    lab::grdEntry* grd = nullptr;
};

// A grid of 4 rows (one fixed) and 6 columns (one fixed) with the given columns editable.
std::shared_ptr<frmGridHost> gridHost(const std::vector<int>& editable) {
    auto f = std::make_shared<frmGridHost>();
    lab::grdEntry& g = *f->grd;
    g.setCols(6);
    g.setRows(4);
    for (int c : editable) {
        // Control kind 2 is the plain text editor, so these columns start with neither button nor
        // spin. Tests that need one set the kind again afterwards.
        g.setEnableColumn(int16_t(c), true);
        g.setcolumnControl(int16_t(c), 2);
    }
    // Six columns of 1200 make 7200, which fits the control's width of 7560.
    for (int c = 0; c < 6; ++c) g.setColWidth(c, 1200);
    return f;
}

// row and col are the cell the key is pressed in, and expectRow and expectCol the cell that must
// be current afterwards. editorShown tells whether the editor must stand on that cell. The name
// also becomes the suffix of the test's name.
struct NavigationCase {
    const char* name;
    std::vector<int> editable;
    int row, col;
    const char* key;
    int expectRow, expectCol;
    bool editorShown;
};

// GoogleTest prints a parameter through this operator; without it a failing case would be listed
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const NavigationCase& c) { return os << c.name; }

class GridEntryNavigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(GridEntryNavigation, MovesTheEditor) {
    const NavigationCase& c = GetParam();
    auto f = gridHost(c.editable);
    lab::grdEntry& g = *f->grd;
    // The steps are only queued here. They run while the modal Show below is active, and Show
    // returns after the closing step, so the lambdas may capture locals by reference.
    ui::TestOperator op;
    op.on("frmGridHost")
        .run([&](ui::Form&) {
            g.SetFocus();  // the focus arriving puts the editor on row 1 first
            g.setRow(c.row);
            g.setCol(c.col);
        })
        .press(QString::fromLatin1(c.key))
        .run([&](ui::Form&) {
            EXPECT_EQ(g.Row(), c.expectRow);
            EXPECT_EQ(g.col(), c.expectCol);
            EXPECT_EQ(g.editor()->Visible(), c.editorShown);
            // A visible editor must match the inner grid's current cell in position and hold the
            // focus. For a hidden one its place has no meaning, so only the visibility is checked.
            if (c.editorShown) {
                EXPECT_EQ(g.editor()->Left(), g.innerGrid()->CellLeft());
                EXPECT_EQ(g.editor()->Top(), g.innerGrid()->CellTop());
                EXPECT_TRUE(g.editor()->hasFocus());
            }
        })
        .close();
    f->Show(ui::vbModal);
}

// Rows run from 1 to 3 and columns from 1 to 5 outside the fixed ones. With columns 2 and 4
// editable, Enter in (1,4) finds nothing to the right and goes to (2,2); in (3,4) there is no next
// row, so the search comes back to (3,2). In the very last cell, (3,5), Enter does not move at
// all. Arrow keys do not skip columns: Right from column 2 does go to column 3, which merely has
// no editor to show.
INSTANTIATE_TEST_SUITE_P(
    Keys, GridEntryNavigation,
    ::testing::Values(
        NavigationCase{"EnterInTheMiddleGoesToTheNextEditableColumn", {2, 4}, 1, 2, "Enter", 1, 4, true},
        NavigationCase{"EnterInTheLastEditableColumnGoesToTheNextRow", {2, 4}, 1, 4, "Enter", 2, 2, true},
        NavigationCase{"EnterOnTheLastRowGoesBackToTheSameRow", {2, 4}, 3, 4, "Enter", 3, 2, true},
        NavigationCase{"EnterInTheLastColumnGoesToTheNextRow", {2, 5}, 1, 5, "Enter", 2, 2, true},
        NavigationCase{"EnterInTheLastColumnOfTheLastRowDoesNothing", {2, 5}, 3, 5, "Enter", 3, 5, true},
        NavigationCase{"UpInRowOneDoesNothing", {2}, 1, 2, "Up", 1, 2, true},
        NavigationCase{"DownMovesOneRow", {2}, 1, 2, "Down", 2, 2, true},
        NavigationCase{"DownInTheLastRowDoesNothing", {2}, 3, 2, "Down", 3, 2, true},
        NavigationCase{"UpMovesOneRow", {2}, 3, 2, "Up", 2, 2, true},
        NavigationCase{"LeftInColumnOneDoesNothing", {1, 2}, 2, 1, "Left", 2, 1, true},
        NavigationCase{"LeftMovesOneColumn", {1, 2}, 2, 2, "Left", 2, 1, true},
        NavigationCase{"RightOntoAColumnNotEditableHidesTheEditor", {2}, 1, 2, "Right", 1, 3, false},
        NavigationCase{"RightInTheLastColumnDoesNothing", {5}, 2, 5, "Right", 2, 5, true},
        NavigationCase{"ARowWithNoEditableColumnTakesNoEnter", {}, 2, 2, "Enter", 2, 2, false}),
    [](const ::testing::TestParamInfo<NavigationCase>& i) { return std::string(i.param.name); });

// The search is not a pure lookup: when it runs past the last column it also changes Row. From
// column 5 in row 1 it returns 2 and leaves the grid on row 2, so a caller must expect the row to
// have moved.
TEST(GridEntryNextEnabledColumn, SearchesRightThenTheNextRowFromColumnZero) {
    auto f = gridHost({2, 4});
    lab::grdEntry& g = *f->grd;
    g.setRow(1);
    EXPECT_EQ(g.NextEnabledColumn(3), 4);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.NextEnabledColumn(5), 2);
    EXPECT_EQ(g.Row(), 2);  // moved on, no step run
    g.setRow(3);
    EXPECT_EQ(g.NextEnabledColumn(5), 2);
    EXPECT_EQ(g.Row(), 3);  // the last row stays

    // A result of 0 means that no editable column was found. The row has moved from 1 to 2 all the
    // same.
    auto none = gridHost({});
    none->grd->setRow(1);
    EXPECT_EQ(none->grd->NextEnabledColumn(1), 0);
    EXPECT_EQ(none->grd->Row(), 2);
}

// With 103 columns the indexes reach 102. No column is editable, so the search runs on past 100,
// the last one in the tables, and fails there instead of returning 0.
TEST(GridEntryNextEnabledColumn, BeyondColumnHundredFailsWithNine) {
    auto f = gridHost({});
    f->grd->setCols(103);
    EXPECT_VB_ERROR(f->grd->NextEnabledColumn(1), 9);
}

// A host cancels a key by setting it to 0. In column 2 the digit filter leaves "12" of "1a.% 2".
// Column 3 keeps "1.2.3", because the filter judges single keys and does not limit the number of
// points. Column 4 turns "abc" into "ABC", and the Enter after it is dropped by the KeyDown
// handler, so Backspace still edits that cell.
TEST(GridEntryKeys, HostHandlersRunFirstAndCanCancel) {
    auto f = gridHost({2, 3, 4});
    lab::grdEntry& g = *f->grd;
    g.setcolumnControl(3, 0);
    g.setcolumnformat(2, 0);  // digits
    g.setcolumnformat(3, 2);  // digits and points
    g.setcolumnformat(4, 1);  // upper case
    g.KeyPress = [](int16_t& k) {
        if (k == 'x') k = 0;
    };
    g.KeyDown = [&g](int16_t& code, int16_t&) {
        if (code == ui::vbKeyReturn && g.col() == 4) code = 0;
    };
    // The control does not write typed text into the grid, so without this handler the TextMatrix
    // checks below would find empty cells.
    g.Change = [&g] { g.setTextMatrix(g.Row(), g.col(), g.Text()); };
    ui::TestOperator op;
    op.on("frmGridHost")
        .run([&](ui::Form&) { g.setCol(2); })
        .keys("1a.% 2")
        .press("Enter")
        .keys("1.2.3x")
        .press("Enter")
        .keys("abc")
        .press("Enter")  // cancelled by the host: no move
        .run([&](ui::Form&) {
            EXPECT_EQ(g.TextMatrix(1, 2), "12");
            EXPECT_EQ(g.TextMatrix(1, 3), "1.2.3");
            EXPECT_EQ(g.TextMatrix(1, 4), "ABC");
            EXPECT_EQ(g.col(), 4);
            EXPECT_EQ(g.Row(), 1);
        })
        .press("Backspace")
        .run([&](ui::Form&) { EXPECT_EQ(g.TextMatrix(1, 4), "AB"); })
        .picture(dialogs_test::pictureFolder() + "/grid_entry_typing.png")
        .close();
    f->Show(ui::vbModal);
}

// cell is the text put in the grid, editor the text the editor must then show, and value the
// number the spin must hold.
struct SpinEntryCase {
    const char* cell;
    const char* editor;
    int32_t value;
};

TEST(GridEntrySpin, EnteringACellSetsTheValueHalfToEven) {
    // An empty cell is offered as "1" with the spin at 1, while "abc" stays as it is and counts as
    // 0.
    const SpinEntryCase cases[] = {{"", "1", 1}, {"abc", "abc", 0}, {"2.5", "2.5", 2}, {"3.5", "3.5", 4}, {"7", "7", 7}};
    auto f = gridHost({2});
    lab::grdEntry& g = *f->grd;
    g.setcolumnControl(2, 1);
    for (const SpinEntryCase& c : cases) {
        g.setTextMatrix(2, 2, QString::fromLatin1(c.cell));
        // After the first round the current cell is already (2,2). Going to row 1 and back makes
        // the last setRow a new entry into the cell, which is what loads the editor and the spin
        // from the text just written.
        g.setRow(1);
        g.setCol(2);
        g.setRow(2);
        EXPECT_EQ(g.Text(), QString::fromLatin1(c.editor)) << c.cell;
        EXPECT_EQ(g.spinButton()->Value(), c.value) << c.cell;
        EXPECT_TRUE(g.spinButton()->Visible());
        EXPECT_FALSE(g.button()->Visible());
    }
}

TEST(GridEntrySpin, StepsByTheIncrementAndWidensTheRange) {
    auto f = gridHost({2});
    lab::grdEntry& g = *f->grd;
    g.setcolumnControl(2, 1);
    int downs = 0, ups = 0, changes = 0;
    g.DownClick = [&] { ++downs; };
    g.UpClick = [&] { ++ups; };
    g.Change = [&] { ++changes; };
    ui::UpDown& spin = *g.spinButton();

    g.setTextMatrix(1, 2, "0");
    g.setCol(2);
    spin.userStep(false);  // 0 stays 0
    EXPECT_EQ(spin.Value(), 0);
    EXPECT_EQ(g.Text(), "0");

    // Entering row 2 loads 3 into the spin, and one step down by 5 gives -2. The counter is reset
    // after the entry because loading the editor raises Change too; the step itself must raise it
    // once.
    g.setTextMatrix(2, 2, "3");
    g.setRow(2);
    g.setIncrement(5);
    changes = 0;
    spin.userStep(false);
    EXPECT_EQ(spin.Value(), -2);
    EXPECT_EQ(g.Text(), "-2");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(g.TextMatrix(2, 2), "3");  // the host writes cells, not the control

    // Row 3 is entered with 8, equal to the new maximum, so the step up by 1 has to lift the
    // maximum to 9 along with the value.
    spin.setMax(8);
    g.setIncrement(1);
    g.setText("8");
    g.setTextMatrix(3, 2, "8");
    g.setRow(3);
    spin.userStep(true);  // at the maximum: the maximum rises first
    EXPECT_EQ(spin.Value(), 9);
    EXPECT_EQ(spin.Max(), 9);
    EXPECT_EQ(g.Text(), "9");
    // The step that left the value at 0 is counted as well: DownClick is raised even when the
    // number does not change.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);
}

TEST(GridEntrySettings, DefaultsAreNotWrittenAndMissingKeysReadAsDefaults) {
    auto f = std::make_shared<frmGridHost>();
    lab::grdEntry& g = *f->grd;
    lab::PropertyBag saved;
    g.WriteProperties(saved);
    EXPECT_TRUE(saved.isEmpty()) << saved.keys().join(",").toStdString();

    auto other = std::make_shared<frmGridHost>();
    lab::grdEntry& h = *other->grd;
    // These settings are moved off their defaults first, so that reading an empty bag has
    // something to reset: 4 rows and 3 columns become 9 and 9, and the increment goes from 3 back
    // to 1.
    h.setRows(4);
    h.setCols(3);
    h.setColWidth(0, 500);
    h.setIncrement(3);
    h.ReadProperties(lab::PropertyBag());
    EXPECT_EQ(h.Rows(), 9);
    EXPECT_EQ(h.Cols(), 9);
    EXPECT_EQ(h.FixedRows(), 1);
    EXPECT_EQ(h.FixedCols(), 1);
    EXPECT_EQ(h.Row(), 1);
    EXPECT_EQ(h.col(), 1);
    EXPECT_EQ(h.ColWidth(0), 0);
    EXPECT_EQ(h.Increment(), 1);
    EXPECT_EQ(h.BackColor_TextEntry(), 0xC5EEFEu);
    EXPECT_EQ(h.ForeColor(), 0xFFFFFFu);
}

TEST(GridEntrySettings, SavedValuesComeBackInTheirOrder) {
    auto f = std::make_shared<frmGridHost>();
    lab::grdEntry& g = *f->grd;
    QStringList changed;
    // Each saved setting reports its name when it is written. Enabling a column reports nothing,
    // in line with its absence from the bag.
    g.PropertyChanged = [&](const QString& name) { changed << name; };
    g.setRows(5);
    g.setCols(4);
    g.setCol(2);
    g.setRow(3);
    g.setTextMatrix(3, 2, "7.5");
    g.setColWidth(0, 300);
    g.setIncrement(2);
    g.setBackColor_TextEntry(0xAFE6EF);
    g.setForeColor(0x400000);
    g.setText("typed");
    g.setEnableColumn(2, true);  // not a saved setting
    EXPECT_EQ(changed, QStringList({"Rows", "Cols", "Col", "Row", "TextMatrix", "ColWidth", "Increment",
                                    "BkgColor_txtEntry", "ForeColor", "Text"}));
    lab::PropertyBag saved;
    // The order of the keys matters when they are read back. TextMatrix0 stands before Col and
    // Row, so its text goes to the cell that is current at that moment, (1,1) on a new control,
    // and not to (3,2), where it was written.
    g.WriteProperties(saved);
    EXPECT_EQ(saved.keys(), QStringList({"Rows", "TextMatrix0", "Cols", "Col", "Row", "ColWidth0", "Text",
                                         "Increment", "BkgColor_txtEntry", "ForeColor"}));

    auto other = std::make_shared<frmGridHost>();
    lab::grdEntry& h = *other->grd;
    h.ReadProperties(saved);
    EXPECT_EQ(h.Rows(), 5);
    EXPECT_EQ(h.Cols(), 4);
    EXPECT_EQ(h.Row(), 3);
    EXPECT_EQ(h.col(), 2);
    EXPECT_EQ(h.TextMatrix(1, 1), "7.5");  // the cell current when reading began
    EXPECT_EQ(h.TextMatrix(3, 2), "");
    EXPECT_EQ(h.ColWidth(0), 300);
    EXPECT_EQ(h.Text(), "typed");
    EXPECT_EQ(h.Increment(), 2);
    EXPECT_EQ(h.BackColor_TextEntry(), 0xAFE6EFu);
}

// The loops visit every cell outside the fixed row and column. With no column enabled, moving
// about must not bring up any of the three editing parts.
TEST(GridEntrySteps, ANewControlShowsNoEditorAndColumnsOutsideTheTablesFail) {
    auto f = std::make_shared<frmGridHost>();
    lab::grdEntry& g = *f->grd;
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c) {
            g.setRow(r);
            g.setCol(c);
            EXPECT_FALSE(g.editor()->Visible());
            EXPECT_FALSE(g.button()->Visible());
            EXPECT_FALSE(g.spinButton()->Visible());
        }
    EXPECT_VB_ERROR(g.setEnableColumn(101, true), 9);
    EXPECT_VB_ERROR(g.setcolumnformat(-1, 1), 9);
    // Column 100 is the last one in the tables and is accepted even though the grid has fewer
    // columns.
    g.setEnableColumn(100, true);
}

// Setting the row enters (2,1), which takes no editor, and setting the column enters (2,3). Both
// EnterCell events see the editor hidden, so the host's handler runs before the editor is placed;
// loading the cell's text then raises Change with "A12".
TEST(GridEntrySteps, WritingColOrRowPlacesTheEditorAtOnce) {
    auto f = gridHost({3});
    lab::grdEntry& g = *f->grd;
    g.setcolumnControl(3, 7);  // any other kind is the button's
    std::vector<std::string> events;
    g.EnterCell = [&] {
        events.push_back("EnterCell:" + std::to_string(g.editor()->Visible()));
    };
    g.Change = [&] { events.push_back("Change:" + g.Text().toStdString()); };
    g.setTextMatrix(2, 3, "A12");
    g.setRow(2);
    g.setCol(3);
    EXPECT_EQ(events, (std::vector<std::string>{"EnterCell:0", "EnterCell:0", "Change:A12"}));
    EXPECT_TRUE(g.editor()->Visible());
    EXPECT_TRUE(g.button()->Visible());
    // Editor and button share the cell: the button starts where the editor ends, and their widths
    // add up to the cell's width. All three characters of "A12" are selected, so the first key
    // typed replaces them.
    EXPECT_EQ(g.button()->Left(), g.editor()->Left() + g.editor()->Width());
    EXPECT_EQ(g.editor()->Width() + g.button()->Width(), g.innerGrid()->CellWidth());
    EXPECT_EQ(g.editor()->SelLength(), 3);

    g.setText("B7");
    EXPECT_EQ(g.TextMatrix(2, 3), "A12");  // the cell keeps its text until the host writes it

    // Clear hides the editing parts but column 3 stays enabled and current, so the next row change
    // shows the editor again.
    g.Clear();
    EXPECT_FALSE(g.editor()->Visible());
    EXPECT_FALSE(g.button()->Visible());
    g.setRow(1);
    EXPECT_TRUE(g.editor()->Visible());
}

// Column 2 has the button and column 3 the spin. Calling the inner grid's Scroll raises the event
// without a real scroll. The comparison with spinLeft shows that the spin also keeps its old
// place.
TEST(GridEntrySteps, ScrollingHidesTheEditorAndButtonButNotTheSpin) {
    auto f = gridHost({2, 3});
    lab::grdEntry& g = *f->grd;
    g.setcolumnControl(2, 0);
    g.setcolumnControl(3, 1);
    g.setCol(2);
    ASSERT_TRUE(g.button()->Visible());
    g.innerGrid()->Scroll();
    EXPECT_FALSE(g.editor()->Visible());
    EXPECT_FALSE(g.button()->Visible());
    g.setCol(3);
    ASSERT_TRUE(g.spinButton()->Visible());
    const int spinLeft = g.spinButton()->Left();
    g.innerGrid()->Scroll();
    EXPECT_FALSE(g.editor()->Visible());
    EXPECT_TRUE(g.spinButton()->Visible());
    EXPECT_EQ(g.spinButton()->Left(), spinLeft);
}

// Column 3 is made current before the form is shown, yet the first step finds (1,1), so a position
// chosen before Show does not last. The click is left to the host: the cell stays current and the
// editor stays open.
TEST(GridEntrySteps, ShowingStartsOnRowOneColumnOneAndAButtonClickOnlyRaises) {
    auto f = gridHost({1, 3});
    lab::grdEntry& g = *f->grd;
    g.setcolumnControl(1, 0);
    g.setCol(3);
    int shows = 0, buttonClicks = 0;
    g.Show = [&] { ++shows; };
    g.ButtonClick = [&] { ++buttonClicks; };
    ui::TestOperator op;
    op.on("frmGridHost")
        .run([&](ui::Form&) {
            EXPECT_EQ(shows, 1);
            EXPECT_EQ(g.Row(), 1);
            EXPECT_EQ(g.col(), 1);
            EXPECT_TRUE(g.button()->Visible());
        })
        .run([&](ui::Form&) { ui::input::click(*g.button()); })
        .run([&](ui::Form&) {
            EXPECT_EQ(buttonClicks, 1);
            EXPECT_EQ(g.col(), 1);
            EXPECT_TRUE(g.editor()->Visible());
        })
        .close();
    f->Show(ui::vbModal);
}

// With no editable column there is no editor to take the focus, so F3 goes to the inner grid and
// is passed on from there. The click on (2,3) must count once as Click and once as MouseDown, and
// must add no key.
TEST(GridEntryKeys, KeysAndMouseInTheInnerGridReachTheHost) {
    auto f = gridHost({});
    lab::grdEntry& g = *f->grd;
    std::vector<int> keys;
    int clicks = 0, downs = 0;
    g.KeyDown = [&](int16_t& code, int16_t&) { keys.push_back(code); };
    g.Click = [&] { ++clicks; };
    g.MouseDown = [&](int16_t, int16_t, float, float) { ++downs; };
    ui::TestOperator op;
    op.on("frmGridHost")
        .clickCell("grdEntry", 2, 3)
        .press("F3")
        .run([&](ui::Form&) {
            EXPECT_EQ(keys, std::vector<int>{ui::vbKeyF3});
            EXPECT_EQ(clicks, 1);
            EXPECT_EQ(downs, 1);
            EXPECT_EQ(g.Row(), 2);
            EXPECT_EQ(g.col(), 3);
        })
        .close();
    f->Show(ui::vbModal);
}

TEST(GridEntryPicture, ResultGridInUse) {
    auto f = std::make_shared<frmGridHost>();
    lab::grdEntry& g = *f->grd;
    g.setCols(5);
    g.setRows(5);
    // In a FlexGrid format string the bar separates the columns, "<" aligns a column to the left
    // and "^" centres it; the texts fill the fixed row.
    g.setFormatString("<Examination|^Result|^Unit|^Normal Values|^Count");
    const int widths[] = {2400, 1300, 1000, 1700, 1000};
    for (int c = 0; c < 5; ++c) g.setColWidth(c, widths[c]);
    const char* rows[][5] = {{"HEMOGLOBIN", "138", "g/L", "120 - 160", "1"},
                             {"HEMATOCRIT", "0.41", "L/L", "0.37 - 0.47", "1"},
                             {"PLATELET COUNT", "", "x10^9/L", "150 - 400", ""},
                             {"WBC COUNT", "", "x10^9/L", "5.0 - 10.0", ""}};
    // Row 0 holds the headings, so data row r goes to grid row r + 1 and PLATELET COUNT lands in
    // row 3.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) g.setTextMatrix(r + 1, c, rows[r][c]);
    g.setEnableColumn(1, true);
    g.setcolumnformat(1, 2);
    g.setcolumnControl(1, 2);
    g.setEnableColumn(4, true);
    g.setcolumnControl(4, 1);
    g.setBackColor_TextEntry(0xAFE6EF);
    g.setForeColor(0x400000);
    // Only results in column 1 are copied to the grid. A count changed with the spin in column 4
    // stays in the editor.
    g.Change = [&g] {
        if (g.col() == 1) g.setTextMatrix(g.Row(), 1, g.Text());
    };
    // Enter after "231" skips columns 2 and 3 and stops at the count in column 4. That cell is
    // empty, so the editor starts at "1" and one step up gives "2". The clicks then go to a column
    // without an editor, which hides it, and on to (4,1), which brings it back with the focus. The
    // last click leaves the spin cell (3,4) current for the picture.
    ui::TestOperator op;
    op.on("frmGridHost")
        .run([&](ui::Form&) {
            g.setRow(3);
            g.setCol(1);
        })
        .keys("231")
        .press("Enter")
        .run([&](ui::Form&) {
            EXPECT_EQ(g.TextMatrix(3, 1), "231");
            EXPECT_EQ(g.col(), 4);
            EXPECT_TRUE(g.spinButton()->Visible());
        })
        .spin("grdEntry", true)
        .run([&](ui::Form&) { EXPECT_EQ(g.Text(), "2"); })
        .clickCell("grdEntry", 2, 3)  // a column that takes no editor
        .run([&](ui::Form&) {
            EXPECT_EQ(g.Row(), 2);
            EXPECT_FALSE(g.editor()->Visible());
        })
        .clickCell("grdEntry", 4, 1)
        .run([&](ui::Form&) {
            EXPECT_EQ(g.Row(), 4);
            EXPECT_EQ(g.col(), 1);
            EXPECT_TRUE(g.editor()->Visible());
            EXPECT_TRUE(g.editor()->hasFocus());
        })
        .clickCell("grdEntry", 3, 4)
        .picture(dialogs_test::pictureFolder() + "/grid_entry.png")
        .close();
    f->Show(ui::vbModal);
}

}  // namespace
