/*
 * Lays out 24 pick lists on two tabs from a table of frames, adds remarks and a reagent panel, and
 * moves their values to and from the database. The constructor builds everything; Form_Load then
 * fills the lists, and Fill_Results overwrites the fields when the request has a saved row. A
 * finding keeps one number throughout, as its label, its xCbo slot and its save argument, while
 * urinalysisSavedPosition turns that number into a column for reading. Pickers hidden from the
 * user still take part, because saveStatements sends their values.
 */
#include "forms/clinical_microscopy/urinalysis/frm_urinalysis.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 8900;
constexpr int kAreaLeft = 120;
constexpr int kAreaWidth = 9800;
constexpr int kTabsTop = 1560;
constexpr int kTabsHeight = 4700;
// Works out to 1560 + 4700 + 90 = 6350, so the reagent panel moves down when the tabs grow and has
// 8900 - 6350 - 120 = 2430 left for its height.
constexpr int kReagentTop = kTabsTop + kTabsHeight + 90;
constexpr int kButtonsLeft = 10150;
constexpr int kRow = 390;
// Must agree with kFrames: the last frame on tab 0 starts at finding 7 and holds 7, so it ends at
// 13.
constexpr int kLastOfFirstScreen = 13;

const QString kListProcedure = QStringLiteral("Lab_Load_UrinalysisValues");

// Indexed by finding number. "Others : " occurs four times, at 6, 13, 17 and 23, so a caption
// alone does not identify a finding.
const char* const kLabels[frmUrinalysis::kFindings] = {
    "Color : ",       "Character : ",         "Reaction : ",          "Spec. Gravity : ",   "Albumin : ",
    "Sugar : ",       "Others : ",            "RBC : ",               "PUS Cells : ",       "Epithelial Cells : ",
    "Renal Cells : ", "Mucus Threads : ",     "Bacteria : ",          "Others : ",          "Hyaline : ",
    "Fine Granular : ", "Coarse Granular : ", "Others : ",            "Uric Acid : ",       "Calcium Oxalate : ",
    "Urates : ",      "Amorphous Phosphate : ", "Triple Phosphate : ", "Others : "};

// The finding frames: tab, caption, first member, member count, position in the tab.
struct FindingFrame {
    int tab;
    const char* caption;
    int first;
    int count;
    int left;
    int top;
};
// The ranges must cover 0 to 23 without gap or overlap (4 + 3 + 7 + 4 + 6 = 24). A finding left
// out would keep a null pointer in xCbo, which setFocusOrder dereferences.
constexpr FindingFrame kFrames[] = {
    {0, "PHYSICAL EXAMINATION", 0, 4, 120, 480},   {0, "CHEMICAL EXAMINATION", 4, 3, 120, 2460},
    {0, "MICROSCOPIC EXAMINATION", 7, 7, 4950, 480}, {1, "CASTS", 14, 4, 120, 480},
    {1, "CRYSTALS", 18, 6, 4950, 480}};
constexpr int kFrameWidth = 4700;

FrameOptions urinalysisOptions() {
    FrameOptions o;
    o.header.lraPickers = false;       // hidden with the submitted and finished pickers: still filled and saved
    o.header.finishedPickers = false;
    o.header.reportPickers = true;
    o.header.remarks = false;          // the remarks are rtfComments on the second tab
    o.clock = NewResultClock::Server;
    o.apostropheGuard = true;
    o.printOnlyWhenAsked = true;       // "&Save" and "&Verify && Save" never print
    o.loadSavedHeader = false;         // Fill_Results loads it with the saved row
    o.save.verifyBeforeInVerifyMode = false;
    return o;
}

ReagentPanelLayout urinalysisReagentLayout() {
    ReagentPanelLayout layout = ReagentPanelLayout::cutOff();
    layout.headers[0] = QStringLiteral("Exam Code");
    layout.headers[6] = QStringLiteral("MachineCode");
    layout.widths[7] = 800;
    return layout;
}

}  // namespace

// Skips column 20: finding 18 is read from 19, finding 19 from 21 and finding 23 from 25. The
// argument is not range-checked.
int urinalysisSavedPosition(int member) { return member < 19 ? member + 1 : member + 2; }

frmUrinalysis::frmUrinalysis()
    : ResultFormFrame(QStringLiteral("frmUrinalysis"), urinalysisOptions(), ReleaseConnectionSettings) {
    setClientSize(kFormWidth, kFormHeight);
    auto* band = add<ui::Frame>("Frame1", kAreaLeft, 60, kAreaWidth, 1440);
    header.build(*this, frameOptions().header, 60, 180, band, frameOptions().sampleNumber);
    // The submitted pickers stay on the form hidden, as the LRA and finished ones.
    controls(QStringLiteral("lblLabels"), 31)->setVisible(false);
    header.dtSubmitted->setVisible(false);
    header.dtSubmittedTime->setVisible(false);

    buildFindings(kTabsTop);
    auto* panel = add<ui::Frame>("Frame2", kButtonsLeft, kTabsTop, 2050, 3200);
    buildActionButtons(60, 240, panel);

    ReagentPanelControls rp = placeReagentPanel(*this, kAreaLeft + 60 + 1900, 645, kAreaLeft, kReagentTop,
                                                kAreaWidth, kFormHeight - kReagentTop - 120);
    // Set before the caption is resized and before rp is handed to the ReagentPanel, which works
    // on these same controls.
    rp.cboReagent->setWidth(3500);
    // The two captions as this form gives them, wide enough to show their " :".
    rp.caption->Move(kAreaLeft + 60, rp.caption->Top(), rp.cboReagent->Left() - kAreaLeft - 120, rp.caption->Height());
    control<ui::Label>(QStringLiteral("lblLabels"), 33)->setCaption(QStringLiteral("Method: "));
    reagentPanel = std::make_unique<ReagentPanel>(rp, urinalysisReagentLayout());
    reagentPanel->connectComboClick();
    // Passes a plain pointer; reagentPanel stays the owner. The panel must therefore not be
    // replaced without calling setPanel again. Its controls are also needed by setFocusOrder,
    // which is why that call comes last.
    reagentSelection_.setPanel(reagentPanel.get());
    setFocusOrder();
}

// Defined here because the header only forward-declares ReagentPanel, and unique_ptr needs the
// complete type to delete it.
frmUrinalysis::~frmUrinalysis() = default;

void frmUrinalysis::buildFindings(int top) {
    sstbMain = add<ui::TabControl>("sstbMain", kAreaLeft, top, kAreaWidth, kTabsHeight);
    sstbMain->setTabs(2);
    sstbMain->setTabsPerRow(2);
    sstbMain->setTabCaption(0, "Screen &1");
    sstbMain->setTabCaption(1, "Screen &2");
    int frameIndex = 0;
    for (const FindingFrame& f : kFrames) {
        // The height follows the number of findings. Four rows give 4 * 390 + 360 = 1920, so a
        // frame at 480 ends at 2400, just 60 above the one placed at 2460; a fifth row would
        // overlap it.
        auto* frame = addArray<ui::Frame>("fraFindings", frameIndex++, f.left, f.top, kFrameWidth,
                                          f.count * kRow + 360, sstbMain->Page(f.tab));
        frame->setCaption(QString::fromLatin1(f.caption));
        for (int k = 0; k < f.count; ++k) {
            // k counts rows within the frame, i counts findings over the whole form. Row 2 of
            // CASTS is finding 16, placed at 270 + 2 * 390 = 1050.
            const int i = f.first + k;
            const int y = 270 + k * kRow;
            auto* l = addArray<ui::Label>("Label1", i, 120, y + 30, 2150, 255, frame);
            l->setCaption(QString::fromLatin1(kLabels[i]));
            l->setAlignment(1);
            Fenlow* c = placeFenlow(*this, i, 2300, y, 2250, 315, frame);
            c->setEnterMovesNext(true);  // Enter goes on in tab order
            xCbo[size_t(i)] = c;
        }
    }
    // From the last finding of the first screen Enter goes on to the second.
    xCbo[kLastOfFirstScreen]->setEnterMovesNext(false);
    // The tab is switched first, because a control on a page that is not showing cannot take the
    // focus. Keys other than Enter are left alone.
    xCbo[kLastOfFirstScreen]->FenlowKeyDown = [this](int, int16_t keyCode) {
        if (keyCode != 13) return;
        sstbMain->setTab(1);
        xCbo[kLastOfFirstScreen + 1]->SetFocus();
    };
    auto* remarks = add<ui::Frame>("Frame4", 120, 2460, kFrameWidth, 1860, sstbMain->Page(1));
    remarks->setCaption("REMARKS");
    rtfComments = add<ui::RichTextBox>("rtfComments", 120, 270, kFrameWidth - 240, 1470, remarks);
    rtfComments->setScrollBars(2);
}

// Indexes run from the accession number at 0 through the findings at 1 to 24 and the remarks at
// 25, then the tabs, buttons, report pickers and reagent controls up to 35.
void frmUrinalysis::setFocusOrder() {
    std::vector<ui::Control*> order{header.txtAccNum};
    for (Fenlow* c : xCbo) order.push_back(c);
    order.push_back(rtfComments);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             sstbMain, cmdVerify, cmdPrint, cmdSave, cmdExit, header.dtReportDate, header.dtReportTime,
             reagentPanel->controls().cboReagent, header.txtMethod, reagentPanel->controls().grdReagent})
        order.push_back(c);
    for (size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(int(i));
    // These pickers are not in the list above and get no index here; without a tab stop the Tab
    // key passes them by.
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.dtSubmitted, header.dtSubmittedTime,
                                                              header.dtLRADate, header.dtLRATime,
                                                              header.dtFinishedDate, header.dtFinishedTime})
        c->setTabStop(false);
}

void frmUrinalysis::Form_Load() {
    ResultFormFrame::Form_Load();
    // Replaces just the time part with its short form after the base class has run; the finished
    // date is not touched here.
    header.dtFinishedTime->setValue(HeaderDateTime::shortTimeText(GetServerDate()));
    // The last argument is false for code "106" and true for other codes. The code is compared as
    // text.
    loadFixedLists({xCbo.begin(), xCbo.end()}, kListProcedure, ctx().Code != QStringLiteral("106"));
    sstbMain->setTab(0);
}

void frmUrinalysis::loadReagentChoices() { reagentPanel->LoadReagentChoices(); }

void frmUrinalysis::Fill_Results() {
    // Runs before the check for a saved row, so it also happens for a new result.
    LoadFormMakerResult();
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..lab_getresulthcodes"), {ctx().RequestNum});
    if (saved.isEmpty()) return;  // a new result keeps the clock of the load

    const auto& row = saved.rows[0];
    // The remarks are fetched by column name, the findings below by position, so a change in the
    // procedure's column order affects just the findings.
    rtfComments->setText(saved.text(0, QStringLiteral("Result26")));
    for (int i = 0; i < kFindings; ++i)
        xCbo[size_t(i)]->setListValue(cellText(row.at(size_t(urinalysisSavedPosition(i)))));
    // A saved row without a saved header has no finished time: the clock, never the zero date.
    header.showSavedResult(&saved,
                           everyPair({SavedTime::Lra, SavedTime::Finished}),
                           GetServerDate(), header.txtMethod);

    // Reached only with a saved row; a new result leaves the reagent panel as it was.
    reagentPanel->ShowBookedReagent();
}

// The three calls belong in this order: the old summary is deleted, the result saved, and the
// summary written again for the same request.
void frmUrinalysis::saveStatements(const QString& requestNum, int /*saveMode: no mode digit*/) {
    executeProcedure(QStringLiteral("Lab_DeleteDump_ResultSummary"), {requestNum});
    // Arguments go by position: four leading values, 24 findings, then remarks, method and
    // finished time, 31 in all. Here the LRA and finished times are sent separately, the finished
    // one at the very end.
    std::vector<vb::Variant> args{requestNum, header.submitted().text(), header.lra().text(),
                                  header.txtAccNum->Text()};
    for (Fenlow* c : xCbo) args.emplace_back(c->ListValue());
    args.emplace_back(rtfComments->Text());
    args.emplace_back(header.txtMethod->Text());
    args.emplace_back(header.finished().text());
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_Urinalysis"), args);
    executeProcedure(QStringLiteral("Lab_SaveDump_ResultSummary"), {requestNum, QString()});
}

void frmUrinalysis::Print_Result() {
    // The hourglass stays until PrintRequestReport returns, then the normal pointer comes back.
    setMousePointer(ui::vbHourglass);
    PrintRequestReport(QStringLiteral("LabPrint_Urinalysis.RPT"), QString());
    setMousePointer(ui::vbDefault);
}

void registerUrinalysisForm() {
    registerFormClass(QStringLiteral("frmUrinalysis"), formFactory<frmUrinalysis>());
}

namespace {
// Registers the class during static initialization. It repeats registerUrinalysisForm with the
// same name and factory, so the two must be changed together.
const FormClassRegistration registration("frmUrinalysis", formFactory<frmUrinalysis>());
}  // namespace

}  // namespace lab
