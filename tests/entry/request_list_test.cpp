// The host's request list: find a request, open it, come back to the list.
#include "host/host_options.h"
#include "entry/request_context.h"
#include "host/request_list_form.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/test_operator.h"
#include "tests/entry/entry_fixture.h"
#include "tests/support/request_list_wait.h"

#include <gtest/gtest.h>

namespace {

using entrytest::EntryTest;

using hosttest::waitForSearch;

TEST_F(EntryTest, RequestListFindsByNameWithAnApostropheAndOpensTheRequest) {
    host::HostOptions options;
    options.employeeCode = "MT001";
    ui::TestOperator op;
    // The steps run in this order while the list is shown modally. The wait after typing is needed
    // because the grid may still show the previous rows until the search has finished.
    op.on("frmRequestList")
        .run([](ui::Form& f) { EXPECT_GE(static_cast<host::frmRequestList&>(f).listedRequests(), 58); })
        .type("txtSearch", "O'BRIEN")
        .run(waitForSearch)
        .run([](ui::Form& f) {
            auto& list = static_cast<host::frmRequestList&>(f);
            auto* grid = f.control<ui::FlexGrid>("grdRequests");
            ASSERT_GE(list.listedRequests(), 1);
            int found = 0;
            // Requests start at grid row 1; row 0 is not a request. Column 0 holds the request
            // number and column 2 the patient's name.
            for (int r = 1; r <= list.listedRequests(); ++r) {
                EXPECT_TRUE(grid->TextMatrix(r, 2).startsWith("O'BRIEN")) << grid->TextMatrix(r, 2).toStdString();
                if (grid->TextMatrix(r, 0) == "100058") found = r;
            }
            // Stops this step before setRow is given 0.
            ASSERT_NE(found, 0);
            // cmdOpen opens the current row, so the row must be chosen before the click.
            grid->setRow(found);
        })
        .click("cmdOpen")
        .click("cmdClose");
    // Laid down before Show, because this form opens from inside the list's own modal run.
    op.on("frmWithCutOff").click("cmdClose");
    auto list = std::make_shared<host::frmRequestList>(entry, options);
    list->Show(ui::vbModal);
    // The list comes first and the result form second; returning to the list does not count as
    // showing it again.
    ASSERT_EQ(op.shownForms().size(), 2u);
    EXPECT_EQ(op.shownForms()[1].name, "frmWithCutOff");
    EXPECT_EQ(lab::ctx().RequestNum, "100058");
}

}  // namespace
