// The frame's save sequence on its own: when a request is verified, and that
// a save is all or nothing and never leaves a transaction open.
#include "database/lab_database.h"
#include "dialogs/dialog_queries.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "forms/frame/save_sequence.h"
#include "platform/ado/connection.h"
#include "platform/ui/test_operator.h"
#include "tests/numeric_cutoff/cutoff_fixture.h"

namespace {

using cutoff_test::CutOffFormTest;

class FrameSave : public CutOffFormTest {
protected:
    void SetUp() override {
        CutOffFormTest::SetUp();
        auto connection = std::make_shared<ado::Connection>();
        connection->Open(labdb::connectionString(folder_));
        lab::RequestContext& c = lab::ctx();
        c.clearRequestScope();
        c.Connection = connection;
        c.EmployeeCode = QStringLiteral("MT002");
    }
    void TearDown() override {
        lab::RequestContext& c = lab::ctx();
        if (c.Connection) c.Connection->Close();
        c.Connection.reset();
        CutOffFormTest::TearDown();
    }
    static void use(const QString& request, bool verifyMode) {
        lab::RequestContext& c = lab::ctx();
        c.RequestNum = request;
        c.VerifyMode = verifyMode;
        ASSERT_TRUE(lab::LoadPatientInformation(request));
    }
    static lab::LogbookValues logbook() {
        return {vb::DateTime::fromDateTime(2024, 4, 2, 9, 0), vb::DateTime::fromDateTime(2024, 4, 2, 9, 5), "S-1",
                std::nullopt};
    }
    QString verified(const QString& request) {
        return lab::cellText(
            lab::runQuery("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {request}).rows.at(0).at(0));
    }
};

struct VerifyCase {
    bool verifyMode;
    bool verifyRequested;
    const char* request;  // 360010 is logged already, 360002 is not
    const char* verified;
};

class FrameVerification : public FrameSave, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(FrameVerification, FollowsTheModeTheButtonAndTheLogbook) {
    const VerifyCase& c = GetParam();
    use(c.request, c.verifyMode);
    int seenMode = -1;
    lab::SaveSequence save;
    ASSERT_TRUE(save.run({{c.request, [&](int saveMode) { seenMode = saveMode; }}}, c.verifyRequested, logbook(),
                         nullptr));
    EXPECT_EQ(seenMode, QString(c.request) == "360010" ? 1 : 0);
    EXPECT_EQ(verified(c.request), c.verified);
    EXPECT_EQ(lab::ctx().Connection->TransactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameVerification,
                         ::testing::Values(VerifyCase{false, false, "360002", "0"},  // a clerk's save
                                           VerifyCase{false, true, "360002", "1"},   // verified after
                                           VerifyCase{true, true, "360002", "1"},    // logged by this save: after
                                           VerifyCase{true, false, "360010", "1"},   // verify mode, logged before
                                           VerifyCase{true, false, "360002", "0"},
                                           VerifyCase{false, false, "360010", "0"}),
                         [](const ::testing::TestParamInfo<VerifyCase>& i) {
                             return std::string(i.param.verifyMode ? "VerifyMode" : "NoVerifyMode") +
                                    (i.param.verifyRequested ? "_VerifyButton_" : "_SaveButton_") + i.param.request;
                         });

TEST_F(FrameSave, AFailingUnitRollsBackTheWholeSave) {
    use("360006", false);
    ui::TestOperator op;
    op.answer(ui::vbOK, "Data was not saved! Error: [row two]");
    lab::SaveSequence save;
    const bool ok = save.run({{"360006", [](int) {}},
                              {"360007", [](int) { throw vb::Error(vb::err::ProviderError, "row two"); }}},
                             true, logbook(), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(lab::ctx().Connection->TransactionDepth(), 0);
    EXPECT_TRUE(lab::runQuery("SELECT RequestNum FROM tbLabLogbook WHERE RequestNum IN ('360006', '360007')").isEmpty());
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
}

}  // namespace
