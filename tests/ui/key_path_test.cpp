// Keys take the path a user's keys take: the form's preview first, then the
// control's KeyPress by reference, then the field; Enter moves on as Tab.
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/ui/sample_forms.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using testforms::frmSample;

namespace {

// Gives "none" when no control is active, so a lost focus shows up as a failed comparison instead
// of a null pointer being followed.
QString focused(ui::Form& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : QString("none"); }

}  // namespace

// Runs the same name through three fields, with a new form and operator each time.
TEST(KeyPath, ApostropheTypedAnywhereBecomesBacktick) {
    for (const QString field : {"txtAccNum", "txtMethod", "txtRemarks"}) {
        SCOPED_TRACE(field.toStdString());
        ui::TestOperator op;
        QString seen;
        op.on("frmSample")
            .type("txtAccNum", "A-1")
            .type(field, "O'BRIEN's")
            .run([&](ui::Form& f) { seen = f.control<ui::TextBox>(field)->Text(); })
            .close();
        auto f = std::make_shared<frmSample>();
        f->Show(ui::vbModal);
        // type() adds to what the field holds. When the field is txtAccNum itself, the name lands
        // behind the "A-1" typed first; the other two start empty.
        EXPECT_EQ(seen, field == "txtAccNum" ? "A-1O`BRIEN`s" : "O`BRIEN`s");
    }
}

TEST(KeyPath, NumericFieldBeepsAndDropsOtherKeys) {
    struct Case {
        const char* typed;
        const char* kept;
        int beeps;
    };
    // The filter judges single keys, not the number as a whole: "1.2.3" passes untouched. In
    // "12a3.5" only the "a" is dropped, with one beep. In "x'y" all three go, and the apostrophe
    // beeps too, although the form's preview has turned it into a backtick by then.
    for (const Case& c : {Case{"12a3.5", "123.5", 1}, Case{"7", "7", 0}, Case{"x'y", "", 3}, Case{"1.2.3", "1.2.3", 0}}) {
        SCOPED_TRACE(c.typed);
        ui::TestOperator op;
        QString seen;
        op.on("frmSample")
            .type("txtAccNum", "A-1")
            .type("txtNumber", c.typed)
            .run([&](ui::Form& f) { seen = f.control<ui::TextBox>("txtNumber")->Text(); })
            .close();
        auto f = std::make_shared<frmSample>();
        f->Show(ui::vbModal);
        EXPECT_EQ(seen, c.kept);
        EXPECT_EQ(op.beeps(), c.beeps);
    }
}

// Backspace has to pass the filter that drops letters: "125" becomes "12" without a beep.
TEST(KeyPath, BackspaceStillWorksInNumericField) {
    ui::TestOperator op;
    QString seen;
    op.on("frmSample")
        .type("txtAccNum", "A-1")
        .type("txtNumber", "125")
        .press("Backspace")
        .run([&](ui::Form& f) { seen = f.control<ui::TextBox>("txtNumber")->Text(); })
        .close();
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);
    EXPECT_EQ(seen, "12");
    EXPECT_EQ(op.beeps(), 0);
}

// The focus is noted after each of four Enters, so a skipped or doubled move shows at the step
// where it happens. The sample number is filled first because it is mandatory and checked on
// leaving the field.
TEST(KeyPath, EnterMovesToTheNextFieldInTabOrder) {
    ui::TestOperator op;
    QStringList path;
    const auto where = [&](ui::Form& f) { path << focused(f); };
    op.on("frmSample")
        .type("txtAccNum", "A-1")
        .press("Enter")
        .run(where)
        .press("Enter")
        .run(where)
        .press("Enter")
        .run(where)
        .press("Enter")
        .run(where)
        .close();
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);
    EXPECT_EQ(path, QStringList({"txtMethod", "txtNumber", "cboKind", "chkUrgent"}));
}

// keys() names no field and types wherever the focus is, so "two" reaches the remarks only if
// Enter left the focus there. The line break is read back as a single "\n".
TEST(KeyPath, EnterInMultiLineRemarksStartsANewLine) {
    ui::TestOperator op;
    QString text, where;
    op.on("frmSample")
        .type("txtAccNum", "A-1")
        .type("txtRemarks", "one")
        .press("Enter")
        .keys("two")
        .run([&](ui::Form& f) {
            text = f.control<ui::TextBox>("txtRemarks")->Text();
            where = focused(f);
        })
        .close();
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);
    EXPECT_EQ(text, "one\ntwo");
    EXPECT_EQ(where, "txtRemarks");
}

TEST(KeyPath, KeyPressCanReplaceAndKeyDownCanCancel) {
    ui::TestOperator op;
    QString text;
    auto f = std::make_shared<frmSample>();
    // The handler changes the key through its reference, and the field receives the changed one:
    // "e" is 101, less 32 is 69, "E".
    f->txtMethod->KeyPress = [](int16_t& k) {
        if (k >= 'a' && k <= 'z') k = int16_t(k - 32);  // upper-case as typed
    };
    // A code set to 0 cancels the key. If Home still worked, the "x" typed after it would go in at
    // the front and give "XELISA" instead of "ELISAX".
    f->txtMethod->KeyDown = [](int16_t& code, int16_t&) {
        if (code == ui::vbKeyHome) code = 0;  // Home does nothing here
    };
    op.on("frmSample")
        .type("txtAccNum", "A-1")
        .type("txtMethod", "elisa")
        .press("Home")
        .keys("x")
        .run([&](ui::Form& form) { text = form.control<ui::TextBox>("txtMethod")->Text(); })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(text, "ELISAX");
}

TEST(KeyPath, SendKeysTabMovesAfterTheHandler) {
    ui::TestOperator op;
    QString where;
    auto f = std::make_shared<frmSample>();
    // With the form's own Enter-as-Tab switched off, only the handler's SendKeys can move the
    // focus. Setting k to 0 uses up the Enter itself. The expected field is the very next one, so
    // a second move would fail the test.
    f->setEnterMovesNext(false);
    f->txtMethod->KeyPress = [](int16_t& k) {
        if (k == 13) {
            k = 0;
            ui::SendKeys("{TAB}");
        }
    };
    op.on("frmSample")
        .type("txtAccNum", "A-1")
        .type("txtMethod", "x")
        .press("Enter")
        .run([&](ui::Form& form) { where = focused(form); })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(where, "txtNumber");
}

// The focus is still in txtAccNum when the access key is pressed, so the saved number shows that
// the typed text had reached the handler. The count of one rules out a double click.
TEST(KeyPath, AccessKeyClicksTheButton) {
    ui::TestOperator op;
    op.on("frmSample").type("txtAccNum", "A-7").press("Alt+S");
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->saves, 1);
    EXPECT_EQ(f->savedAccNum, "A-7");
}

TEST(KeyPath, AnAccessKeyNoEnabledControlTakesTypesNothing) {
    struct Case {
        const char* field;
        const char* key;
    };
    for (const Case& c : {Case{"txtMethod", "Alt+V"},   // the key of Verify, disabled with its frame
                          Case{"txtRemarks", "Alt+Q"},  // no control's key
                          Case{"txtNumber", "Alt+7"}, Case{"txtMethod", "Alt+Shift+P"}}) {
        SCOPED_TRACE(std::string(c.field) + " " + c.key);
        auto f = std::make_shared<frmSample>();
        f->fraMedTech->setEnabled(false);  // as a clerk's form has it
        ui::TestOperator op;
        QString text, where;
        op.on("frmSample")
            .type("txtAccNum", "A-1")
            .type(c.field, "300")
            .run([&](ui::Form& form) {
                // The whole of "300" is selected, so a character that slipped through would
                // replace it: Alt+7 taken as typing would leave "7", which the numeric field
                // accepts.
                auto* box = form.control<ui::TextBox>(c.field);
                box->setSelStart(0);
                box->setSelLength(3);
            })
            .press(c.key)
            .run([&](ui::Form& form) {
                text = form.control<ui::TextBox>(c.field)->Text();
                where = focused(form);
            })
            .close();
        f->Show(ui::vbModal);
        EXPECT_EQ(text, "300");
        // The key must leave the focus alone as well as the text, and neither click the disabled
        // button nor beep.
        EXPECT_EQ(where, c.field);
        EXPECT_FALSE(f->events.contains("cmdVerify_Click"));
        EXPECT_EQ(op.beeps(), 0);
    }
}

// Where AltGr arrives as Alt, AltGr+Q carries "@": that is typing, not the
// access key Q, and the character reaches the field.
TEST(KeyPath, AnAltGrCharacterArrivingAsAltIsTyped) {
    auto f = std::make_shared<frmSample>();
    ui::TestOperator op;
    QString text;
    op.on("frmSample")
        .type("txtAccNum", "A-1")
        .type("txtRemarks", "x")
        .run([&](ui::Form& form) {
            // The events go straight to the widget with the focus, because this mix of key Q, Alt
            // and the text "@" is not one a key name describes. A failed ASSERT leaves only this
            // lambda; the script still goes on to close the form.
            QWidget* target = QApplication::focusWidget();
            ASSERT_TRUE(target);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier, QStringLiteral("@"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Q, Qt::AltModifier, QStringLiteral("@"));
            // sendEvent delivers at once and does not take ownership, so the events can live on
            // the stack and the text can be read right after.
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
            text = form.control<ui::TextBox>("txtRemarks")->Text();
        })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(text, "x@");
}

