// Validate runs before the focus leaves a field; Cancel keeps the focus
// there and stops the click that would have moved it.
#include "platform/ui/test_operator.h"
#include "tests/ui/sample_forms.h"

#include <gtest/gtest.h>

using testforms::frmSample;

// The first click finds the sample number empty, so Validate cancels it. After a number is typed,
// the same click goes through.
TEST(Validate, CancelKeepsTheFocusAndStopsTheButtonClick) {
    ui::TestOperator op;
    QString where;
    // The steps are set up before Show, because a modal Show returns only when the form has
    // closed. What a step sees has to be kept in locals such as this one.
    op.on("frmSample")
        .focus("txtAccNum")
        .click("cmdSave")
        .run([&](ui::Form& f) { where = f.ActiveControl()->Name(); })
        .type("txtAccNum", "A-1001")
        .click("cmdSave");
    op.answer(ui::vbOK, "SAMPLE NUMBER");
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);

    EXPECT_EQ(where, "txtAccNum");
    EXPECT_EQ(f->saves, 1);  // only the second click saved
    EXPECT_EQ(f->savedAccNum, "A-1001");
    // One message for two clicks shows that the second passed Validate without a complaint.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(op.messages()[0].buttons, ui::vbOKOnly);
    EXPECT_EQ(op.messages()[0].form, "frmSample");
}

TEST(Validate, LeavingByTabWithAnEmptyFieldShowsTheMessageAndStays) {
    // Enter is expected to leave a field as Tab does, so both keys must meet the same check. The
    // three blanks typed below count as an empty number.
    for (const QString key : {"Tab", "Enter"}) {
        SCOPED_TRACE(key.toStdString());
        ui::TestOperator op;
        QString where;
        op.on("frmSample")
            .fill("txtAccNum", "   ")
            .press(key)
            .run([&](ui::Form& f) { where = f.ActiveControl()->Name(); })
            .close();
        op.answer(ui::vbOK);
        auto f = std::make_shared<frmSample>();
        f->Show(ui::vbModal);
        EXPECT_EQ(where, "txtAccNum");
        EXPECT_EQ(op.messages().size(), 1u);
        // A cancelled Validate means the focus did not leave, so LostFocus must not have been
        // recorded.
        EXPECT_FALSE(f->events.contains("txtAccNum_LostFocus"));
    }
}

TEST(Validate, RunsBeforeLostFocusAndGotFocus) {
    ui::TestOperator op;
    op.on("frmSample").type("txtAccNum", "A-1").press("Tab").close();
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);
    // Compares just the first three events, so what closing the form records later does not
    // matter.
    EXPECT_EQ(f->events.mid(0, 3), QStringList({"txtAccNum_Validate", "txtAccNum_LostFocus", "txtMethod_GotFocus"}));
}

TEST(Validate, ControlWithoutCausesValidationIsReachedFreely) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSample>();
    // The setting belongs to the control the focus goes to, not the one it leaves. Without it the
    // empty txtAccNum would bring up its message and stop the click on the exit button.
    f->cmdExam->setCausesValidation(false);
    op.on("frmSample").focus("txtAccNum").click("cmdExam", 1);
    f->Show(ui::vbModal);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_TRUE(op.messages().empty());
}

TEST(Frame, DisablingAFrameDisablesWhatItHolds) {
    ui::TestOperator op;
    // Both start as the opposite of what is expected, so the test fails if the step that sets them
    // does not run.
    bool verifyCanFocus = true, verifyEnabled = false;
    auto f = std::make_shared<frmSample>();
    f->fraMedTech->setEnabled(false);  // a clerk
    // A valid number is typed first, so that Validate cannot be what stops the click on cmdVerify.
    op.on("frmSample")
        .type("txtAccNum", "A-1")
        .click("cmdVerify")
        .run([&](ui::Form& form) {
            verifyCanFocus = form.controls("cmdVerify")->canFocus();
            verifyEnabled = form.controls("cmdVerify")->Enabled();
        })
        .close();
    f->Show(ui::vbModal);
    EXPECT_FALSE(verifyCanFocus);
    EXPECT_TRUE(verifyEnabled);  // its own setting is kept
    EXPECT_FALSE(f->events.contains("cmdVerify_Click"));
}

TEST(Focus, FirstControlInTabOrderHasTheFocusWhenShown) {
    ui::TestOperator op;
    QString where;
    // ActiveControl can be null when nothing has the focus; "none" then gives a readable failure
    // instead of a crash.
    op.on("frmSample").run([&](ui::Form& f) { where = f.ActiveControl() ? f.ActiveControl()->Name() : "none"; }).close();
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);
    EXPECT_EQ(where, "txtAccNum");
}

TEST(Focus, TabIndexDecidesTheOrder) {
    ui::TestOperator op;
    QString where;
    auto f = std::make_shared<frmSample>();
    // In the usual order txtMethod and txtNumber come before cboKind. Placing it right after
    // txtAccNum makes one Tab jump over both.
    f->cboKind->setTabIndex(f->txtAccNum->TabIndex() + 1);
    op.on("frmSample")
        .type("txtAccNum", "A-1")
        .press("Tab")
        .run([&](ui::Form& form) { where = form.ActiveControl()->Name(); })
        .press("Shift+Tab")
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(where, "cboKind");
}

TEST(Focus, SetFocusOnAHiddenControlFailsWith5) {
    ui::TestOperator op;
    int number = 0;
    op.on("frmSample")
        .run([&](ui::Form& f) {
            f.controls("txtNumber")->setVisible(false);
            // The error is caught inside the step, where it is raised. A number still 0 at the end
            // means that SetFocus raised nothing.
            try {
                f.controls("txtNumber")->SetFocus();
            } catch (const vb::Error& e) {
                number = e.number();
            }
        })
        .close();
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);
    EXPECT_EQ(number, 5);
}
