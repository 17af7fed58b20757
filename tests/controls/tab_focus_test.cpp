// Where the focus goes when a tab change takes its page out of sight: the
// first control of the new page that can take it, else the tab control
// itself; never on to the next button of the form, which a stray Enter would
// press. A focus on the tabs, or outside the tab control, stays.
#include "platform/controls/controls.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class frmTabs : public ui::Form {
public:
    frmTabs() : Form("frmTabs") {
        setClientSize(8000, 4200);
        txtAccNum = add<ui::TextBox>("txtAccNum", 120, 120, 1500, 315);
        sstb = add<ui::TabControl>("sstbMain", 120, 600, 6000, 2400);
        sstb->setTabs(3);
        sstb->setTabCaption(0, "Screen &1");
        sstb->setTabCaption(1, "Screen &2");
        sstb->setTabCaption(2, "Screen &3");
        add<ui::TextBox>("txtGross", 240, 600, 2000, 315, sstb->Page(0));
        // Everything on the second page waits for a choice on the first.
        auto* fraClosed = add<ui::Frame>("fraClosed", 240, 600, 4000, 1200, sstb->Page(1));
        add<ui::CheckBox>("chkInfection", 120, 300, 2000, 255, fraClosed);
        add<ui::TextBox>("txtOther", 120, 660, 2000, 315, fraClosed);
        fraClosed->setEnabled(false);
        add<ui::TextBox>("txtMicro", 240, 600, 2000, 315, sstb->Page(2));
        cmdVerify = add<ui::CommandButton>("cmdVerify", 6300, 600, 1500, 450);
        cmdVerify->setCaption("&Verify && Save");
        cmdVerify->Click = [this] { ++verified; };
    }
    ui::TextBox* txtAccNum = nullptr;
    ui::TabControl* sstb = nullptr;
    ui::CommandButton* cmdVerify = nullptr;
    int verified = 0;
};

struct TabChange {
    const char* name;
    const char* from;  // the control the user is in
    std::function<void(ui::Visit&)> change;
    const char* focus;  // where the focus is after the change
    friend void PrintTo(const TabChange& c, std::ostream* os) { *os << c.name; }
};

class TabFocus : public ::testing::TestWithParam<TabChange> {};

TEST_P(TabFocus, StaysOnTheTabControlWhenTheNewPageHasNothingToTake) {
    const TabChange& c = GetParam();
    ui::TestOperator op;
    auto f = std::make_shared<frmTabs>();
    QString focused;
    ui::Visit& v = op.on("frmTabs").focus(c.from);
    c.change(v);
    v.run([&](ui::Form&) {
         const ui::Control* now = ui::detail::controlOf(QApplication::focusWidget());
         focused = now ? now->Name() : QStringLiteral("nothing");
     })
        .press("Enter")  // a stray Enter presses nothing
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(focused, c.focus);
    EXPECT_EQ(f->verified, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TabFocus,
    ::testing::Values(
        TabChange{"AccessKeyToAPageWithEverythingDisabled", "txtGross", [](ui::Visit& v) { v.press("Alt+2"); },
                  "sstbMain"},
        TabChange{"AccessKeyToAPageWithAField", "txtGross", [](ui::Visit& v) { v.press("Alt+3"); }, "txtMicro"},
        TabChange{"CodeChangingTheTab", "txtGross", [](ui::Visit& v) { v.run([](ui::Form& f) {
                      f.control<ui::TabControl>("sstbMain")->setTab(1);
                  }); },
                  "sstbMain"},
        TabChange{"AClickOnATab", "txtGross", [](ui::Visit& v) { v.clickTab("sstbMain", 2); }, "sstbMain"},
        TabChange{"FromOutsideTheTabControl", "txtAccNum", [](ui::Visit& v) { v.press("Alt+2"); }, "txtAccNum"}),
    [](const ::testing::TestParamInfo<TabChange>& p) { return std::string(p.param.name); });

}  // namespace
