// The entry object: its interface, its connection, and what Show_ResultEntry
// does around the dispatch.
#include "entry/conn_settings.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "tests/support/stub_result_form.h"
#include "entry/request_context.h"
#include "entry/result_entry.h"
#include "entry/shared_forms.h"
#include "platform/ado/connection.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "platform/ui/test_operator.h"
#include "tests/entry/entry_fixture.h"

#include <gmock/gmock.h>

namespace {

using entrytest::EntryTest;
using lab::ctx;

// Drives the entry object through its late-bound interface (put, get, call, invoke, or the
// fixture's show) and checks what it leaves in the context that ctx() returns. A test queues the
// operator's actions by form name before the request is shown, and its run callbacks inspect the
// context while the form is open. errorNumberOf turns a vb::Error into its number and answers 0
// when nothing was thrown; other exception types pass through. Settings, form factories and
// database rows outlast one request, so tests that change them put them back at the end.
int errorNumberOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

TEST_F(EntryTest, MembersInSlotOrderAndPropertiesWriteOnly) {
    // The list is compared in order, the two methods first and then the six properties, so moving
    // a member fails here even when every name still exists.
    EXPECT_EQ(entry->memberNames(),
              QStringList({"Get_ExamID", "Show_ResultEntry", "VerifyMode", "EditMode", "EntryMode",
                           "EmployeeCode", "EmployeeName", "Clerk"}));
    entry->put("EmployeeCode", "MT002");
    entry->put("Clerk", true);
    entry->put("EntryMode", int16_t(3));
    EXPECT_EQ(ctx().EmployeeCode, "MT002");
    EXPECT_TRUE(ctx().Clerk);
    EXPECT_EQ(ctx().EntryMode, 3);
    // EmployeeCode was written just above, yet reading it back through the object is refused. The
    // value can be checked only in the context.
    EXPECT_EQ(errorNumberOf([&] { entry->get("EmployeeCode"); }), vb::err::MemberNotSupported);
    entry->call("Get_ExamID", {"EX-7"});
    EXPECT_EQ(ctx().ExamID, "EX-7");
    // EntryMode 3 and Clerk true would otherwise stay in the context for whatever reads it next.
    entry->put("EntryMode", int16_t(0));
    entry->put("Clerk", false);
}

TEST_F(EntryTest, TheOtherPublicClassesAreCreatableByProgId) {
    EXPECT_EQ(com::createObject("Sorvane.ConnSettings")->className(), "ConnSettings");
    auto query = com::createObject("Sorvane.clsQuery");
    // The class offers no members, so being creatable under its ProgID is all that can be checked.
    EXPECT_TRUE(query->memberNames().isEmpty());
}

TEST_F(EntryTest, CreationOpensTheThreadsConnectionAndReleaseClosesIt) {
    ASSERT_TRUE(ctx().Connection);
    EXPECT_EQ(ctx().Connection->State(), ado::adStateOpen);
    ASSERT_TRUE(ctx().SearchServer);
    EXPECT_EQ(ctx().SearchServer->className(), "clslabexams");

    // A second entry object while the first lives finds the connection open.
    EXPECT_EQ(errorNumberOf([] { com::createObject("Sorvane.clsResultEntry"); }), 3705);
    // The refused second creation must not take down the connection the first object is still
    // using, as both work with the one in ctx().
    EXPECT_EQ(ctx().Connection->State(), ado::adStateOpen);

    // Drops the fixture's reference. Connection, search server and connection settings must all
    // leave the context with the object.
    entry.reset();
    EXPECT_FALSE(ctx().Connection);
    EXPECT_FALSE(ctx().SearchServer);
    EXPECT_FALSE(ctx().ConnectionSettings);
    // The same call that gave 3705 while the first object lived now succeeds. The new object also
    // goes back into the fixture's member.
    entry = com::createObject("Sorvane.clsResultEntry");
    EXPECT_EQ(ctx().Connection->State(), ado::adStateOpen);
}

// A plain TEST, because the fixture's tests start with a living entry object and here the creation
// itself has to fail. Classes and settings are therefore prepared by hand.
TEST(EntryCreation, FailsWithTheConnectionErrorAndLeavesNothingOpen) {
    entrytest::registerClasses();
    entrytest::writeSettings();
    // Saved after writeSettings so that the unusable server is the one in force when the object is
    // created.
    settings::SaveSetting(settings::Application, settings::ConnectionSection, settings::ServerKey,
                          "/nonexistent/sorvane");
    // Only a nonzero number is asked for; which error the failed open gives is left open.
    EXPECT_NE(errorNumberOf([] { com::createObject("Sorvane.clsResultEntry"); }), 0);
    EXPECT_FALSE(ctx().Connection);
    entrytest::writeSettings();
    // With usable settings back, creation works again, so the failure left nothing in the way. The
    // object is a temporary and is released at the end of the statement.
    EXPECT_NO_THROW(com::createObject("Sorvane.clsResultEntry"));
}

TEST_F(EntryTest, RequestWithoutRowSaysSoAndOpensNothing) {
    ui::TestOperator op;
    // The answer names only the start of the prompt. The full text is checked below, where "
    // 999999 " has become "999999" without its spaces.
    op.answer(ui::vbOK, "Request not found");
    ASSERT_NO_THROW(show("  999999 "));
    EXPECT_TRUE(op.shownForms().empty());
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].prompt, "Request not found: 999999");
    EXPECT_EQ(op.messages()[0].title, "Invalid Request");
    EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
}

TEST_F(EntryTest, RequestNotFoundAfterAnotherRequestShowsNoneOfIt) {
    ui::TestOperator op;
    // A request that does open a form comes first, so the fields checked below have had the chance
    // to be filled.
    op.on("frmAPTT").click("cmdClose");
    show("100001");
    op.answer(ui::vbOK, "Request not found: 100999");
    show("100999");
    // The number of the missing request is stored all the same, while patient, form type and
    // reagent are empty: the context is cleared even when the lookup finds no row.
    EXPECT_EQ(ctx().RequestNum, "100999");
    EXPECT_TRUE(ctx().PatientName.isEmpty());
    EXPECT_TRUE(ctx().FormType.isEmpty());
    EXPECT_TRUE(ctx().ReagentCode.isEmpty());
}

TEST_F(EntryTest, TwoTyphidotRequestsShareOneInstanceOtherFormsAreNew) {
    ui::TestOperator op;
    std::vector<ui::Form*> seen;
    auto remember = [&](ui::Form& f) { seen.push_back(&f); };
    op.on("frmtyphidot").run(remember).click("cmdClose");
    op.on("frmtyphidot").run(remember).click("cmdClose");
    show("100011");
    // Holding this pointer across the second request keeps the first object alive, so equal
    // addresses in seen cannot come from a new form allocated where the old one stood.
    const auto shared = lab::existingSharedForm("frmtyphidot");
    ASSERT_TRUE(shared);
    show("100056");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], shared.get());
    EXPECT_EQ(lab::existingSharedForm("frmtyphidot"), shared);

    // A new form per request: the first one is gone when the second opens.
    std::weak_ptr<com::Dispatch> first;
    // A weak_ptr does not keep the form alive, so finding it expired inside the second form's
    // callback proves the first was destroyed before the second opened. A shared_ptr here would
    // defeat the check.
    op.on("frmAPTT").run([&](ui::Form& f) { first = f.shared_from_this(); }).click("cmdClose");
    op.on("frmAPTT").run([&](ui::Form&) { EXPECT_TRUE(first.expired()); }).click("cmdClose");
    show("100001");
    show("100002");
}

TEST_F(EntryTest, DefaultPositionIsTop2350Left100) {
    ui::TestOperator op;
    op.on("frmStone").run([](ui::Form& f) {
        EXPECT_EQ(f.Top(), 2350);
        EXPECT_EQ(f.Left(), 100);
    }).click("cmdClose");
    show("100003");
}

TEST_F(EntryTest, LeftIsConvertedToSingleAndTopKeptAsGiven) {
    ui::TestOperator op;
    op.on("frmStone").run([](ui::Form& f) {
        EXPECT_EQ(f.Top(), 600);
        EXPECT_EQ(f.Left(), 1500);
    }).click("cmdClose");
    // Calls invoke directly to give all four arguments: the request, a zero, Top as an Integer and
    // Left as text. The text "1500" must reach the form as the number 1500.
    com::Args args{"100003", int16_t(0), int16_t(600), "1500"};
    entry->invoke("Show_ResultEntry", args);
}

TEST_F(EntryTest, LeftThatIsNoNumberFailsWithTypeMismatchAndShowsNothing) {
    ui::TestOperator op;
    // No form action is queued, because "left" cannot be converted and the call must fail before a
    // form is shown.
    com::Args args{"100003", int16_t(0), int16_t(600), "left"};
    EXPECT_EQ(errorNumberOf([&] { entry->invoke("Show_ResultEntry", args); }), vb::err::TypeMismatch);
    EXPECT_TRUE(op.shownForms().empty());
}

TEST_F(EntryTest, StoresRequestNumAndIntResultAndTheLogon) {
    // Written after the fixture created the entry object, so finding this logon in the context
    // shows it is read when the request is shown, not just at creation.
    entrytest::writeSettings("labuser", "s3cret");
    ui::TestOperator op;
    op.on("frmWithCutOff").run([](ui::Form&) {
        EXPECT_EQ(ctx().RequestNum, "100020");
        EXPECT_EQ(ctx().intResult, 4);
        EXPECT_EQ(ctx().User, "labuser");
        EXPECT_EQ(ctx().Password, "s3cret");
        EXPECT_EQ(ctx().Server, entrytest::demoFolder());
        // Title and Company arrive in capitals although the table holds them in mixed case, as the
        // UPDATE that restores the row in the next test shows. Address1 keeps its case.
        EXPECT_EQ(ctx().Title, "DEPARTMENT OF PATHOLOGY AND LABORATORY MEDICINE");
        EXPECT_EQ(ctx().Company, "RIVERSIDE GENERAL HOSPITAL");
        EXPECT_EQ(ctx().Address1, "123 Mabini Street, Riverside City");
    }).click("cmdClose");
    show("100020", 4);
    entrytest::writeSettings();
}

TEST_F(EntryTest, NullCompanyAndTitleReadAsEmpty) {
    auto& side = entrytest::sideConnection();
    side.Execute("UPDATE Patient_Data..tbHospitalInfo SET Company = NULL, Title = NULL, address1 = NULL");
    ui::TestOperator op;
    op.on("frmStone").run([](ui::Form&) {
        EXPECT_TRUE(ctx().Company.isEmpty());
        EXPECT_TRUE(ctx().Title.isEmpty());
        EXPECT_TRUE(ctx().Address1.isEmpty());
    }).click("cmdClose");
    EXPECT_NO_THROW(show("100003"));
    // Puts the texts back in mixed case; the test of the stored values depends on them.
    side.Execute("UPDATE Patient_Data..tbHospitalInfo SET Company = 'Riverside General Hospital', "
                 "Title = 'Department of Pathology and Laboratory Medicine', "
                 "address1 = '123 Mabini Street, Riverside City'");
}

// A form whose Fill_Results fails: the host's call fails with that error and
// the form is never shown.
class FailingForm : public lab::ResultForm {
public:
    FailingForm() : ResultForm("frmMyFormat") {}
    void Fill_Results() override { throw vb::Error(vb::err::InvalidUseOfNull, "Invalid use of Null"); }
};

TEST_F(EntryTest, FillResultsErrorReachesTheHostAndNothingIsShown) {
    // Puts the failing form in place of the one request 100049 leads to. The stub's factory is
    // registered again at the end so that later requests do not meet the failing one.
    lab::registerFormClass("frmMyFormat", [] { return std::make_shared<FailingForm>(); });
    ui::TestOperator op;
    EXPECT_EQ(errorNumberOf([&] { show("100049"); }), vb::err::InvalidUseOfNull);
    EXPECT_TRUE(op.shownForms().empty());
    lab::registerFormClass("frmMyFormat", [] { return std::make_shared<lab::StubResultForm>("frmMyFormat"); });
}

// A shared form that failed to fill is unloaded: the next request loads it
// again (its Form_Load runs), not a half-filled form left behind.
class FailingSharedForm : public lab::ResultForm {
public:
    FailingSharedForm() : ResultForm("frmtyphidot") {}
    static inline bool failNext = true;
    // Static, so the count runs across instances and the test can read it without a form pointer.
    static inline int loads = 0;
    void Form_Load() override { ++loads; }
    void Fill_Results() override {
        // The exchange clears the flag before the throw, so the first fill fails and the next one
        // succeeds.
        if (std::exchange(failNext, false)) throw vb::Error(vb::err::InvalidUseOfNull, "Invalid use of Null");
    }
};

TEST_F(EntryTest, ASharedFormThatFailedToFillIsLoadedAfreshNextTime) {
    // A shared instance is kept once made, so a factory registered now would not be asked for a
    // new one and the test could prove nothing.
    if (lab::existingSharedForm("frmtyphidot")) GTEST_SKIP() << "the shared form was made by an earlier test";
    lab::registerFormClass("frmtyphidot", [] { return std::make_shared<FailingSharedForm>(); });
    ui::TestOperator op;
    EXPECT_EQ(errorNumberOf([&] { show("100011"); }), vb::err::InvalidUseOfNull);
    const auto shared = lab::existingSharedForm("frmtyphidot");
    ASSERT_TRUE(shared);
    // The instance stays registered after the failure but no longer counts as loaded, which is
    // what makes the next request run Form_Load again.
    EXPECT_FALSE(shared->isLoaded());
    // Queued only now, since the failed first request never shows the form.
    op.on("frmtyphidot").close();
    show("100011");
    // One load for the request that failed and one for the request that followed.
    EXPECT_EQ(FailingSharedForm::loads, 2);
    lab::registerFormClass("frmtyphidot", [] { return std::make_shared<lab::StubResultForm>("frmtyphidot"); });
}

TEST_F(EntryTest, SavedHeaderOverridesTheHostsEntryModeForItsRequestOnly) {
    entry->put("EntryMode", int16_t(0));
    ui::TestOperator op;
    op.on("frmWithCutOff").run([](ui::Form&) {
        EXPECT_EQ(ctx().EntryMode, 0);
        // The saved header of 100020 turns the host's 0 into 1 while this request is open.
        lab::LoadFormMakerResult();
        EXPECT_EQ(ctx().EntryMode, 1);
        EXPECT_EQ(ctx().AccessionNum, "S-24-0020");
    }).click("cmdClose");
    show("100020");
    // The host put 0 only once, before the first request, and it must count again here. The
    // header's 1 may not replace the host's value for good.
    op.on("frmAPTT").run([](ui::Form&) { EXPECT_EQ(ctx().EntryMode, 0); }).click("cmdClose");
    show("100001");
}

// One request never shows another's values: the second has neither a
// reagent row nor a saved header.
TEST_F(EntryTest, SecondRequestShowsNoneOfTheFirstRequestsValues) {
    ui::TestOperator op;
    op.on("frmWithCutOff").run([](ui::Form&) {
        lab::LoadFormMakerResult();
        EXPECT_EQ(ctx().ReagentCode, "R003");
        EXPECT_EQ(ctx().LocationID, "LAB-SERO");
        EXPECT_EQ(ctx().Remarks, "Repeat testing advised.");
    }).click("cmdClose");
    show("100020");

    op.on("frmAPTT").run([](ui::Form&) {
        lab::LoadFormMakerResult();  // request 100002 has no saved header
        const auto& c = ctx();
        EXPECT_EQ(c.RequestNum, "100002");
        // Shows that the second request did load its own data, so the empty fields below are not
        // just an untouched context.
        EXPECT_EQ(c.Code, "1102");
        EXPECT_TRUE(c.ReagentCode.isEmpty());
        EXPECT_TRUE(c.ChoiceReagentCode.isEmpty());
        EXPECT_TRUE(c.LocationID.isEmpty());
        EXPECT_TRUE(c.Reagent.isEmpty());
        // Quantity and the date fields have no empty text, so cleared means 0.0 for the number and
        // a zero date for the others.
        EXPECT_EQ(c.Quantity, 0.0);
        EXPECT_TRUE(c.AccessionNum.isEmpty());
        EXPECT_TRUE(c.Remarks.isEmpty());
        EXPECT_TRUE(c.ResultMethod.isEmpty());
        EXPECT_TRUE(c.LRATime.isZero());
        EXPECT_TRUE(c.SampleSubmitted.isZero());
        EXPECT_TRUE(c.ResultDate.isZero());
        EXPECT_TRUE(c.DateFinished.isZero());
    }).click("cmdClose");
    show("100002");
}

TEST_F(EntryTest, PlaceholderUnloadReleasesTheConnectionSettings) {
    // Called for its side effect: it makes sure the context holds a settings object, so that the
    // release below can be seen.
    lab::connectionSettings();
    ASSERT_TRUE(ctx().ConnectionSettings);
    ui::TestOperator op;
    op.on("frmStool").click("cmdClose");
    show("100009");
    EXPECT_FALSE(ctx().ConnectionSettings);
    // After the release the settings are made afresh on demand, and they still yield a connection
    // string.
    EXPECT_NE(lab::connectionSettings().connStr(lab::regString, "LABORATORY"), QString());
}

}  // namespace
