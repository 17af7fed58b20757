// Spin button, progress bar, tab control, rich text box, forms check box
// and flat button.
#include "platform/controls/controls.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

namespace {

// Tests six smaller controls on one shared form, mostly by playing a user's steps and then reading
// what the controls and counters hold. Handlers write spin, tab and check box events into one
// list, in order, and count button clicks and remark changes. Steps are queued on a test operator
// before the modal Show, which runs them until the form closes. An empty txtAccNum refuses to give
// up the focus, so tests that go on to another control type something there first.
class frmSmall : public ui::Form {
public:
    frmSmall() : Form("frmSmall") {
        setClientSize(8000, 5000);
        // Lets the form's Form_KeyPress see each character before the control with the focus does.
        setKeyPreview(true);
        txtAccNum = add<ui::TextBox>("txtAccNum", 120, 120, 1500, 315);
        // Setting Cancel keeps the focus here while the box is empty.
        txtAccNum->Validate = [this](bool& Cancel) { Cancel = txtAccNum->Text().isEmpty(); };
        spin = add<ui::UpDown>("UpDown", 1740, 120, 255, 315);
        sstb = add<ui::TabControl>("sstbMain", 120, 600, 6000, 2400);
        sstb->setTabs(2);
        sstb->setTabCaption(0, "Screen 1");
        sstb->setTabCaption(1, "Screen 2");
        txtGross = add<ui::TextBox>("txtGross", 240, 600, 2000, 315, sstb->Page(0));
        // The same position as txtGross but on the other page, so the two are not on show
        // together.
        txtMicro = add<ui::TextBox>("txtMicro", 240, 600, 2000, 315, sstb->Page(1));
        rtfRemarks = add<ui::RichTextBox>("rtfRemarks", 120, 3120, 4000, 945);
        chkPositive = add<ui::FormsCheckBox>("chkPositive", 4300, 3120, 1800, 255);
        chkPositive->setCaption("Positive");
        cmdSave = add<ui::FlatButton>("cmdSave", 6300, 3120, 1200, 375);
        cmdSave->setCaption("&Save");
        pbar = add<ui::ProgressBar>("pbarSave", 120, 4200, 4000, 255);
        cmdSave->Click = [this] { ++saves; };
        // The value is logged as it stands when the event runs, which shows that the click is
        // reported before the step is made.
        spin->UpClick = [this] { events << QStringLiteral("UpClick %1").arg(spin->Value()); };
        spin->DownClick = [this] { events << QStringLiteral("DownClick %1").arg(spin->Value()); };
        spin->Change = [this] { events << QStringLiteral("Change %1").arg(spin->Value()); };
        sstb->TabClick = [this](int16_t previous) { events << QStringLiteral("TabClick from %1").arg(previous); };
        chkPositive->Change = [this] { events << "chk Change"; };
        chkPositive->Click = [this] { events << "chk Click"; };
        rtfRemarks->Change = [this] { ++remarkChanges; };
    }
    void Form_KeyPress(int16_t& KeyAscii) override {
        // Writing to the reference changes what the control receives: an apostrophe (39) becomes a
        // backquote (96), so O'BRIEN is stored as O`BRIEN.
        if (KeyAscii == 39) KeyAscii = 96;
    }
    ui::TextBox* txtAccNum = nullptr;
    ui::UpDown* spin = nullptr;
    ui::TabControl* sstb = nullptr;
    ui::TextBox* txtGross = nullptr;
    ui::TextBox* txtMicro = nullptr;
    ui::RichTextBox* rtfRemarks = nullptr;
    ui::FormsCheckBox* chkPositive = nullptr;
    ui::FlatButton* cmdSave = nullptr;
    ui::ProgressBar* pbar = nullptr;
    QStringList events;
    int saves = 0;
    int remarkChanges = 0;
};

}  // namespace

TEST(UpDown, ArrowsStepWithinTheRange) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSmall>();
    f->spin->setMax(5);
    f->spin->setIncrement(2);
    f->spin->setValue(2);
    // Drops events raised by the setup above, so the list holds only the user's steps.
    f->events.clear();
    op.on("frmSmall").spin("UpDown", true).spin("UpDown", true).spin("UpDown", true).spin("UpDown", false).close();
    f->Show(ui::vbModal);
    // From 2 the first step gives 4. The second would give 6 and is held at the maximum 5. The
    // third has nowhere to go, so it raises UpClick without Change. The step down gives 3.
    EXPECT_EQ(f->events, QStringList({"UpClick 2", "Change 4", "UpClick 4", "Change 5", "UpClick 5", "DownClick 5",
                                      "Change 3"}));
    // With automatic stepping off, a step by the user leaves the value at 3.
    f->spin->setAutoStep(false);
    f->spin->userStep(true);
    EXPECT_EQ(f->spin->Value(), 3);
}

TEST(ProgressBar, ValueOutsideTheRangeFailsWith380) {
    auto f = std::make_shared<frmSmall>();
    f->pbar->setMax(10);
    f->pbar->setValue(4);
    int number = 0;
    try {
        // The value is refused and not cut back to the maximum of 10; the 4 set before stays.
        f->pbar->setValue(11);
    } catch (const vb::Error& e) {
        number = e.number();
    }
    EXPECT_EQ(number, 380);
    EXPECT_EQ(f->pbar->Value(), 4);
}

TEST(TabControl, OnlyTheCurrentPageShowsAndClicksReportThePreviousTab) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSmall>();
    // The flags start as the opposite of what is expected, so a step that did not run fails the
    // test.
    bool microBefore = true, microAfter = false;
    op.on("frmSmall")
        .type("txtAccNum", "A")
        .run([&](ui::Form&) { microBefore = f->txtMicro->canFocus(); })
        .clickTab("sstbMain", 1)
        .run([&](ui::Form&) { microAfter = f->txtMicro->canFocus(); })
        .type("txtMicro", "cocci")
        .close();
    f->Show(ui::vbModal);
    EXPECT_FALSE(microBefore);
    EXPECT_TRUE(microAfter);
    EXPECT_EQ(f->sstb->Tab(), 1);
    EXPECT_EQ(f->txtMicro->Text(), "cocci");
    EXPECT_TRUE(f->events.contains("TabClick from 0"));
    // Changing the tab from code raises TabClick just as a click does, with 1 as the previous tab.
    f->sstb->setTab(0);
    EXPECT_TRUE(f->events.contains("TabClick from 1"));
}

TEST(RichTextBox, PlainMultiLineTextWithTheFormsKeys) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSmall>();
    op.on("frmSmall").type("txtAccNum", "A").type("rtfRemarks", "O'BRIEN").press("Enter").keys("ok").close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->rtfRemarks->Text(), "O`BRIEN\nok");
    // Each key that adds text counts once: seven for O'BRIEN, one for Enter and two for ok.
    EXPECT_EQ(f->remarkChanges, 10);
    // The start counts from 0, so 2 skips the O and the backquote.
    f->rtfRemarks->setSelStart(2);
    f->rtfRemarks->setSelLength(5);
    EXPECT_EQ(f->rtfRemarks->SelText(), "BRIEN");
}

TEST(FormsCheckBox, TrueFalseAndNull) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSmall>();
    // The box starts as False and not as Null, though it can hold both.
    EXPECT_EQ(f->chkPositive->Value(), vb::Variant(false));
    op.on("frmSmall").type("txtAccNum", "A").click("chkPositive").close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->chkPositive->Value(), vb::Variant(true));
    // One click gives one Change and then one Click, so a Click handler already finds the new
    // value.
    EXPECT_EQ(f->events, QStringList({"chk Change", "chk Click"}));
    f->chkPositive->setValue(vb::Variant::null());
    EXPECT_TRUE(f->chkPositive->Value().isNull());
}

TEST(FlatButton, ClickAndAccessKeyButNotPastValidate) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSmall>();
    // The first click is refused because txtAccNum is empty. After A is typed, one save comes from
    // the click and one from Alt+S, the access key set by "&Save".
    op.on("frmSmall")
        .focus("txtAccNum")
        .click("cmdSave")   // Validate keeps the focus: no click
        .type("txtAccNum", "A")
        .click("cmdSave")
        .press("Alt+S")
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->saves, 2);
}
