// One form instance shown again after it was hidden (the shared dialogs and
// pickers are kept this way): each showing is the active window with the
// focus in it, so the operator's steps work on every showing.
#include "platform/ui/test_operator.h"
#include "tests/ui/sample_forms.h"

#include <QApplication>
#include <gtest/gtest.h>

using testforms::frmSample;

namespace {

// What a showing looked like when its first step ran.
struct Seen {
    bool active = false;
    QString focused;
};

Seen look(ui::Form& form) {
    Seen s;
    s.active = QApplication::activeWindow() == form.window();
    s.focused = form.ActiveControl() ? form.ActiveControl()->Name() : QStringLiteral("nothing");
    return s;
}

// A shared dialog as the result forms keep one: hidden by its OK button, shown again later.
class frmShared : public ui::Form {
public:
    frmShared() : Form("frmShared") {
        setCaption("Med Tech");
        setClientSize(3600, 1500);
        txtCode = add<ui::TextBox>("txtCode", 120, 120, 2000, 315);
        cmdOK = add<ui::CommandButton>("cmdOK", 120, 600, 1200, 375);
        cmdOK->setCaption("OK");
        cmdOK->setDefault(true);
        cmdOK->Click = [this] {
            codes << txtCode->Text();
            Hide();
        };
        txtCode->GotFocus = [this] { ++gotFocus; };
    }
    ui::TextBox* txtCode = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    QStringList codes;
    int gotFocus = 0;
};

}  // namespace

TEST(ShowAgain, TheSameModalFormShownThreeTimesIsDrivenEachTime) {
    ui::TestOperator op;
    auto dlg = std::make_shared<frmShared>();
    std::vector<Seen> seen;
    for (const char* code : {"MT1", "MT2", "MT3"})
        op.on("frmShared").run([&](ui::Form& f) { seen.push_back(look(f)); }).fill("txtCode", code).press("Enter");
    for (int i = 0; i < 3; ++i) {
        dlg->Show(ui::vbModal);
        EXPECT_FALSE(dlg->isShown());
    }
    EXPECT_EQ(dlg->codes, (QStringList{"MT1", "MT2", "MT3"}));
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.active);
        EXPECT_EQ(s.focused, "txtCode");
    }
    EXPECT_EQ(dlg->gotFocus, 3);  // the field gets the focus again as on the first showing
    EXPECT_TRUE(op.allUsed());
}

TEST(ShowAgain, ASharedDialogOpenedTwiceFromOneHandlerIsActiveBothTimes) {
    ui::TestOperator op;
    auto dlg = std::make_shared<frmShared>();
    auto f = std::make_shared<frmSample>();
    f->cmdVerify->Click = [&] {
        dlg->Show(ui::vbModal);  // the code asks twice in a row, the host never active between
        dlg->Show(ui::vbModal);
    };
    op.on("frmSample").type("txtAccNum", "A-1").click("cmdVerify").close();
    op.on("frmShared").type("txtCode", "first").click("cmdOK");
    op.on("frmShared").fill("txtCode", "second").press("Enter");  // the text of the first is still there
    f->Show(ui::vbModal);
    EXPECT_EQ(dlg->codes, (QStringList{"first", "second"}));
    EXPECT_TRUE(op.allUsed());
}

TEST(ShowAgain, AModelessFormHiddenAndShownTakesTheFocusBack) {
    ui::TestOperator op;
    auto dlg = std::make_shared<frmShared>();
    for (int i = 0; i < 2; ++i) {
        dlg->Show();
        ui::input::activate(*dlg);
        EXPECT_TRUE(dlg->txtCode->hasFocus()) << "showing " << i;
        ui::input::typeInto(*dlg->txtCode, QString::number(i));
        dlg->Hide();
    }
    EXPECT_EQ(dlg->txtCode->Text(), "01");
    EXPECT_EQ(dlg->gotFocus, 2);
    dlg->Unload();
}
