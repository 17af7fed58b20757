/*
 * Builds one form and reuses it for every request. The constructor creates the controls and key
 * handlers once; Form_Load clears them before the frame's own loading, and Fill_Results then shows
 * either the saved row or the request's specimen text. The F-keys set the result and its
 * interpretation together, and saveStatements writes both with the remarks and header fields. A
 * failed fill unloads the form, so stale controls are not carried into the next request.
 */
#include "forms/coagulation_serology/typhidot/frm_typhidot.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/coagulation_serology/aptt/coag_form_helpers.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <exception>

namespace lab {

namespace {

// The remarks start at 1720 + 3000 + 60 = 4780 and their frame is 2500 high, which leaves 120 at
// the bottom. The panels end at 9820, 230 before the buttons.
constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 7400;
constexpr int kLeft = 120;
constexpr int kPanelWidth = 9700;
constexpr int kResultTop = 1720;
constexpr int kResultHeight = 3000;
constexpr int kRemarksTop = kResultTop + kResultHeight + 60;
constexpr int kButtonsLeft = 10050;

constexpr int16_t kEnter = 13;

FrameOptions typhidotOptions() {
    FrameOptions o;
    o.header.reportPickers = true;
    o.header.remarks = false;   // the remarks are rtfComments
    o.clock = NewResultClock::Server;
    o.apostropheGuard = false;  // the form does not preview keys: apostrophes stay
    o.loadSavedHeader = false;  // Fill_Results reads the saved result itself
    o.save.verifyBeforeInVerifyMode = false;  // verified after the save only, when asked
    return o;
}

// index >= 0: a member of the label array `name`.
ui::Label* label(ui::Form& form, const QString& name, int index, const QString& caption, int left, int top,
                 int width, ui::Container* in) {
    // A negative index makes a plain named control, as for lblF1; 0 already makes an array member,
    // as for lblF3.
    auto* l = index < 0 ? form.add<ui::Label>(name, left, top, width, 255, in)
                        : form.addArray<ui::Label>(name, index, left, top, width, 255, in);
    l->setCaption(caption);
    return l;
}

}  // namespace

// The options go to the base first because buildControls reads them back through frameOptions().
frmtyphidot::frmtyphidot()
    : ResultFormFrame(QStringLiteral("frmtyphidot"), typhidotOptions(), ReleaseConnectionSettings | ResetAutoClose) {
    buildControls();
}

frmtyphidot::~frmtyphidot() = default;

// The order matters: wireKeys needs the header and the result box, and setTabOrder reads the
// reagent panel's controls, so both come last.
void frmtyphidot::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    auto* fraDates = add<ui::Frame>("fraDates", kLeft, 60, kPanelWidth, 1600);
    header.build(*this, frameOptions().header, 120, 240, fraDates, frameOptions().sampleNumber);

    buildResultFrame(kResultTop);

    auto* frame5 = add<ui::Frame>("Frame5", kLeft, kRemarksTop, kPanelWidth, kFormHeight - kRemarksTop - 120);
    frame5->setCaption("Remarks");
    rtfComments = add<ui::RichTextBox>("rtfComments", 120, 240, kPanelWidth - 240, frame5->Height() - 360, frame5);

    ReagentPanelControls rp =
        placeReagentPanel(*this, kLeft + 2040, kResultTop + 2500, kLeft, kRemarksTop, kPanelWidth, 1500);
    // The form owns the panel and reagentSelection_ is only given a plain pointer to it. Replacing
    // the panel later would need another setPanel call. On destruction the selection goes first,
    // being declared after the panel.
    reagentPanel = std::make_unique<ReagentPanel>(rp, ReagentPanelLayout::cutOff());
    reagentPanel->connectComboClick();
    reagentSelection_.setPanel(reagentPanel.get());
    // The items are booked from the grid, which this form never shows.
    rp.frmReagent->setVisible(false);
    rp.frmReagent->setEnabled(false);

    buildActionButtons(kButtonsLeft, kResultTop);
    // SavePressed is set to -1, Visual Basic's True, before saving starts, so code that runs
    // during the save already sees it.
    cmdSave->Click = [this] {
        ctx().SavePressed = -1;
        SaveAndSignOff(false, false);
    };
    wireKeys();
    setTabOrder();
}

void frmtyphidot::buildResultFrame(int top) {
    auto* fraSub0 = addArray<ui::Frame>("fraSub", 0, kLeft, top, kPanelWidth, kResultHeight);
    auto* caption = addArray<ui::Label>("Label3", 1, 240, 330, 1000, 255, fraSub0);
    caption->setCaption("RESULT");
    caption->setFontBold(true);
    txtResult0 = addArray<ui::TextBox>("txtResult", 0, 1320, 270, 4300, 375, fraSub0);
    txtResult0->setFontBold(true);

    auto* frame1 = add<ui::Frame>("Frame1", 240, 780, 5380, 1620, fraSub0);
    frame1->setCaption("Interpretation");
    // A label, so the interpretation cannot be typed; it comes from an F-key or from the saved
    // row.
    Interpretation = add<ui::Label>("Interpretation", 120, 270, 5140, 1290, frame1);
    Interpretation->setWordWrap(true);

    // This legend is text only. What a key really puts in comes from typhidotCommonResult, so the
    // two have to be changed together.
    auto* codes = addArray<ui::Frame>("Frame2", 2, 5860, 180, 3660, 2220, fraSub0);
    codes->setCaption("Common Codes");
    label(*this, "Label1", 1, "F1   F2", 120, 300, 3400, codes)->setFontBold(true);
    label(*this, "lblF1", -1, "IgM (+) Positive only", 240, 600, 3300, codes);
    label(*this, "lblF2", -1, "IgM and IgG (+) Positive", 240, 880, 3300, codes);
    label(*this, "Label1", 2, " F3      F4", 120, 1240, 3400, codes)->setFontBold(true);
    label(*this, "lblF3", 0, "IgG (+) Positive Only", 240, 1540, 3300, codes);
    label(*this, "lblF4", 0, "IgM and IgG (-) Negative", 240, 1820, 3300, codes);
}

void frmtyphidot::wireKeys() {
    txtResult0->setEnterMovesNext(true);
    // An unrecognised key returns before anything is changed and keeps its normal effect. A
    // recognised one replaces both texts, and setting KeyCode to 0 uses the key up. Typing a
    // result by hand leaves the interpretation as it was.
    txtResult0->KeyDown = [this](int16_t& KeyCode, int16_t&) {
        QString result, interpretation;
        if (!typhidotCommonResult(KeyCode, result, interpretation)) return;
        txtResult0->setText(result);
        Interpretation->setCaption(interpretation);
        KeyCode = 0;
    };
    // Enter moves on from the sample number, the result and five of the pickers only.
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.dtFinishedTime, header.dtReportDate,
                                                                header.dtReportTime, header.txtMethod})
        c->setEnterMovesNext(false);
    // A filled sample number goes on past the submitted date to its time; an empty one cannot be left.
    header.txtAccNum->setEnterMovesNext(false);
    // Enter is used up before the check, so it has no further effect whether or not the number is
    // refused. If the submitted time is hidden, the focus stays where it is.
    header.txtAccNum->KeyDown = [this](int16_t& KeyCode, int16_t&) {
        if (KeyCode != kEnter) return;
        KeyCode = 0;
        if (header.refuseEmptySampleNumber(frameOptions().sampleNumber)) return;
        if (header.dtSubmittedTime->Visible()) header.dtSubmittedTime->SetFocus();
    };
}

// The place in the list is the tab index: the sample number gets 0, the result box 15 and the
// reagent combo 17. Inserting a control shifts all those after it.
void frmtyphidot::setTabOrder() {
    const ReagentPanelControls& rp = reagentPanel->controls();
    const std::initializer_list<ui::Control*> order{
        header.txtAccNum,     header.txtMethod,      rtfComments,         cmdSave,
        header.dtSubmitted,   header.dtSubmittedTime, header.dtFinishedDate, header.dtFinishedTime,
        header.dtReportDate,  header.dtReportTime,   header.dtLRADate,    header.dtLRATime,
        cmdVerify,            cmdPrint,              cmdExit,             txtResult0,
        rp.grdReagent,        rp.cboReagent};
    int index = 0;
    for (ui::Control* c : order) c->setTabIndex(index++);
}

// The thread's one instance keeps its controls between requests: each load
// starts from what the designer gave them, so nothing of the last request shows.
void frmtyphidot::resetToDesign() {
    // The last save left the buttons disabled; the medical technologist's frame starts disabled.
    SetActionButtons(*this, true);
    fraMedTech->setEnabled(false);
    txtResult0->setText(QString());
    Interpretation->setCaption(QString());
    rtfComments->setText(QString());
    header.txtMethod->setText(QString());
    const ReagentPanelControls& rp = reagentPanel->controls();
    // Clearing the list and clearing the text are separate steps, so that neither the old choices
    // nor the last chosen text remains.
    rp.cboReagent->Clear();
    rp.cboReagent->setText(QString());
    rp.cboReagent->setEnabled(true);
    rp.cboReagent->setVisible(false);
    rp.caption->setVisible(false);
    // The panel remembers the chosen code apart from the combo, so it is reset as well.
    reagentPanel->setChosenReagentCode(QString());
    // Row 0 and column 0 are left alone. The cells are blanked while their rows still exist;
    // afterwards only row 0 remains.
    for (int16_t r = 1; r < rp.grdReagent->RowCount(); ++r)
        for (int16_t col = 1; col <= 7 && col < rp.grdReagent->ColumnCount(); ++col) rp.grdReagent->SetCellText(r, col, QString());
    rp.grdReagent->setRowCount(1);
}

// The reset has to come first, since run afterwards it would wipe what the frame's loading had
// just put in.
void frmtyphidot::Form_Load() {
    resetToDesign();
    ResultFormFrame::Form_Load();
}

// A reagent code that is empty or only spaces loads nothing, and the combo stays as the reset left
// it.
void frmtyphidot::loadReagentChoices() {
    if (!vb::Trim(ctx().ReagentCode).isEmpty()) reagentPanel->LoadReagentChoices();
}

void frmtyphidot::Fill_Results() {
    try {
        fill();
    } catch (...) {
        // The next request must find the shared instance unloaded, so that it loads afresh.
        Unload();
        // Passes the original exception on, so the caller still learns that filling failed.
        throw;
    }
}

// No saved row means a new result, whose box starts with the request's specimen text; otherwise
// the saved row supplies it.
void frmtyphidot::fill() {
    const QueryRows saved = coag::savedRowOrClock(header);
    if (saved.isEmpty())
        txtResult0->setText(ctx().Specimen);
    else
        showSavedResult(saved);
}

// Needs at least one row, because rows[0] is read at once; fill calls it only when there is one.
void frmtyphidot::showSavedResult(const QueryRows& rows) {
    const std::vector<vb::Variant>& row = rows.rows[0];
    header.showSavedResult(&rows, everyPair({SavedTime::Reported, SavedTime::Finished}), GetServerDate(),
                           header.txtMethod);
    // Null columns read as empty text.
    rtfComments->setText(rows.text(0, QStringLiteral("result20")));
    Interpretation->setCaption(rows.text(0, QStringLiteral("Result2")));
    // Read by position, not by name: index 1 is the second column, so the order of the query's
    // columns matters here. A shorter row leaves the box unchanged.
    if (row.size() > 1) txtResult0->setText(cellText(row[1]));
    reagentPanel->ShowBookedReagent();
}

// Mode 1 first stamps the last edit with the employee's code, then saves like any other mode.
void frmtyphidot::saveStatements(const QString& requestNum, int saveMode) {
    const RequestContext& c = ctx();
    if (saveMode == 1)
        executeProcedure(QStringLiteral("Laboratory..Lab_ResultSaveLastEdit"), {requestNum, c.EmployeeCode});
    // The ten values carry no names, so their order is what ties them to the procedure's
    // parameters.
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_Typhidot"),
                     {saveMode, requestNum, header.submitted().text(), header.lra().text(), header.txtAccNum->Text(),
                      txtResult0->Text(), Interpretation->Caption(), rtfComments->Text(), header.txtMethod->Text(),
                      header.finished().text()});
}

void frmtyphidot::Print_Result() {
    PrintRequestReport(QStringLiteral("LabPrint_Typhidot.RPT"), QStringLiteral("typhidot Result"));
}

void registerTyphidotForm() {
    registerFormClass(QStringLiteral("frmtyphidot"), formFactory<frmtyphidot>());
}

// Registers the class while the program's static objects are initialised, without a call to
// registerTyphidotForm. Both use the same name and factory, and the name matches the one the
// constructor gives the frame.
static const FormClassRegistration registration("frmtyphidot", formFactory<frmtyphidot>());

}  // namespace lab
