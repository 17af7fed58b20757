// The culture list: its search, the adding of a description with its two
// messages, the choice into "Others", and its colours; the close icons.
#include "platform/controls/flex_grid.h"
#include "platform/ui/command_button.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/microbiology_bacteriology/bacteriology_fixture.h"

namespace {

using micro_test::BacteriologyTest;
using micro_test::micro;

class BacteriologyLists : public BacteriologyTest {};

QString currentRow(ui::Form& f) { return micro(f).cultureList.currentDescription(); }

// Runs the culture list through one long session. The row that a search selects stays current for
// the following steps, so their order matters.
TEST_F(BacteriologyLists, TheCultureListSearchesAddsOnceAndFillsOthers) {
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .clickTab("SSTab1", 2)
        .click("cmdOthers")
        .run([](ui::Form& f) {
            auto& list = micro(f).cultureList;
            EXPECT_TRUE(list.visible());
            EXPECT_TRUE(list.searchBox->hasFocus());
            // Adding needs a search text; blanks alone, typed further down, do not count as one.
            EXPECT_FALSE(list.cmdAdd->Enabled());
            EXPECT_EQ(list.grid->ColWidth(0), 0);
            EXPECT_EQ(list.grid->TextMatrix(1, 1), "Blood, central line tip");
            list.grid->setRow(1);
            list.grid->setCol(1);
            // The colour is read from the current cell, hence the row and column set before it.
            // Rows 1 and 2 must differ in shade.
            EXPECT_EQ(list.grid->CellBackColor(), 0x80C0FFu);
            list.grid->setRow(2);
            EXPECT_EQ(list.grid->CellBackColor(), 0xC0E0FFu);
        })
        .type("txtSearch", "   ")
        .run([](ui::Form& f) { EXPECT_FALSE(micro(f).cultureList.cmdAdd->Enabled()); })
        .fill("txtSearch", "pleu")
        .run([](ui::Form& f) {
            // The search ignores case and matches the beginning of a description.
            EXPECT_EQ(currentRow(f), "Pleural fluid");
            EXPECT_TRUE(micro(f).cultureList.cmdAdd->Enabled());
        })
        .fill("txtSearch", "fluid")  // only inside descriptions: the row stays
        .run([](ui::Form& f) { EXPECT_EQ(currentRow(f), "Pleural fluid"); })
        .fill("txtSearch", "Wound swab, deep")
        .click("cmdAdd")
        .click("cmdAdd")
        .run([](ui::Form& f) {
            // The first click on cmdAdd is answered No and the second Yes, so the description is
            // added once, and its row becomes the current one.
            EXPECT_EQ(currentRow(f), "Wound swab, deep");
            EXPECT_TRUE(micro(f).cultureList.cmdAdd->Enabled());
        })
        .fill("txtSearch", "catheter TIP")
        .click("cmdAdd")
        .click("cmdSelect")
        .run([](ui::Form& f) {
            // "catheter TIP" differs from an existing description only in case, so it is reported
            // as a duplicate. Its row is still selected, and "Others" receives the stored
            // spelling, not the typed one.
            EXPECT_EQ(micro(f).txtOthers->Text(), "Catheter tip");
            EXPECT_FALSE(micro(f).cultureList.visible());
        })
        .click("cmdOthers")
        .click("Image1")
        .run([](ui::Form& f) { EXPECT_FALSE(micro(f).cultureList.visible()); })
        .click("Command1")
        .click("Image4")
        .run([](ui::Form& f) {
            EXPECT_FALSE(micro(f).antibioticList.visible());
            // Closing the antibiotic list by its icon adds nothing: grdAdd has just its heading.
            EXPECT_EQ(micro(f).grdAdd->Rows(), 1);
        })
        .click("cmdExam", 1);
    // The first two answers match the same prompt and are used in the order given, No before Yes.
    op.answer(ui::vbNo, "Do you really want to add this description");
    op.answer(ui::vbYes, "Do you really want to add this description");
    op.answer(ui::vbOK, "Description already exist.");

    openRequest("620001");

    ASSERT_EQ(op.messages().size(), 3u);
    EXPECT_EQ(op.messages()[0].title, "Message");
    EXPECT_EQ(op.messages()[0].icon, ui::vbQuestion);
    EXPECT_EQ(op.messages()[2].icon, ui::vbInformation);
    // One row, although cmdAdd was confirmed once and declined once. The total below also shows
    // that the duplicate left no row behind.
    EXPECT_EQ(scalar("SELECT count(*) FROM tbLab_BuildCulture WHERE Description = ?", {"Wound swab, deep"}), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM tbLab_BuildCulture"), "11");
}

}  // namespace
