// The sign-off dialog and its two lists with the keyboard alone: Enter in a
// box opens its list, Down goes from the list's search box to the rows, Down
// moves, Enter picks, Alt+F finishes. And a pick made once can be made again:
// the list opened a second time lists the person the box shows.
#include "dialogs/doctor_search.h"
#include "dialogs/med_tech_dialog.h"
#include "dialogs/med_tech_list.h"
#include "entry/request_context.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/dialogs/dialogs_fixture.h"

#include <gtest/gtest.h>

namespace {

using dialogs_test::DialogsDatabaseTest;

QString active(ui::Form& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : QString(); }
QString boxText(ui::Form& f, const char* name) { return f.control<ui::TextBox>(QString::fromLatin1(name))->Text(); }
ui::FlexGrid& grid(ui::Form& f, const char* name) { return *f.control<ui::FlexGrid>(QString::fromLatin1(name)); }

class SignOffKeys : public DialogsDatabaseTest {
protected:
    void signOff(const QString& requestNum) {
        lab::ctx().RequestNum = requestNum;
        lab::frmMedTech& dialog = lab::frmMedTech::shared();
        dialog.setRequestNum(requestNum);
        dialog.Show(ui::vbModal);
    }
    QString signedOff(const QString& requestNum) {
        return scalar("SELECT MedTechID || '/' || PathologistID FROM tbLabSignOff WHERE RequestNum = ?", {requestNum});
    }
};

// The search box, Down to the rows (the list shows its focus), Down, Enter.
ui::Visit& pickSecondRowByKeys(ui::Visit& v, const char* box, const char* list) {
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

TEST_F(SignOffKeys, BothListsAndFinishWorkFromTheKeyboard) {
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

    const lab::frmSearchPatho& doctors = lab::frmSearchPatho::shared();
    EXPECT_EQ(signedOff("200004"), "MT203/" + doctors.ResultCode().toString());
    EXPECT_TRUE(op.messages().empty());
}

TEST_F(SignOffKeys, APickMadeByDoubleClickCanBeMadeAgain) {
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
    op.on("frmListMedTech").dblClickCell("grdDispWindow", 1, 2);
    op.on("frmListMedTech")
        .run([](ui::Form& f) {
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

    EXPECT_EQ(signedOff("200001"), "MT201/D002");
    EXPECT_TRUE(op.messages().empty());
}

}  // namespace
