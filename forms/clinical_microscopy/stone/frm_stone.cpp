#include "forms/clinical_microscopy/stone/frm_stone.h"

#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <memory>

namespace lab {

namespace {

constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 7000;
constexpr int kAreaLeft = 120;
constexpr int kAreaWidth = 9800;
constexpr int kFindingsTop = 1560;
constexpr int kButtonsLeft = 10150;
constexpr int kRow = 420;

// Entry i labels combo i, which also asks the list procedure for field i.
const char* const kLabels[frmStone::kFindings] = {
    "Appearance Before Pulverization : ", "Appearance After Pulverization : ", "Calcium : ", "Oxalate :",
    "Ammonium :", "Phosphate :", "Magnesium : ", "Uric Acid :", "Cystine :", "Size : "};

const QString kListProcedure = QStringLiteral("Lab_Load_FecalysisValues");

FrameOptions stoneOptions() {
    FrameOptions o;
    o.header.lraPickers = false;  // kept hidden: still filled and saved
    o.header.reportPickers = true;
    o.header.remarks = false;     // the remarks are rtfComments beside the findings
    o.clock = NewResultClock::Server;
    o.apostropheGuard = false;    // no key preview: apostrophes are saved as typed
    o.loadSavedHeader = false;    // the form reads its own saved row
    o.save.reagentBooking = false;
    o.sampleNumberFirst = false;  // the method box is first in tab order and takes the focus
    return o;
}

}  // namespace

frmStone::frmStone() : ResultFormFrame(QStringLiteral("frmStone"), stoneOptions(), ReleaseConnectionSettings) {
    setClientSize(kFormWidth, kFormHeight);
    auto* band = add<ui::Frame>("Frame1", kAreaLeft, 60, kAreaWidth, 1440);
    header.build(*this, frameOptions().header, 60, 180, band, frameOptions().sampleNumber);
    buildFindings();
    auto* panel = add<ui::Frame>("Frame2", kButtonsLeft, kFindingsTop, 2050, 3200);
    buildActionButtons(60, 240, panel);
    // Must follow header.build, buildFindings and buildActionButtons, as it uses the pointers they
    // set.
    setFocusOrder();
    // A filled sample number goes on to the submitted time, past its date
    // (Tab or Enter); a click into any other field keeps that field.
    header.txtAccNum->Validate.listen([this](bool& Cancel) {
        // If an earlier check has set Cancel, the focus is left alone. The jump is made only when
        // the focus has just landed on the submitted date, the next stop in tab order.
        if (!Cancel && header.dtSubmitted->hasFocus()) header.dtSubmittedTime->SetFocus();
    });
}

void frmStone::buildFindings() {
    auto* area = add<ui::Frame>("Frame3", kAreaLeft, kFindingsTop, kAreaWidth, kFormHeight - kFindingsTop - 120);
    int y = 300;
    // Rows are 420 apart from 300 down, so the tenth starts at 4080 and ends at 4395, well inside
    // the 5320 of the frame.
    for (int i = 0; i < kFindings; ++i) {
        auto* l = addArray<ui::Label>("Label1", i, 120, y + 30, 2900, 255, area);
        l->setCaption(QString::fromLatin1(kLabels[i]));
        l->setAlignment(1);
        xCbo[size_t(i)] = placeFenlow(*this, i, 3100, y, 2500, 315, area);
        xCbo[size_t(i)]->setEnterMovesNext(true);  // Enter goes on in tab order
        y += kRow;
    }
    auto* lbl = add<ui::Label>("Label2", 5850, 330, 1500, 255, area);
    lbl->setCaption("Remarks : ");
    rtfComments = add<ui::RichTextBox>("rtfComments", 5850, 620, 3800, 3600, area);
    rtfComments->setScrollBars(2);
}

void frmStone::setFocusOrder() {
    // The twelve header fields and buttons get tab indexes 0 to 11, the combos 12 to 21 and the
    // remarks 22. The submitted date must stay right behind the sample number, because the
    // Validate handler expects the focus there.
    std::vector<ui::Control*> order{header.txtMethod,     header.dtReportDate,   header.dtReportTime,
                                    header.txtAccNum,     header.dtSubmitted,    header.dtSubmittedTime,
                                    header.dtFinishedDate, header.dtFinishedTime, cmdVerify,
                                    cmdPrint,             cmdSave,               cmdExit};
    for (Fenlow* c : xCbo) order.push_back(c);
    order.push_back(rtfComments);
    for (size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(int(i));
    // These two are hidden but still filled and saved, so they are taken out of the Tab sequence
    // instead of being given a place in it.
    header.dtLRADate->setTabStop(false);
    header.dtLRATime->setTabStop(false);
}

// Finds the frame by name, so the form passed in must have a control called fraMedTech. It is
// enabled for everybody but a clerk.
void frmStone::MT_Rights(ui::Form& myform) { myform.controls(QStringLiteral("fraMedTech"))->setEnabled(!ctx().Clerk); }

void frmStone::Form_Load() {
    ResultFormFrame::Form_Load();
    // Each picker takes the server's clock; the finished time to the minute.
    header.dtFinishedTime->setValue(HeaderDateTime::shortTimeText(GetServerDate()));
    // For code "106" the last argument is false: text already in a combo stays, and the list
    // default goes only into empty ones. Any other code empties the combos first, so each starts
    // from its default. Either way this belongs before Fill_Results, which sets the saved values.
    loadFixedLists({xCbo.begin(), xCbo.end()}, kListProcedure, ctx().Code != QStringLiteral("106"));
    MT_Rights(*this);
}

void frmStone::Fill_Results() {
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..lab_getresulthcodes"), {ctx().RequestNum});
    if (saved.isEmpty()) return;  // a new result keeps the clock of the load

    const auto& row = saved.rows[0];
    rtfComments->setText(saved.text(0, QStringLiteral("result20")));
    // Combo i reads column i + 1, so the ten findings use columns 1 to 10. A shorter row throws
    // here, after the remarks have been set.
    for (int i = 0; i < kFindings; ++i) xCbo[size_t(i)]->setListValue(cellText(row.at(size_t(i) + 1)));
    // The saved finished time comes back too, so a re-save does not replace it by the clock.
    LoadFormMakerResult();
    // The first call has the server's time to fall back on and fills the method. The finished time
    // goes separately with no fallback and no method box.
    header.showSavedResult(&saved,
                           {{SavedTime::Reported}, {SavedTime::Submitted}, {SavedTime::Lra, PickerTime::Minutes}},
                           GetServerDate(), header.txtMethod);
    header.showSavedResult(&saved, {{SavedTime::Finished, PickerTime::Minutes}}, std::nullopt, nullptr);
}

void frmStone::saveStatements(const QString& requestNum, int saveMode) {
    // Eighteen arguments go by position: five for the header, ten findings, then remarks, method
    // and finished time. Combo 0 is the 6th and combo 9 the 15th.
    std::vector<vb::Variant> args{vb::Variant(int16_t(saveMode)), requestNum, header.submitted().text(),
                                  header.lra().text(), header.txtAccNum->Text()};
    for (Fenlow* c : xCbo) args.emplace_back(c->ListValue());
    args.emplace_back(rtfComments->Text());
    args.emplace_back(header.txtMethod->Text());
    args.emplace_back(header.finished().text());
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_StoneAnalysis"), args);
}

void frmStone::Print_Result() {
    setMousePointer(ui::vbHourglass);
    PrintRequestReport(QStringLiteral("LabPrint_StoneAnalysis.RPT"), QString());
    setMousePointer(ui::vbDefault);
}

void registerStoneForm() {
    registerFormClass(QStringLiteral("frmStone"), formFactory<frmStone>());
}

namespace {
// Registers the form class during static initialisation, as registerStoneForm does when called.
const FormClassRegistration registration("frmStone", formFactory<frmStone>());
}  // namespace

}  // namespace lab
