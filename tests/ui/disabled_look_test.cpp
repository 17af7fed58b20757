// A control that takes no input looks so: disabled itself, or held by a
// disabled frame or picture box, it draws its text in the system's grey
// whatever its ForeColor (a clerk's "For Med Tech" buttons looked usable).
#include "platform/ui/test_operator.h"
#include "tests/ui/sample_forms.h"

#include <QApplication>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The red part is the lowest byte, so this is pure red: counted() looks for the same colour in the
// picture.
constexpr ui::Color kRed = 0x0000FF;

// A control of one kind four times: on the form, disabled itself, in a
// disabled frame and in a disabled picture box.
class frmLook : public ui::Form {
public:
    using Make = std::function<ui::Control*(ui::Form&, const QString&, ui::Container*)>;
    // Builds the containers first, since two of the four controls are made inside them; a null
    // container puts the control on the form itself. All four get the red ForeColor, so any grey
    // text comes from being disabled. Only ctlOwn is disabled directly: ctlInFrame and
    // ctlInPicture are never touched, and have to take the look from what holds them.
    explicit frmLook(const Make& make) : Form("frmLook") {
        setClientSize(7200, 2400);
        fraBox = add<ui::Frame>("fraBox", 2520, 120, 2280, 1000);
        fraBox->setCaption("HHHH");
        fraBox->setForeColor(kRed);
        picBox = add<ui::PictureBox>("picBox", 4920, 120, 2160, 1000);
        shown = make(*this, "ctlShown", nullptr);
        shown->Move(120, 120);
        own = make(*this, "ctlOwn", nullptr);
        own->Move(120, 1200);
        inFrame = make(*this, "ctlInFrame", fraBox);
        inFrame->Move(120, 300);
        inPicture = make(*this, "ctlInPicture", picBox);
        inPicture->Move(60, 60);
        for (ui::Control* c : {shown, own, inFrame, inPicture}) c->setForeColor(kRed);
        own->setEnabled(false);
        fraBox->setEnabled(false);
        picBox->setEnabled(false);
    }
    ui::Frame* fraBox = nullptr;
    ui::PictureBox* picBox = nullptr;
    ui::Control *shown = nullptr, *own = nullptr, *inFrame = nullptr, *inPicture = nullptr;
};

// Makes a control of a kind that shows a caption. The caption is set while the type is still T,
// and the position is left at 0, 0 because the form's constructor moves the control afterwards.
template <class T>
frmLook::Make captioned() {
    return [](ui::Form& f, const QString& name, ui::Container* in) {
        auto* c = f.add<T>(name, 0, 0, 2160, 375, in);
        c->setCaption("HHHH");
        return static_cast<ui::Control*>(c);
    };
}

// The same for kinds that hold text instead of a caption.
template <class T>
frmLook::Make texted() {
    return [](ui::Form& f, const QString& name, ui::Container* in) {
        auto* c = f.add<T>(name, 0, 0, 2160, 315, in);
        c->setText("HHHH");
        return static_cast<ui::Control*>(c);
    };
}

struct Counts {
    int red = 0;
    int grey = 0;
};

// Counts the pixels of the widget's picture that are red and those that are the system's disabled
// text grey.
Counts counted(QWidget* w) {
    const QImage img = w->grab().toImage();
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    Counts n;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // A range, so that slightly blended edges of the letters count too: 255, 90, 90 is red
            // here, while 255, 128, 128, halfway to white, is not.
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++n.red;
            // The grey must match exactly. Borders may use the same colour, so a count above zero
            // does not yet prove grey text; the test compares it with the enabled control's count.
            if (c.rgb() == grey.rgb()) ++n.grey;
        }
    return n;
}

}  // namespace

TEST(DisabledLook, ControlsThatTakeNoInputDrawTheirTextGreyed) {
    const struct {
        const char* kind;
        frmLook::Make make;
    } kinds[] = {
        {"Label", captioned<ui::Label>()},
        {"CommandButton", captioned<ui::CommandButton>()},
        {"CheckBox", captioned<ui::CheckBox>()},
        {"OptionButton", captioned<ui::OptionButton>()},
        {"TextBox", texted<ui::TextBox>()},
        {"ComboBox", texted<ui::ComboBox>()},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        auto f = std::make_shared<frmLook>(k.make);
        ui::TestOperator op;
        // The steps are laid down before Show, which is modal and returns only once the form is
        // closed. The pictures are therefore taken while the form is on the screen.
        op.on("frmLook")
            .run([&](ui::Form&) {
                const Counts shown = counted(f->shown->widget());
                EXPECT_GT(shown.red, 0) << "the enabled one in its ForeColor";
                // Each of the three must refuse the focus, show no red at all and have more grey
                // than the enabled control, whose count stands for whatever grey the kind draws
                // anyway.
                for (ui::Control* c : {f->own, f->inFrame, f->inPicture}) {
                    SCOPED_TRACE(c->Name().toStdString());
                    EXPECT_FALSE(c->canFocus());
                    const Counts disabled = counted(c->widget());
                    EXPECT_EQ(disabled.red, 0);
                    EXPECT_GT(disabled.grey, shown.grey);
                }
                // The grab includes child widgets, so red left in the caption or in anything drawn
                // inside the frame fails here.
                EXPECT_EQ(counted(f->fraBox->widget()).red, 0) << "the disabled frame's caption";
            })
            .close();
        f->Show(ui::vbModal);
    }
}
