// The standard controls raise their events as the originals do, also when
// code sets their values.
#include "platform/ui/test_operator.h"
#include "tests/ui/sample_forms.h"

#include <gtest/gtest.h>

#include <QApplication>

using testforms::frmSample;

// The count adds up as 1 for setting "a", 0 for setting it again and 2 for typing "b" and "c". The
// lambda replaces the handler from the constructor, so events gets no entry here.
TEST(TextBox, ChangeOnTypingAndOnCodeButNotForTheSameText) {
    auto f = std::make_shared<frmSample>();
    int changes = 0;
    f->txtMethod->Change = [&] { ++changes; };
    f->txtMethod->setText("a");
    f->txtMethod->setText("a");
    EXPECT_EQ(changes, 1);
    ui::TestOperator op;
    // txtAccNum is filled first here and in the tests below, since its Validate would not let the
    // focus move on from a blank field. type() adds to the "a" already there.
    op.on("frmSample").type("txtAccNum", "A").type("txtMethod", "bc").close();
    f->Show(ui::vbModal);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(f->txtMethod->Text(), "abc");
}

TEST(TextBox, MaxLengthLimitsTypingOnly) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSample>();
    // Of the 19 digits typed, the field takes the first 15, its MaxLength. The 26 characters set
    // from code below are all kept.
    op.on("frmSample").type("txtAccNum", "1234567890123456789").close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->txtAccNum->Text(), "123456789012345");
    f->txtAccNum->setText("a text longer than fifteen");
    EXPECT_EQ(f->txtAccNum->Text(), "a text longer than fifteen");
}

TEST(TextBox, SelectionMembers) {
    auto f = std::make_shared<frmSample>();
    f->txtMethod->setText("ABCDEF");
    // Positions count from 0, so start 2 and length 3 cover C, D and E. Setting SelText replaces
    // just that stretch, which turns ABCDEF into ABxF.
    f->txtMethod->setSelStart(2);
    f->txtMethod->setSelLength(3);
    EXPECT_EQ(f->txtMethod->SelText(), "CDE");
    f->txtMethod->setSelText("x");
    EXPECT_EQ(f->txtMethod->Text(), "ABxF");
    f->txtRemarks->setText("line one\nline two");
    f->txtRemarks->setSelStart(5);
    // The line break counts as one character: "one" is 3, the break 1 and "line" 4, which makes 8.
    f->txtRemarks->setSelLength(8);
    EXPECT_EQ(f->txtRemarks->SelText(), "one\nline");
}

TEST(TextBox, LockedFieldTakesNoTyping) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSample>();
    f->txtMethod->setText("fixed");
    // Locking stops the user, not the code, so the text is set and stays readable. The typing step
    // itself still runs without an error.
    f->txtMethod->setLocked(true);
    op.on("frmSample").type("txtAccNum", "A").type("txtMethod", "zz").close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->txtMethod->Text(), "fixed");
}

TEST(ComboBox, ListMembersAndClickFromCodeAndUser) {
    auto f = std::make_shared<frmSample>();
    auto* c = f->cboKind;
    EXPECT_EQ(c->ListCount(), 3);
    // Nothing is chosen until code or the user picks an item.
    EXPECT_EQ(c->ListIndex(), -1);
    // The number belongs to the item, not to the position. When "Serum" is removed below, "Whole
    // blood" moves from 2 to 1 and takes its 77 along.
    c->setItemData(2, 77);
    c->setListIndex(2);
    EXPECT_EQ(c->Text(), "Whole blood");
    EXPECT_EQ(c->ItemData(2), 77);
    EXPECT_TRUE(f->events.contains("cboKind_Click:Whole blood"));
    // The match ignores case: "plasma" finds "Plasma" at index 1.
    c->setText("plasma");  // an item of a drop-down list: chosen
    EXPECT_EQ(c->ListIndex(), 1);
    int number = 0;
    try {
        c->setText("Urine");
    } catch (const vb::Error& e) {
        number = e.number();
    }
    // Text that matches no item is refused with an error, since this style has no free text.
    EXPECT_EQ(number, 383);
    // Reading past the end gives an empty string, not an error.
    EXPECT_EQ(c->List(9), "");
    c->RemoveItem(0);
    EXPECT_EQ(c->List(0), "Plasma");
    EXPECT_EQ(c->ItemData(1), 77);

    ui::TestOperator op;
    // The beginning of an item is enough for choose(): "Pla" picks "Plasma".
    op.on("frmSample").type("txtAccNum", "A").choose("cboKind", "Pla").close();
    f->Show(ui::vbModal);
    EXPECT_EQ(f->events.filter("cboKind_Click").last(), "cboKind_Click:Plasma");
}

TEST(ComboBox, DropdownComboTakesTypedTextAndSortedAdds) {
    auto f = std::make_shared<frmSample>();
    // No style is set, so this is the editable kind, which accepts text that is not in its list.
    auto* c = f->add<ui::ComboBox>("cboFree", 4000, 120, 2000, 315);
    c->setSorted(true);
    for (const char* s : {"pear", "apple", "fig"}) c->AddItem(s);
    EXPECT_EQ(c->List(0), "apple");
    // NewIndex tells where the last item added was put. "fig" goes between "apple" and "pear", so
    // it is 1 and not 2.
    EXPECT_EQ(c->NewIndex(), 1);  // "fig"
    int changes = 0;
    c->Change = [&] { ++changes; };
    ui::TestOperator op;
    op.on("frmSample").type("txtAccNum", "A").type("cboFree", "kiwi").close();
    f->Show(ui::vbModal);
    EXPECT_EQ(c->Text(), "kiwi");
    // Typed text chooses no item and is not added to the list; it raises Change once per letter,
    // four times for "kiwi".
    EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(c->ListCount(), 3);
}

// The list is made when it first drops down, in the box's font, and takes
// the keys while it is open (Enter chooses); typing in the box completes nothing.
TEST(ComboBox, TheListDropsDownInTheBoxsFontAndTypingCompletesNothing) {
    auto f = std::make_shared<frmSample>();
    auto* c = f->add<ui::ComboBox>("cboFree", 4000, 120, 2000, 315);
    // Set before the list first opens. Its font is read from the popup while that is up, as it is
    // gone after Enter.
    c->setFontSize(12);
    for (const char* s : {"apple", "fig", "pear"}) c->AddItem(s);
    QString clicked;
    c->Click = [&] { clicked = c->Text(); };
    double listPoints = 0;
    ui::TestOperator op;
    op.on("frmSample")
        .type("txtAccNum", "A")
        .type("cboFree", "ap")
        .run([&](ui::Form&) { EXPECT_EQ(c->Text(), "ap"); })
        .press("F4")
        .run([&](ui::Form&) {
            QWidget* list = QApplication::activePopupWidget();
            // A failed assertion leaves only this lambda. listPoints then stays 0, so the check
            // after Show fails as well.
            ASSERT_NE(list, nullptr);
            listPoints = list->font().pointSizeF();
        })
        .press("Down")
        .press("Enter")
        .run([&](ui::Form&) { EXPECT_EQ(QApplication::activePopupWidget(), nullptr); })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(listPoints, 12);
    // F4 opens the list on "apple", Down moves to "fig" and Enter chooses it. The typed "ap" has
    // no say in where the list starts.
    EXPECT_EQ(clicked, "fig");  // the list opens on the first item
}

TEST(CheckBox, ValueFromCodeRaisesClickAndUserClickToggles) {
    auto f = std::make_shared<frmSample>();
    f->chkUrgent->setValue(ui::vbChecked);
    // The value is already set, so this raises no second Click.
    f->chkUrgent->setValue(ui::vbChecked);
    EXPECT_EQ(f->events.filter("chkUrgent_Click").size(), 1);
    ui::TestOperator op;
    // The click leaves the focus on the box, so Space toggles it again: from checked to 0, then
    // back to 1.
    op.on("frmSample").type("txtAccNum", "A").click("chkUrgent").press("Space").close();
    f->Show(ui::vbModal);
    // mid(1) skips the event raised by code before the form was shown.
    EXPECT_EQ(f->events.filter("chkUrgent_Click").mid(1), QStringList({"chkUrgent_Click:0", "chkUrgent_Click:1"}));
}

// Option buttons exclude each other only within one container. optA and optB sit on the form and
// optC in the frame, so choosing optB clears optA and leaves optC set.
TEST(OptionButton, OneOfAGroupPerContainer) {
    auto f = std::make_shared<frmSample>();
    auto* a = f->add<ui::OptionButton>("optA", 4000, 600, 1500, 255);
    auto* b = f->add<ui::OptionButton>("optB", 4000, 900, 1500, 255);
    auto* inFrame = f->add<ui::OptionButton>("optC", 120, 120, 1500, 255, f->fraMedTech);
    int clicks = 0;
    b->Click = [&] { ++clicks; };
    a->setValue(true);
    inFrame->setValue(true);
    b->setValue(true);
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_TRUE(inFrame->Value());  // another group
    ui::TestOperator op;
    op.on("frmSample").type("txtAccNum", "A").click("optA").click("optB").click("optB").close();
    f->Show(ui::vbModal);
    EXPECT_TRUE(b->Value());
    EXPECT_FALSE(a->Value());
    // One Click comes from setting the value in code and one from the user's first click on optB.
    // The second click finds it already chosen and raises none.
    EXPECT_EQ(clicks, 2);
}

TEST(Label, CaptionAutoSizeAndAccessKey) {
    auto f = std::make_shared<frmSample>();
    auto* l = f->add<ui::Label>("lblX", 0, 0, 100, 100);
    l->setAutoSize(true);
    l->setCaption("Fish && Chips");
    // The label starts at 100 by 100 and grows to fit its caption. The limit on the height shows
    // that the text stayed on one line.
    EXPECT_GT(l->Width(), 100);
    EXPECT_LT(l->Height(), 400);
    ui::TestOperator op;
    QString where;
    op.on("frmSample")
        .type("txtAccNum", "A")
        .focus("txtMethod")
        .press("Alt+N")  // the label before txtAccNum
        .run([&](ui::Form& form) { where = form.ActiveControl()->Name(); })
        .close();
    f->Show(ui::vbModal);
    EXPECT_EQ(where, "txtAccNum");
}

// The focus is in a text box when the key is pressed, so the key has to find its button from
// there. The form also has Enter set to move to the next field, and the default button must win
// over that.
TEST(CommandButton, DefaultTakesEnterAndCancelTakesEscape) {
    for (const QString key : {"Enter", "Escape"}) {
        ui::TestOperator op;
        auto f = std::make_shared<frmSample>();
        int defaults = 0, cancels = 0;
        f->cmdVerify->setDefault(true);
        f->cmdVerify->Click = [&] { ++defaults; };
        f->cmdAsk->setCancel(true);
        // Replaces the handler that asks a question, so Escape brings up no message box that would
        // need an answer.
        f->cmdAsk->Click = [&] { ++cancels; };
        op.on("frmSample").type("txtAccNum", "A").type("txtMethod", "x").press(key).close();
        f->Show(ui::vbModal);
        EXPECT_EQ(defaults, key == "Enter" ? 1 : 0);
        EXPECT_EQ(cancels, key == "Escape" ? 1 : 0);
    }
}

TEST(Form, ScreenKnowsTheActiveFormAndMousePointer) {
    ui::TestOperator op;
    QString active;
    op.on("frmSample")
        .run([&](ui::Form&) {
            // Read inside a step, while the form is up and active.
            active = ui::Screen::ActiveForm() ? ui::Screen::ActiveForm()->Name() : "none";
            ui::Screen::setMousePointer(ui::vbHourglass);
        })
        .close();
    auto f = std::make_shared<frmSample>();
    f->Show(ui::vbModal);
    EXPECT_EQ(active, "frmSample");
    EXPECT_EQ(ui::Screen::MousePointer(), ui::vbHourglass);
    // The pointer belongs to the whole application and outlives the form, so it has to be reset
    // here or later tests would inherit the hourglass.
    ui::Screen::setMousePointer(ui::vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Hide and close both end a modal Show, but only close unloads. The form is therefore still loaded
// between the two showings and Form_Load runs once.
TEST(Form, HideEndsTheModalLoopAndShowingAgainWorks) {
    ui::TestOperator op;
    auto f = std::make_shared<frmSample>();
    f->cmdVerify->Click = [&] { f->Hide(); };
    // One script per showing: the first ends when cmdVerify hides the form, and the second waits
    // for the next Show.
    op.on("frmSample").type("txtAccNum", "A").click("cmdVerify");
    op.on("frmSample").close();
    f->Show(ui::vbModal);
    EXPECT_TRUE(f->isLoaded());
    f->Show(ui::vbModal);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_EQ(f->loads, 1);
}
