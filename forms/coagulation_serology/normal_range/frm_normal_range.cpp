/*
 * Runs one window holding several alternative result panels, of which the request's intResult
 * picks the visible one. Form_Load shows the host's panel and decides whether the sample number
 * and times appear. Fill_Results switches to the panel stored with a saved result and writes its
 * number back into the request, so saving and printing follow it. Texts travel through sourceText
 * and setSourceText, where a source is a box index or the code of one of two combos; the
 * normalrange functions say which source belongs to which column.
 */
#include "forms/coagulation_serology/normal_range/frm_normal_range.h"

#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "forms/coagulation_serology/normal_range/normal_range_panels.h"
#include "platform/controls/date_picker.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

FrameOptions normalRangeOptions() {
    FrameOptions o;
    o.header.method = false;
    o.header.remarks = false;
    o.header.reportPickers = true;  // shown, never saved
    o.clock = NewResultClock::Workstation;
    o.apostropheGuard = false;      // the form sees only its own keys: typed apostrophes stay
    o.loadSavedHeader = false;      // Fill_Results loads it, the header never shows it
    o.logbookFinishedTime = true;   // the logbook's second date-time
    o.save.reagentBooking = false;
    return o;
}

constexpr int kFormWidth = 11600;
constexpr int kFormHeight = 7000;
constexpr int kPanelsTop = 1680;

}  // namespace

frmNormalRange::frmNormalRange()
    : ResultFormFrame(QStringLiteral("frmNormalRange"), normalRangeOptions(), ReleaseConnectionSettings) {
    buildControls();
}

frmNormalRange::~frmNormalRange() = default;

void frmNormalRange::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    auto* fraDates = add<ui::Frame>("fraDates", 120, 60, kFormWidth - 240, 1560);
    header.build(*this, frameOptions().header, 120, 240, fraDates, frameOptions().sampleNumber);
    // Created hidden; Form_Load shows them for the host's panels 0 and 3.
    showHeader(false);

    // The panels start 60 units under the date frame, which ends at 1620, and get a height of 7000
    // - 1680 - 120 = 5200.
    buildPanels(120, kPanelsTop, 9000, kFormHeight - kPanelsTop - 120);

    auto* fraAll = add<ui::Frame>("fraAll", 9300, kPanelsTop, 2160, 2900);
    buildActionButtons(120, 150, fraAll);
    // Both calls use the controls created above, so they come after the panels and the buttons.
    wireKeys();
    setTabOrder();
}

void frmNormalRange::setTabOrder() {
    std::vector<ui::Control*> order{header.txtAccNum,     header.dtSubmitted,    header.dtSubmittedTime,
                                    header.dtLRADate,     header.dtLRATime,      header.dtFinishedDate,
                                    header.dtFinishedTime, header.dtReportDate,  header.dtReportTime};
    // The results of each panel row by row, then the buttons, then the normal boxes.
    auto boxes = [&](std::initializer_list<int> indexes) {
        for (int i : indexes) order.push_back(txtResult[size_t(i)]);
    };
    // The numbers are txtResult indexes in walking order, not sorted; each listed box must exist,
    // since its tab index is set without a null check.
    boxes({0, 1, 2, 3, 4, 14});
    order.push_back(cboDirect);
    order.push_back(cboIndirect);
    boxes({18, 19, 21, 23, 24, 12, 10, 11, 13, 20, 25, 27, 29, 31, 38, 37, 36, 32, 34, 39});
    order.push_back(cmdSave);
    order.push_back(cmdVerify);
    order.push_back(cmdPrint);
    order.push_back(cmdExit);
    boxes({5, 6, 7, 8, 15, 17, 22, 16, 26, 28, 30, 9, 33, 35});
    // The nine header controls take 0 to 8, so txtResult[0] gets 9.
    int index = 0;
    for (ui::Control* c : order) c->setTabIndex(index++);
}

void frmNormalRange::wireKeys() {
    // Empty slots of the array are skipped, and multi-line boxes are left out so that Enter can
    // still start a new line in them.
    for (ui::TextBox* box : txtResult)
        if (box && !box->MultiLine()) box->setEnterMovesNext(true);
    // Enter moves on from the first five pickers only.
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.dtFinishedTime, header.dtReportDate,
                                                                header.dtReportTime})
        c->setEnterMovesNext(false);
}

// Switches the sample number and the submitted and finished times together with three captions;
// the LRA and report pickers are not touched.
void frmNormalRange::showHeader(bool on) {
    for (int index : {30, 31, 9})
        if (auto* l = control<ui::Label>(QStringLiteral("lblLabels"), index)) l->setVisible(on);
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.txtAccNum, header.dtSubmitted,
                                                                header.dtSubmittedTime, header.dtFinishedDate,
                                                                header.dtFinishedTime})
        c->setVisible(on);
}

// At most one panel is visible afterwards. A number outside the range, such as -1, matches none
// and hides them all.
void frmNormalRange::showPanel(int panel) {
    for (int k = 0; k < normalrange::kPanelCount; ++k) fraSub[size_t(k)]->setVisible(k == panel);
}

int frmNormalRange::shownPanel() const {
    const int panel = ctx().intResult;
    return normalrange::isPanel(panel) ? panel : -1;
}

QString frmNormalRange::sourceText(int source) const {
    if (source == normalrange::kDirectCombo) return cboDirect->Text();
    if (source == normalrange::kIndirectCombo) return cboIndirect->Text();
    // Any other source is used directly as an array index, so kNone must be filtered out before
    // the call, as Fill_Results does for the patient box.
    return txtResult[size_t(source)]->Text();
}

// Uses the same source codes as sourceText, so a column is loaded into the control it is saved
// from.
void frmNormalRange::setSourceText(int source, const QString& text) {
    if (source == normalrange::kDirectCombo)
        cboDirect->setText(text);
    else if (source == normalrange::kIndirectCombo)
        cboIndirect->setText(text);
    else
        txtResult[size_t(source)]->setText(text);
}

void frmNormalRange::Form_Load() {
    ResultFormFrame::Form_Load();
    // A new and a saved result alike start from the workstation's clock and no sample number.
    header.showNew(vb::DateTime::now(), QString());
    const int hostPanel = ctx().intResult;
    // Settled from the host's panel and kept when Fill_Results changes panels, so
    // validateBeforeSave judges by what is really on screen.
    headerShown_ = normalrange::headerShown(hostPanel);
    showHeader(headerShown_);
    showPanel(hostPanel);
}

void frmNormalRange::Fill_Results() {
    LoadFormMakerResult();
    RequestContext& c = ctx();
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultNormalRange"), {c.RequestNum});
    // Without a saved result the window stays as Form_Load left it.
    if (saved.isEmpty()) return;
    // The saved panel number wins over the host's; the header stays as
    // loaded but for the saved sample number, which a save requires.
    header.showSavedResult(&saved, {}, std::nullopt, nullptr);
    // Must be stored before the lines below: the box for the patient's value depends on the panel,
    // as do the later save and print.
    c.intResult = vb::CInt(saved.value(0, QStringLiteral("FormType")));
    showPanel(c.intResult);
    // The "Patient" column has a different home on different panels, or none, so it is handled
    // apart from the fixed places in the loop.
    const int patient = normalrange::patientBox(c.intResult);
    if (patient != normalrange::kNone) setSourceText(patient, saved.text(0, QStringLiteral("Patient")));
    for (const normalrange::ColumnPlace& place : normalrange::otherColumns())
        setSourceText(place.source, saved.text(0, QString::fromLatin1(place.column)));
}

bool frmNormalRange::validateBeforeSave() {
    // A hidden sample number cannot be typed: only the panels that show it require it.
    return !headerShown_ || ResultFormFrame::validateBeforeSave();
}


void frmNormalRange::saveStatements(const QString& requestNum, int) {
    const int panel = ctx().intResult;
    if (!normalrange::isPanel(panel)) return;  // only the logbook and the verification
    // saveValues decides which sources to read and in what order; the callback hands it the text
    // currently on screen, which is then passed on by position.
    const QStringList values =
        normalrange::saveValues(requestNum, panel, [this](int source) { return sourceText(source); });
    executeProcedure(QStringLiteral("LAB_Save_ResultNormalRange"),
                     std::vector<vb::Variant>(values.begin(), values.end()));
}

void frmNormalRange::Print_Result() {
    const auto report = normalrange::reportOf(ctx().intResult);
    // A panel without a report prints nothing, and no report is opened.
    if (!report) return;
    OpenReport(ReportFolder() + report->file, QStringLiteral("LABORATORY"), {ctx().RequestNum});
    ShowReport(false, report->caption, false);
}

void registerNormalRangeForm() {
    registerFormClass(QStringLiteral("frmNormalRange"), formFactory<frmNormalRange>());
}

// Registers the class during static initialization; registerNormalRangeForm does the same when
// called.
static const FormClassRegistration registration("frmNormalRange", formFactory<frmNormalRange>());

}  // namespace lab
