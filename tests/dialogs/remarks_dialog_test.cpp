// The remarks dialog: what "&Finish" stores in the RequestContext, what
// "&Back" leaves alone, the mandatory sample number and the technologist search.
#include "dialogs/remarks_dialog.h"
#include "entry/request_context.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"
#include "tests/dialogs/dialogs_fixture.h"

#include <gtest/gtest.h>

namespace {

using dialogs_test::DialogsDatabaseTest;

// The dialog takes its values from lab::ctx() and stores them there, so the tests compare that
// shared context before and after. It outlives a single test, hence the full set of values in
// SetUp.
class RemarksDialog : public DialogsDatabaseTest {
protected:
    void SetUp() override {
        DialogsDatabaseTest::SetUp();
        lab::RequestContext& c = lab::ctx();
        // In edit mode the dialog opens with the values below. Without it the sample number starts
        // empty and the times come from the server's clock.
        c.EditMode = true;
        c.VerifyMode = false;
        c.Remarks = QStringLiteral("Hemolysed sample.");
        c.AccessionNum = QStringLiteral("S-24-2002");
        c.ResultMethod = QStringLiteral("Latex agglutination");
        // The four times all differ, so a value stored in the wrong field cannot pass unnoticed.
        c.ResultDate = vb::DateTime::fromDateTime(2024, 4, 2, 10, 30);
        c.SampleSubmitted = vb::DateTime::fromDateTime(2024, 4, 2, 9, 35);
        c.LRATime = vb::DateTime::fromDateTime(2024, 4, 2, 9, 50);
        c.DateFinished = vb::DateTime::fromDateTime(2024, 4, 2, 10, 15);
        // Starts as false: "&Back" has to turn it to true, and "&Finish" has to leave it alone.
        c.RemarksFinished = false;
    }
    void TearDown() override {
        // Switches edit mode off again in the shared context before the base class clears up.
        lab::ctx().EditMode = false;
        DialogsDatabaseTest::TearDown();
    }
    static void show() {
        // Makes a new dialog for each call, so nothing typed in an earlier one is left; what lasts
        // is in the context.
        auto dialog = std::make_shared<lab::frmRemarksInput>();
        dialog->Show(ui::vbModal);
    }
};

TEST_F(RemarksDialog, FinishStoresTheFieldsWithApostrophesAsBackTicks) {
    ui::TestOperator op;
    op.on("frmRemarksInput")
        .run([](ui::Form& f) {
            EXPECT_EQ(f.control<ui::TextBox>("txtAccNum")->Text(), "S-24-2002");
            // One stored time is spread over two pickers, the date in dtSubmitted and the time of
            // day in dtSubmittedTime.
            EXPECT_EQ(f.control<ui::DTPicker>("dtSubmitted")->Text(), "04/02/2024");
            EXPECT_EQ(f.control<ui::DTPicker>("dtSubmittedTime")->Text(), "09:35:00 AM");
            EXPECT_EQ(f.control<ui::TextBox>("txtMedTech")->Text(), "LIM, GRACE ANN");
        })
        .type("txtRemarks", " Patient's second sample.")
        .focus("txtAccNum")
        .press("Ctrl+A")
        .keys("S-24-2099")
        .picture(dialogs_test::pictureFolder() + "/remarks_dialog.png")
        .click("cmdFinish", 0);
    show();
    const lab::RequestContext& c = lab::ctx();
    EXPECT_FALSE(c.RemarksFinished);
    // Only the end is compared, because the typed text joins the remark that was already in the
    // box. The apostrophe in "Patient's" comes back as a back tick.
    EXPECT_TRUE(c.Remarks.endsWith("Patient`s second sample.")) << c.Remarks.toStdString();
    EXPECT_EQ(c.AccessionNum, "S-24-2099");
    EXPECT_EQ(c.ResultMethod, "Latex agglutination");
    // The date and time pickers are put together again into the same minute they were opened with.
    EXPECT_EQ(c.SampleSubmitted, vb::DateTime::fromDateTime(2024, 4, 2, 9, 35));
    EXPECT_EQ(c.ResultDate, vb::DateTime::fromDateTime(2024, 4, 2, 10, 30));
    EXPECT_EQ(c.DateFinished, vb::DateTime::fromDateTime(2024, 4, 2, 10, 15));
}

TEST_F(RemarksDialog, BackChangesNothingButRemarksFinished) {
    ui::TestOperator op;
    op.on("frmRemarksInput")
        .type("txtRemarks", "changed")
        .focus("txtAccNum")
        .press("Ctrl+A")
        .press("Delete")
        .click("cmdFinish", 1);  // going back needs no sample number
    show();
    const lab::RequestContext& c = lab::ctx();
    // True tells the caller that the user went back. The changed remark and the deleted sample
    // number are both dropped.
    EXPECT_TRUE(c.RemarksFinished);
    EXPECT_EQ(c.Remarks, "Hemolysed sample.");
    EXPECT_EQ(c.AccessionNum, "S-24-2002");
    EXPECT_TRUE(op.messages().empty());
}

TEST_F(RemarksDialog, ASampleNumberOfBlanksCannotBeLeftNorFinished) {
    lab::ctx().EditMode = false;  // a new result: empty sample number, the server's clock
    ui::TestOperator op;
    op.on("frmRemarksInput")
        .run([](ui::Form& f) { EXPECT_EQ(f.control<ui::TextBox>("txtAccNum")->Text(), ""); })
        .click("cmdFinish", 0)  // the box was never entered: finishing checks it again
        .run([](ui::Form& f) {
            // The refused finish leaves the dialog open and puts the focus into the box, so the
            // blanks typed next land there.
            EXPECT_TRUE(f.isShown());
            EXPECT_TRUE(f.control<ui::TextBox>("txtAccNum")->hasFocus());
        })
        .keys("   ")
        .press("Tab")
        .run([](ui::Form& f) { EXPECT_TRUE(f.control<ui::TextBox>("txtAccNum")->hasFocus()); })
        .click("cmdFinish", 1);
    // One answer for the refused finish and one for the Tab out of a box holding three blanks.
    // Going back at the end raises no third message.
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");
    show();
    ASSERT_EQ(op.messages().size(), 2u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
    // Still the number from SetUp, since going back stores nothing.
    EXPECT_EQ(lab::ctx().AccessionNum, "S-24-2002");
}

TEST_F(RemarksDialog, TechnologistSearchFillsTheBoxOrOpensTheList) {
    ui::TestOperator op;
    op.on("frmRemarksInput")
        .focus("txtMedTech")
        .press("Ctrl+A")
        .keys("OCAM")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.control<ui::TextBox>("txtMedTech")->Text(), "OCAMPO,MARK DAVID"); })
        .focus("txtMedTech")
        .press("Ctrl+A")
        .keys("ZZZ")
        .click("cmdMedTech")
        .run([](ui::Form& f) { EXPECT_EQ(f.control<ui::TextBox>("txtMedTech")->Text(), "DIZON, PAULA REYES"); })
        .click("cmdFinish", 1);
    // Only the search for "ZZZ" opens this list; "OCAM" filled the box directly. The visit runs in
    // the middle of the dialog's own steps, which go on after the double click. A direct hit reads
    // "OCAMPO,MARK DAVID", without a blank after the comma, while a pick from the list has one.
    op.on("frmListMedTech")
        .run([](ui::Form& f) { EXPECT_EQ(f.control<ui::TextBox>("txtSearchStr")->Text(), "ZZZ"); })
        .type("txtSearchStr", "")
        .press("Ctrl+A")
        .keys("DIZ")
        .press("Enter")
        .dblClickCell("grdDispWindow", 1, 1);
    show();
}

}  // namespace
