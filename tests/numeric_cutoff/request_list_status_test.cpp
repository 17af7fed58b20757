// The host's request list says what is left to do for each request: New,
// Saved, or Verified once a technologist has verified its result.
#include "entry/request_context.h"
#include "host/host_options.h"
#include "host/request_list_form.h"
#include "platform/com/registry.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/test_operator.h"
#include "tests/numeric_cutoff/cutoff_fixture.h"
#include "tests/support/request_list_wait.h"

namespace {

using cutoff_test::CutOffFormTest;

// The status shown for a listed request, which becomes the selected row.
QString statusOf(ui::Form& f, const QString& request) {
    auto& list = static_cast<host::frmRequestList&>(f);
    auto* grid = f.control<ui::FlexGrid>("grdRequests");
    for (int r = 1; r <= list.listedRequests(); ++r)
        if (grid->TextMatrix(r, 0) == request) {
            grid->setRow(r);
            return grid->TextMatrix(r, 6);
        }
    return QStringLiteral("(not listed)");
}

TEST_F(CutOffFormTest, TheRequestListShowsVerifiedRequestsApart) {
    execute("INSERT INTO tbLabResultHeader (RequestNum, AccessionNum) VALUES ('360003', 'S-24-0301')");
    host::HostOptions options;
    options.employeeCode = "MT001";
    ui::TestOperator op;
    op.on("frmRequestList")
        .type("txtSearch", "36000")
        .run(hosttest::waitForSearch)
        .run([](ui::Form& f) {
            EXPECT_EQ(statusOf(f, "360003"), "Saved");
            EXPECT_EQ(statusOf(f, "360001"), "New");  // selected
        })
        .click("cmdOpen")
        .run([](ui::Form& f) {
            EXPECT_EQ(statusOf(f, "360001"), "Verified");
            EXPECT_EQ(statusOf(f, "360003"), "Saved");
            EXPECT_EQ(statusOf(f, "360004"), "New");
        })
        .click("cmdClose");
    op.on("frmWithCutOff")
        .type("txtAccNum", "S-24-0101")
        .clickCell("grdEntry", 1, 2)
        .keys("0.35")
        .press("Enter")
        .click("cmdPrint");  // saves, verifies and prints
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    auto list = std::make_shared<host::frmRequestList>(com::createObject("Sorvane.clsResultEntry"), options);
    list->Show(ui::vbModal);
    EXPECT_EQ(lab::ctx().RequestNum, "360001");
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"360001"}), "1");
}

}  // namespace
