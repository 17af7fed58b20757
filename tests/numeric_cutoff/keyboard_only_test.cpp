// A technologist saving a cut-off result with the keyboard alone: the sample
// number, Tab into the result grid, the result, "Verify & Save" by its access
// key, the technologist picked from the list with Down and Enter, Finish by
// its access key, and the preview printed with Ctrl+P. No clicks.
#include "forms/numeric/cutoff/brastel.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/controls/flex_grid.h"
#include "platform/report/report_printer.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/numeric_cutoff/cutoff_fixture.h"

#include <QApplication>
#include <QFileInfo>

namespace {

using cutoff_test::CutOffFormTest;

class CutOffKeyboard : public CutOffFormTest {
protected:
    void SetUp() override {
        CutOffFormTest::SetUp();
        report::setSystemPrintersEnabled(false);
    }
    void TearDown() override {
        report::setSystemPrintersEnabled(true);
        CutOffFormTest::TearDown();
    }
};

lab::Brastel& grid(ui::Form& f) { return *dynamic_cast<lab::frmWithCutOff&>(f).grdEntry; }
QString active(ui::Form& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : QString(); }

TEST_F(CutOffKeyboard, ASaveFromSampleNumberToPrintoutNeedsNoMouse) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) { EXPECT_EQ(active(f), "txtAccNum"); })
        .keys("S-24-0001")
        .run([](ui::Form& f) {
            // Tab from field to field until the result grid has the focus.
            for (int i = 0; i < 20 && active(f) != "grdEntry"; ++i) ui::input::press("Tab");
            ASSERT_EQ(active(f), "grdEntry");
            // The locked Exam column is not where typing goes: the result column is.
            EXPECT_EQ(grid(f).Row(), 1);
            EXPECT_EQ(grid(f).col(), 2);
            EXPECT_TRUE(grid(f).editor()->hasFocus());
            EXPECT_TRUE(grid(f).innerGrid()->showsFocus());
        })
        .keys("1.41")
        .run([](ui::Form& f) {
            EXPECT_EQ(grid(f).TextMatrix(1, 2), "1.41");
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "POSITIVE");
        })
        .picture(cutoff_test::outputFolder() + "/keyboard_grid_focus.png")
        .press("Alt+V");
    op.on("frmMedTech")
        .run([](ui::Form& f) { EXPECT_EQ(active(f), "txtMedTech"); })
        .press("Ctrl+A")
        .keys("LIM")
        .press("Enter")
        .press("Alt+F");
    op.on("frmListMedTech")
        .run([](ui::Form& f) { EXPECT_EQ(active(f), "txtSearchStr"); })
        .press("Down")
        .run([](ui::Form& f) {
            EXPECT_EQ(active(f), "grdDispWindow");
            EXPECT_TRUE(f.control<ui::FlexGrid>("grdDispWindow")->showsFocus());
        })
        .press("Down")
        .press("Enter");
    op.on("frmReportViewer").press("Ctrl+P");
    op.answer(ui::vbOK, "No printer is set up");

    openRequest("360001");

    EXPECT_EQ(scalar("SELECT PatientValue || '=' || CutOffValue FROM tbLabCutOffResult WHERE RequestNum = ? AND "
                     "RowIndex = 1",
                     {"360001"}),
              "1.41=POSITIVE");
    EXPECT_EQ(scalar("SELECT MedTechID FROM tbLabSignOff WHERE RequestNum = ?", {"360001"}), "MT203");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1].action, "print");
    const QString pdf = QFileInfo(reports[1].printedTo).fileName();
    EXPECT_TRUE(pdf.startsWith("Ana Profile 360001 ")) << pdf.toStdString();
}

}  // namespace
