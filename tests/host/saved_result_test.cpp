// A saved result opened from the host (its request list and a request number
// on the command line both go through host::openRequest) opens for editing:
// without --edit-mode the form shows the saved header, and an untouched
// re-save stores what was saved.
#include "forms/frame/result_form_frame.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "forms/numeric/normal_values/frm_with_normal_values.h"
#include "host/host_options.h"
#include "host/open_request.h"
#include "platform/ado/connection.h"
#include "platform/com/registry.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"
#include "tests/support/form_scenario.h"

namespace {

struct SavedRequest {
    const char* form;
    const char* request;
    friend void PrintTo(const SavedRequest& r, std::ostream* os) { *os << r.form << " " << r.request; }
};

class HostSavedResult : public formtest::FormScenarioTest, public ::testing::WithParamInterface<SavedRequest> {
protected:
    static void SetUpTestSuite() {
        lab::registerCutOffForm();
        lab::registerNormalValuesForm();
        prepareDemoDatabase();
    }
    QString area() const override { return QStringLiteral("host"); }

    // The saved header and the logbook row, the times to the minute as the pickers keep them.
    QString savedHeader(const QString& request) const {
        return rows("SELECT h.AccessionNum, h.Remarks, h.Method, strftime('%Y-%m-%d %H:%M', h.SampleSubmitted), "
                    "strftime('%Y-%m-%d %H:%M', h.LRATime), strftime('%Y-%m-%d %H:%M', h.DateFinished), "
                    "l.AccessionNum, strftime('%Y-%m-%d %H:%M', l.SampleSubmitted), "
                    "strftime('%Y-%m-%d %H:%M', l.LRATime) "
                    "FROM tbLabResultHeader h JOIN tbLabLogbook l ON l.RequestNum = h.RequestNum "
                    "WHERE h.RequestNum = ?",
                    {request});
    }
};

QString minutes(vb::DateTime t) { return vb::Format(vb::Variant(t), QStringLiteral("yyyy-mm-dd hh:nn")); }

TEST_P(HostSavedResult, OpensForEditingAndAnUntouchedReSaveStoresTheSameHeader) {
    const SavedRequest& p = GetParam();
    const QString before = savedHeader(p.request);
    ASSERT_FALSE(before.isEmpty());
    const QString sampleNumber = scalar("SELECT AccessionNum FROM tbLabResultHeader WHERE RequestNum = ?", {p.request});
    const QString remarks = scalar("SELECT Remarks FROM tbLabResultHeader WHERE RequestNum = ?", {p.request});
    const QString submitted =
        scalar("SELECT strftime('%Y-%m-%d %H:%M', SampleSubmitted) FROM tbLabResultHeader WHERE RequestNum = ?",
               {p.request});
    host::HostOptions options;  // no --edit-mode
    options.employeeCode = "MT001";
    ui::TestOperator op;
    op.on(p.form)
        .run([&](ui::Form& f) {
            const auto& header = dynamic_cast<lab::ResultFormFrame&>(f).header;
            EXPECT_EQ(header.txtAccNum->Text(), sampleNumber);
            EXPECT_EQ(header.txtRemarks->Text(), remarks);
            EXPECT_EQ(minutes(header.submitted().value()), submitted);
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    auto entry = com::createObject("Sorvane.clsResultEntry");
    const auto connection = host::openHostConnection();
    EXPECT_TRUE(host::hasSavedResult(*connection, p.request));
    host::openRequest(*entry, *connection, options, p.request);
    connection->Close();
    EXPECT_TRUE(op.messages().empty()) << op.messages().front().prompt.toStdString();
    EXPECT_EQ(savedHeader(p.request), before);
}

INSTANTIATE_TEST_SUITE_P(NumericForms, HostSavedResult,
                         ::testing::Values(SavedRequest{"frmWithCutOff", "360010"},
                                           SavedRequest{"frmWithNormalValues", "350006"}),
                         [](const auto& row) { return std::string(row.param.form) + "_" + row.param.request; });

// What stands for a saved result: the result header, or the logbook row of
// forms that keep no header; a request with neither is new.
TEST_F(HostSavedResult, ASavedResultIsAResultHeaderOrALogbookRow) {
    const auto connection = host::openHostConnection();
    EXPECT_FALSE(host::hasSavedResult(*connection, "360002"));
    EXPECT_TRUE(host::hasSavedResult(*connection, " 360010 "));
    EXPECT_TRUE(host::hasSavedResult(*connection, "510002"));  // a header alone
    EXPECT_TRUE(host::hasSavedResult(*connection, "820002"));  // a logbook row alone
    connection->Close();
}

}  // namespace
