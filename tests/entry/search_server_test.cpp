// The code-search server: its two searches, as the result forms call them.
#include "entry/request_context.h"
#include "platform/ado/connection.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/test_operator.h"
#include "tests/entry/entry_fixture.h"

#include <gtest/gtest.h>

namespace {

using entrytest::EntryTest;

// Runs the search server's searches and checks the object that comes back, property by property.
// search sends its arguments by late-bound invoke: the kind (6 for doctors, 9 for normal values),
// the starting text, then what the kind needs. The server is taken from the context, so a living
// entry object is required, which the fixture supplies. The operator's actions must be queued
// before search is called, because it answers only once the search form has closed.
com::DispatchPtr search(com::Args args) {
    vb::Variant result = lab::ctx().SearchServer->invoke("showSearchForm", args);
    return com::dispatchOf(result);
}

// Row 0 is the heading, so four rows mean three entries. A list without entries still has a blank
// row 1, which Rows() - 1 would count as one; the first cell tells the two apart.
int listed(ui::Form& f) {
    auto* grid = f.control<ui::FlexGrid>("grdList");
    return grid->TextMatrix(1, 0).isEmpty() ? 0 : grid->Rows() - 1;
}

TEST_F(EntryTest, DoctorSearchStartsFromTheTypedCodeAndAnswersThePick) {
    ui::TestOperator op;
    op.on("frmSearchDoctor").run([](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Search Doctor");
        EXPECT_EQ(listed(f), 1);
        EXPECT_EQ(f.control<ui::FlexGrid>("grdList")->TextMatrix(1, 0), "D003");
    }).click("cmdOK");
    auto r = search({int16_t(6), "D003", "A"});
    EXPECT_EQ(r->get("DoctorID").toString(), "D003");
    EXPECT_EQ(r->get("Doctor").toString(), "RAMON C. AQUINO, M.D.");
}

TEST_F(EntryTest, DoctorSearchByNameWithTheKeyboard) {
    ui::TestOperator op;
    // Lower-case "villa" must narrow the list to one doctor, and Enter alone takes that row
    // without a click on cmdOK.
    op.on("frmSearchDoctor").type("txtSearch", "villa").run([](ui::Form& f) {
        EXPECT_EQ(listed(f), 1);
    }).press("Enter");
    auto r = search({int16_t(6), "", "A"});
    EXPECT_EQ(r->get("DoctorID").toString(), "D002");
}

TEST_F(EntryTest, DoctorSearchGivenUpAnswersEmptyTexts) {
    ui::TestOperator op;
    op.on("frmSearchDoctor").click("cmdCancel");
    auto r = search({int16_t(6), "D001", "A"});
    // The type is checked before the text, because a value that is not a string could also read as
    // "". The code D001 given at the start must not come back after a cancel.
    EXPECT_TRUE(r->get("DoctorID").isString());
    EXPECT_EQ(r->get("DoctorID").toString(), "");
    EXPECT_EQ(r->get("Doctor").toString(), "");
}

TEST_F(EntryTest, DoctorSearchTextIsBoundNotSpliced) {
    auto& side = entrytest::sideConnection();
    // The doubled quote is SQL's way to write one, so the stored name is O'NEIL.
    side.Execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, Specialty) "
                 "VALUES ('D900', 'O''NEIL', 'SEAN', 'Surgery')");
    ui::TestOperator op;
    op.on("frmSearchDoctor").type("txtSearch", "O'NEIL").run([](ui::Form& f) {
        EXPECT_EQ(listed(f), 1);
    }).click("cmdOK");
    auto r = search({int16_t(6), "", "A"});
    EXPECT_EQ(r->get("DoctorID").toString(), "D900");
    // The name is put together as first name, last name and ", M.D."; this row was inserted
    // without a middle name and shows no gap for it.
    EXPECT_EQ(r->get("Doctor").toString(), "SEAN O'NEIL, M.D.");

    // Joined into the SQL text, this input would close the literal and make the condition true for
    // every row. As a bound value it is just a name no doctor has, so nothing is listed and cmdOK
    // is disabled.
    op.on("frmSearchDoctor").type("txtSearch", "x' OR '1'='1").run([](ui::Form& f) {
        EXPECT_EQ(listed(f), 0);
        EXPECT_FALSE(f.controls("cmdOK")->Enabled());
    }).click("cmdCancel");
    EXPECT_EQ(search({int16_t(6), "", "A"})->get("DoctorID").toString(), "");
    // Removes the added doctor so that the other searches keep their counts.
    side.Execute("DELETE FROM Build_File..tbCoDoctor WHERE DoctorID = 'D900'");
}

TEST_F(EntryTest, NormalValueSearchListsTheItemsSetsAndAnswersEveryProperty) {
    ui::TestOperator op;
    op.on("frmSearchNormalValues").run([](ui::Form& f) {
        // Only the item's own sets, the search box narrowing them further.
        auto* grid = f.control<ui::FlexGrid>("grdList");
        for (int r = 1; r < grid->Rows(); ++r) EXPECT_EQ(grid->TextMatrix(r, 1), "FASTING BLOOD SUGAR");
    }).type("txtSearch", "NV1126").run([](ui::Form& f) {
        EXPECT_EQ(listed(f), 3);
        auto* grid = f.control<ui::FlexGrid>("grdList");
        // Moves the grid to one of the three sets listed; cmdOK then answers the current row.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 0) == "NV1126B") grid->setRow(r);
    }).click("cmdOK");
    auto r = search({int16_t(9), "", "1126", "100026"});
    const QStringList props = {"Code", "sNValue", "sMin", "sMax", "sUnit", "CNValue", "CMin",
                               "CMax", "CUnit", "Factor", "FormType", "ReagentCode", "Reagent"};
    // Every property must be text, even where it looks like a number: Factor is "18" and sMin is
    // "3.3".
    for (const QString& p : props) EXPECT_TRUE(r->get(p).isString()) << p.toStdString();
    EXPECT_EQ(r->get("Code").toString(), "NV1126B");
    EXPECT_EQ(r->get("sNValue").toString(), "3.3 - 5.6");
    EXPECT_EQ(r->get("sMin").toString(), "3.3");
    EXPECT_EQ(r->get("sMax").toString(), "5.6");
    EXPECT_EQ(r->get("sUnit").toString(), "mmol/L");
    EXPECT_EQ(r->get("CNValue").toString(), "60 - 100");
    EXPECT_EQ(r->get("CUnit").toString(), "mg/dL");
    EXPECT_EQ(r->get("Factor").toString(), "18");
    EXPECT_EQ(r->get("FormType").toString(), "1");
    EXPECT_EQ(r->get("ReagentCode").toString(), "R004");
    EXPECT_EQ(r->get("Reagent").toString(), "GLUCOSE REAGENT, ANALYZER A");
}

TEST_F(EntryTest, NormalValueSearchForAnItemWithoutSetsListsAll) {
    ui::TestOperator op;
    op.on("frmSearchNormalValues").run([](ui::Form& f) {
        // A lower bound, so further sets in the table do not break the test. The search box must
        // still narrow this full list, to two for NV1139.
        EXPECT_GE(listed(f), 11);
    }).type("txtSearch", "NV1139").run([](ui::Form& f) { EXPECT_EQ(listed(f), 2); }).click("cmdCancel");
    auto r = search({int16_t(9), "", "9999", "100001"});
    EXPECT_EQ(r->get("Code").toString(), "");
    EXPECT_EQ(r->get("Reagent").toString(), "");
}

TEST_F(EntryTest, UnknownSearchKindFails) {
    try {
        // Kind 4 is neither of the two searches used above. No operator is set up, as the call
        // must fail instead of opening a form.
        search({int16_t(4), ""});
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::InvalidProcedureCall);
    }
}

}  // namespace
