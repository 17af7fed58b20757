// A form holding every kind of control, saved as a picture: the picture must
// look like the window a user sees (the path is printed for a person to look).
#include "platform/controls/controls.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/ui.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Fills one form with many kinds of control in various states, shows it, saves it as a picture and
// checks the file. The constructor does all the building, putting some controls straight on the
// form and others into frames or a tab page. The test queues focus, picture and close steps, and
// the modal Show runs them. Only the picture's size and one background pixel are checked by code;
// the rest is for a person to see.
class frmAllControls : public ui::Form {
public:
    frmAllControls() : Form("frmAllControls") {
        setCaption("Result Entry - all controls");
        setClientSize(11400, 6900);
        auto* fra = add<ui::Frame>("Frame1", 120, 60, 5520, 2280);
        fra->setCaption("Result Header");
        // The label sits 45 lower than the top it is given, so callers pass the same top as for
        // the field beside it: 300 for both Label1 and txtAccNum.
        auto label = [&](const char* name, const char* caption, int top, ui::Container* in) {
            add<ui::Label>(name, 120, top + 45, 1500, 255, in)->setCaption(caption);
        };
        label("Label1", "Sample Number", 300, fra);
        auto* acc = add<ui::TextBox>("txtAccNum", 1680, 300, 1800, 315, fra);
        acc->setText("LAB-2024-0131");
        label("Label2", "Sample Submitted", 720, fra);
        auto* d = add<ui::DTPicker>("dtSubmitted", 1680, 720, 1500, 315, fra);
        d->setFormat(ui::dtpCustom);
        d->setCustomFormat("MM/dd/yyyy");
        d->setValue(vb::Variant("01/31/2024"));
        auto* t = add<ui::DTPicker>("dtSubmittedTime", 3240, 720, 1620, 315, fra);
        t->setFormat(ui::dtpCustom);
        t->setCustomFormat("HH:mm:ss AM/PM");
        t->setUpDown(true);
        t->setValue(vb::Variant("02:05:09 PM"));
        label("Label3", "Method", 1140, fra);
        auto* m = add<ui::ComboBox>("cboMethod", 1680, 1140, 2400, 315, fra);
        m->AddItem("ELISA");
        m->AddItem("Immunochromatography");
        m->setListIndex(0);
        auto* chk = add<ui::CheckBox>("chkUrgent", 1680, 1560, 1500, 255, fra);
        chk->setCaption("Urgent");
        // A CheckBox takes a number, with 1 for checked, while the option button below takes a
        // bool.
        chk->setValue(1);
        auto* o1 = add<ui::OptionButton>("optMale", 3300, 1560, 900, 255, fra);
        o1->setCaption("Male");
        o1->setValue(true);
        // Left unset, so the picture shows one option in each state.
        add<ui::OptionButton>("optFemale", 4260, 1560, 1100, 255, fra)->setCaption("Female");
        auto* fc = add<ui::FormsCheckBox>("chkRepeat", 1680, 1890, 2400, 255, fra);
        fc->setCaption("Repeat test");

        auto* grd = add<ui::FlexGrid>("grdResults", 5760, 120, 5520, 2220);
        // Four bars make five columns, the first with no heading. The widths below add up to 5340,
        // which fits the grid's 5520.
        grd->setFormatString("|<Examination|^Result|<Unit|<Normal Values");
        grd->setColWidth(0, 240);
        grd->setColWidth(1, 1800);
        grd->setColWidth(2, 1000);
        grd->setColWidth(3, 900);
        grd->setColWidth(4, 1400);
        // Drops the empty starting row, so Hemoglobin becomes row 1 and WBC row 3.
        grd->setRows(1);
        grd->AddItem("\tHemoglobin\t13.2\tg/dL\t12.0 - 16.0");
        grd->AddItem("\tHematocrit\t0.41\tL/L\t0.37 - 0.47");
        grd->AddItem("\tWBC\t11.8\tx10^9/L\t5.0 - 10.0");
        grd->AddItem("\tPlatelet\t250\tx10^9/L\t150 - 400");
        // Cell colours and fonts act on the current cell, so it is moved first. Row 3, column 2 is
        // the WBC result 11.8, which lies above its range of 5.0 - 10.0.
        grd->setRow(3);
        grd->setCol(2);
        grd->setCellForeColor(ui::vbRed);
        grd->setCellFontBold(true);
        // Only the row changes, so cell 1,2 is the current one in the picture and the red cell is
        // not.
        grd->setRow(1);

        auto* sstb = add<ui::TabControl>("sstbMain", 120, 2460, 7200, 2520);
        sstb->setTabs(2);
        sstb->setTabCaption(0, "Screen 1");
        sstb->setTabCaption(1, "Screen 2");
        // Controls go on a page by naming it as their container. Nothing is put on Page(1), so
        // Screen 2 stays empty.
        add<ui::Label>("Label4", 240, 540, 1500, 255, sstb->Page(0))->setCaption("Note/Remarks");
        auto* rtf = add<ui::RichTextBox>("txtRemarks", 240, 840, 4500, 945, sstb->Page(0));
        rtf->setText("Specimen slightly hemolyzed.\nRepeat advised.");
        add<ui::Label>("Label5", 4920, 540, 900, 255, sstb->Page(0))->setCaption("Dilution");
        auto* dil = add<ui::TextBox>("txtDilution", 4920, 840, 900, 315, sstb->Page(0));
        dil->setText("3");
        dil->setAlignment(ui::vbRightJustify);
        // The spin button starts at 5820, exactly where the text box ends (4920 + 900). Both are
        // set to 3 separately, as nothing here ties them together.
        add<ui::UpDown>("UpDown1", 5820, 840, 255, 315, sstb->Page(0))->setValue(3);
        auto* pb = add<ui::ProgressBar>("pbarSave", 240, 1920, 4500, 255, sstb->Page(0));
        pb->setValue(60);
        auto* pic = add<ui::PictureBox>("picLogo", 7440, 2580, 1500, 1200);
        // Pixmaps are sized in pixels and controls in twips, 15 to a pixel in the size checks
        // below. The box is 100 by 80 pixels, so the logo is smaller than it.
        QPixmap logo(80, 60);
        logo.fill(QColor(0x3A6EA5));
        pic->setPicture(logo);
        auto* img = add<ui::Image>("imgHelp", 9120, 2580, 480, 480);
        QPixmap help(28, 28);
        help.fill(QColor(0xE0B040));
        img->setPicture(help);

        auto* med = add<ui::Frame>("fraMedTech", 120, 5100, 5400, 840);
        med->setCaption("For Med Tech");
        // Positions count from the container's corner: 300 is inside this frame although the frame
        // itself starts at 5100.
        auto* v = add<ui::CommandButton>("cmdVerify", 120, 300, 2400, 420, med);
        // A single & marks the access key and a double one shows as one ampersand, so this reads
        // "Verify & Save" with V as its key.
        v->setCaption("&Verify && Save");
        v->setToolTipText("For Med Tech");
        auto* p = add<ui::CommandButton>("cmdPrint", 2640, 300, 2520, 420, med);
        p->setCaption("Verify, Save && &Print ");
        auto* s = add<ui::FlatButton>("cmdSave", 5760, 5400, 1200, 420);
        s->setCaption("&Save");
        s->setToolTipText("For Clerk");
        // The 1 after the name is the index in a control array; position and size follow it.
        auto* x = addArray<ui::FlatButton>("cmdExam", 1, 7080, 5400, 1200, 420);
        x->setCaption("E&xit");
        auto* status = add<ui::Label>("lblStatus", 120, 6120, 11100, 255);
        status->setCaption("Request 000123  -  Cruz, Maria  -  F / 34");
        status->setForeColor(ui::vbBlue);
        status->setFontBold(true);
    }
};

}  // namespace

TEST(Picture, FormWithEveryControlKindIsSavedAsPng) {
    const QString dir = testenv::binDir() + "/pictures";
    const QString path = dir + "/all_controls.png";
    // A picture left by an earlier run would otherwise pass the checks even if nothing was saved
    // this time.
    QFile::remove(path);
    ui::TestOperator op;
    // The operator finds the form by its name, so the steps can be queued before the form exists.
    // The picture must come before close.
    op.on("frmAllControls").focus("txtAccNum").picture(path).close();
    auto f = std::make_shared<frmAllControls>();
    f->Show(ui::vbModal);
    const QImage img(path);
    // An image that is missing or cannot be read loads as null. The test stops here, as the size
    // and pixel checks would mean nothing.
    ASSERT_FALSE(img.isNull()) << path.toStdString();
    // At 15 twips to a pixel the client area is 760 by 460 pixels. These are lower limits, so a
    // larger picture passes too.
    EXPECT_GE(img.width(), 11400 / 15);
    EXPECT_GE(img.height(), 6900 / 15);
    // The grid's header row is drawn in the button face colour, the window in the classic grey.
    EXPECT_EQ(img.pixelColor(img.width() - 20, img.height() - 20), QColor(0xD4D0C8));
}
