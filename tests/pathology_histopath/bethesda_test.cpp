// The Pap smear format chooser: the histopathology choice opens the
// histopathology form for the same request (the Bethesda choice is tested
// with its form, tests/pathology_papsmear).
#include "entry/request_context.h"
#include "forms/pathology/bethesda/frm_bethesda.h"
#include "platform/ui/command_button.h"
#include "platform/ui/option_button.h"
#include "platform/ui/test_operator.h"
#include "tests/pathology_histopath/histopath_fixture.h"

namespace {

using pathtest::PathologyFormTest;
using pathtest::setFixedTimes;

class BethesdaChooser : public PathologyFormTest {};

TEST_F(BethesdaChooser, TheHistopathChoiceOpensTheHistopathFormAndThenCloses) {
    // The visits are scripted before openRequest, which brings up the forms that they act on.
    ui::TestOperator op;
    op.on("frmBethesda")
        .run([](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "Paps Smear Form Choices");
            // The first option is already selected when the form opens, so clicking index 1 really
            // changes the choice.
            EXPECT_TRUE(f.control<ui::OptionButton>("optChoice", 0)->Value());
            EXPECT_EQ(f.control<ui::OptionButton>("optChoice", 1)->Caption(), "Histopath Form Format");
        })
        .picture(pathtest::picture("bethesda_chooser"))
        .click("optChoice", 1)
        .click("cmdUse");
    op.on("frmHistopath")
        .run([](ui::Form& f) {
            EXPECT_EQ(f.Top(), 2700);
            EXPECT_EQ(f.Left(), 0);
            // The request number has to carry over from the chooser, or the histopathology result
            // would be saved under another request.
            EXPECT_EQ(lab::ctx().RequestNum, "810005");
        })
        .run(setFixedTimes)
        .type("txtHistopathNum", "PAP-1")
        .press("Enter")
        .click("cmdSave");
    // Saving leads on to these two forms, and the script simply closes them.
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("810005");
    EXPECT_EQ(lab::ctx().ValueType, "H");
    EXPECT_EQ(count("tbLabHistopathResult", "810005"), 1);
    // Guards the two index reads below. Later forms are recorded too, so the count is a minimum
    // and not an exact number.
    ASSERT_GE(op.shownForms().size(), 2u);
    EXPECT_EQ(op.shownForms()[0].name, "frmBethesda");
    EXPECT_EQ(op.shownForms()[1].name, "frmHistopath");
}

}  // namespace
