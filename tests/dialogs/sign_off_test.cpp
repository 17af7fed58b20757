// The sign-off dialog driven as a technologist does: the proposals it opens
// with, picks through the two lists, and what "Lab_UpdateMedTech" stores.
#include "dialogs/doctor_search.h"
#include "dialogs/med_tech_dialog.h"
#include "dialogs/med_tech_list.h"
#include "entry/request_context.h"
#include "platform/controls/flat_button.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/dialogs/dialogs_fixture.h"

#include <gtest/gtest.h>

namespace {

using dialogs_test::DialogsDatabaseTest;

QString boxText(ui::Form& f, const char* name) { return f.control<ui::TextBox>(QString::fromLatin1(name))->Text(); }

// The tests on this fixture work in one order: script the operator with op.on and op.answer, call
// signOff, then check the database. The steps of a script do not run where they are written but
// while the dialog is open, so a visit or an answer added after signOff would come too late.
class SignOff : public DialogsDatabaseTest {
protected:
    // Shows the sign-off dialog for the request as a result form does.
    void signOff(const QString& requestNum) {
        lab::ctx().RequestNum = requestNum;
        lab::frmMedTech& dialog = lab::frmMedTech::shared();
        dialog.setRequestNum(requestNum);
        // Modal: it returns once the dialog is closed, so the stored rows can be checked right
        // after signOff.
        dialog.Show(ui::vbModal);
    }
    // The column goes into the statement's text because a placeholder can stand for a value but
    // not for a name; pass a fixed column name. A request without a sign-off row gives "".
    QString signedOff(const QString& requestNum, const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM tbLabSignOff WHERE RequestNum = ?").arg(QLatin1String(column)),
                      {requestNum});
    }
};

TEST_F(SignOff, PicksThroughBothListsAndRecordsThePair) {
    ui::TestOperator op;
    op.on("frmMedTech")
        .run([](ui::Form& f) {
            EXPECT_EQ(boxText(f, "txtMedTech"), "");  // nobody recorded for a request not yet logged
            EXPECT_EQ(boxText(f, "txtPathologist"), "CARMEN D. VILLANUEVA, M.D.");  // head of haematology
        })
        .type("txtMedTech", "O'C")
        .press("Enter")
        .focus("txtPathologist")
        .press("Ctrl+A")
        .keys("EVANG")
        .press("Enter")
        .run([](ui::Form& f) {
            // Enter opens the list in the middle of this script: the visit to frmListMedTech below
            // runs to its pick before this step is reached. The box then holds the picked person's
            // full name instead of the typed "O'C".
            EXPECT_EQ(boxText(f, "txtMedTech"), "O'CONNOR, BRIDGET ANNE");
            EXPECT_EQ(boxText(f, "txtPathologist"), "MARICEL T. EVANGELISTA, M.D.");
            // The Finish button with a caption shows the whole of it under its picture.
            const QWidget* finish = f.control<ui::FlatButton>("cmdFinish", 1)->widget();
            // The button must be at least as large as the size its widget asks for, and its lower
            // edge must lie inside the parent, or part of the caption would be cut off.
            EXPECT_LE(finish->sizeHint().height(), finish->height());
            EXPECT_LE(finish->sizeHint().width(), finish->width());
            EXPECT_LE(finish->geometry().bottom(), finish->parentWidget()->height());
        })
        .picture(dialogs_test::pictureFolder() + "/sign_off_dialog.png")
        .click("cmdFinish", 1);
    op.on("frmListMedTech")
        .run([](ui::Form& f) {
            auto* grid = f.control<ui::FlexGrid>("grdDispWindow");
            // Row 0 holds the headers, so 2 rows mean one match. A failing ASSERT leaves just this
            // lambda, not the test.
            ASSERT_EQ(grid->Rows(), 2);
            EXPECT_EQ(grid->TextMatrix(1, 2), "O'CONNOR");
        })
        .picture(dialogs_test::pictureFolder() + "/technologist_list.png")
        .dblClickCell("grdDispWindow", 1, 2);
    op.on("frmSearchPatho").dblClickCell("grdResults", 1, 0);

    signOff("200001");

    EXPECT_EQ(signedOff("200001", "MedTechID"), "MT201");
    EXPECT_EQ(signedOff("200001", "PathologistID"), "D202");
    const lab::frmMedTech& dialog = lab::frmMedTech::shared();
    EXPECT_EQ(dialog.medTechLicense(), "0071234");
    EXPECT_TRUE(op.messages().empty());
}

// No pick is made: Finish stores the proposals as they stand. The logbook row starts without a
// technologist, as TheCloseBoxSavesNothing shows, so the MT001 found there comes from this
// sign-off.
TEST_F(SignOff, ALoggedRequestTakesThePairInItsLogbookRowToo) {
    ui::TestOperator op;
    op.on("frmMedTech")
        .run([](ui::Form& f) {
            EXPECT_EQ(boxText(f, "txtMedTech"), "LIM, GRACE ANN");  // logged by MT001
        })
        .click("cmdFinish", 0);

    signOff("200004");

    EXPECT_EQ(signedOff("200004", "MedTechID"), "MT001");
    EXPECT_EQ(scalar("SELECT MedTechID || '/' || PathologistID FROM tbLabLogbook WHERE RequestNum = '200004'"),
              "MT001/D002");
}

// Request 200002 was signed off before by MT202 and D202, and the dialog opens with that pair.
// Text typed for a search gives way to the earlier name once a list closes without a pick, so
// Finish stores the same two again.
TEST_F(SignOff, ClosingTheListsWithoutAChoiceKeepsThePreviousChoice) {
    ui::TestOperator op;
    op.on("frmMedTech")
        .run([](ui::Form& f) {
            EXPECT_EQ(boxText(f, "txtMedTech"), "SARMIENTO, JOSEFINA CRUZ");
            EXPECT_EQ(boxText(f, "txtPathologist"), "MARICEL T. EVANGELISTA, M.D.");
        })
        .focus("txtMedTech")
        .press("Ctrl+A")
        .keys("LIM")
        .press("Enter")
        .focus("txtPathologist")
        .press("Ctrl+A")
        .keys("VILL")
        .press("Enter")
        .run([](ui::Form& f) {
            EXPECT_EQ(boxText(f, "txtMedTech"), "SARMIENTO, JOSEFINA CRUZ");
            EXPECT_EQ(boxText(f, "txtPathologist"), "MARICEL T. EVANGELISTA, M.D.");
        })
        .click("cmdFinish", 1);
    // Neither list picks anyone: this one is left by a click on cmdSearch, the next by its close
    // box.
    op.on("frmListMedTech")
        .run([](ui::Form& f) { EXPECT_EQ(f.control<ui::FlexGrid>("grdDispWindow")->Rows(), 3); })  // LIM, LIMCACO
        .click("cmdSearch");
    op.on("frmSearchPatho").close();

    signOff("200002");

    EXPECT_EQ(signedOff("200002", "MedTechID"), "MT202");
    EXPECT_EQ(signedOff("200002", "PathologistID"), "D202");
    EXPECT_NE(signedOff("200002", "SignedAt"), "4/2/2024 10:45:00 AM");  // signed again
}

TEST_F(SignOff, TheCloseBoxSavesNothing) {
    ui::TestOperator op;
    op.on("frmMedTech").close();
    signOff("200004");
    EXPECT_EQ(scalar("SELECT count(*) FROM tbLabSignOff WHERE RequestNum = '200004'"), "0");
    EXPECT_EQ(scalar("SELECT ifnull(MedTechID, '') FROM tbLabLogbook WHERE RequestNum = '200004'"), "");
}

// The dialog opens with MT202. After another name is typed over it, Finish warns, stays open and
// stores nothing, because the text no longer comes from the list.
TEST_F(SignOff, ANameTypedOverThePickIsNotRecordedAsThePickedPerson) {
    ui::TestOperator op;
    op.on("frmMedTech")
        .focus("txtMedTech")
        .press("Ctrl+A")
        .keys("DIZON, PAULA")
        .click("cmdFinish", 1)
        .run([](ui::Form& f) { EXPECT_TRUE(f.isShown()); })
        .close();
    op.answer(ui::vbOK, "You must select MedTech Name from the listing.");

    signOff("200002");

    EXPECT_EQ(signedOff("200002", "SignedAt"), "4/2/2024 10:45:00 AM");  // unchanged
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Warning");
    EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
}

TEST_F(SignOff, WithoutADefaultPathologistFinishAsksForOneUntilItIsPicked) {
    // Both places that mark a section head are emptied, so no default pathologist is left to
    // propose. The database is this test's own copy.
    exec("DELETE FROM Build_File..tbCoLabSectionHead");
    exec("UPDATE Build_File..tbCoDoctor SET IsSectionHead = 0");
    ui::TestOperator op;
    op.on("frmMedTech")
        .run([](ui::Form& f) { EXPECT_EQ(boxText(f, "txtPathologist"), ""); })
        .click("cmdFinish", 1)  // the recorded technologist is there, the pathologist is not
        .type("txtPathologist", "D'S")
        .press("Enter")
        .click("cmdFinish", 1);
    op.answer(ui::vbOK, "Unable to save! Incomplete data.");
    op.on("frmSearchPatho")
        .run([](ui::Form& f) { EXPECT_EQ(f.control<ui::FlexGrid>("grdResults")->TextMatrix(1, 2), "D'SOUZA"); })
        .click("cmdSelect");

    signOff("200003");  // logged by MT003

    EXPECT_EQ(signedOff("200003", "MedTechID"), "MT003");
    EXPECT_EQ(signedOff("200003", "PathologistID"), "D201");
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].icon, 0);
}

// SARM is typed twice. Clicking cmdMedTech takes the focus out of the box, and leaving it with
// text that was not picked warns and empties it; Enter opens the list before the box is left.
TEST_F(SignOff, WithoutATechnologistTheSearchButtonWarnsAndEnterSearches) {
    ui::TestOperator op;
    op.on("frmMedTech")
        .type("txtMedTech", "SARM")
        .click("cmdMedTech")  // leaving the box needs a technologist from the list
        .run([](ui::Form& f) { EXPECT_EQ(boxText(f, "txtMedTech"), ""); })
        .type("txtMedTech", "SARM")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(boxText(f, "txtMedTech"), "SARMIENTO, JOSEFINA CRUZ"); })
        .click("cmdFinish", 0);
    op.answer(ui::vbOK, "You must select MedTech Name from the listing.");
    op.on("frmListMedTech").dblClickCell("grdDispWindow", 1, 1);

    signOff("200001");

    EXPECT_EQ(signedOff("200001", "MedTechID"), "MT202");
    EXPECT_EQ(op.shownForms().size(), 2u);  // the dialog and one list
}

// The shown name is last name, ", ", first name, a blank and middle name. With "X" and two empty
// parts that is "X,  ", trimmed to the two characters "X,", which is too short to be shown.
TEST_F(SignOff, ARecordedNameOfTwoCharactersOrFewerLeavesTheBoxEmpty) {
    exec("UPDATE Build_File..tbCoMedTech SET LastName = 'X', FirstName = '', MiddleName = '' WHERE EmployeeID = 'MT202'");
    ui::TestOperator op;
    op.on("frmMedTech")
        .run([](ui::Form& f) { EXPECT_EQ(boxText(f, "txtMedTech"), ""); })  // "X,  " trims to "X,"
        .click("cmdFinish", 1)
        .close();
    op.answer(ui::vbOK, "Unable to save! Incomplete data.");
    signOff("200002");
    // The dialog still holds the recorded ID although its box is empty. Finish refused all the
    // same, so an empty box counts as missing data whatever ID is held.
    EXPECT_EQ(lab::frmMedTech::shared().medTechID(), "MT202");
}

struct DoctorNameCase {
    vb::Variant first, middle, last;
    const char* shown;
};

// The parts are joined as first name, blank, middle initial, ". " and last name, then ", M.D.". A
// Null or blank middle name loses its initial but keeps the dot, as in "LIZA . CASTILLO, M.D.";
// with the last name Null as well the dot goes too, leaving "ISABEL, M.D.". A Null first name
// keeps the blank after it.
TEST(SignOffDoctorName, AsTheDialogShowsAPickedPathologist) {
    const DoctorNameCase cases[] = {
        {"ROBERTO", "LIM", "SANTIAGO", "ROBERTO L. SANTIAGO, M.D."},
        {"LIZA", vb::Variant::null(), "CASTILLO", "LIZA . CASTILLO, M.D."},
        {"LIZA", "  ", "CASTILLO", "LIZA . CASTILLO, M.D."},
        {"ISABEL", vb::Variant::null(), vb::Variant::null(), "ISABEL, M.D."},
        {vb::Variant::null(), "A", "REYES", " A. REYES, M.D."},
    };
    for (const DoctorNameCase& c : cases)
        EXPECT_EQ(lab::signOffDoctorName(c.first, c.middle, c.last), QString::fromLatin1(c.shown));
}

}  // namespace

namespace {

struct ProposalCase {
    const char* request;
    const char* medTechId;  // "" when nobody is recorded
    const char* pathologist;
};

// These tests call the stored procedures directly, with no dialog and no operator; the class gives
// them a suite name of their own on the same kind of fresh database copy.
class SignOffProposals : public DialogsDatabaseTest {};

TEST_F(SignOffProposals, RecordedTechnologistAndDefaultPathologistByRequest) {
    const ProposalCase cases[] = {
        {"200001", "", "D002"},         // not logged; head of haematology
        {"200002", "MT202", "D202"},    // signed off before
        {"200003", "MT003", "D002"},    // logged by a technologist; head of coagulation
        {"200006", "", "D002"},         // logged by a clerk, who is no technologist
        {"200007", "", "D001"},         // a section without a head: the laboratory's head
        {"100020", "MT001", "D001"},    // the logbook's pair
    };
    for (const ProposalCase& c : cases) {
        const lab::QueryRows tech = lab::runProcedure("Lab_GetSelectedMedtech", {QString::fromLatin1(c.request)});
        // No row means that nobody is recorded, which the table writes as ""; the text is read
        // just when there is a row.
        EXPECT_EQ(tech.isEmpty() ? QString() : tech.text(0, "MedTechID"), QString::fromLatin1(c.medTechId)) << c.request;
        const lab::QueryRows patho = lab::runProcedure("Lab_GetDefaultPatho", {QString::fromLatin1(c.request)});
        ASSERT_EQ(patho.count(), 1) << c.request;
        EXPECT_EQ(patho.text(0, "Pathologist"), QString::fromLatin1(c.pathologist)) << c.request;
    }
}

TEST_F(SignOffProposals, UpdateRefusesUnknownPeopleAndReplacesAnEarlierSignOff) {
    // Each of the three refused calls has one wrong argument: an unknown technologist, an empty
    // pathologist, and a request that does not exist.
    EXPECT_THROW(lab::executeProcedure("Lab_UpdateMedTech", {QString("200001"), QString("NOBODY"), QString("D001")}),
                 vb::Error);
    EXPECT_THROW(lab::executeProcedure("Lab_UpdateMedTech", {QString("200001"), QString("MT001"), QString("")}),
                 vb::Error);
    EXPECT_THROW(lab::executeProcedure("Lab_UpdateMedTech", {QString("999999"), QString("MT001"), QString("D001")}),
                 vb::Error);
    EXPECT_EQ(scalar("SELECT count(*) FROM tbLabSignOff WHERE RequestNum = '200001'"), "0");
    lab::executeProcedure("Lab_UpdateMedTech", {QString("200002"), QString("MT001"), QString("D001")});
    // The count is joined to the two IDs: 1, MT001 and D001 give "1MT001D001". Had the earlier row
    // stayed beside the new one, the text would begin with 2.
    EXPECT_EQ(scalar("SELECT count(*) || MedTechID || PathologistID FROM tbLabSignOff WHERE RequestNum = '200002'"),
              "1MT001D001");
    EXPECT_EQ(scalar("SELECT MedTechID FROM tbLabLogbook WHERE RequestNum = '200002'"), "MT001");
}

// ---------------------------------------------------------------- the keyboard alone
// Enter in a box opens its list, Down goes from the list's search box to the
// rows, Down moves, Enter picks, Alt+F finishes; and a pick made once can be
// made again: the list opened a second time lists the person the box shows.

QString active(ui::Form& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : QString(); }
ui::FlexGrid& grid(ui::Form& f, const char* name) { return *f.control<ui::FlexGrid>(QString::fromLatin1(name)); }

// The search box, Down to the rows (the list shows its focus), Down, Enter.
ui::Visit& pickSecondRowByKeys(ui::Visit& v, const char* box, const char* list) {
    // The lambdas run later, after this function has returned, so they capture the two pointers by
    // value, and the names passed must live that long, as string literals do. The first Down moves
    // the focus to row 1, the second goes to row 2, which Enter picks.
    return v.run([box](ui::Form& f) { EXPECT_EQ(active(f), box); })
        .press("Down")
        .run([list](ui::Form& f) {
            EXPECT_EQ(active(f), list);
            EXPECT_TRUE(grid(f, list).showsFocus());
            EXPECT_EQ(grid(f, list).Row(), 1);
        })
        .press("Down")
        .press("Enter");
}

TEST_F(SignOff, BothListsAndFinishWorkFromTheKeyboard) {
    ui::TestOperator op;
    op.on("frmMedTech")
        .run([](ui::Form& f) {
            EXPECT_EQ(active(f), "txtMedTech");
            EXPECT_EQ(boxText(f, "txtMedTech"), "LIM, GRACE ANN");  // logged by MT001
        })
        .press("Enter")  // the shown technologist's namesakes: LIM and LIMCACO
        .run([](ui::Form& f) { EXPECT_EQ(boxText(f, "txtMedTech"), "LIMCACO, RENATO "); })
        .press("Tab")
        .press("Tab")
        .run([](ui::Form& f) { EXPECT_EQ(active(f), "txtPathologist"); })
        .press("Ctrl+A")
        .keys("V")
        .press("Enter")
        .press("Alt+F");
    pickSecondRowByKeys(op.on("frmListMedTech"), "txtSearchStr", "grdDispWindow");
    pickSecondRowByKeys(op.on("frmSearchPatho"), "txtSearch", "grdResults");

    signOff("200004");

    // "V" finds at least two doctors and the second is picked, so the expected ID is read from the
    // list's own result instead of being fixed here.
    const lab::frmSearchPatho& doctors = lab::frmSearchPatho::shared();
    EXPECT_EQ(signedOff("200004", "MedTechID"), "MT203");
    EXPECT_EQ(signedOff("200004", "PathologistID"), doctors.ResultCode().toString());
    EXPECT_TRUE(op.messages().empty());
}

TEST_F(SignOff, APickMadeByDoubleClickCanBeMadeAgain) {
    // The box shows the pick as "LAST, FIRST MIDDLE"; searching that whole text
    // found nobody, so the list opened again stayed empty until Cancel.
    ui::TestOperator op;
    op.on("frmMedTech")
        .type("txtMedTech", "O'C")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(boxText(f, "txtMedTech"), "O'CONNOR, BRIDGET ANNE"); })
        .press("txtMedTech", "Enter")
        .run([](ui::Form& f) { EXPECT_EQ(boxText(f, "txtMedTech"), "O'CONNOR, BRIDGET ANNE"); })
        .press("txtPathologist", "Enter")
        .click("cmdFinish", 1);
    // Visits to the same form are used in the order they are added: this one serves the list's
    // first opening, the next one the second.
    op.on("frmListMedTech").dblClickCell("grdDispWindow", 1, 2);
    op.on("frmListMedTech")
        .run([](ui::Form& f) {
            // The box held the whole name "O'CONNOR, BRIDGET ANNE"; the list is searched with the
            // part before the comma.
            EXPECT_EQ(boxText(f, "txtSearchStr"), "O'CONNOR");
            EXPECT_EQ(grid(f, "grdDispWindow").TextMatrix(1, 2), "O'CONNOR");
        })
        .dblClickCell("grdDispWindow", 0, 2)  // the headers pick nobody
        .run([](ui::Form& f) { EXPECT_TRUE(f.isShown()); })
        .dblClickCell("grdDispWindow", 1, 2);
    // The default pathologist shown as "CARMEN D. VILLANUEVA, M.D." lists by the last name too.
    op.on("frmSearchPatho")
        .run([](ui::Form& f) {
            EXPECT_EQ(boxText(f, "txtSearch"), "VILLANUEVA");
            EXPECT_EQ(grid(f, "grdResults").TextMatrix(1, 2), "VILLANUEVA");
        })
        .dblClickCell("grdResults", 1, 0);

    signOff("200001");

    EXPECT_EQ(signedOff("200001", "MedTechID"), "MT201");
    EXPECT_EQ(signedOff("200001", "PathologistID"), "D002");
    EXPECT_TRUE(op.messages().empty());
}

}  // namespace
