/*
 * Gathers nine numeric results on two tabs, with remarks and a method, and saves them in one
 * procedure call. The constructor builds the header, the tabs and the buttons before wireKeys and
 * setTabOrder, which reach the controls through the pointers stored on the way. Fill_Results asks
 * the shared helper for the saved row and passes it to showSavedResult; without a row the pickers
 * show the server's clock. The index in txtResult fixes both the column read and the position
 * saved: 0 to 2 APTT, 3 KCT, 4 to 6 DRVVT, 7 and 8 anticardiolipin IgG and IgM.
 */
#include "forms/coagulation_serology/apas/frm_apas.h"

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
#include "platform/controls/tab_control.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <vector>

namespace lab {

namespace {

constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 8700;
constexpr int kLeft = 120;
constexpr int kWidth = 9700;
constexpr int kTabTop = 1140;
constexpr int kTabHeight = 5000;
constexpr int kReagentTop = kTabTop + kTabHeight + 90;
constexpr int kButtonsLeft = 10050;
constexpr int kField = 315;
constexpr int kDateWidth = 1350;
constexpr int kTimeWidth = 1500;

constexpr int16_t kEnter = 13;
constexpr int kRatio = 6;

// The header part is also handed to header.wire, although buildHeader makes the controls by hand,
// so the options have to agree with what is built there.
FrameOptions apasOptions() {
    FrameOptions o;
    o.header.reportPickers = true;
    o.header.remarks = false;   // the remarks are rtfComments on the second tab
    o.clock = NewResultClock::Server;
    o.apostropheGuard = true;   // the form previews keys: ' becomes ` in every field
    o.printOnlyWhenAsked = true;
    o.loadSavedHeader = false;  // Fill_Results reads the saved result itself
    o.save.verifyBeforeInVerifyMode = false;  // VerifyMode plays no part
    return o;
}

// The row, unit and range captions take these members of lblLabels, in order.
const int kCaptionIndexes[] = {0, 1, 2, 3, 4, 5, 6, 7, 12, 14, 21, 26, 27, 28, 29, 33, 34, 35, 36};

}  // namespace

// The tab count comes before the builders, because buildFirstTab already places frames on the
// second page. Keys and tab order come last, as they use the boxes, the reagent panel and the
// action buttons.
frmAPAS::frmAPAS() : ResultFormFrame(QStringLiteral("frmAPAS"), apasOptions(), ReleaseConnectionSettings) {
    setClientSize(kFormWidth, kFormHeight);
    buildHeader();
    sstbMain = add<ui::TabControl>("sstbMain", kLeft, kTabTop, kWidth, kTabHeight);
    sstbMain->setTabs(2);
    sstbMain->setTabCaption(0, "Lupus Anticoagulant Assay");
    sstbMain->setTabCaption(1, "Anticardiolipin Antibodies");
    buildFirstTab(sstbMain->Page(0));
    buildSecondTab(sstbMain->Page(1));
    sstbMain->setTab(0);
    buildActionButtons(kButtonsLeft, kTabTop);
    wireKeys();
    setTabOrder();
}

frmAPAS::~frmAPAS() = default;

// Makes the header controls here instead of through header.build and stores them in the header's
// own members, where the wiring, the clock and the save look for them.
void frmAPAS::buildHeader() {
    auto* frame1 = add<ui::Frame>("Frame1", kLeft, 60, kWidth, 1000);
    auto caption = [this, frame1](int index, const QString& text, int left, int top) {
        auto* l = addArray<ui::Label>("lblLabels", index, left, top + 30, 1650, 255, frame1);
        l->setCaption(text);
        return l;
    };
    // Takes the pointers by reference, so the new pickers land in the header's members. With left
    // at 5800 the date ends at 7150 and the time runs from 7200 to 8700.
    auto pair = [this](ui::DTPicker*& date, ui::DTPicker*& time, const QString& dateName, const QString& timeName,
                       int left, int top, ui::Container* in) {
        date = add<ui::DTPicker>(dateName, left, top, kDateWidth, kField, in);
        ResultHeader::asDatePicker(date);
        time = add<ui::DTPicker>(timeName, left + kDateWidth + 50, top, kTimeWidth, kField, in);
        ResultHeader::asTimePicker(time);
    };
    caption(30, "Accession Number: ", 240, 240);
    header.txtAccNum = add<ui::TextBox>("txtAccNum", 1900, 240, 2000, kField, frame1);
    header.txtAccNum->setMaxLength(15);
    caption(31, "Sample Submitted: ", 4150, 240);
    pair(header.dtSubmitted, header.dtSubmittedTime, "dtSubmitted", "dtSubmittedTime", 5800, 240, frame1);
    caption(16, "Time Finished: ", 4150, 600);
    pair(header.dtFinishedDate, header.dtFinishedTime, "dtFinishedDate", "dtFinishedTime", 5800, 600, frame1);
    // Never shown, yet filled: the LRA time is saved, the reported pair is compared.
    auto* lra = caption(32, "LRA Logbook Time: ", 240, 600);
    pair(header.dtLRADate, header.dtLRATime, "dtLRADate", "dtLRATime", 1900, 600, frame1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{lra, header.dtLRADate, header.dtLRATime})
        c->setVisible(false);
    fraResultDate = add<ui::Frame>("fraResultDate", 0, 0, 3200, 700, frame1);
    fraResultDate->setCaption("Date \\ Time Reported");
    pair(header.dtReportDate, header.dtReportTime, "dtReportDate", "dtReportTime", 60, 300, fraResultDate);
    fraResultDate->setVisible(false);
}

// Builds the nine result boxes, the two anticardiolipin ones included, since they share the row
// helper and its caption counter.
void frmAPAS::buildFirstTab(ui::Container* page) {
    auto* fraMain = add<ui::Frame>("fraMain", 120, 420, kWidth - 240, 4450, page);
    buildReagentPanel(fraMain);
    auto* method = addArray<ui::Label>("lblLabels", 15, 5300, 270, 700, 255, fraMain);
    method->setCaption("Method: ");
    header.txtMethod = add<ui::TextBox>("txtMethod", 6000, 240, 3300, kField, fraMain);

    // Counts off kCaptionIndexes, one entry for each call of text. The 19 entries match the 19
    // calls made below, so an added caption needs an added entry, and a caption put in between
    // shifts the label numbers after it.
    size_t nextCaption = 0;
    auto text = [this, &nextCaption](const QString& caption, int left, int top, int width, ui::Container* in) {
        auto* l = addArray<ui::Label>("lblLabels", kCaptionIndexes[nextCaption++], left, top + 30, width, 255, in);
        l->setCaption(caption);
        return l;
    };
    // An empty unit makes no label and takes no index: box 3 uses entry 6 alone, while box 0 uses
    // entries 0 and 1.
    auto row = [this, &text](int index, const QString& caption, const QString& unit, int top, ui::Container* in) {
        text(caption, 120, top, 1550, in);
        txtResult[size_t(index)] = addArray<ui::TextBox>("txtResult", index, 1700, top, 1400, kField, in);
        txtResult[size_t(index)]->setAlignment(ui::vbRightJustify);
        if (!unit.isEmpty()) text(unit, 3180, top, 900, in);
    };

    auto* aptt = addArray<ui::Frame>("fraSub", 0, 120, 660, 4500, 1650, fraMain);
    aptt->setCaption("I. APTT");
    row(0, "Control : ", "seconds", 330, aptt);
    row(1, "Patient : ", "seconds", 750, aptt);
    row(2, "w/ Mixing : ", "seconds", 1170, aptt);

    auto* kct = addArray<ui::Frame>("fraSub", 2, 120, 2400, 4500, 1300, fraMain);
    kct->setCaption("Kaolin Clotting Time (KCT)");
    row(3, "Patient's Value : ", QString(), 360, kct);
    text("Normal Range : less than 0.16 (Rosner Index)", 240, 800, 4100, kct);

    auto* drvvt = addArray<ui::Frame>("fraSub", 3, 4740, 660, 4600, 3700, fraMain);
    drvvt->setCaption("DRVVT Screen");
    row(4, "Control : ", "seconds", 330, drvvt);
    row(5, "Patient : ", "seconds", 750, drvvt);
    row(kRatio, "RATIO : ", QString(), 1170, drvvt);
    auto* interpret = add<ui::Label>("lblinterpret", 3180, 1200, 1300, 255, drvvt);
    interpret->setCaption("Interpretation");
    auto* legend = add<ui::Frame>("Frame2", 120, 1650, 4360, 1900, drvvt);
    legend->setCaption("Interpretation");
    const char* const ratios[] = {"< 1.2", "1.2 - 1.5", "1.5 - 2.0", "> 2.0"};
    const char* const readings[] = {"Negative", "Weak L.A. is present", "Moderate L.A. is present",
                                    "Strong L.A. is present"};
    // The three label columns have index runs of their own, 8 to 11, 17 to 20 and 22 to 25, which
    // kCaptionIndexes leaves out. For i = 2 the row stands at 1050 with labels 10, 19 and 24: 1.5
    // - 2.0 = Moderate L.A. is present. The legend is text only; no code here derives a reading
    // from the typed ratio.
    for (int i = 0; i < 4; ++i) {
        const int top = 330 + i * 360;
        addArray<ui::Label>("lblLabels", 8 + i, 120, top, 1000, 255, legend)->setCaption(ratios[i]);
        addArray<ui::Label>("lblLabels", 17 + i, 1150, top, 250, 255, legend)->setCaption("=");
        addArray<ui::Label>("lblLabels", 22 + i, 1450, top, 2800, 255, legend)->setCaption(readings[i]);
    }

    auto* igg = addArray<ui::Frame>("fraSub", 1, 120, 420, 4600, 1500, sstbMain->Page(1));
    igg->setCaption("Anti - cardiolipin IgG");
    row(7, "Patient's Value : ", "GPL", 360, igg);
    text("Normal Range : less than 23 GPL", 240, 860, 4100, igg);
    auto* igm = addArray<ui::Frame>("fraSub", 4, 4860, 420, 4600, 1500, sstbMain->Page(1));
    igm->setCaption("Anti - cardiolipin IgM");
    row(8, "Patient's Value : ", "MPL", 360, igm);
    text("Normal Range : less than 11 MPL", 240, 860, 4100, igm);
}

void frmAPAS::buildSecondTab(ui::Container* page) {
    auto* frame5 = add<ui::Frame>("Frame5", 120, 2040, kWidth - 240, 2800, page);
    frame5->setCaption("Remarks");
    rtfComments = add<ui::RichTextBox>("rtfComments", 120, 270, kWidth - 480, 2400, frame5);
}

// The hidden caption and combo sit in fraMain on the first tab, but frmReagent is given no parent
// and lies on the form below the tabs, so the list stays in view on either tab.
void frmAPAS::buildReagentPanel(ui::Container* fraMain) {
    ReagentPanelControls rp;
    rp.caption = addArray<ui::Label>("lblLabels", 13, 120, 270, 1800, 255, fraMain);
    rp.caption->setCaption("Machine/Reagent used :");
    rp.caption->setVisible(false);
    rp.cboReagent = add<ui::ComboBox>("cboReagent", 1950, 240, 3200, kField, fraMain);
    rp.cboReagent->setVisible(false);
    rp.frmReagent = add<ui::Frame>("frmReagent", kLeft, kReagentTop, kWidth, kFormHeight - kReagentTop - 120);
    rp.frmReagent->setCaption("Reagent List");
    rp.grdReagent = add<Wendrik>("grdReagent", 120, 270, kWidth - 240, rp.frmReagent->Height() - 390, rp.frmReagent);
    rp.frmReagent->setEnabled(false);  // the grid only shows what the save books
    reagentPanel = std::make_unique<ReagentPanel>(rp, ReagentPanelLayout::cutOff());
    reagentPanel->connectComboClick();
    // Gets a plain pointer; reagentPanel owns the object, so a replaced panel must be set here
    // again.
    reagentSelection_.setPanel(reagentPanel.get());
}

void frmAPAS::wireKeys() {
    header.wire(*this, frameOptions().header, frameOptions().sampleNumber);
    header.wireReportTimeChecks();
    // A filled sample number goes on to the submitted time; an empty one cannot be left.
    header.txtAccNum->setEnterMovesNext(false);
    // The key is cleared before the check, so Enter is used up whether the number is refused or
    // the focus moves.
    header.txtAccNum->KeyDown = [this](int16_t& KeyCode, int16_t&) {
        if (KeyCode != kEnter) return;
        KeyCode = 0;
        if (header.refuseEmptySampleNumber(frameOptions().sampleNumber)) return;
        if (header.dtSubmittedTime->Visible()) header.dtSubmittedTime->SetFocus();
    };
    for (ui::TextBox* box : txtResult) {
        box->setEnterMovesNext(true);
        box->KeyPress = [](int16_t& k) { k = FilterKey(k, QStringLiteral("1234567890."), true); };
    }
    // Enter in the ratio goes on to the anticardiolipin tab.
    txtResult[kRatio]->setEnterMovesNext(false);
    txtResult[kRatio]->KeyDown = [this](int16_t& KeyCode, int16_t&) {
        if (KeyCode != kEnter) return;
        KeyCode = 0;
        // The tab changes first, because box 7 lies on the page that is hidden until then. Enter
        // thus jumps past the KCT box, which the tab order puts between the ratio and box 7.
        sstbMain->setTab(1);
        txtResult[7]->SetFocus();
    };
}

void frmAPAS::setTabOrder() {
    const ReagentPanelControls& rp = reagentPanel->controls();
    std::vector<ui::Control*> order{header.txtAccNum, header.dtSubmitted, header.dtSubmittedTime,
                                    header.dtFinishedDate};
    // KCT, box 3, comes after the DRVVT boxes, so the order differs from the index. The nine boxes
    // get tab indexes 4 to 12.
    for (int i : {0, 1, 2, 4, 5, 6, 3, 7, 8}) order.push_back(txtResult[size_t(i)]);
    for (ui::Control* c : std::initializer_list<ui::Control*>{rtfComments, header.dtFinishedTime, header.txtMethod,
                                                                sstbMain, cmdVerify, cmdPrint, cmdExit, cmdSave,
                                                                rp.cboReagent, rp.grdReagent})
        order.push_back(c);
    int index = 0;
    for (ui::Control* c : order) c->setTabIndex(index++);
}

void frmAPAS::Form_Load() {
    ResultFormFrame::Form_Load();
    // Every picker from the server's clock, to the minute.
    coag::showClockShort(header, GetServerDate());
    sstbMain->setTab(0);
}

void frmAPAS::loadReagentChoices() {
    if (!vb::Trim(ctx().ReagentCode).isEmpty()) reagentPanel->LoadReagentChoices();
}

// Without a row the helper has already put the clock in the pickers, and the boxes stay as they
// are.
void frmAPAS::Fill_Results() {
    const QueryRows saved = coag::savedRowOrClock(header);
    if (!saved.isEmpty()) showSavedResult(saved);
}

// Takes the first row without a check, so the caller must have ruled out an empty result.
void frmAPAS::showSavedResult(const QueryRows& rows) {
    const std::vector<vb::Variant>& row = rows.rows[0];
    // Box i comes from column i + 6, so boxes 0 to 8 read columns 6 to 14; a shorter row ends the
    // loop early and leaves the other boxes alone. The remarks are found by name instead.
    for (size_t i = 0; i < txtResult.size() && i + 6 < row.size(); ++i) txtResult[i]->setText(cellText(row[i + 6]));
    rtfComments->setText(rows.text(0, QStringLiteral("result20")));
    header.showSavedResult(&rows,
                           everyPair({SavedTime::Lra, SavedTime::Finished}),
                           GetServerDate(), header.txtMethod);
    reagentPanel->ShowBookedReagent();
}

void frmAPAS::saveStatements(const QString& requestNum, int saveMode) {
    // Seventeen values matched by position: five for the request and header, nine results, then
    // remarks, method and finished time. The boxes go in index order, so a reordered txtResult
    // would store values under other tests.
    std::vector<vb::Variant> values{saveMode, requestNum, header.submitted().text(), header.lra().text(),
                                    header.txtAccNum->Text()};
    for (ui::TextBox* box : txtResult) values.emplace_back(box->Text());
    values.emplace_back(rtfComments->Text());
    values.emplace_back(header.txtMethod->Text());
    values.emplace_back(header.finished().text());
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_APAS"), values);
}

void frmAPAS::Print_Result() {
    setMousePointer(ui::vbHourglass);
    PrintRequestReport(QStringLiteral("LabPrint_APAS.RPT"), QString());
    setMousePointer(ui::vbDefault);
}

void registerApasForm() {
    registerFormClass(QStringLiteral("frmAPAS"), formFactory<frmAPAS>());
}

// Adds the class under its name during static set-up; registerApasForm does the same when called.
static const FormClassRegistration registration("frmAPAS", formFactory<frmAPAS>());

}  // namespace lab
