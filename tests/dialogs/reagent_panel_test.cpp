// The reagent panel on a form, filled from the demo database for the
// examinations of requests 2000xx.
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "entry/request_context.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/test_operator.h"
#include "tests/dialogs/dialogs_fixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using dialogs_test::DialogsDatabaseTest;

// A result form reduced to its reagent panel.
class frmReagentHost : public ui::Form {
public:
    // The order matters: the controls are placed first, the panel is built on them, and only then
    // is the combo's click connected. From there on a pick in the combo fills the grid without
    // further calls from the form.
    explicit frmReagentHost(lab::ReagentPanelLayout layout = lab::ReagentPanelLayout::cutOff())
        : Form("frmReagentHost") {
        setCaption("Reagent panel");
        setClientSize(9840, 3300);
        controls = lab::placeReagentPanel(*this, 2100, 240, 120, 720, 9600, 2400);
        panel = std::make_unique<lab::ReagentPanel>(controls, std::move(layout));
        panel->connectComboClick();
    }
    // Declared before the panel, so the panel is destroyed first and the controls after it.
    lab::ReagentPanelControls controls;
    std::unique_ptr<lab::ReagentPanel> panel;

protected:
    // Runs during Load, so the choices, and the message about several of them, come before the
    // form is ever shown.
    void Form_Load() override { panel->LoadReagentChoices(); }
};

// The tests open a request, let host() load a form for it, and then look at the panel. Most of
// them never show the form, since loading it and setting the combo's index are enough to run the
// panel's code.
class ReagentPanel : public DialogsDatabaseTest {
protected:
    // Returns a form that is loaded but not shown. The request must be open before the call,
    // because loading reads that request's choices; an operator that has to answer a message must
    // exist by then too.
    std::shared_ptr<frmReagentHost> host(lab::ReagentPanelLayout layout = lab::ReagentPanelLayout::cutOff()) {
        auto f = std::make_shared<frmReagentHost>(std::move(layout));
        f->Load();
        return f;
    }
    // Reads columns 1 to 7 and leaves out column 0, so index 0 of the returned list is grid column
    // 1, the code.
    static QStringList row(const lab::Wendrik& g, int r) {
        QStringList cells;
        for (int c = 1; c <= 7; ++c) cells << g.CellText(int16_t(r), int16_t(c));
        return cells;
    }
};

TEST_F(ReagentPanel, OneChoiceIsListedUnselectedAndPickingItListsItsItems) {
    openRequest("200001");
    ui::TestOperator op;
    auto f = host();
    EXPECT_TRUE(f->controls.cboReagent->Visible());
    EXPECT_TRUE(f->controls.caption->Visible());
    ASSERT_EQ(f->controls.cboReagent->ListCount(), 1);
    EXPECT_EQ(f->controls.cboReagent->ListIndex(), -1);
    EXPECT_EQ(f->controls.grdReagent->RowCount(), 2);  // as designed until a pick
    EXPECT_TRUE(op.messages().empty());

    op.on("frmReagentHost")
        .choose("cboReagent", "PLATELET REAGENT PACK, ANALYZER A")
        .picture(dialogs_test::pictureFolder() + "/reagent_panel.png")
        .close();
    // The steps queued above run inside this call, which returns at their close(). The controls
    // can still be read afterwards because f keeps the form alive.
    f->Show(ui::vbModal);

    const lab::Wendrik& g = *f->controls.grdReagent;
    EXPECT_EQ(f->panel->ChosenReagentCode(), "R201");
    // The header row and three items.
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(row(g, 0), QStringList({"Code", "Description", "Unit", "Qty", "Price", "Amount", "Supplier"}));
    // The amount is worked out from the row: 30 times 0.35 gives 10.5. In the last row 0.5 times
    // 2.4 gives 1.2.
    EXPECT_EQ(row(g, 1), QStringList({"I0201", "HEMATOLOGY DILUENT 20 L", "ML", "30", "0.35", "10.5", "MEDSUPPLY TRADING"}));
    EXPECT_EQ(row(g, 2)[0], "I0202");
    EXPECT_EQ(row(g, 3), QStringList({"I0203", "PROBE CLEANSER 50 ML", "ML", "0.5", "2.4", "1.2", "CHEMTEK SUPPLY"}));
    EXPECT_EQ(g.innerGrid()->ColWidth(2), 3500);
}

TEST_F(ReagentPanel, AnExaminationWithoutReagentShowsNothing) {
    openRequest("200003");
    ui::TestOperator op;
    auto f = host();
    EXPECT_FALSE(f->controls.cboReagent->Visible());
    EXPECT_FALSE(f->controls.caption->Visible());
    EXPECT_EQ(f->controls.cboReagent->ListCount(), 0);
    // The grid is not emptied or shrunk; it keeps the two rows it was designed with.
    EXPECT_EQ(f->controls.grdReagent->RowCount(), 2);
    EXPECT_TRUE(op.messages().empty());
}

TEST_F(ReagentPanel, TwoChoicesShowTheMessageOnceWithTheUsualReagentFirst) {
    openRequest("200006");
    ui::TestOperator op;
    // Queued before host(), because the message comes up while the form loads.
    op.answer(ui::vbOK, "Exam has more than one Item/Reagent!");
    auto f = host();
    ASSERT_EQ(op.messages().size(), 1u);
    // Icon 0 is a message box without an icon.
    EXPECT_EQ(op.messages()[0].icon, 0);
    ASSERT_EQ(f->controls.cboReagent->ListCount(), 2);
    EXPECT_EQ(f->controls.cboReagent->List(0), "HEMOGLOBIN, ANALYZER A");
    EXPECT_EQ(f->controls.cboReagent->List(1), "HEMOGLOBIN, ANALYZER B");
    EXPECT_TRUE(f->controls.cboReagent->Visible());
}

TEST_F(ReagentPanel, ABookedConsumptionShowsTheBookedReagentAndNoChoices) {
    openRequest("200004");
    auto f = host();
    EXPECT_EQ(f->controls.cboReagent->Text(), "PLATELET REAGENT PACK, ANALYZER A");
    // The booked name stands in the box's text alone. There is no entry to click, so the test
    // calls LookupReagentCode itself to get the code and the items.
    EXPECT_EQ(f->controls.cboReagent->ListCount(), 0);
    EXPECT_TRUE(f->controls.caption->Visible());
    f->panel->LookupReagentCode();  // as the form's filling does for a booked request
    EXPECT_EQ(f->panel->ChosenReagentCode(), "R201");
    EXPECT_EQ(f->controls.grdReagent->RowCount(), 4);
}

TEST_F(ReagentPanel, AmountIsQuantityTimesPrice) {
    openRequest("200002");
    auto f = host();
    // Setting the index runs the connected click handler, so the grid is filled although the form
    // is not on screen.
    f->controls.cboReagent->setListIndex(0);  // the click of a pick
    ASSERT_EQ(f->controls.grdReagent->RowCount(), 2);
    // 2 times 12.5 is 25, written without decimals.
    EXPECT_EQ(row(*f->controls.grdReagent, 1),
              QStringList({"I0204", "ASO LATEX REAGENT", "TEST", "2", "12.5", "25", "LABLINE DISTRIBUTORS"}));
}

TEST_F(ReagentPanel, AReagentWithoutItemsEmptiesTheItemCellsAndKeepsTheRows) {
    openRequest("200005");
    auto f = host();
    lab::Wendrik& g = *f->controls.grdReagent;
    // A third row and an "x" in each cell below the header make it visible which cells the panel
    // clears and which it leaves.
    g.setRowCount(3);
    for (int16_t r = 1; r < 3; ++r)
        for (int16_t c = 0; c <= 7; ++c) g.SetCellText(r, c, QStringLiteral("x"));
    g.SetCellText(0, 1, QStringLiteral("Header"));
    f->controls.cboReagent->setListIndex(0);  // ESR TUBE, WESTERGREN
    EXPECT_EQ(f->panel->ChosenReagentCode(), "R203");
    // Only columns 1 to 7 of the item rows are blanked. The row count, column 0 and the header row
    // stay as they were.
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(row(g, 1), QStringList({"", "", "", "", "", "", ""}));
    EXPECT_EQ(row(g, 2), QStringList({"", "", "", "", "", "", ""}));
    EXPECT_EQ(g.CellText(1, 0), "x");
    EXPECT_EQ(g.CellText(0, 1), "Header");
}

TEST_F(ReagentPanel, ANameTheReagentTableDoesNotKnowGivesNoCodeAndNoItems) {
    openRequest("200001");
    auto f = host();
    f->controls.cboReagent->setListIndex(0);
    // Four rows of items first, so that the blank cell at the end proves that old items were
    // cleared and not merely never filled.
    ASSERT_EQ(f->controls.grdReagent->RowCount(), 4);
    f->controls.cboReagent->setText(QStringLiteral("REAGENT OF ANOTHER INSTRUMENT"));
    f->panel->LookupReagentCode();
    EXPECT_EQ(f->panel->ChosenReagentCode(), "");
    EXPECT_EQ(f->controls.grdReagent->CellText(1, 1), "");
}

// The combo's text reaches the reagent table as a bound value: a name with an
// apostrophe (or one that reads as SQL) finds its own code and nothing else.
TEST_F(ReagentPanel, AReagentNameWithAnApostropheIsLookedUpAsAValue) {
    for (const char* name : {"O'NEILL PLATELET PACK", "X' OR '1'='1"}) {
        SCOPED_TRACE(name);
        // The row is found by its code, which does not change, so the second pass can rename the
        // same reagent again. This must come before host(), which reads the names into the combo.
        exec("UPDATE Build_File..TbCoLabReagents SET Reagent = ? WHERE ReagentCode = 'R201'", {QString(name)});
        openRequest("200001");
        // A new operator for each pass, so that messages() holds only what this name caused.
        ui::TestOperator op;
        auto f = host();
        ASSERT_EQ(f->controls.cboReagent->ListCount(), 1);
        EXPECT_EQ(f->controls.cboReagent->List(0), name);
        op.on("frmReagentHost").choose("cboReagent", name).close();
        f->Show(ui::vbModal);
        EXPECT_TRUE(op.messages().empty());
        EXPECT_EQ(f->panel->ChosenReagentCode(), "R201");
        EXPECT_EQ(f->controls.grdReagent->RowCount(), 4);
        // A name the table does not hold, though it reads as SQL, gives no code.
        f->controls.cboReagent->setText(QStringLiteral("' OR ''='"));
        f->panel->LookupReagentCode();
        EXPECT_EQ(f->panel->ChosenReagentCode(), "");
    }
}

TEST_F(ReagentPanel, NormalValuesVariantTakesItemsByChargeUnlessOneResultRow) {
    // Adds another request with RefNum CH200001. Counted by charge, the diluent then comes to 60,
    // twice the 30 that one request takes.
    exec("INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode) "
         "VALUES ('200091', 'CH200001', 'P0001', 'V0001', '2101')");
    openRequest("200001");
    auto f = host(lab::ReagentPanelLayout::normalValues());
    int resultRows = 3;
    // The lambda reads resultRows by reference each time it is asked, so the test can change the
    // answer later. It has to be set before the pick, which fills the grid at once.
    f->panel->setResultRowCount([&] { return resultRows; });
    f->controls.cboReagent->setListIndex(0);
    const lab::Wendrik& g = *f->controls.grdReagent;
    EXPECT_EQ(row(g, 0), QStringList({"Exam Code", "Description", "Unit", "Qty", "Price", "Amount", "Machine Code"}));
    // With three result rows the items are taken by charge: 60 times 0.35 is 21.
    EXPECT_EQ(row(g, 1), QStringList({"I0201", "HEMATOLOGY DILUENT 20 L", "ML", "60", "0.35", "21", "HEMA-A"}));
    EXPECT_EQ(g.innerGrid()->ColWidth(7), 800);

    resultRows = 1;
    // Changing the variable alone does not touch the grid; it has to be filled again. With a
    // single result row the quantity falls back to 30.
    f->panel->FillReagentGrid();
    EXPECT_EQ(g.CellText(1, 4), "30");
}

TEST(ReagentAmount, ShortestTextAndNullGivesEmpty) {
    EXPECT_EQ(lab::reagentAmountText(2.0, 12.5), "25");
    // In doubles 3.0 times 0.1 is 0.30000000000000004, so this case fails if the product is
    // written out with all its digits.
    EXPECT_EQ(lab::reagentAmountText(3.0, 0.1), "0.3");
    // A Null on either side gives an empty text, not "0" and not an error.
    EXPECT_EQ(lab::reagentAmountText(vb::Variant::null(), 12.5), "");
    EXPECT_EQ(lab::reagentAmountText(int32_t(4), vb::Variant::null()), "");
}

}  // namespace
