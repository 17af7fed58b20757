// A save whose commit the database does not confirm (an I/O error at the
// commit point): it says so in plain words, never "not saved", keeps the
// form and what was typed, and the next Save goes through.
#include "forms/frame/save_sequence.h"
#include "platform/ado/sqlite_vfs.h"
#include "platform/ui/command_button.h"
#include "platform/ui/text_box.h"
#include "tests/data_safety/safety_fixture.h"

namespace {

using safety_test::SafetyTest;

class UnconfirmedSave : public SafetyTest {
protected:
    void TearDown() override {
        ado::sqlite::armCommitFault(ado::sqlite::CommitFault::None);
        SafetyTest::TearDown();
    }
};

TEST_F(UnconfirmedSave, SaysTheSaveWasNotConfirmedAndKeepsTheEntries) {
    ui::TestOperator op;
    auto& visit = op.on("frmWithCutOff");
    safety_test::typeResult(visit, "S-24-0002")
        .run([](ui::Form&) { ado::sqlite::armCommitFault(ado::sqlite::CommitFault::Fail); })
        .click("cmdSave")
        .run([&](ui::Form& f) {
            auto& form = dynamic_cast<lab::frmWithCutOff&>(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-0002");
            EXPECT_TRUE(form.cmdSave->Enabled());
            EXPECT_EQ(count("tbLabLogbook", "360002"), 0);  // this fault strikes before the commit point
        })
        .click("cmdSave");
    op.answer(ui::vbOK, lab::UnconfirmedSaveMessage);
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("360002");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].prompt,
              "The database did not confirm the save; open the request again to see whether it was stored.");
    EXPECT_EQ(op.messages()[0].icon, ui::vbExclamation);
    EXPECT_EQ(scalar("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?", {"360002"}), "S-24-0002");
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L360002'"), "2");
}

}  // namespace
