// Shared procedures reach a form's controls by name, as the original's late
// binding did: a missing name fails with 438, a missing array member with 340.
#include "platform/ui/test_operator.h"
#include "tests/ui/sample_forms.h"

#include <gtest/gtest.h>

using testforms::frmSample;

namespace {

// What the shared SetActionButtons does: reach three buttons by name.
void SetActionButtons(com::Dispatch& form, bool on) {
    // Two lookups by name follow each other, first the control and then its property, so the
    // procedure needs no control types. A wrong name in either one raises an error.
    for (const char* name : {"cmdPrint", "cmdVerify", "cmdSave"}) com::dispatchOf(form.get(name))->put("Enabled", on);
}

// Turns a raised vb::Error into its number, with 0 for no error. Exceptions of other types pass
// through and fail the test.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(ControlsByName, SharedProcedureSetsEnabledByName) {
    auto f = std::make_shared<frmSample>();
    SetActionButtons(*f, false);
    EXPECT_FALSE(f->cmdPrint->Enabled());
    EXPECT_FALSE(f->cmdVerify->Enabled());
    EXPECT_FALSE(f->cmdSave->Enabled());
    SetActionButtons(*f, true);
    EXPECT_TRUE(f->cmdSave->Enabled());
    // Checks the Qt widget as well, so a property that is stored but not passed on would be
    // noticed.
    EXPECT_TRUE(f->cmdSave->widget()->isEnabled());
}

TEST(ControlsByName, NamesAreCaseInsensitiveAndMissingOnesFailWith438) {
    auto f = std::make_shared<frmSample>();
    EXPECT_EQ(f->controls("CMDSAVE"), f->cmdSave);
    EXPECT_EQ(errorOf([&] { f->controls("cmdNope"); }), 438);
    EXPECT_EQ(errorOf([&] { f->get("cmdNope"); }), 438);
    EXPECT_EQ(errorOf([&] { com::dispatchOf(f->get("cmdSave"))->put("NoSuchProperty", 1); }), 438);
    // The control exists but is a button and not a text box, so the error is 13, type mismatch,
    // and not 438.
    EXPECT_EQ(errorOf([&] { f->control<ui::TextBox>("cmdSave"); }), 13);
}

TEST(ControlsByName, ControlArrayMembersByIndex) {
    auto f = std::make_shared<frmSample>();
    EXPECT_EQ(f->controls("cmdExam", 1), f->cmdExam);
    EXPECT_EQ(f->cmdExam->Index(), 1);
    EXPECT_EQ(errorOf([&] { f->controls("cmdExam", 2); }), 340);
    // An array member is reached late-bound by calling the array's name with the index as its
    // argument.
    com::Args one{vb::Variant(int16_t(1))};
    EXPECT_EQ(com::dispatchOf(f->invoke("cmdExam", one))->get("Caption").toString(), "E&xit");
    // Index 3 is added before index 1. The array must still list 1 first, so its order follows the
    // index and not the order of creation.
    auto* extra = f->addArray<ui::TextBox>("txtResult", 3, 0, 0, 900, 315);
    f->addArray<ui::TextBox>("txtResult", 1, 0, 400, 900, 315);
    EXPECT_EQ(f->controls("txtResult", 3), extra);
    ASSERT_EQ(f->controlArray("txtResult").size(), 2u);
    EXPECT_EQ(f->controlArray("txtResult")[0]->Index(), 1);
    // Index 3 is already taken, which is error 360. The next line asks just for some error when a
    // single control's name is used again.
    EXPECT_EQ(errorOf([&] { f->addArray<ui::TextBox>("txtResult", 3, 0, 0, 900, 315); }), 360);
    EXPECT_NE(errorOf([&] { f->add<ui::TextBox>("txtAccNum", 0, 0, 900, 315); }), 0);
}

TEST(ControlsByName, PropertiesByNameReadAndWrite) {
    auto f = std::make_shared<frmSample>();
    auto txt = com::dispatchOf(f->get("txtMethod"));
    txt->put("Text", "Manual");
    EXPECT_EQ(f->txtMethod->Text(), "Manual");
    EXPECT_EQ(txt->get("Text").toString(), "Manual");
    // 600 twips divided by 15 put the widget at y = 40.
    txt->put("Top", 600);
    EXPECT_EQ(f->txtMethod->Top(), 600);
    EXPECT_EQ(f->txtMethod->widget()->y(), 40);  // 15 twips a pixel
    // The low byte is red in this colour order, so 0x0000FF is red and not blue.
    txt->put("ForeColor", int32_t(0x0000FF));
    EXPECT_EQ(f->txtMethod->ForeColor(), ui::vbRed);
    f->put("Caption", "Renamed");
    EXPECT_EQ(f->Caption(), "Renamed");
    EXPECT_EQ(f->window()->windowTitle(), "Renamed");
}

TEST(Colours, BgrValuesAndSystemColours) {
    // Read from the low byte up, 0xFE is red 254, 0xEE green 238 and 0xC5 blue 197.
    EXPECT_EQ(ui::toQColor(0xC5EEFE), QColor(254, 238, 197));
    EXPECT_EQ(ui::fromQColor(QColor(254, 238, 197)), 0xC5EEFEu);
    EXPECT_EQ(ui::RGB(255, 0, 0), ui::vbRed);
    EXPECT_EQ(ui::toQColor(ui::vbButtonFace), QColor(0xD4, 0xD0, 0xC8));
    EXPECT_EQ(ui::toQColor(ui::vbWindowBackground), QColor(Qt::white));
}

TEST(Twips, FifteenAPixel) {
    // Rounds to the nearest pixel: 2350 / 15 is 156.67 and gives 157, while 7 twips give 0 and 8
    // give 1.
    EXPECT_EQ(ui::pixels(2350), 157);
    EXPECT_EQ(ui::pixels(15), 1);
    EXPECT_EQ(ui::pixels(7), 0);
    EXPECT_EQ(ui::pixels(8), 1);
    EXPECT_EQ(ui::twips(100), 1500);
    auto f = std::make_shared<frmSample>();
    f->setClientSize(7200, 5400);
    EXPECT_EQ(f->ScaleWidth(), 7200);
    // The Qt window measures the client area, 7200 / 15 = 480 pixels. The form's own Width counts
    // the frame too, 120 twips or 8 pixels more.
    EXPECT_EQ(f->window()->width(), 480);
    EXPECT_EQ(f->Width(), 7200 + 120);  // the frame
}
