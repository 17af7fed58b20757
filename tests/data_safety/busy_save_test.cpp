// A save while another workstation holds the database: it waits a bounded
// time, says so in plain words, keeps the form and what was typed, and the
// next Save goes through.
#include "database/lab_database.h"
#include "forms/frame/save_sequence.h"
#include "platform/ado/connection.h"
#include "platform/ado/sqlite_handle.h"
#include "platform/ui/command_button.h"
#include "platform/ui/text_box.h"
#include "tests/data_safety/safety_fixture.h"

#include <QElapsedTimer>
#include <optional>

namespace {

using safety_test::SafetyTest;

// What holds the database when Save is pressed: another workstation's save
// writing LABORATORY, which every save writes first, or another program
// writing the stock card alone, which the save reads before it books its
// reagent there. Each holds its catalog file's write lock.
struct Holder {
    const char* name;
    const char* catalog;
    const char* statement;
};

class BusySave : public SafetyTest, public ::testing::WithParamInterface<Holder> {
protected:
    void TearDown() override {
        ado::sqlite::setBusyTimeout(5000);
        SafetyTest::TearDown();
    }
};

TEST_P(BusySave, WaitsThenSaysAnotherWorkstationIsSavingAndSaveAgainWorks) {
    ado::sqlite::setBusyTimeout(300);
    std::optional<ado::sqlite::Handle> other;

    ui::TestOperator op;
    auto& visit = op.on("frmWithCutOff");
    safety_test::typeResult(visit, "S-24-0002")
        .run([&](ui::Form&) {
            other.emplace(folder_ + u'/' + QLatin1String(GetParam().catalog) + QStringLiteral(".db"), false);
            other->exec(QStringLiteral("BEGIN; ") + QLatin1String(GetParam().statement));
        })
        .click("cmdSave")
        .run([&](ui::Form& f) {
            auto& form = dynamic_cast<lab::frmWithCutOff&>(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-0002");
            EXPECT_TRUE(form.cmdSave->Enabled());
            EXPECT_EQ(count("tbLabLogbook", "360002"), 0);
            EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L360002'"), "0");
            other->exec(QStringLiteral("COMMIT"));  // the other is done
        })
        .click("cmdSave");
    op.answer(ui::vbOK, lab::BusyDatabaseMessage);
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    QElapsedTimer total;
    total.start();
    openRequest("360002");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].prompt,
              "Another workstation is saving to the database. Your entries are kept; press Save again.");
    EXPECT_EQ(op.messages()[0].icon, ui::vbExclamation);
    EXPECT_GE(total.elapsed(), 300);  // it did wait
    EXPECT_EQ(scalar("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?", {"360002"}), "S-24-0002");
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L360002'"), "2");
}

INSTANTIATE_TEST_SUITE_P(Holders, BusySave,
                         ::testing::Values(Holder{"Laboratory", "LABORATORY",
                                                  "UPDATE tbLabRequest SET Status = Status WHERE RequestNum = '100001'"},
                                           Holder{"StockCard", "Inventory",
                                                  "INSERT INTO tbStockCard (Arg01, Arg03) VALUES ('CS', 'L100001')"}),
                         [](const ::testing::TestParamInfo<Holder>& i) { return std::string(i.param.name); });

}  // namespace
