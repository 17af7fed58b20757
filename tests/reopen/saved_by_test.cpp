// The result header names the user who saved it last, whoever saved before.
#include "forms/clinical_microscopy/body_fluid/frm_body_fluid.h"
#include "forms/coagulation_serology/aptt/frm_aptt.h"
#include "forms/pathology/bethesda/frm_bethesda.h"
#include "forms/pathology/papsmear/frm_papsmear.h"
#include "platform/ui/test_operator.h"
#include "tests/support/form_scenario.h"

namespace {

// Checks that a save stamps the current employee code over the earlier saver's. Each test scripts
// the operator's steps first, then opens the request with the modes that carry the code, and
// finally reads SavedBy from the database. Two tests go through the shared helper and the result
// header; the Bethesda one scripts its own steps, since it passes through the chooser and has its
// own table.
class SavedBy : public formtest::FormScenarioTest {
protected:
    static void SetUpTestSuite() {
        lab::registerBodyFluidForm();
        lab::registerApttForm();
        lab::registerBethesdaForm();
        lab::registerPapsmearForm();
        prepareDemoDatabase();
    }
    QString area() const override { return QStringLiteral("reopen"); }

    void save(const QString& form, const QString& requestNum, const formtest::Modes& modes, bool typeNumber) {
        ui::TestOperator op;
        ui::Visit& visit = op.on(form);
        if (typeNumber) visit.type("txtAccNum", "S-" + requestNum);
        visit.click("cmdSave");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest(requestNum, modes);
        EXPECT_TRUE(op.messages().empty());
    }
    QString savedBy(const QString& requestNum) const {
        return scalar("SELECT SavedBy FROM tbLabResultHeader WHERE RequestNum = ?", {requestNum});
    }
};

TEST_F(SavedBy, AClerksReSaveNamesTheClerkNotTheFirstSaver) {
    // The demo row must start with another saver, or the check after the save would prove nothing.
    ASSERT_EQ(savedBy("520022"), "MT002");
    save("frmBodyFluid", "520022", formtest::Modes{.clerk = true, .editMode = true, .employeeCode = "CLK01"}, false);
    EXPECT_EQ(savedBy("520022"), "CLK01");
}

TEST_F(SavedBy, ATechnologistsFirstSaveNamesTheTechnologist) {
    // A first save also types an accession number, here "S-710001"; the re-save above passes false
    // and leaves that field alone.
    save("frmAPTT", "710001", formtest::Modes{.employeeCode = "MT003"}, true);
    EXPECT_EQ(savedBy("710001"), "MT003");
}

// The Bethesda report keeps its own table; the same note names its saver.
TEST_F(SavedBy, AReSavedBethesdaReportNamesTheClerk) {
    const QString before = scalar("SELECT SavedBy FROM tbLabPapsmearResult WHERE RequestNum = '820002'");
    ASSERT_NE(before, "CLK01");
    {
        // The block ends the operator's life before the final query, so steps left unused are
        // reported while the handler is still in place.
        ui::TestOperator op;
        op.setFailureHandler([](const QString& m) {
            // Only messages starting with frmMedTech are let through; an unused viewer step still
            // fails the test.
            if (!m.startsWith("frmMedTech")) ADD_FAILURE() << m.toStdString();  // no sign-off on this form
        });
        op.on("frmBethesda").click("cmdUse");
        op.on("frmPapsmear").click("cmdSave");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest("820002", formtest::Modes{.clerk = true, .editMode = true, .employeeCode = "CLK01"});
        EXPECT_TRUE(op.messages().empty());
    }
    EXPECT_EQ(scalar("SELECT SavedBy FROM tbLabPapsmearResult WHERE RequestNum = '820002'"), "CLK01");
}

}  // namespace
