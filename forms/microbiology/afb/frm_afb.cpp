/*
 * Builds the AFB smear form and moves its values between the controls, the request context and the
 * stored procedures. The constructor lays out all controls; Fill_Results then shows either clock
 * defaults for a new result or the values of a saved row. On a save, saveStatements sends the list
 * that saveValues reads straight from the controls. These paths share txtResult and dtCollection,
 * where box 0 is the specimen and box i + 1 belongs to date i.
 */
#include "forms/microbiology/afb/frm_afb.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_panel.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/flat_button.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 9000;
// The frames run from 120 to 120 + 9800 = 9920, which keeps them clear of the button column at
// 10150. A wider area needs kButtonsLeft and kFormWidth moved as well.
constexpr int kLeft = 120;
constexpr int kAreaWidth = 9800;
constexpr int kButtonsLeft = 10150;
constexpr int kField = 315;

FrameOptions afbOptions() {
    FrameOptions o;
    // saveValues reads the header from its controls, not from the context.
    o.headerIntoContext = false;
    o.header.reportPickers = true;
    o.header.remarks = false;      // the remarks are rtfComments in the frame "Remarks"
    o.clock = NewResultClock::Server;
    o.apostropheGuard = false;     // the form does not preview keys
    o.loadSavedHeader = false;     // Fill_Results loads it
    return o;
}

// Callers pass the top of the field beside the caption; the 30 added here lowers the text to the
// field's middle, so the row at 1320 gets its label at 1350.
ui::Label* label(ui::Form& form, const QString& caption, int left, int top, int width, ui::Container* in) {
    // Captions no code reaches: members of one label array, each with its own index.
    static int next = 0;
    // The counter is static and runs on across form instances, so a caption's index differs from
    // one opening to the next and must not be used to find it.
    auto* l = form.addArray<ui::Label>(QStringLiteral("lblCaption"), next++, left, top + 30, width, 255, in);
    l->setCaption(caption);
    return l;
}

}  // namespace

frmAfb::frmAfb()
    : ResultFormFrame(QStringLiteral("frmAfb"), afbOptions(), ResetAutoClose | ReleaseConnectionSettings) {
    buildControls();
}

// Defaulted here and not in the header, which only forward-declares ReagentPanel: unique_ptr needs
// the complete type to delete it.
frmAfb::~frmAfb() = default;

// The order matters: a frame comes before what it holds, the reagent panel before the selection
// that points at it, and the header and result boxes before the loops that set their Enter
// handling.
void frmAfb::buildControls() {
    setClientSize(kFormWidth, kFormHeight);

    // The results area: reagent choice, specimen, the takes and the legend.
    auto* fraSub0 = addArray<ui::Frame>("fraSub", 0, kLeft, 60, kAreaWidth, 2700);
    // The last argument is what remains below 6400: 9000 - 6400 - 120 = 2480, which leaves a
    // margin of 120 at the lower edge of the form.
    ReagentPanelControls rp = placeReagentPanel(*this, kLeft + 2100, 240, kLeft, 6400, kAreaWidth,
                                                kFormHeight - 6400 - 120);
    reagentPanel = std::make_unique<ReagentPanel>(rp, ReagentPanelLayout::cutOff());
    reagentPanel->connectComboClick();
    // The selection gets a bare pointer while reagentPanel keeps ownership. Replacing the panel
    // later would need another setPanel call. On destruction the selection goes first, as it is
    // declared after the panel.
    reagentSelection_.setPanel(reagentPanel.get());
    rp.frmReagent->setEnabled(false);  // the grid only shows what the save books

    label(*this, "Specimen", 240, 600, 1300, fraSub0);
    txtResult[0] = addArray<ui::TextBox>("txtResult", 0, 1600, 600, 4000, kField, fraSub0);
    label(*this, "Result", 1600, 1000, 1800, fraSub0)->setFontBold(true);
    label(*this, "Date", 3600, 1000, 1500, fraSub0)->setFontBold(true);
    const char* const takes[] = {"1st take", "2nd take", "3rd take"};
    // The rows lie 420 apart, at 1320, 1740 and 2160. Take i uses box i + 1 but picker i, because
    // box 0 is the specimen and has no date.
    for (int i = 0; i < 3; ++i) {
        const int top = 1320 + i * 420;
        label(*this, takes[i], 240, top, 1300, fraSub0);
        txtResult[size_t(i + 1)] = addArray<ui::TextBox>("txtResult", i + 1, 1600, top, 1800, kField, fraSub0);
        dtCollection[size_t(i)] = addArray<ui::DTPicker>("dtCollection", i, 3600, top, 1500, kField, fraSub0);
        ResultHeader::asDatePicker(dtCollection[size_t(i)]);
    }
    frLegend = add<ui::Frame>("frLegend", 5900, 600, 3600, 1900, fraSub0);
    frLegend->setCaption("LEGEND");
    const char* const grades[][2] = {
        {"0 =", "no AFB seen"}, {"1 =", "1 - 9 / OIF"}, {"2 =", "10 - 299 / OIF"}, {"3 =", "300 / OIF"}};
    for (int i = 0; i < 4; ++i) {
        label(*this, grades[i][0], 240, 300 + i * 360, 500, frLegend);
        label(*this, grades[i][1], 800, 300 + i * 360, 2600, frLegend);
    }
    frLegend->setVisible(false);  // shown when the form loads

    auto* frame5 = add<ui::Frame>("Frame5", kLeft, 2820, kAreaWidth, 1500);
    frame5->setCaption("Remarks");
    rtfComments = add<ui::RichTextBox>("rtfComments", 120, 270, kAreaWidth - 240, 1110, frame5);

    auto* fraDates = add<ui::Frame>("fraDates", kLeft, 4380, kAreaWidth, 1950);
    // build fills in the header's control pointers, so it has to run before the loop below
    // dereferences them.
    header.build(*this, frameOptions().header, 120, 240, fraDates, frameOptions().sampleNumber);
    // Enter moves on from the boxes and the first pickers only.
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.dtFinishedTime, header.dtReportDate,
                                                                header.dtReportTime, header.txtMethod})
        c->setEnterMovesNext(false);
    for (ui::TextBox* box : txtResult) box->setEnterMovesNext(true);

    buildButtons();
}

void frmAfb::buildButtons() {
    constexpr int kWidth = kActionWidth;
    constexpr int kButton = kActionButton;
    // Save and Exit are flat picture buttons on this form.
    const int below = buildMedTechButtons(kButtonsLeft, 1200);
    flatSave = add<ui::FlatButton>("cmdSave", kButtonsLeft + 120, below, kWidth - 240, kButton);
    flatSave->setCaption("&Save");
    flatSave->setToolTipText("For Clerk");
    flatExit = addArray<ui::FlatButton>("cmdExam", 1, kButtonsLeft + 120, below + kButton + 120, kWidth - 240, kButton);
    flatExit->setCaption("E&xit");
    // The Click of Save is assigned after this call on purpose: in the other order, a handler set
    // by the call would replace it.
    wireActionButtons(flatSave, cmdVerify, cmdPrint, flatExit);
    // As on the APTT and Typhidot forms, the clerk's Save marks the request
    // context (the entry object reads it while AutoClose is set).
    flatSave->Click = [this] {
        // Set ahead of the save, since a read of the flag during the save would otherwise still
        // find the old value.
        ctx().SavePressed = -1;
        SaveAndSignOff(false, false);
    };
}

void frmAfb::Form_Load() {
    ResultFormFrame::Form_Load();
    frLegend->setVisible(true);
}

void frmAfb::loadReagentChoices() { reagentPanel->LoadReagentChoices(); }

// The header is loaded first because the options switch off the frame's own loading. The rows of
// Lab_GetResultHcodes then decide: none means a new result, otherwise row 0 is shown and further
// rows are ignored.
void frmAfb::Fill_Results() {
    LoadFormMakerResult();
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultHcodes"), {ctx().RequestNum});
    if (saved.isEmpty())
        showNewResult();
    else
        showSavedResult(saved);
}

// One reading of the clock feeds the four header pairs and the three collection dates, so they
// agree with each other; separate readings could fall on both sides of midnight.
void frmAfb::showNewResult() {
    const vb::DateTime clock = GetServerDate();
    ResultHeader::showPairShort(header.dtReportDate, header.dtReportTime, clock);
    ResultHeader::showPairShort(header.dtSubmitted, header.dtSubmittedTime, clock);
    ResultHeader::showPairShort(header.dtLRADate, header.dtLRATime, clock);
    ResultHeader::showPairShort(header.dtFinishedDate, header.dtFinishedTime, clock);
    for (ui::DTPicker* p : dtCollection) p->setValue(HeaderDateTime::dateText(clock));
    txtResult[0]->setText(ctx().Specimen);
}

void frmAfb::showSavedResult(const QueryRows& rows) {
    // Needs at least one row, which Fill_Results has checked; an empty result must not get here.
    const std::vector<vb::Variant>& row = rows.rows[0];
    // A date the row lacks shows the clock of opening, never the zero date.
    const vb::DateTime clock = GetServerDate();
    header.showSavedResult(&rows,
                           everyPair({SavedTime::Reported, SavedTime::Finished}),
                           clock, header.txtMethod);
    rtfComments->setText(rows.text(0, QStringLiteral("result20")));
    // The texts are taken by position: column 0 is skipped, box 0 takes column 1 and box 3 takes
    // column 4. A short row ends the loop early, so with three columns just boxes 0 and 1 are
    // filled. A changed column order in the procedure would shift the texts without an error.
    for (size_t i = 0; i < txtResult.size() && i + 1 < row.size(); ++i) txtResult[i]->setText(cellText(row[i + 1]));
    const char* const dates[] = {"Result5", "Result6", "Result7"};
    for (size_t i = 0; i < dtCollection.size(); ++i)
        dtCollection[i]->setValue(
            HeaderDateTime::dateText(HeaderDateTime::savedOr(rows.value(0, QString::fromLatin1(dates[i])), clock)));
    reagentPanel->ShowBookedReagent();
}

// The list goes to the procedure without names, so position alone ties a value to its parameter. A
// value added or moved here needs the same change in Lab_Save_AFB.
std::vector<vb::Variant> frmAfb::saveValues(int saveMode) const {
    auto date = [this](size_t i) { return HeaderDateTime::dateText(dtCollection[i]->dateTime()); };
    return {saveMode,
            ctx().RequestNum,
            header.submitted().text(),
            header.lra().text(),
            header.txtAccNum->Text(),
            txtResult[0]->Text(),
            txtResult[1]->Text(),
            txtResult[2]->Text(),
            txtResult[3]->Text(),
            date(0) + QStringLiteral(" "),
            date(1),
            date(2),
            rtfComments->Text(),
            header.txtMethod->Text(),
            header.finished().text()};
}


void frmAfb::saveStatements(const QString& requestNum, int saveMode) {
    // Mode 1 records the employee for the edit before the values are stored. saveValues takes the
    // request number from the context, so requestNum has to name that same request.
    if (saveMode == 1)
        executeProcedure(QStringLiteral("Laboratory..Lab_ResultSaveLastEdit"), {requestNum, ctx().EmployeeCode});
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_AFB"), saveValues(saveMode));
}

void frmAfb::Print_Result() {
    PrintRequestReport(QStringLiteral("LabPrint_Afb.RPT"), QStringLiteral("AFB Result"));
}

void registerAfbForm() {
    registerFormClass(QStringLiteral("frmAfb"), formFactory<frmAfb>());
}

// Registers the class during static initialisation, so that it can be opened by name with no
// explicit call. From a static library this happens only if the linker takes in this object file,
// which a reference to registerAfbForm brings about.
static const FormClassRegistration registration("frmAfb", formFactory<frmAfb>());

}  // namespace lab
