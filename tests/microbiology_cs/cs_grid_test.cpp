// The antibiotic grid as a user types into it: the floating editor, its
// keys and moves, the code check, the search box and the no-growth keys.
#include "forms/microbiology/cs/frm_cs.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/microbiology_cs/cs_fixture.h"

namespace {

using cs_test::CSFormTest;

lab::frmCS& cs(ui::Form& f) { return dynamic_cast<lab::frmCS&>(f); }
ui::FlexGrid& grid(ui::Form& f) { return *cs(f).grdTable; }

// The current cell and whether the editor is open on it.
std::string at(ui::Form& f) {
    return std::to_string(grid(f).Row()) + "," + std::to_string(grid(f).Col()) +
           (cs(f).txtInput->Visible() ? " open" : " closed");
}

class CSGrid : public CSFormTest {};

TEST_F(CSGrid, TheEditorMovesAndWrapsAsTheKeysSay) {
    ui::TestOperator op;
    op.on("frmCS")
        .type("txtAccNum", "CS-24-0001")
        .clickTab("sstbCS", 1)
        .clickCell("grdTable", 1, 3)
        .run([](ui::Form& f) {
            EXPECT_EQ(at(f), "1,3 open");
            EXPECT_TRUE(cs(f).txtInput->hasFocus());
        })
        .press("Up")  // row 1 stays
        .run([](ui::Form& f) { EXPECT_EQ(at(f), "1,3 open"); })
        .press("Left")  // from the first code column: the next row
        .run([](ui::Form& f) { EXPECT_EQ(at(f), "2,3 open"); })
        .press("Right")
        .press("Right")
        .press("Left")  // from a code column to the zone on its left
        .run([](ui::Form& f) { EXPECT_EQ(at(f), "2,4 open"); })
        .clickCell("grdTable", 5, 10)
        .press("Right")  // from the last zone: the next row's first code
        .run([](ui::Form& f) { EXPECT_EQ(at(f), "6,3 open"); })
        .clickCell("grdTable", 15, 10)
        .press("Right")  // on the last row it stays on that row
        .run([](ui::Form& f) { EXPECT_EQ(at(f), "15,3 open"); })
        .press("Down")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(at(f), "15,3 open"); })
        .clickCell("grdTable", 3, 1)  // the antibiotic's own columns open the first code
        .run([](ui::Form& f) { EXPECT_EQ(at(f), "3,3 open"); })
        .click("cmdExam", 1);
    openRequest("610001");
    EXPECT_TRUE(op.messages().empty());
}

TEST_F(CSGrid, CodeCellsTakeOnlyCodesAndRefusedTextsStay) {
    ui::TestOperator op;
    op.answer(ui::vbOK, "Invalid entry!");
    op.answer(ui::vbOK, "Invalid entry!");
    op.on("frmCS")
        .type("txtAccNum", "CS-24-0001")
        .clickTab("sstbCS", 1)
        .clickCell("grdTable", 1, 3)
        .keys("x5s")
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(1, 3), "S"); })
        .keys("ir")  // the third character is cut
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "SI");
            EXPECT_EQ(cs(f).txtInput->Text(), "SI");
        })
        .press("Down")  // refused: the editor stays on the cell
        .run([](ui::Form& f) { EXPECT_EQ(at(f), "1,3 open"); })
        .click("cmdSave")  // refused again: the focus stays, nothing is saved
        .run([](ui::Form& f) { EXPECT_TRUE(cs(f).txtInput->hasFocus()); })
        .press("End")
        .press("Backspace")
        .keys("*")
        .press("Down")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "S*");
            EXPECT_EQ(at(f), "2,3 open");
        })
        .press("Right")
        .keys("22 mm")  // a zone takes any text
        .press("Down")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(2, 4), "22 MM");
            EXPECT_EQ(at(f), "3,4 open");
        })
        .click("cmdExam", 1);
    openRequest("610001");
    EXPECT_EQ(op.messages().size(), 2u);
}

TEST_F(CSGrid, TheSearchBoxMarksTheAntibioticAndEnterOpensItsFirstCode) {
    ui::TestOperator op;
    op.on("frmCS")
        .type("txtAccNum", "CS-24-0001")
        .clickTab("sstbCS", 1)
        .type("txtAntibiotic", "cef")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(grid(f).Row(), 2), "CEFTAZIDIME");
            EXPECT_EQ(grid(f).Col(), 0);
            EXPECT_EQ(grid(f).ColSel(), 10);
        })
        .keys("u")
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(grid(f).Row(), 2), "CEFUROXIME"); })
        .keys("zz")  // begins no name: the row stays
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(grid(f).Row(), 2), "CEFUROXIME"); })
        .fill("txtAntibiotic", "vanco")
        .press("Enter")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(grid(f).Row(), 2), "VANCOMYCIN");
            EXPECT_EQ(at(f), std::to_string(grid(f).Row()) + ",3 open");
            EXPECT_TRUE(cs(f).txtInput->hasFocus());
        })
        .press("F3")
        .run([](ui::Form& f) {
            EXPECT_FALSE(cs(f).txtInput->Visible());
            EXPECT_TRUE(cs(f).txtAntibiotic->hasFocus());
            EXPECT_EQ(cs(f).txtAntibiotic->SelLength(), 5);
        })
        .press("Delete")  // cleared: row 1
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).Row(), 1); })
        .click("cmdExam", 1);
    openRequest("610001");
}

TEST_F(CSGrid, FunctionKeysAppendNoGrowthLinesToTheOrganismBox) {
    ui::TestOperator op;
    op.on("frmCS")
        .type("txtAccNum", "A'1")
        .press("F4")
        .run([](ui::Form& f) {
            EXPECT_EQ(QString(cs(f).rtfOrganism->Text()).replace("\r\n", "\n"), "\nNo growth after 48 hours of incubation.");
            EXPECT_EQ(cs(f).header.txtAccNum->Text(), "A`1");  // the apostrophe guard
        })
        .click("cmdNext", 1)
        .run([](ui::Form& f) {
            EXPECT_EQ(cs(f).sstbCS->Tab(), 1);
            EXPECT_TRUE(cs(f).txtAntibiotic->hasFocus());
        })
        .press("F8")
        .run([](ui::Form& f) {
            EXPECT_TRUE(cs(f).rtfOrganism->Text().endsWith("\nNo growth after 21 days of incubation."));
            EXPECT_EQ(cs(f).txtAntibiotic->Text(), "");  // F8 goes no further
        })
        .click("cmdNext", 0)
        .run([](ui::Form& f) { EXPECT_EQ(cs(f).sstbCS->Tab(), 2); })
        .click("cmdExam", 1);
    openRequest("610001");
}

}  // namespace
