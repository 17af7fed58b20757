// The frame's save sequence on its own: when a request is verified, and that
// a save is all or nothing and never leaves a transaction open.
#include "database/lab_database.h"
#include "dialogs/dialog_queries.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "forms/frame/save_sequence.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/ado/connection.h"
#include "platform/ui/command_button.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/numeric_cutoff/cutoff_fixture.h"

namespace {

using cutoff_test::CutOffFormTest;

// Runs the save sequence without opening a form. What the form would normally have set up, the
// connection, the employee and the current request, is put straight into the shared lab::ctx().
class FrameSave : public CutOffFormTest {
protected:
    void SetUp() override {
        CutOffFormTest::SetUp();
        auto connection = std::make_shared<ado::Connection>();
        connection->Open(labdb::connectionString(folder_));
        lab::RequestContext& c = lab::ctx();
        // The context outlives a single test, so what an earlier request left there is cleared
        // before this test's values go in.
        c.clearRequestScope();
        c.Connection = connection;
        c.EmployeeCode = QStringLiteral("MT002");
    }
    // The connection is closed and dropped before the base fixture cleans up, so that the next
    // test does not inherit it through the context. The null check covers a SetUp that stopped
    // before storing one, as TearDown runs then too.
    void TearDown() override {
        lab::RequestContext& c = lab::ctx();
        if (c.Connection) c.Connection->Close();
        c.Connection.reset();
        CutOffFormTest::TearDown();
    }
    // Returns void because ASSERT_TRUE needs it. A failed load ends this helper but not the
    // calling test, which goes on to its own checks.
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
    // Needs a logbook row for the request: at(0) does not turn a missing row into "0", so "not
    // logged" cannot pass for "not verified".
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
    // -1 is neither of the expected modes, so it would show that the callback never ran.
    int seenMode = -1;
    lab::SeenSaves seen;
    lab::SaveSequence save(seen);
    ASSERT_TRUE(save.run({{c.request, [&](int saveMode) { seenMode = saveMode; }}}, c.verifyRequested, logbook(),
                         nullptr));
    // The mode given to the callback follows the logbook and not verify mode: 1 for 360010, which
    // has a row already, and 0 for 360002.
    EXPECT_EQ(seenMode, QString(c.request) == "360010" ? 1 : 0);
    EXPECT_EQ(verified(c.request), c.verified);
    EXPECT_EQ(lab::ctx().Connection->TransactionDepth(), 0);
}

// In these cases a request ends verified when the button asks for it, or when verify mode is on
// and the request was logged before this save. So verify mode without the button gives "1" for
// 360010 but "0" for 360002, whose row this save has only just written.
INSTANTIATE_TEST_SUITE_P(Cases, FrameVerification,
                         ::testing::Values(VerifyCase{false, false, "360002", "0"},  // a clerk's save
                                           VerifyCase{false, true, "360002", "1"},   // verified after
                                           VerifyCase{true, true, "360002", "1"},    // logged by this save: after
                                           VerifyCase{true, false, "360010", "1"},   // verify mode, logged before
                                           VerifyCase{true, false, "360002", "0"},
                                           VerifyCase{false, false, "360010", "0"}),
                         [](const ::testing::TestParamInfo<VerifyCase>& i) {
                             // Test names must be unique, and each of the three parts is needed:
                             // the first two cases differ only in the button, the fourth and fifth
                             // only in the request. The first becomes
                             // NoVerifyMode_SaveButton_360002.
                             return std::string(i.param.verifyMode ? "VerifyMode" : "NoVerifyMode") +
                                    (i.param.verifyRequested ? "_VerifyButton_" : "_SaveButton_") + i.param.request;
                         });

TEST_F(FrameSave, AFailingUnitRollsBackTheWholeSave) {
    use("360006", false);
    ui::TestOperator op;
    op.answer(ui::vbOK, "Data was not saved! Error: [row two]");
    lab::SeenSaves seen;
    lab::SaveSequence save(seen);
    // The first unit succeeds and the second throws, so the error arrives when part of the save is
    // already done.
    const bool ok = save.run({{"360006", [](int) {}},
                              {"360007", [](int) { throw vb::Error(vb::err::ProviderError, "row two"); }}},
                             true, logbook(), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(lab::ctx().Connection->TransactionDepth(), 0);
    // 360006 is included although its own unit did not fail; its logbook row must go with the
    // rest.
    EXPECT_TRUE(lab::runQuery("SELECT RequestNum FROM tbLabLogbook WHERE RequestNum IN ('360006', '360007')").isEmpty());
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
}

// The sample-number check of the frame's own save path, where the box's
// Validate never runs: the number is emptied while the focus is elsewhere
// (here the result grid), and each save button is pressed from there.
class FrameSampleNumber : public CutOffFormTest, public ::testing::WithParamInterface<const char*> {};

// The number is set to two blanks, not to an empty text, so the check has to treat blanks as no
// number. No sign-off or preview is scripted, as the save must stop before either; the script then
// leaves by cmdExam.
TEST_P(FrameSampleNumber, AnEmptyNumberStopsTheSaveAndTakesTheFocus) {
    const QString button = QString::fromLatin1(GetParam());
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .type("txtAccNum", "S-2")
        .clickCell("grdEntry", 1, 2)
        .keys("0.35")
        .run([](ui::Form& f) { dynamic_cast<lab::frmWithCutOff&>(f).header.txtAccNum->setText("  "); })
        .click(button)
        .run([this](ui::Form& f) {
            auto& form = dynamic_cast<lab::frmWithCutOff&>(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_TRUE(form.header.txtAccNum->hasFocus());
            EXPECT_TRUE(form.cmdSave->Enabled());
            EXPECT_EQ(count("tbLabLogbook", "360002"), 0);
            EXPECT_EQ(count("tbLabCutOffResult", "360002"), 0);
        })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");

    openRequest("360002");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(count("tbLabResultHeader", "360002"), 0);
}

// Without a name generator the runs are numbered in this order: /0 is cmdSave, /1 cmdVerify and /2
// cmdPrint.
INSTANTIATE_TEST_SUITE_P(EachSaveButton, FrameSampleNumber, ::testing::Values("cmdSave", "cmdVerify", "cmdPrint"));

}  // namespace
