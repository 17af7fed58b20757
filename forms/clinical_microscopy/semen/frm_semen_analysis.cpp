/*
 * Shows one semen analysis on two tab pages and moves it between the controls and the database by
 * position. The constructor builds the header, the pages, the reagent panel and the buttons before
 * it wires keys and tab order, because both steps go through the finished control arrays. Loading
 * fills the fixed lists; Fill_Results then shows either the server's clock or the saved row, whose
 * values replace the list defaults. Saving sends the controls in array order, so an index in xCbo
 * or txtResult fixes both the saved column and the procedure argument.
 */
#include "forms/clinical_microscopy/semen/frm_semen_analysis.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_panel.h"
#include "entry/form_registry.h"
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

constexpr int kFormWidth = 11820;
constexpr int kFormHeight = 6390;
constexpr int kTabTop = 1620;
constexpr int kTabWidth = 9600;
constexpr int kTabHeight = 4300;
constexpr int kField = 315;
constexpr int16_t kEnter = 13;

FrameOptions semenOptions() {
    FrameOptions o;
    o.header.lraPickers = false;     // hidden, still filled and saved
    o.header.reportPickers = false;  // hidden: only the submitted-time check reads them
    o.header.remarks = false;        // the remarks are on the second tab
    o.clock = NewResultClock::Server;
    o.printOnlyWhenAsked = true;
    o.loadSavedHeader = false;       // Fill_Results reads the saved row itself
    o.save.verifyBeforeInVerifyMode = false;
    return o;
}

const char* const kPhysical[] = {"Color: ", "Volume: ", "pH: ", "Viscosity: ", "Liquefaction Time: "};
// Caption i belongs to txtResult box 9 + i, so "(C) Slow Moving : " labels box 11.
const char* const kMotility[] = {"(A) Active/Straight Moving : ", "(B) Sluggish : ", "(C) Slow Moving : ",
                                 "(D) Non - Motile : "};
// Listed in txtResult order, boxes 0 to 8. Moving a caption here without moving the saved column
// would put another finding's value beside it.
const char* const kMorphology[] = {"Normal Head : ", "Constricted Head : ", "Double Head : ",
                                   "Pin Head : ",    "Double Tail : ",      "Giant Head : ",
                                   "Amorphous Form : ", "Spermatid : ",     "Acute Tapering Form : "};

}  // namespace

frmSemenAnalysis::frmSemenAnalysis()
    : ResultFormFrame(QStringLiteral("frmSemenAnalysis"), semenOptions(), ReleaseConnectionSettings) {
    buildControls();
}

// Defined here, where ReagentPanel is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
frmSemenAnalysis::~frmSemenAnalysis() = default;

void frmSemenAnalysis::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    auto* frame1 = add<ui::Frame>("Frame1", 120, 60, kTabWidth, 1500);
    header.build(*this, frameOptions().header, 120, 200, frame1, frameOptions().sampleNumber);
    const struct {
        int index;
        const char* caption;
    } captions[] = {{30, "Accession Number: "}, {31, "Sample Submitted: "}, {32, "LRA Logbook Time: "},
                    {9, "Time Finished: "},     {33, "Method: "}};
    // The labels are looked up by name and index, so this has to come after header.build. An index
    // that is not found is passed over.
    for (const auto& c : captions)
        if (auto* l = control<ui::Label>(QStringLiteral("lblLabels"), c.index)) l->setCaption(c.caption);
    header.wireReportTimeChecks();

    sstbMain = add<ui::TabControl>("sstbMain", 120, kTabTop, kTabWidth, kTabHeight);
    sstbMain->setTabs(2);
    sstbMain->setTabCaption(0, "Screen &1");
    sstbMain->setTabCaption(1, "Screen &2");
    buildResults(sstbMain->Page(0));
    auto* frame5 = add<ui::Frame>("Frame5", 60, 400, kTabWidth - 120, kTabHeight - 460, sstbMain->Page(1));
    frame5->setCaption("Remarks");
    rtfComments = add<ui::RichTextBox>("rtfComments", 120, 300, kTabWidth - 480, kTabHeight - 1080, frame5);

    // The reagent choice below the tabs. Its grid is not for the user to see
    // (it lies below the client area): hidden, so no Tab reaches a field out of sight.
    ReagentPanelControls rp = placeReagentPanel(*this, 2040, kTabTop + kTabHeight + 60, 120, kFormHeight - 30,
                                                kTabWidth, 1800);
    rp.frmReagent->setVisible(false);
    reagentPanel = std::make_unique<ReagentPanel>(rp, ReagentPanelLayout::cutOff());
    reagentPanel->connectComboClick();
    // The selection gets a plain pointer while reagentPanel keeps ownership. The panel is declared
    // before the selection in the class, so it is destroyed after it and the pointer does not
    // outlive its target.
    reagentSelection_.setPanel(reagentPanel.get());

    // Beside the tabs and inside the client area.
    auto* frame3 = add<ui::Frame>("Frame3", kTabWidth + 120, kTabTop, 2100, 2900);
    buildActionButtons(100, 150, frame3);
    wireKeys();
    setTabOrder();
}

void frmSemenAnalysis::buildResults(ui::Container* page) {
    auto* fraMain = add<ui::Frame>("fraMain", 60, 400, kTabWidth - 120, kTabHeight - 460, page);
    int labels = 0;
    // Each call takes the next Label1 index from the shared counter, so the numbers follow the
    // order of the calls, 0 to 24. A label added in the middle shifts the index of those after it.
    // The 30 added to top lowers the caption a little against its box.
    auto label = [&](const QString& text, int left, int top, int width, ui::Container* in) {
        auto* l = addArray<ui::Label>(QStringLiteral("Label1"), labels++, left, top + 30, width, 255, in);
        l->setCaption(text);
        return l;
    };

    auto* physical = addArray<ui::Frame>("fraSub", 0, 120, 120, 4500, 1980, fraMain);
    physical->setCaption("I. PHYSICAL EXAMINATION");
    for (int i = 0; i < 5; ++i) {
        const int top = 300 + i * 320;
        label(kPhysical[i], 120, top, 1750, physical);
        xCbo[size_t(i)] = placeFenlow(*this, i, 1900, top, 2450, kField, physical);
    }

    label("Total Sperm Count : ", 120, 2200, 1800, fraMain);
    // The total count is box 13, the last index, although it stands above the morphology boxes in
    // tab order. The index follows the saved row and not the screen.
    txtResult[13] = addArray<ui::TextBox>("txtResult", 13, 1950, 2200, 1100, kField, fraMain);
    label("Million Cells/cu.mm", 3120, 2200, 1500, fraMain);
    label("Reference Value : 60 - 120 million cells/cu.mm.", 120, 2560, 4500, fraMain);

    auto* motility = addArray<ui::Frame>("fraSub", 2, 4740, 120, 4600, 1620, fraMain);
    motility->setCaption("% MOTILITY");
    for (int i = 0; i < 4; ++i) {
        const int top = 280 + i * 320;
        label(kMotility[i], 120, top, 2600, motility);
        txtResult[size_t(9 + i)] = addArray<ui::TextBox>("txtResult", 9 + i, 2750, top, 1200, kField, motility);
        label("% ", 4000, top, 300, motility);
    }

    auto* morphology = addArray<ui::Frame>("fraSub", 3, 4740, 1840, 4600, 1860, fraMain);
    morphology->setCaption("MORPHOLOGY");
    for (int i = 0; i < 9; ++i) {
        // The first five boxes fill the left column and the other four the right. Box 7 gets
        // column 1, row 7 % 5 = 2, so top is 840 and left is 2340. Its label is 1700 wide, which
        // leaves 450 for the box and ends it at 4490, inside the 4600 of the frame.
        const int column = i < 5 ? 0 : 1;
        const int top = 240 + (i % 5) * 300;
        const int left = 120 + column * 2220;
        const int labelWidth = column == 0 ? 1500 : 1700;
        label(kMorphology[i], left, top, labelWidth, morphology);
        txtResult[size_t(i)] =
            addArray<ui::TextBox>("txtResult", i, left + labelWidth, top, 2150 - labelWidth, kField, morphology);
    }
}

void frmSemenAnalysis::wireKeys() {
    for (Fenlow* c : xCbo) c->setEnterMovesNext(true);
    // Box 8 is left out because it gets its own Enter handler below, which has to change the tab
    // page first.
    for (size_t i = 0; i < txtResult.size(); ++i)
        if (i != 8) txtResult[i]->setEnterMovesNext(true);
    // The last morphology box goes on to the remarks on the second tab.
    txtResult[8]->KeyDown = [this](int16_t& keyCode, int16_t&) {
        if (keyCode != kEnter) return;
        // Clearing the key code uses up the Enter, so it is not handled again once the focus has
        // moved.
        keyCode = 0;
        // The page must be changed before the focus: the remarks box is on the second page, and
        // canFocus is asked only after that page has been selected.
        sstbMain->setTab(1);
        if (rtfComments->canFocus()) rtfComments->SetFocus();
    };
    sstbMain->Click = [this] {
        // The click handler does not look at which page was chosen; canFocus decides whether the
        // remarks box can take the focus.
        if (rtfComments->canFocus()) rtfComments->SetFocus();
    };
}

void frmSemenAnalysis::setTabOrder() {
    std::vector<ui::Control*> order{header.txtAccNum,      header.dtSubmitted,    header.dtSubmittedTime,
                                    header.dtFinishedDate, header.dtFinishedTime, header.txtMethod};
    for (Fenlow* c : xCbo) order.push_back(c);
    // Motility (9 to 12) comes first, then the total count (13), then morphology (0 to 8). Enter
    // follows this order, so box 12 leads to 13 and 13 leads to 0. Box 8 has to stay last, since
    // its handler goes on to the remarks.
    for (int i : {9, 10, 11, 12, 13, 0, 1, 2, 3, 4, 5, 6, 7, 8}) order.push_back(txtResult[size_t(i)]);
    order.push_back(sstbMain);
    order.push_back(rtfComments);
    int index = 0;
    for (ui::Control* c : order) c->setTabIndex(index++);
}

void frmSemenAnalysis::Form_Load() {
    std::vector<Fenlow*> members(xCbo.begin(), xCbo.end());
    // The last argument empties each combo first, so each one starts from its list default. For
    // that reason this must run before Fill_Results; run later, it would wipe the saved findings.
    loadFixedLists(members, QStringLiteral("Lab_Load_SemenAnalysisValues"), true);
    sstbMain->setTab(0);
    ResultFormFrame::Form_Load();  // the server's clock, SetMedTechFrame, the reagent choices
}

void frmSemenAnalysis::loadReagentChoices() {
    // A blank or spaces-only reagent code leaves the panel without choices.
    if (!vb::Trim(ctx().ReagentCode).isEmpty()) reagentPanel->LoadReagentChoices();
}

// All four pairs get the same reading, so a new result starts with equal times even if the clock
// ticks over meanwhile. The hidden pairs are set too, because the save reads the LRA pair.
void frmSemenAnalysis::showClock(vb::DateTime clock) {
    ResultHeader::showPairShort(header.dtReportDate, header.dtReportTime, clock);
    ResultHeader::showPairShort(header.dtSubmitted, header.dtSubmittedTime, clock);
    ResultHeader::showPairShort(header.dtLRADate, header.dtLRATime, clock);
    ResultHeader::showPairShort(header.dtFinishedDate, header.dtFinishedTime, clock);
}

void frmSemenAnalysis::Fill_Results() {
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..lab_getresulthcodes"), {ctx().RequestNum});
    // This test also protects showSavedResult, which takes row 0 without checking.
    if (saved.isEmpty()) {
        showClock(GetServerDate());
        return;
    }
    showSavedResult(saved);
}

void frmSemenAnalysis::showSavedResult(const QueryRows& rows) {
    const std::vector<vb::Variant>& row = rows.rows[0];
    // Column 0 is skipped. Columns 1 to 5 go to the combos and 6 to 19 to the text boxes, so box
    // 13 reads column 19. The row must have at least 20 columns, as these indexes are not checked;
    // the remarks are found by name instead.
    for (size_t i = 0; i < xCbo.size(); ++i) xCbo[i]->setListValue(cellText(row[i + 1]));
    for (size_t k = 0; k < txtResult.size(); ++k) txtResult[k]->setText(cellText(row[k + 6]));
    rtfComments->setText(rows.text(0, QStringLiteral("result20")));
    // The save keeps the finished time in the result header; without one the clock.
    header.showSavedResult(&rows,
                           everyPair({SavedTime::Submitted, SavedTime::Lra, SavedTime::Finished, SavedTime::Reported}),
                           GetServerDate(), header.txtMethod);
    reagentPanel->ShowBookedReagent();
}

void frmSemenAnalysis::saveStatements(const QString& requestNum, int saveMode) {
    // The procedure takes its 27 values by position: five for the header, five combos, fourteen
    // boxes, then remarks, method and finished time. Box 0 is therefore the 11th value and box 13
    // the 24th. A finding added to either array moves everything behind it and needs a matching
    // change in the procedure and in showSavedResult.
    std::vector<vb::Variant> values{saveMode, requestNum, header.submitted().text(), header.lra().text(),
                                    header.txtAccNum->Text()};
    for (Fenlow* c : xCbo) values.emplace_back(c->ListValue());
    for (ui::TextBox* box : txtResult) values.emplace_back(box->Text());
    values.emplace_back(rtfComments->Text());
    values.emplace_back(header.txtMethod->Text());
    values.emplace_back(header.finished().text());
    executeProcedure(QStringLiteral("Lab_Save_SemenAnalysis"), values);
}

void frmSemenAnalysis::Print_Result() {
    PrintRequestReport(QStringLiteral("LabPrint_SemenAnalysis.RPT"), QString());
}

void registerSemenAnalysisForm() {
    registerFormClass(QStringLiteral("frmSemenAnalysis"), formFactory<frmSemenAnalysis>());
}

// Registers the class while static objects are initialised; registerSemenAnalysisForm passes the
// same name and factory when called.
static const FormClassRegistration registration("frmSemenAnalysis", formFactory<frmSemenAnalysis>());

}  // namespace lab
