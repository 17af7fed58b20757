/*
 * Serves two layouts with the same six boxes: time, INR and percent activity, or patient and
 * control time with an optional mixing row. The constructor builds the controls for both, and
 * Form_Load chooses the layout from the request after the base load, moving or hiding what does
 * not fit. Fill_Results gets the saved row from the shared helper and showSavedResult spreads it
 * over the boxes; saveStatements sends back all six, hidden ones included. Box 0 holds the method,
 * 1 and 2 the times, 3 the INR, 4 the activity and 5 the mixing time.
 */
#include "forms/coagulation_serology/aptt/frm_aptt.h"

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
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 8500;
constexpr int kLeft = 120;
constexpr int kPanelWidth = 9700;
constexpr int kPanelTop = 1720;
constexpr int kPanelHeight = 2950;
// The parts stack down from the panel: remarks at 4730, reagent combo at 6120, list at 6540, which
// leaves the list 8500 - 6540 - 120 = 1840 of height.
constexpr int kRemarksTop = kPanelTop + kPanelHeight + 60;
constexpr int kRemarksHeight = 1300;
constexpr int kReagentComboTop = kRemarksTop + kRemarksHeight + 90;
constexpr int kReagentTop = kReagentComboTop + 420;
constexpr int kButtonsLeft = 10050;

// The ruled table of the result panel (twips inside fraSub(0)).
constexpr int kPatientLeft = 3180;
constexpr int kControlLeft = 6300;
constexpr int kBoxWidth = 2955;
constexpr int kBoxHeight = 435;
constexpr int kTimeRow = 540;
constexpr int kInrRow = 1140;
constexpr int kActivityRow = 1740;
constexpr int kMixingRow = 2340;

constexpr int16_t kEnter = 13;

FrameOptions apttOptions() {
    FrameOptions o;
    o.header.reportPickers = true;
    o.header.method = false;    // the method box is txtResult(0)
    o.header.remarks = false;   // the remarks are rtfComments
    o.clock = NewResultClock::Server;
    o.apostropheGuard = false;  // the form does not preview keys: apostrophes stay
    o.loadSavedHeader = false;  // Fill_Results reads the saved result itself
    return o;
}

// Changes the plain letters a to z, so 'a' (97) becomes 'A' (65); digits, signs and accented
// letters pass unchanged.
void toUpper(int16_t& KeyAscii) {
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii = int16_t(KeyAscii - 32);
}

}  // namespace

frmAPTT::frmAPTT()
    : ResultFormFrame(QStringLiteral("frmAPTT"), apttOptions(), ReleaseConnectionSettings | ResetAutoClose) {
    buildControls();
}

frmAPTT::~frmAPTT() = default;

void frmAPTT::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    fraDates = add<ui::Frame>("fraDates", kLeft, 60, kPanelWidth, 1600);
    header.build(*this, frameOptions().header, 120, 240, fraDates, frameOptions().sampleNumber);
    // The method sits where the header keeps its own method box.
    control<ui::Label>("lblLabels", 33)->setVisible(true);
    // Box 0 takes the place and size of the header's method box, so header.build has to run first.
    ui::TextBox* place = header.txtMethod;
    txtResult[0] = addArray<ui::TextBox>("txtResult", 0, place->Left(), place->Top(), place->Width(),
                                         place->Height(), fraDates);

    buildResultPanel(kPanelTop);

    auto* frame5 = add<ui::Frame>("Frame5", kLeft, kRemarksTop, kPanelWidth, kRemarksHeight);
    frame5->setCaption("REMARKS/COMMENTS");
    rtfComments = add<ui::RichTextBox>("rtfComments", 120, 240, kPanelWidth - 240, kRemarksHeight - 330, frame5);

    ReagentPanelControls rp = placeReagentPanel(*this, kLeft + 1920, kReagentComboTop, kLeft, kReagentTop,
                                                kPanelWidth, kFormHeight - kReagentTop - 120);
    reagentPanel = std::make_unique<ReagentPanel>(rp, ReagentPanelLayout::cutOff());
    reagentPanel->connectComboClick();
    reagentSelection_.setPanel(reagentPanel.get());
    rp.frmReagent->setEnabled(false);  // the grid only shows what the save books

    buildActionButtons(kButtonsLeft, kPanelTop);
    // The clerk's save is the one the host asks about afterwards.
    cmdSave->Click = [this] {
        // -1 is the Visual Basic value of True; it is set before the save starts, so it already
        // holds while the save runs.
        ctx().SavePressed = -1;
        SaveAndSignOff(false, false);
    };
    wireKeys();
    setTabOrder();
}

// Builds the rows for both layouts at fixed places. Patient boxes have odd indexes and control
// boxes even ones; box 4 starts in the INR row's control column and the mixing row starts hidden,
// until Form_Load decides.
void frmAPTT::buildResultPanel(int top) {
    fraSub0 = addArray<ui::Frame>("fraSub", 0, kLeft, top, kPanelWidth, kPanelHeight);
    auto label = [this](int index, const QString& caption, int left, int rowTop, int width) {
        auto* l = addArray<ui::Label>("Label3", index, left, rowTop + 90, width, 285, fraSub0);
        l->setCaption(caption);
        l->setFontBold(true);
        Label3[size_t(index)] = l;
        return l;
    };
    label(4, "PATIENT", kPatientLeft, 120, kBoxWidth)->setAlignment(ui::vbCenter);
    label(3, "CONTROL", kControlLeft, 120, kBoxWidth)->setAlignment(ui::vbCenter);
    label(0, "Time", 240, kTimeRow, 2800);
    label(2, "INR", 240, kInrRow, 2800);
    label(1, "Percent Activity", 240, kActivityRow, 2800);
    label(5, "APTT w/ mixing", 240, kMixingRow, 2800)->setVisible(false);

    auto box = [this](int index, int left, int rowTop) {
        txtResult[size_t(index)] =
            addArray<ui::TextBox>("txtResult", index, left, rowTop, kBoxWidth, kBoxHeight, fraSub0);
    };
    box(1, kPatientLeft, kTimeRow);
    box(2, kControlLeft, kTimeRow);
    box(3, kPatientLeft, kInrRow);
    box(4, kControlLeft, kInrRow);
    box(5, kPatientLeft, kMixingRow);
    txtResult[5]->setVisible(false);

    // Covers the INR and activity rows in the APTT layout; made last so that it lies on top.
    Label4 = add<ui::Label>("Label4", 60, kInrRow - 60, kPanelWidth - 120, kMixingRow - kInrRow, fraSub0);
    // Opaque and in the frame's own colour, so the covered rows look empty. It runs from 1080 to
    // 2280 and leaves the mixing row at 2340 free.
    Label4->setBackStyle(1);
    Label4->setBackColor(fraSub0->BackColor());
    Label4->setVisible(false);
}

void frmAPTT::wireKeys() {
    for (ui::TextBox* box : txtResult) box->setEnterMovesNext(true);
    // Enter does nothing in the finished time and the reported pair.
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.dtFinishedTime, header.dtReportDate,
                                                                header.dtReportTime})
        c->setEnterMovesNext(false);
    // A filled sample number goes on to the submitted date; an empty one cannot be left.
    header.txtAccNum->setEnterMovesNext(false);
    // Clearing the key first uses Enter up, whether the number is refused or the focus moves on.
    header.txtAccNum->KeyDown = [this](int16_t& KeyCode, int16_t&) {
        if (KeyCode != kEnter) return;
        KeyCode = 0;
        if (header.refuseEmptySampleNumber(frameOptions().sampleNumber)) return;
        if (header.dtSubmitted->Visible()) header.dtSubmitted->SetFocus();
    };
    rtfComments->KeyPress = [](int16_t& k) { toUpper(k); };
}

void frmAPTT::setTabOrder() {
    const ReagentPanelControls& rp = reagentPanel->controls();
    const std::initializer_list<ui::Control*> order{
        header.txtAccNum,     txtResult[0],        header.dtSubmitted,  header.dtSubmittedTime,
        header.dtFinishedDate, header.dtFinishedTime, txtResult[1],      txtResult[2],
        txtResult[3],         txtResult[4],        txtResult[5],        rtfComments,
        header.dtReportDate,  header.dtReportTime, header.dtLRADate,    header.dtLRATime,
        cmdVerify,            cmdPrint,            cmdSave,             cmdExit,
        rp.cboReagent,        rp.grdReagent};
    int index = 0;
    for (ui::Control* c : order) c->setTabIndex(index++);
}

void frmAPTT::Form_Load() {
    const RequestContext& c = ctx();
    // Both codes must match exactly for the time, INR and activity layout; a request with other
    // codes gets the patient and control layout.
    timeInrActivity_ = c.FormType == QLatin1String("H") && c.ValueType == QLatin1String("1");
    ResultFormFrame::Form_Load();
    // Box 4 goes from 6300, 1140 to 3180, 1740. The literals repeat kPatientLeft, kActivityRow,
    // kBoxWidth and kBoxHeight, so a change to those constants must be made here too.
    if (timeInrActivity_) {
        // The activity box moves from the INR row's control column to the activity row.
        txtResult[4]->Move(3180, 1740, 2955, 435);
        // Leaves the cover hidden and boxes 3 and 4 in use, and skips the reading of the reagent
        // choices below.
        return;
    }
    if (c.Code == QLatin1String("207")) {
        Label3[5]->setVisible(true);
        txtResult[5]->setVisible(true);
    }
    Label3[0]->setCaption("TIME");
    Label3[3]->setCaption("CONTROL");
    Label3[4]->setCaption("PATIENT");
    // Emptied as well as hidden, because the save sends all six boxes. Coming after the base load,
    // this also clears what that may have put in them.
    for (ui::TextBox* box : {txtResult[3], txtResult[4]}) {
        box->setVisible(false);
        box->setText(QString());
    }
    Label4->setVisible(true);
    if (!vb::Trim(c.ReagentCode).isEmpty()) reagentPanel->LoadReagentChoices();
}

void frmAPTT::Fill_Results() {
    const QueryRows saved = coag::savedRowOrClock(header);
    if (!saved.isEmpty()) showSavedResult(saved);
}

// Needs a non-empty result, which Fill_Results makes sure of. Box i takes column i + 1, so boxes 0
// to 5 read columns 1 to 6, and a short row leaves the later boxes alone; the remarks are found by
// name.
void frmAPTT::showSavedResult(const QueryRows& rows) {
    const std::vector<vb::Variant>& row = rows.rows[0];
    rtfComments->setText(rows.text(0, QStringLiteral("Result7")));
    for (size_t i = 0; i < txtResult.size() && i + 1 < row.size(); ++i) txtResult[i]->setText(cellText(row[i + 1]));
    // A column the row lacks shows the clock of opening, never the zero date.
    header.showSavedResult(&rows, everyPair({SavedTime::Reported, SavedTime::Finished}), GetServerDate(), txtResult[0]);
    reagentPanel->ShowBookedReagent();
}

// Fourteen values go to the save by position: five for the request and header, the six boxes,
// remarks, method and finished time. Box 0 goes twice, first as a result and again as the method
// after the remarks.
void frmAPTT::saveStatements(const QString& requestNum, int saveMode) {
    const RequestContext& c = ctx();
    // Mode 1 first sends the request with the employee code, before the procedure below gets the
    // values.
    if (saveMode == 1)
        executeProcedure(QStringLiteral("Laboratory..Lab_ResultSaveLastEdit"), {requestNum, c.EmployeeCode});
    std::vector<vb::Variant> values{saveMode, requestNum, header.submitted().text(), header.lra().text(),
                                    header.txtAccNum->Text()};
    for (ui::TextBox* box : txtResult) values.emplace_back(box->Text());
    values.emplace_back(rtfComments->Text());
    values.emplace_back(txtResult[0]->Text());
    values.emplace_back(header.finished().text());
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_APTT"), values);
}

void frmAPTT::Print_Result() {
    PrintRequestReport(QStringLiteral("LabPrint_APTT.RPT"), QStringLiteral("APTT Result"));
}

void registerApttForm() {
    registerFormClass(QStringLiteral("frmAPTT"), formFactory<frmAPTT>());
}

// Adds the class under its name during static set-up; registerApttForm does the same when called.
static const FormClassRegistration registration("frmAPTT", formFactory<frmAPTT>());

}  // namespace lab
