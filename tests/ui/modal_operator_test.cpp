// Modal forms driven by the scripted operator: message box answers steer the
// code, nested dialogs are driven and closed, errors in handlers are shown
// and do not end anything, and a form left waiting fails the test.
#include "platform/ui/test_operator.h"
#include "tests/ui/sample_forms.h"

#include <gtest/gtest.h>

using testforms::frmNested;
using testforms::frmSample;

// Show(vbModal) does not return until the form closes, so each pass queues its script and its
// answer first. A fresh operator and form per pass keep messages() at one entry.
TEST(Operator, MessageBoxAnswerSteersTheCode) {
    for (const auto& [answer, path] : {std::pair{ui::vbYes, "saved"}, std::pair{ui::vbNo, "kept"}}) {
        ui::TestOperator op;
        // The sample number comes first because txtAccNum's Validate cancels on blank text, which
        // would hold the focus there and bring up a second message box.
        op.on("frmSample").type("txtAccNum", "A-1").click("cmdAsk").close();
        op.answer(answer, "Save the results?");
        auto f = std::make_shared<frmSample>();
        f->Show(ui::vbModal);
        EXPECT_EQ(f->answerPath, path);
        ASSERT_EQ(op.messages().size(), 1u);
        // The style cmdAsk passes is one sum, vbYesNo + vbQuestion (4 + 32 = 36); the record holds
        // it split into buttons 4 and icon 32.
        EXPECT_EQ(op.messages()[0].buttons, ui::vbYesNo);
        EXPECT_EQ(op.messages()[0].icon, ui::vbQuestion);
        EXPECT_EQ(op.messages()[0].title, "Result Entry");
        EXPECT_EQ(op.messages()[0].answer, answer);
    }
}

TEST(Operator, MessageBoxReturnsTheOriginalValues) {
    struct Case {
        int style;
        int answer;
    };
    // Each answer is a button that its style offers. The icon added to some styles must not affect
    // the value returned.
    for (const Case& c : {Case{ui::vbOKOnly, ui::vbOK}, Case{ui::vbOKCancel, ui::vbCancel},
                          Case{ui::vbYesNoCancel + ui::vbExclamation, ui::vbCancel}, Case{ui::vbYesNo, ui::vbNo},
                          Case{ui::vbRetryCancel + ui::vbCritical, ui::vbRetry}}) {
        ui::TestOperator op;
        op.answer(c.answer);
        EXPECT_EQ(ui::MsgBox("?", c.style), c.answer);
        EXPECT_EQ(op.messages().at(0).title, ui::appTitle());
        // The mask 0x70 cuts the icon out of the style: vbYesNoCancel + vbExclamation is 3 + 48 =
        // 0x33, which leaves 0x30. With vbOKOnly it leaves 0, no icon.
        EXPECT_EQ(op.messages().at(0).icon, c.style & 0x70);
    }
}

// Scripts queued under the same form name are used up in order, one per showing, so the three
// frmNested entries belong to levels 1, 2 and 3.
TEST(Operator, NestedModalDialogsThreeDeepAreDrivenAndClosed) {
    ui::TestOperator op;
    op.on("frmSample").type("txtAccNum", "A-1").click("cmdOpen").close();
    // The click on cmdOpen stays inside the child's modal Show, so the click on cmdOK runs only
    // after the deeper levels have closed.
    op.on("frmNested").click("cmdOpen").click("cmdOK");  // level 1
    op.on("frmNested").click("cmdOpen").click("cmdOK");  // level 2
    op.on("frmNested").press("Enter");                   // level 3: the default button
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);

    // "deep" shows only that level 1 saw its child return; the captions below prove the other
    // levels.
    EXPECT_TRUE(f->events.contains("nested returned:deep"));
    // frmSample is entry 0, followed by the three dialogs.
    ASSERT_EQ(op.shownForms().size(), 4u);
    EXPECT_EQ(op.shownForms()[1].caption, "Level 1");
    EXPECT_EQ(op.shownForms()[2].caption, "Level 2");
    EXPECT_EQ(op.shownForms()[3].caption, "Level 3");
    for (const auto& s : op.shownForms()) EXPECT_TRUE(s.modal);
    EXPECT_TRUE(op.allUsed());
    EXPECT_FALSE(f->isLoaded());
}

// The click handler throws halfway. The error must become a message box while the modal loop goes
// on with the remaining steps.
TEST(Operator, ErrorInAClickHandlerIsShownAndTheFormStaysOpen) {
    ui::TestOperator op;
    bool stillShown = false;
    // There is no close() at the end because cmdSave's handler unloads the form.
    op.on("frmSample")
        .type("txtAccNum", "A-1")
        .click("cmdFail")
        .run([&](ui::Form& f) { stillShown = f.isShown(); })
        .type("txtMethod", "still usable")
        .click("cmdSave");
    // The text given to answer() need only be part of the prompt, here its last line.
    op.answer(ui::vbOK, "Type mismatch");
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].prompt, "Run-time error '13':\n\nType mismatch");
    EXPECT_EQ(op.messages()[0].icon, ui::vbCritical);
    EXPECT_TRUE(stillShown);
    EXPECT_FALSE(f->events.contains("never"));
    EXPECT_EQ(f->saves, 1);
}

// Loading is triggered by a property set in plain code, not by an event, so the error travels up
// to that code instead of being shown in a box. The failed load must leave the form unloaded.
TEST(Operator, ErrorFromFormLoadReachesTheCaller) {
    auto f = std::make_shared<frmSample>();
    f->onLoad = [] { throw vb::Error(94, "Invalid use of Null"); };
    try {
        f->setTop(2350);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 94);
    }
    EXPECT_FALSE(f->isLoaded());
}

TEST(Operator, AFormLeftWaitingFailsInsteadOfHanging) {
    // Declared outside the block because the handler writes to it by reference for as long as the
    // operator lives.
    QStringList reported;
    {
        ui::Operator op;
        op.setFailureHandler([&](const QString& m) { reported << m; });
        op.setTimeout(300);
        op.on("frmSample").type("txtAccNum", "A-1");  // and then nothing
        auto f = std::make_shared<frmSample>();
        // No queued step closes the form, so this call returns only because the operator gives up
        // after its timeout and takes the form down.
        f->Show(ui::vbModal);
        EXPECT_FALSE(f->isShown());
    }
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("frmSample ('Sample Result') is waiting for the operator")) << reported[0].toStdString();
}

TEST(Operator, AFormWithNothingQueuedIsNamed) {
    QStringList reported;
    {
        ui::Operator op;
        op.setFailureHandler([&](const QString& m) { reported << m; });
        op.setTimeout(200);
        // With level and deepest both 1 this is a single dialog, enough to check that the report
        // gives both name and caption.
        auto f = std::make_shared<frmNested>(1, 1);
        f->Show(ui::vbModal);
    }
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("frmNested ('Level 1') came up and nothing is queued")) << reported[0].toStdString();
}

TEST(Operator, UnansweredMessageBoxAndUnusedStepsAreReported) {
    QStringList reported;
    {
        ui::Operator op;
        op.setFailureHandler([&](const QString& m) { reported << m; });
        // With no answer queued the box falls back to its default button. vbDefaultButton2 makes
        // that the second of Yes and No, hence vbNo.
        EXPECT_EQ(ui::MsgBox("Delete?", ui::vbYesNo + ui::vbDefaultButton2), ui::vbNo);  // its default button
        op.on("frmMedTech").click("cmdOK");
        op.answer(ui::vbYes);
    }
    // The missing answer is reported during the MsgBox call and so comes first; the unused form
    // script and the unused answer follow when the operator goes out of scope.
    ASSERT_EQ(reported.size(), 3);
    EXPECT_TRUE(reported[0].contains("no answer queued: \"Delete?\""));
    EXPECT_TRUE(reported[1].contains("frmMedTech never came up"));
    EXPECT_TRUE(reported[2].contains("never came up"));
}

TEST(Operator, StepOnAMissingControlIsReported) {
    QStringList reported;
    {
        ui::Operator op;
        op.setFailureHandler([&](const QString& m) { reported << m; });
        op.on("frmSample").click("cmdNope").close();
        auto f = std::make_shared<frmSample>();
        f->Show(ui::vbModal);
    }
    // The failed click gives one report, and the close() queued behind it adds none.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("click cmdNope")) << reported[0].toStdString();
    EXPECT_TRUE(reported[0].contains("438")) << reported[0].toStdString();
}

TEST(Operator, CloseBoxAsksQueryUnloadWhichCanCancel) {
    ui::TestOperator op;
    bool shownAfterCancel = false;
    auto f = std::make_shared<frmSample>();
    f->queryUnloadCancel = 1;
    // The first close() is refused because Cancel is 1. The step in between clears the flag while
    // the form is still up, so the second one unloads it.
    op.on("frmSample")
        .close()
        .run([&](ui::Form& form) {
            shownAfterCancel = form.isShown();
            static_cast<frmSample&>(form).queryUnloadCancel = 0;
        })
        .close();
    f->Show(ui::vbModal);
    EXPECT_TRUE(shownAfterCancel);
    EXPECT_EQ(f->events.filter("QueryUnload").size(), 2);
    // Equal counts for both filters mean that each query carried mode 0.
    EXPECT_EQ(f->events.filter("QueryUnload:0").size(), 2);  // vbFormControlMenu
    EXPECT_FALSE(f->isLoaded());
}

TEST(Operator, FormLoadsWhenTopIsSetAndFillResultsIsCalledByName) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSample>();
    EXPECT_FALSE(f->isLoaded());
    // Setting Top loads the form without showing it. Setting Left and the later Show find it
    // loaded, so loads stays at 1.
    f->setTop(2350);
    f->setLeft(100);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_EQ(f->loads, 1);
    // The name is looked up at run time among those registered with addMethod.
    f->call("Fill_Results");
    QString method;
    op.on("frmSample").run([&](ui::Form& form) { method = form.control<ui::TextBox>("txtMethod")->Text(); }).close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->loads, 1);
    EXPECT_EQ(method, "ELISA");
    EXPECT_EQ(f->Top(), 2350);
    EXPECT_TRUE(f->events.contains("txtMethod_Change:ELISA"));  // code setting Text raises Change
}

TEST(Operator, ShowingAShownFormModallyFailsWith400) {
    ui::TestOperator op;
    int number = 0;
    op.on("frmSample")
        .run([&](ui::Form& form) {
            // Caught inside the step, so the script carries on to close() and the outer Show can
            // return.
            try {
                form.Show(ui::vbModal);
            } catch (const vb::Error& e) {
                number = e.number();
            }
        })
        .close();
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);
    EXPECT_EQ(number, 400);
}
