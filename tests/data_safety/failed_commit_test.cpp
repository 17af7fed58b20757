// A save whose commit fails (an I/O error while the second catalog file is
// written): the form says it was not saved and keeps what was typed, the
// connection is left in no transaction, and the next Save commits.
#include "entry/request_context.h"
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

TEST_F(FailedCommit, TheFormSaysNotSavedKeepsTheEntriesAndTheNextSaveCommits) {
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
            EXPECT_EQ(count("tbLabLogbook", "360002"), 0);
        })
        .click("cmdSave");
    op.answer(ui::vbOK);
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("360002");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_TRUE(op.messages()[0].prompt.startsWith("Data was not saved! Error: [")) << op.messages()[0].prompt.toStdString();
    EXPECT_EQ(op.messages()[0].icon, ui::vbCritical);
    // Read on a connection of the test's own: the second save was committed.
    EXPECT_EQ(scalar("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?", {"360002"}), "S-24-0002");
    EXPECT_EQ(count("tbLabCutOffResult", "360002"), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L360002'"), "2");
}

}  // namespace
