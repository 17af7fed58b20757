// A user control made of constituents: keys typed in a part reach the form's
// preview, then the user control, then the part; the user control is one
// control of the form for focus and Validate.
#include "platform/ui/test_operator.h"
#include "tests/ui/sample_forms.h"

#include <gtest/gtest.h>

namespace {

class EntryBox : public ui::UserControl {
public:
    EntryBox() : UserControl("EntryBox") {
        txtEntry = add<ui::TextBox>("txtEntry", 0, 0, 1500, 315);
        txtEntry->KeyPress = [this](int16_t& k) {
            KeyPress(k);  // to the host first, as the grid-entry control does
            if (k >= 'a' && k <= 'z') k = int16_t(k - 32);
        };
        txtEntry->GotFocus = [this] { ++partFocus; };
    }
    ui::TextBox* txtEntry = nullptr;
    int partFocus = 0;
};

class frmHost : public ui::Form {
public:
    frmHost() : Form("frmHost") {
        setClientSize(4000, 1500);
        setKeyPreview(true);
        txtFirst = add<ui::TextBox>("txtFirst", 120, 120, 1500, 315);
        entry = add<EntryBox>("grdEntry", 120, 600, 1500, 315);
        entry->KeyPress = [this](int16_t& k) {
            if (k == '0') k = 0;  // the host cancels zeros
        };
        entry->GotFocus = [this] { ++hostGotFocus; };
    }
    void Form_KeyPress(int16_t& k) override {
        if (k == 39) k = 96;
    }
    ui::TextBox* txtFirst = nullptr;
    EntryBox* entry = nullptr;
    int hostGotFocus = 0;
};

}  // namespace

TEST(UserControl, KeysGoToTheFormThenTheHostThenThePart) {
    ui::TestOperator op;
    auto f = std::make_shared<frmHost>();
    QString active;
    op.on("frmHost")
        .run([&](ui::Form&) { f->entry->txtEntry->SetFocus(); })
        .keys("a'0b")
        .run([&](ui::Form& form) { active = form.ActiveControl()->Name(); })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->entry->txtEntry->Text(), "A`B");
    EXPECT_EQ(active, "grdEntry");
    EXPECT_EQ(f->hostGotFocus, 1);
    EXPECT_EQ(f->entry->partFocus, 1);
    EXPECT_EQ(f->entry->constituent("txtEntry"), f->entry->txtEntry);
    EXPECT_EQ(f->findControl("txtEntry"), nullptr);  // parts are not the form's names
}

// The operator focusing a user control by its name: it has the focus when a
// part has it, whether the focus went there by the control's focus proxy or
// by code.
TEST(UserControl, FocusingItByNameCountsThePartThatTakesTheFocus) {
    ui::TestOperator op;
    auto f = std::make_shared<frmHost>();
    f->entry->widget()->setFocusProxy(f->entry->txtEntry->widget());
    bool hostHasFocus = false;
    op.on("frmHost")
        .focus("grdEntry")
        .keys("ab")
        .run([&](ui::Form&) { hostHasFocus = f->entry->hasFocus(); })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->entry->txtEntry->Text(), "AB");
    EXPECT_TRUE(hostHasFocus);
    EXPECT_EQ(f->hostGotFocus, 1);
}

TEST(UserControl, FocusingItWhileAPartHasTheFocusLeavesTheFocusThere) {
    ui::TestOperator op;
    auto f = std::make_shared<frmHost>();
    bool partHasFocus = false;
    op.on("frmHost")
        .run([&](ui::Form&) { f->entry->txtEntry->SetFocus(); })
        .focus("grdEntry")
        .run([&](ui::Form&) { partHasFocus = f->entry->txtEntry->hasFocus(); })
        .keys("c")
        .close();
    f->Show(ui::vbModal);
    EXPECT_TRUE(partHasFocus);
    EXPECT_EQ(f->entry->txtEntry->Text(), "C");
    EXPECT_FALSE(f->txtFirst->hasFocus());
}
