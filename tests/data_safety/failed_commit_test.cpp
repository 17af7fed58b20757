// A save whose commit fails (an I/O error while the second catalog file is
// written, so the database cannot confirm it): the form says so in plain
// words, never "not saved", keeps what was typed, the connection is left in
// no transaction, and the next Save commits.
#include "entry/request_context.h"
#include "forms/frame/save_sequence.h"
#include "platform/ado/connection.h"
#include "platform/ado/sqlite_vfs.h"
#include "platform/ui/command_button.h"
#include "platform/ui/text_box.h"
#include "tests/data_safety/safety_fixture.h"

namespace {

using ado::sqlite::CommitFault;
using safety_test::SafetyTest;

class FailedCommit : public SafetyTest {
protected:
    void TearDown() override {
        ado::sqlite::armCommitFault(CommitFault::None);
        SafetyTest::TearDown();
    }
};

TEST_F(FailedCommit, TheFormSaysTheSaveWasNotConfirmedKeepsTheEntriesAndTheNextSaveCommits) {
    ui::TestOperator op;
    auto& visit = op.on("frmWithCutOff");
    safety_test::typeResult(visit, "S-24-0002")
        .run([](ui::Form&) { ado::sqlite::armCommitFault(CommitFault::Fail); })
        .click("cmdSave")
        .run([&](ui::Form& f) {
            auto& form = dynamic_cast<lab::frmWithCutOff&>(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-0002");
            EXPECT_TRUE(form.cmdSave->Enabled());
            EXPECT_EQ(lab::ctx().Connection->TransactionDepth(), 0);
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
    // Read on a connection of the test's own: the second save was committed.
    EXPECT_EQ(scalar("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?", {"360002"}), "S-24-0002");
    EXPECT_EQ(count("tbLabCutOffResult", "360002"), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L360002'"), "2");
}

}  // namespace
