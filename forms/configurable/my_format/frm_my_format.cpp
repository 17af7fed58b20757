/*
 * Shows an examination's result in a layout that is stored as text in the database. The
 * constructor draws the fixed header, the layout area and the buttons; Form_Load then reads the
 * text, parses it and builds the variable part. One LayoutState passes from the parser through the
 * titles, tabs, controls and frames. A layout that is refused is replaced by an empty one, so the
 * form still opens.
 */
#include "forms/configurable/my_format/frm_my_format.h"

#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/thread_connection.h"
#include "forms/configurable/my_format/layout_parser.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/controls/date_picker.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFieldHeight = 285;

// The time picker starts 1365 to the right, a gap of 30 after the 1335 wide date picker. A pair at
// 4650 therefore ends at 7350, just before the frame at 7440.
void addPickers(ui::Form& form, const QString& date, const QString& time, int left, int top,
                ui::Container* in = nullptr) {
    auto* d = form.add<ui::DTPicker>(date, left, top, 1335, kFieldHeight, in);
    d->setFormat(ui::dtpCustom);
    d->setCustomFormat(QStringLiteral("MM/dd/yyyy"));
    auto* t = form.add<ui::DTPicker>(time, left + 1365, top, 1335, kFieldHeight, in);
    t->setFormat(ui::dtpCustom);
    t->setCustomFormat(QStringLiteral("HH:mm:ss AM/PM"));
}

void addCaption(ui::Form& form, int index, const QString& text, int left, int top, int width) {
    // Lowered by 30, the 255 high label ends level with the 285 high field of the same row: at top
    // 60 both end at 345.
    form.addArray<ui::Label>(QStringLiteral("Label1"), index, left, top + 30, width, 255)->setCaption(text);
}

}  // namespace

frmMyFormat::frmMyFormat() : ResultForm(QStringLiteral("frmMyFormat")) {
    setCaption(QStringLiteral("Result Entry"));
    setClientSize(10455, 6330);
    setBorderStyle(ui::vbFixedSingle);
    setMaxButton(false);
    setEnterMovesNext(true);
    designHeader();
    // Form_Load relies on this area, because a refused layout hides its main frame, so it is built
    // in the constructor.
    area_ = my_format::designLayoutArea(*this);
    designButtons();
}

QString frmMyFormat::layoutErrorTitle() { return QStringLiteral("Invalid Result Layout"); }

void frmMyFormat::designHeader() {
    addCaption(*this, 0, QStringLiteral("Sample Number"), 60, 60, 1275);
    add<ui::TextBox>(QStringLiteral("txtAccNum"), 1350, 60, 1695, kFieldHeight);
    addCaption(*this, 1, QStringLiteral("Method"), 60, 390, 1275);
    add<ui::TextBox>(QStringLiteral("txtMethod"), 1350, 390, 1695, kFieldHeight);

    addCaption(*this, 2, QStringLiteral("Sample Submitted"), 3120, 60, 1500);
    addPickers(*this, QStringLiteral("dtSubmitted"), QStringLiteral("dtSubmittedTime"), 4650, 60);
    addCaption(*this, 3, QStringLiteral("LRA Logbook Time"), 3120, 360, 1500);
    addPickers(*this, QStringLiteral("dtLRADate"), QStringLiteral("dtLRATime"), 4650, 360);
    addCaption(*this, 4, QStringLiteral("Time Finished"), 3120, 660, 1500);
    addPickers(*this, QStringLiteral("dtFinishedDate"), QStringLiteral("dtFinishedTime"), 4650, 660);

    auto* reported = add<ui::Frame>(QStringLiteral("Frame1"), 7440, 0, 2985, 900);
    reported->setCaption(QStringLiteral("Date \\ Time Reported"));
    // Positions inside the frame count from the frame's own corner, hence the small numbers; the
    // pair ends at 2790 of 2985.
    addPickers(*this, QStringLiteral("dtReportDate"), QStringLiteral("dtReportTime"), 90, 450, reported);
}

// This form has no save: its three save buttons are shown disabled, so typed
// text is never seemingly saved and then lost.
void frmMyFormat::designButtons() {
    auto* save = add<ui::CommandButton>(QStringLiteral("cmdSave"), 60, 5745, 1800, 495);
    save->setCaption(QStringLiteral("&Save"));
    auto* medTech = add<ui::Frame>(QStringLiteral("fraMedTech"), 1980, 5625, 4620, 675);
    medTech->setCaption(QStringLiteral("For Med Tech"));
    auto* verify = add<ui::CommandButton>(QStringLiteral("cmdVerify"), 90, 210, 2100, 405, medTech);
    // A single ampersand marks the access key, a doubled one is shown as a plain ampersand.
    verify->setCaption(QStringLiteral("&Verify && Save"));
    auto* print = add<ui::CommandButton>(QStringLiteral("cmdPrint"), 2280, 210, 2250, 405, medTech);
    print->setCaption(QStringLiteral("Verify, Save && &Print "));
    // Disabling the three buttons also stops their access keys from doing anything.
    for (ui::CommandButton* b : {save, verify, print}) b->setEnabled(false);
    auto* exitButton = addArray<ui::CommandButton>(QStringLiteral("cmdExam"), 0, 8625, 5745, 1800, 495);
    exitButton->setCaption(QStringLiteral("E&xit"));
    exitButton->Click = [this] { Unload(); };
}

void frmMyFormat::Form_Load() { Load_Layout(); }

void frmMyFormat::Load_Layout() {
    using namespace my_format;
    // Read outside the try block: a database error is not caught here and so is not reported as an
    // invalid layout.
    const QString text = readLayoutText(ctx().Code);
    try {
        layout_ = parseLayout(text);
        // By now layout_ already holds the parsed layout, so one that breaks the limits has to be
        // cleared in the handler.
        checkScreenLimits(layout_);
    } catch (const LayoutError& e) {
        // The reset drops whatever was parsed, while the raw text is put back so that the state
        // still shows what was stored.
        layout_ = LayoutState{};
        layout_.LayoutText = text;
        // Both places are filled by one arg call, so a percent sign with a digit in the code or
        // the description is not taken for a placeholder.
        ui::MsgBox(QStringLiteral("The result layout of examination %1 cannot be shown: %2")
                       .arg(vb::Trim(ctx().Code), e.description()),
                   ui::vbOKOnly + ui::vbExclamation, layoutErrorTitle());
        area_.fmeMain->setVisible(false);
    }
    // These four steps run on both paths; after an error they work on the empty layout. The same
    // state is passed to each, so what one step changes in it is there for the next.
    Apply_Titles(*this, layout_);
    Setup_Tabs(*this, layout_);
    Load_Controls(*this, layout_);
    Arrange_Frames(*this, layout_);
}

void frmMyFormat::Fill_Results() { LoadFormMakerResult(); }

QString readLayoutText(const QString& examCode) {
    // Only the first row of a code counts.
    auto rs = threadConnection().Execute(
        QStringLiteral("SELECT ResultFormat FROM tbLab_BuildMyFormat WHERE ResultCode = ?"),
        {examCode});
    // A code without a row and a row with a null format both give empty text, so the parser needs
    // no separate case for them.
    if (!rs || rs->Eof()) return QString();
    const vb::Variant value = rs->Fields(QStringLiteral("ResultFormat"));
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

void registerMyFormatForm() {
    registerFormClass(QStringLiteral("frmMyFormat"), formFactory<frmMyFormat>());
}

namespace {
// Registers the class as the program's statics are initialised, under the same name that
// registerMyFormatForm uses when called.
const FormClassRegistration registration("frmMyFormat", formFactory<frmMyFormat>());
}  // namespace

}  // namespace lab
