/*
 * Builds the body fluid form in code, shows a request's saved row in it and sends the edited
 * values back to the database. The constructor creates the header, the result boxes and the
 * buttons, and sets the tab order last because it needs their pointers. On opening, Form_Load sets
 * the clock values first and Fill_Results then replaces them if a saved row exists. Loading and
 * saving both rely on the order of txtResult, so the captions, the columns read and the
 * procedure's arguments must stay aligned.
 */
#include "forms/clinical_microscopy/body_fluid/frm_body_fluid.h"

#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <memory>

namespace lab {

namespace {

constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 7300;
constexpr int kAreaLeft = 120;
constexpr int kAreaWidth = 9800;
constexpr int kMainTop = 1500;
// The result area ends at 120 + 9800 = 9920, which leaves a gap of 230 before the buttons; their
// frame of 2050 then ends at 12200, inside the form width of 12300.
constexpr int kButtonsLeft = 10150;
constexpr int kRow = 360;
constexpr int kCaptionWidth = 2500;
constexpr int kBoxLeft = 2700;
constexpr int kBoxWidth = 3000;

// The index ties a caption to its box, its saved column and its save argument, and buildResultArea
// places headings before indexes 0, 2 and 4. Reordering the list means changing all of these.
const char* const kResultCaptions[frmBodyFluid::kResults] = {
    "Amount", "Appearance", "WBC", "RBC", "Polys", "Mononuclear", "AFB", "Gram Stain", "India Ink"};

FrameOptions bodyFluidOptions() {
    FrameOptions o;
    o.header.lraPickers = false;  // kept hidden: still filled and saved
    o.header.reportPickers = true;
    o.clock = NewResultClock::Server;
    o.apostropheGuard = false;   // no key preview: apostrophes are saved as typed
    o.loadSavedHeader = false;   // the form reads its own saved row in Fill_Results
    o.save.reagentBooking = false;
    return o;
}

}  // namespace

frmBodyFluid::frmBodyFluid()
    : ResultFormFrame(QStringLiteral("frmBodyFluid"), bodyFluidOptions(), ReleaseConnectionSettings) {
    setClientSize(kFormWidth, kFormHeight);
    auto* band = add<ui::Frame>("Frame1", kAreaLeft, 60, kAreaWidth, 1380);
    header.build(*this, frameOptions().header, 60, 180, band, frameOptions().sampleNumber);
    // Also creates header.txtRemarks, which setFocusOrder, Fill_Results and saveStatements use
    // without a null check.
    buildResultArea(kMainTop);
    auto* panel = add<ui::Frame>("Frame2", kButtonsLeft, kMainTop, 2050, 3200);
    buildActionButtons(60, 240, panel);
    fraMedTech->setCaption("For MT");
    setFocusOrder();

    // A filled sample number goes on to the submitted time.
    header.txtAccNum->Validate = [this](bool& Cancel) {
        // Trimming makes a number of spaces count as blank. Setting Cancel keeps the focus in the
        // box after the message.
        if (vb::Trim(header.txtAccNum->Text()).isEmpty()) {
            ui::MsgBox(frameOptions().sampleNumber.message, ui::vbInformation, frameOptions().sampleNumber.title);
            Cancel = true;
        }
    };
    // Enter in a filled sample number goes on to the submitted time.
    header.txtAccNum->KeyDown = [this](int16_t& KeyCode, int16_t&) {
        // Other keys, a blank number or a time picker that cannot take the focus leave KeyCode as
        // it is, so the key keeps its normal effect. Clearing it below marks Enter as used.
        if (KeyCode != 13 || vb::Trim(header.txtAccNum->Text()).isEmpty() || !header.dtSubmittedTime->canFocus())
            return;
        KeyCode = 0;
        header.dtSubmittedTime->SetFocus();
    };
    header.wireReportTimeChecks();
}

void frmBodyFluid::buildResultArea(int top) {
    fraMain = add<ui::Frame>("fraMain", kAreaLeft, top, kAreaWidth, kFormHeight - top - 120);
    int y = 240;
    int labelIndex = 0;
    // Places a bold label at the current y and moves y down by 300, less than the 360 of a result
    // row. Both captured counters change on each call, so the order of calls decides position and
    // label index.
    auto heading = [&](const char* text, int left) {
        auto* l = addArray<ui::Label>("lblHeading", labelIndex++, left, y + 30, kCaptionWidth, 255, fraMain);
        l->setCaption(QString::fromLatin1(text));
        l->setFontBold(true);
        y += kRow - 60;
    };
    // Traced from y = 240: the first heading moves y to 540, Amount sits at 540 and Appearance at
    // 900. Two headings at 1260 and 1560 follow, so WBC lands at 1860.
    for (int i = 0; i < kResults; ++i) {
        if (i == 0) heading("MACROSCOPIC", 120);
        if (i == 2) {
            heading("MICROSCOPIC", 120);
            heading("Total Cell Count", 360);
        }
        if (i == 4) heading("Differential Count", 360);
        auto* caption = addArray<ui::Label>("lblResult", i, 120, y + 30, kCaptionWidth, 255, fraMain);
        caption->setCaption(QStringLiteral("         ") + QString::fromLatin1(kResultCaptions[i]));
        txtResult[size_t(i)] = addArray<ui::TextBox>("txtResult", i, kBoxLeft, y, kBoxWidth, 315, fraMain);
        txtResult[size_t(i)]->setEnterMovesNext(true);
        y += kRow;
    }
    auto* remarksHeading = add<ui::Label>("lblRemarks", 6000, 270, 3500, 255, fraMain);
    remarksHeading->setCaption("REMARKS/ OTHERS");
    remarksHeading->setFontBold(true);
    header.txtRemarks = add<ui::RichTextBox>("txtRemarks", 6000, 560, 3600, 4200, fraMain);
    header.txtRemarks->setScrollBars(2);
}

void frmBodyFluid::setFocusOrder() {
    std::vector<ui::Control*> order;
    // The two macroscopic boxes come before the buttons, and the microscopic ones after them. The
    // list fills tab indexes 0 to 13, results 2 to 8 take 14 to 20, and the remarks take 21.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             header.txtAccNum, header.dtSubmitted, header.dtSubmittedTime, header.dtFinishedDate,
             header.dtFinishedTime, header.dtReportDate, header.dtReportTime, header.txtMethod, txtResult[0],
             txtResult[1], cmdSave, cmdVerify, cmdPrint, cmdExit})
        order.push_back(c);
    for (int i = 2; i < kResults; ++i) order.push_back(txtResult[size_t(i)]);
    order.push_back(header.txtRemarks);
    for (size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(int(i));
    header.dtLRADate->setTabStop(false);
    header.dtLRATime->setTabStop(false);
}

void frmBodyFluid::Form_Load() {
    ResultFormFrame::Form_Load();
    // The finished time of a new result is shown to the minute.
    header.dtFinishedTime->setValue(HeaderDateTime::shortTimeText(GetServerDate()));
}

void frmBodyFluid::Fill_Results() {
    LoadFormMakerResult();
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..lab_getresulthcodes"), {ctx().RequestNum});
    if (saved.isEmpty()) return;  // a new result keeps the clock of the load

    const auto& row = saved.rows[0];
    // Results are read by position: box 0 takes column 1 and box 8 takes column 9, column 0 being
    // skipped. A change in the procedure's column order would therefore put values in the wrong
    // boxes, while the remarks are found by name.
    for (int i = 0; i < kResults; ++i) txtResult[size_t(i)]->setText(cellText(row.at(size_t(i) + 1)));
    header.txtRemarks->setText(saved.text(0, QStringLiteral("result20")));
    // A saved row without a saved header has no finished time: the clock, never the zero date.
    header.showSavedResult(&saved,
                           everyPair({SavedTime::Lra, SavedTime::Finished}),
                           GetServerDate(), header.txtMethod);
}

void frmBodyFluid::saveStatements(const QString& requestNum, int saveMode) {
    // The procedure receives 17 values by position: five leading ones, the nine results, then
    // remarks, method and finished time. An inserted or moved value shifts the meaning of those
    // behind it.
    std::vector<vb::Variant> args{vb::Variant(int16_t(saveMode)), requestNum, header.submitted().text(),
                                  header.lra().text(), header.txtAccNum->Text()};
    for (ui::TextBox* box : txtResult) args.emplace_back(box->Text());
    args.emplace_back(header.txtRemarks->Text());
    args.emplace_back(header.txtMethod->Text());
    args.emplace_back(header.finished().text());
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_BodyFluids"), args);
}

void frmBodyFluid::Print_Result() {
    setMousePointer(ui::vbHourglass);
    PrintRequestReport(QStringLiteral("LabPrint_BodyFluid.RPT"), QString());
    setMousePointer(ui::vbDefault);
}

void registerBodyFluidForm() {
    registerFormClass(QStringLiteral("frmBodyFluid"), formFactory<frmBodyFluid>());
}

namespace {
// Constructed during static initialization, with the same name and factory that
// registerBodyFluidForm uses when called explicitly.
const FormClassRegistration registration("frmBodyFluid", formFactory<frmBodyFluid>());
}  // namespace

}  // namespace lab
