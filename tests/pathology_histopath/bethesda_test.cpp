// The Pap smear format chooser: the histopathology choice opens the
// histopathology form for the same request; the Bethesda choice says the
// form is not available while no such class is registered, and opens it
// once one is.
#include "entry/form_registry.h"
#include "entry/request_context.h"
#include "entry/result_form_base.h"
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
    ui::TestOperator op;
    op.on("frmBethesda")
        .run([](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "Paps Smear Form Choices");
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
            EXPECT_EQ(lab::ctx().RequestNum, "810005");
        })
        .run(setFixedTimes)
        .type("txtHistopathNum", "PAP-1")
        .press("Enter")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("810005");
    EXPECT_EQ(lab::ctx().ValueType, "H");
    EXPECT_EQ(count("tbLabHistopathResult", "810005"), 1);
    ASSERT_GE(op.shownForms().size(), 2u);
    EXPECT_EQ(op.shownForms()[0].name, "frmBethesda");
    EXPECT_EQ(op.shownForms()[1].name, "frmHistopath");
}

TEST_F(BethesdaChooser, TheBethesdaChoiceSaysItIsNotAvailableAndKeepsTheChooser) {
    if (lab::isFormClassRegistered("frmPapsmear") && !lab::isPlaceholderFormClass("frmPapsmear"))
        GTEST_FAIL() << "frmPapsmear is registered in this program: the case cannot be tested here";
    ui::TestOperator op;
    op.answer(ui::vbOK, "not available yet");
    op.on("frmBethesda")
        .click("cmdUse")
        .run([](ui::Form& f) { EXPECT_TRUE(f.isShown()); })
        .close();  // the close box opens nothing
    openRequest("810005");
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.shownForms().size(), 1u);
    EXPECT_EQ(count("tbLabLogbook", "810005"), 0);
}

// Stands for the Bethesda form of a later release.
class FakePapsmear : public lab::ResultForm {
public:
    FakePapsmear() : ResultForm(QStringLiteral("frmPapsmear")) { setClientSize(3000, 2000); }
    void Fill_Results() override { ++filled; }
    static inline int filled = 0;
};

// Registers a class for the rest of the program: keep this test last.
TEST_F(BethesdaChooser, ZZTheDefaultChoiceOpensTheBethesdaFormOnceItIsThere) {
    lab::registerFormClass("frmPapsmear", [] { return std::make_shared<FakePapsmear>(); });
    FakePapsmear::filled = 0;
    ui::TestOperator op;
    op.on("frmBethesda").click("cmdUse");
    op.on("frmPapsmear")
        .run([](ui::Form& f) {
            EXPECT_EQ(f.Top(), 2700);
            EXPECT_EQ(f.Left(), 0);
        })
        .close();
    openRequest("810005");
    EXPECT_EQ(FakePapsmear::filled, 1);
    EXPECT_EQ(lab::ctx().ValueType, "P");
    EXPECT_EQ(lab::chosenFormClass("P"), "frmPapsmear");
    EXPECT_EQ(lab::chosenFormClass("H"), "frmHistopath");
}

}  // namespace
