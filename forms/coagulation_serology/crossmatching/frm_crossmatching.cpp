/*
 * Builds the blood-typing and crossmatching window, fills it from the request's saved row or from
 * the server clock, and sends it back as one positional list of values. The constructor creates
 * the controls before anything is loaded. Form_Load and Fill_Results each work out the typing-only
 * mode from the request, and showing a saved row branches on it. The txtResult array ties the
 * parts together: a box's index fixes both the column it is read from and its place in the save,
 * so building, loading and saving must change together.
 */
#include "forms/coagulation_serology/crossmatching/frm_crossmatching.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_panel.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/coagulation_serology/crossmatching/crossmatch_rules.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/forms_check_box.h"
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

constexpr int kFormWidth = 12200;
constexpr int kFormHeight = 9300;
constexpr int kLeft = 120;
constexpr int kTabTop = 1800;
constexpr int kTabWidth = 9900;
constexpr int kTabHeight = 5300;
// The reagent grid starts just below the tabs: 1800 + 5300 + 90 = 7190.
constexpr int kReagentTop = kTabTop + kTabHeight + 90;
constexpr int kButtonsLeft = 10150;
constexpr int kField = 315;

constexpr int16_t kEnter = 13;

// The ABO and Rh combos are drop-down lists, so only these values can be picked, while the
// composed text in txtBloodType remains an ordinary text box.
const char* const kAboGroups[] = {"A", "O", "AB", "B"};
const char* const kRhGroups[] = {"POSITIVE", "NEGATIVE"};
// The picked text is copied into txtResult[3] and saved exactly as spelled here, inner double
// space included. A changed spelling makes new results differ from those already stored.
const char* const kComponents[] = {"Whole Blood",        "Platelet Concentrate", "Cryoprecipitate",
                                   "Cryosupernate",      "Washed  Red Cells",    "Packed RBC",
                                   "Plasma",             "Fresh Frozen Plasma"};

FrameOptions crossmatchOptions() {
    FrameOptions o;
    // The LRA and finished times are off for display only: showNewResult still fills their pickers
    // and saveStatements still sends them.
    o.header.lraPickers = false;
    o.header.finishedPickers = false;
    o.header.reportPickers = true;
    o.header.remarks = false;
    // Matches showNewResult and showSavedResult, which take their clock from the server and not
    // from the workstation.
    o.clock = NewResultClock::Server;
    o.apostropheGuard = false;       // apostrophes reach the fields unchanged
    o.printOnlyWhenAsked = true;     // Save and Verify & Save never print
    o.loadSavedHeader = false;       // Fill_Results reads the saved result itself
    o.save.verifyBeforeInVerifyMode = false;
    return o;
}

// The field captions: members of the label array Label1, numbered as placed.
ui::Label* label(ui::Form& form, const QString& caption, int left, int top, int width, ui::Container* in) {
    // Takes the first free index, so the order of the calls decides the numbering: once Label1(0)
    // to Label1(2) exist, the next caption becomes Label1(3). Callers pass the top of the field
    // beside it, and the caption itself sits 30 units lower.
    int index = 0;
    while (form.findControl(QStringLiteral("Label1"), index)) ++index;
    auto* l = form.addArray<ui::Label>(QStringLiteral("Label1"), index, left, top + 30, width, 255, in);
    l->setCaption(caption);
    return l;
}

// Changes the key in place before the box receives it: 'b' (98) becomes 'B' (66). Only a to z are
// touched; digits, signs and accented letters pass unchanged.
void toUpper(int16_t& KeyAscii) {
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii = int16_t(KeyAscii - 32);
}

}  // namespace

frmCrossmatching::frmCrossmatching()
    : ResultFormFrame(QStringLiteral("frmCrossmatching"), crossmatchOptions(), ReleaseConnectionSettings) {
    buildControls();
}

// Defined here because the header only forward-declares ReagentPanel, and the unique_ptr needs the
// complete type to delete it.
frmCrossmatching::~frmCrossmatching() = default;

void frmCrossmatching::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    auto* fraMain = add<ui::Frame>("fraMain", kLeft, 60, kTabWidth, 1680);  // the reagent combo sits in its last row
    // Must come before the lines below, which hide and move controls that this call creates.
    header.build(*this, frameOptions().header, 120, 210, fraMain, frameOptions().sampleNumber);
    // The submitted pickers stay on the form hidden: the save still sends them.
    header.dtSubmitted->setVisible(false);
    header.dtSubmittedTime->setVisible(false);
    if (auto* l = control<ui::Label>("lblLabels", 31)) l->setVisible(false);
    // The middle row (LRA and finished times) is hidden: the method row takes its place.
    for (ui::Control* c : std::initializer_list<ui::Control*>{control<ui::Label>("lblLabels", 33), header.txtMethod,
                                                                control<ui::Label>("lblLabels", 34),
                                                                header.dtReportDate, header.dtReportTime})
        c->setTop(c->Top() - 405);

    // The combo goes into the top frame, while the grid takes the space left under the tabs: 9300
    // - 7190 - 120 = 1990 high.
    ReagentPanelControls rp = placeReagentPanel(*this, kLeft + 1920, 1380, kLeft, kReagentTop, kTabWidth,
                                                kFormHeight - kReagentTop - 120);
    reagentPanel = std::make_unique<ReagentPanel>(rp, ReagentPanelLayout::cutOff());
    reagentPanel->connectComboClick();
    // The selection only gets a raw pointer; the unique_ptr keeps ownership. reagentSelection_ is
    // declared after reagentPanel, so it is destroyed first. Replacing the panel later would
    // require calling setPanel again.
    reagentSelection_.setPanel(reagentPanel.get());
    rp.frmReagent->setEnabled(false);  // the grid only shows what the save books

    SSTab1 = add<ui::TabControl>("SSTab1", kLeft, kTabTop, kTabWidth, kTabHeight);
    // The tab count comes before the captions and pages, since Page(1) is handed to buildSecondTab
    // as a parent.
    SSTab1->setTabs(2);
    SSTab1->setTabCaption(0, "Blood Typing and  Details");
    SSTab1->setTabCaption(1, "Crossmatching");
    buildBloodTypeFrame(SSTab1->Page(0));
    buildDetailsFrame(SSTab1->Page(0));
    buildSecondTab(SSTab1->Page(1));
    SSTab1->setTab(0);

    lblQoute = add<ui::Label>("lblQoute", 0, 0, 200, 255);
    lblQoute->setCaption("\"");
    lblQoute->setVisible(false);

    buildActionButtons(kButtonsLeft, kTabTop);
    // Both calls dereference the boxes, pickers, buttons and reagent combo made above, so they
    // stay last.
    wireKeys();
    setTabOrder();
}

void frmCrossmatching::buildBloodTypeFrame(ui::Container* page) {
    fraSub0 = addArray<ui::Frame>("fraSub", 0, 120, 420, kTabWidth - 240, 900, page);
    fraSub0->setCaption("Patient's Blood Type");
    label(*this, "ABO Group", 240, 360, 1000, fraSub0);
    cboABOGroup = add<ui::ComboBox>("cboABOGroup", 1260, 360, 1300, kField, fraSub0);
    cboABOGroup->setStyle(ui::vbComboDropdownList);
    for (const char* g : kAboGroups) cboABOGroup->AddItem(g);
    label(*this, "Rh Group", 2760, 360, 900, fraSub0);
    cboRhGroup = add<ui::ComboBox>("cboRhGroup", 3660, 360, 1700, kField, fraSub0);
    cboRhGroup->setStyle(ui::vbComboDropdownList);
    for (const char* g : kRhGroups) cboRhGroup->AddItem(g);
    txtBloodType = add<ui::TextBox>("txtBloodType", 5600, 330, 3700, 375, fraSub0);
    txtBloodType->setAlignment(ui::vbCenter);
    txtBloodType->setFontBold(true);
    // The longest text the combos can compose, "AB" Rh: NEGATIVE with its quotes, has 17
    // characters and fits within the 20.
    txtBloodType->setMaxLength(20);
    cboABOGroup->Click = [this] { composeBloodType(); };
    cboRhGroup->Click = [this] { composeBloodType(); };
}

void frmCrossmatching::buildDetailsFrame(ui::Container* page) {
    fraCrossmatch1 = addArray<ui::Frame>("fraCrossmatch", 1, 120, 1400, kTabWidth - 240, 3780, page);
    label(*this, "Crossmatching Details ", 240, 180, 3000, fraCrossmatch1)->setFontBold(true);

    // Two columns of captioned boxes: (index, caption, column, row).
    struct Row {
        // The index is the box's place in txtResult, and so its saved column; it does not follow
        // the screen order. Moving a box on screen means changing column and row, never index.
        int index;
        const char* caption;
        int column;
        int row;
    };
    const Row rows[] = {{4, "Donor's Blood Type : ", 0, 0}, {3, "Blood Component : ", 0, 1},
                        {2, "Volume / Amount : ", 0, 2},    {1, "Donor's Serial No. : ", 1, 0},
                        {0, "Crossmatching Result : ", 1, 1}, {5, "Source : ", 1, 2}};
    constexpr int kRowHeight = 420;
    for (const Row& r : rows) {
        const int left = r.column == 0 ? 240 : 4860;
        // Worked example: "Source : " has column 1 and row 2, so its caption starts at left 4860
        // and top 540 + 2 * 420 = 1380, and its box, txtResult[5], at left 6860.
        const int top = 540 + r.row * kRowHeight;
        label(*this, r.caption, left, top, 2000, fraCrossmatch1);
        txtResult[size_t(r.index)] = addArray<ui::TextBox>("txtResult", r.index, left + 2000, top, 2500, kField,
                                                          fraCrossmatch1);
    }
    // The component is chosen from a list lying over its box.
    ui::TextBox* component = txtResult[3];
    cboComponent = add<ui::ComboBox>("cboComponent", component->Left(), component->Top(), component->Width(),
                                     kField, fraCrossmatch1);
    for (const char* c : kComponents) cboComponent->AddItem(c);
    // The save reads txtResult[3] and not the combo, so a pick has to be copied across to be
    // stored.
    cboComponent->Click = [this] { txtResult[3]->setText(cboComponent->Text()); };

    // The dates take the fourth row, at 540 + 3 * 420 = 1800. The remarks caption follows at 2220
    // and its box at 2520, ending at 3540 inside the frame's height of 3780.
    const int datesTop = 540 + 3 * kRowHeight;
    label(*this, "Date of Extraction : ", 240, datesTop, 2000, fraCrossmatch1);
    DTextractionDate = add<ui::DTPicker>("DTextractionDate", 2240, datesTop, 1250, kField, fraCrossmatch1);
    DTextractionTime = add<ui::DTPicker>("DTextractionTime", 3510, datesTop, 1300, kField, fraCrossmatch1);
    label(*this, "Date of Expiration : ", 4860, datesTop, 2000, fraCrossmatch1);
    dtExpirationDate = add<ui::DTPicker>("dtExpirationDate", 6860, datesTop, 1250, kField, fraCrossmatch1);
    dtExpirationTime = add<ui::DTPicker>("dtExpirationTime", 8130, datesTop, 1300, kField, fraCrossmatch1);
    for (ui::DTPicker* p : {DTextractionDate, dtExpirationDate}) ResultHeader::asDatePicker(p);
    for (ui::DTPicker* p : {DTextractionTime, dtExpirationTime}) ResultHeader::asTimePicker(p);

    label(*this, "Remarks", 240, datesTop + kRowHeight, 2000, fraCrossmatch1);
    rtfRemarks = add<ui::RichTextBox>("rtfRemarks", 240, datesTop + kRowHeight + 300, kTabWidth - 720, 1020,
                                      fraCrossmatch1);
}

void frmCrossmatching::buildSecondTab(ui::Container* page) {
    auto* fraTest = add<ui::Frame>("fraTest", 120, 420, 4600, 2900, page);
    fraTest->setCaption("Serological Test");
    const char* const tests[] = {"HBsAg", "RPR", "Malaria", "Anti - HIV", "Anti - HCV", "Anti - HAV"};
    for (int i = 0; i < 6; ++i) {
        label(*this, tests[i], 240, 360 + i * 420, 1500, fraTest);
        // Continues the array after the six detail boxes: HBsAg is txtResult[6] and Anti - HAV is
        // txtResult[11]. With these the twelve entries are complete, which wireKeys and the save
        // rely on, as neither checks for null.
        txtResult[size_t(6 + i)] = addArray<ui::TextBox>("txtResult", 6 + i, 1800, 360 + i * 420, 2600, kField, fraTest);
    }
    auto* fraPhase = add<ui::Frame>("fraPhase", 4860, 420, 4800, 1500, page);
    fraPhase->setCaption("Phase");
    chkSalin = add<ui::FormsCheckBox>("chkSalin", 240, 330, 4200, 300, fraPhase);
    chkSalin->setCaption("Saline Phase Only");
    chkAlbumin = add<ui::FormsCheckBox>("chkAlbumin", 240, 690, 4200, 300, fraPhase);
    chkAlbumin->setCaption("Saline and Albumin Phase");
    chkGlobulin = add<ui::FormsCheckBox>("chkGlobulin", 240, 1050, 4200, 300, fraPhase);
    chkGlobulin->setCaption("Saline and Globulin Phase");
    // Gives each box a definite false at the start; its value is a variant that can be null, which
    // the save tests for.
    for (ui::FormsCheckBox* c : {chkSalin, chkAlbumin, chkGlobulin}) c->setValue(false);
    fraCrossmatch0 = addArray<ui::Frame>("fraCrossmatch", 0, 4860, 2040, 4800, 1280, page);
    fraCrossmatch0->setCaption("Remarks");
}

// Sets what Enter and letters do in the fields. Most boxes let Enter move on by themselves; the
// component is the exception, because its combo covers txtResult[3]. Enter therefore goes from box
// 4 to the combo and then to box 2, passing over the covered box.
void frmCrossmatching::wireKeys() {
    for (size_t i = 0; i < txtResult.size(); ++i) {
        ui::TextBox* box = txtResult[i];
        if (i == 4) {
            // Donor's blood type goes on to the component list, which goes on to the volume.
            box->KeyPress = [this](int16_t& k) {
                if (k == kEnter) {
                    // The key is cleared before the focus moves, so the carriage return is not
                    // also handled as typed input.
                    k = 0;
                    cboComponent->SetFocus();
                    return;
                }
                toUpper(k);
            };
        } else {
            box->setEnterMovesNext(true);
            box->KeyPress = [](int16_t& k) { toUpper(k); };
        }
    }
    cboComponent->KeyPress = [this](int16_t& k) {
        if (k == kEnter) {
            k = 0;
            txtResult[2]->SetFocus();
        }
    };
    txtBloodType->setEnterMovesNext(true);
    txtBloodType->KeyPress = [](int16_t& k) { toUpper(k); };
    rtfRemarks->KeyPress = [](int16_t& k) { toUpper(k); };
    // Only the header's sample number, method and the fields above take Enter.
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.dtReportDate, header.dtReportTime,
                                                                header.dtSubmitted, header.dtSubmittedTime})
        c->setEnterMovesNext(false);
}

void frmCrossmatching::setTabOrder() {
    // A control's place in this list is its tab index, starting at 0 with the sample number.
    // Inserting an entry shifts those after it. The reagent combo is reached through the panel,
    // which must already exist.
    const std::initializer_list<ui::Control*> order{
        header.txtAccNum, header.txtMethod, txtResult[4], txtResult[3], txtResult[2], txtResult[1],
        txtResult[0], txtResult[5], DTextractionDate, DTextractionTime, dtExpirationDate, dtExpirationTime,
        header.dtReportDate, header.dtReportTime, txtBloodType, cboRhGroup, cboABOGroup, cboComponent,
        cmdVerify, cmdPrint, cmdExit, cmdSave, rtfRemarks, reagentPanel->controls().cboReagent};
    int index = 0;
    for (ui::Control* c : order) c->setTabIndex(index++);
}

// Rebuilds the whole text from both combos, so a pick in either one replaces whatever was typed in
// the box. Choosing A and POSITIVE gives "A" Rh: POSITIVE.
void frmCrossmatching::composeBloodType() {
    txtBloodType->setText(crossmatch::bloodTypeText(cboABOGroup->Text(), cboRhGroup->Text()));
}

void frmCrossmatching::Form_Load() {
    const RequestContext& c = ctx();
    // Set before the base class loads, so that code of this form running during that load already
    // sees the right mode.
    typingOnly_ = crossmatch::isTypingOnly(c.FormType, c.ValueType);
    ResultFormFrame::Form_Load();
    if (typingOnly_) {
        fraCrossmatch0->setVisible(false);
        fraCrossmatch1->setVisible(false);
        fraSub0->setVisible(true);
    }
    // Disabled in both modes, so the user stays on the first tab. The boxes on the second tab
    // still take part in loading a crossmatch and in the save.
    SSTab1->setTabEnabled(1, false);
}

void frmCrossmatching::loadReagentChoices() {
    // The choices are loaded only for a request that carries a reagent code; a code of blanks
    // counts as none.
    if (!vb::Trim(ctx().ReagentCode).isEmpty()) reagentPanel->LoadReagentChoices();
}

void frmCrossmatching::Fill_Results() {
    LoadFormMakerResult();
    const RequestContext& c = ctx();
    // Worked out again from the request after LoadFormMakerResult, because showSavedResult below
    // depends on it.
    typingOnly_ = crossmatch::isTypingOnly(c.FormType, c.ValueType);
    // The blood type comes from the request for new and saved results alike; the saved row is not
    // asked for it here.
    txtBloodType->setText(c.BloodType);
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultHcodes"), {c.RequestNum});
    if (saved.isEmpty())
        showNewResult();
    else
        showSavedResult(saved);
}

void frmCrossmatching::showNewResult() {
    // One reading of the clock serves all six pairs, so they show the same moment. Hidden pickers
    // are set as well, because the save sends their values.
    const vb::DateTime clock = GetServerDate();
    ResultHeader::showPairShort(header.dtReportDate, header.dtReportTime, clock);
    ResultHeader::showPairShort(DTextractionDate, DTextractionTime, clock);
    ResultHeader::showPairShort(dtExpirationDate, dtExpirationTime, clock);
    ResultHeader::showPairShort(header.dtSubmitted, header.dtSubmittedTime, clock);
    ResultHeader::showPairShort(header.dtLRADate, header.dtLRATime, clock);
    ResultHeader::showPairShort(header.dtFinishedDate, header.dtFinishedTime, clock);
}

void frmCrossmatching::showSavedResult(const QueryRows& rows) {
    // Needs at least one row; Fill_Results calls this only when the query returned something.
    const std::vector<vb::Variant>& row = rows.rows[0];
    // Absent dates show the clock of opening (a saved row holds all of them).
    const vb::DateTime clock = GetServerDate();
    header.showSavedResult(&rows,
                           everyPair({SavedTime::Reported, SavedTime::Finished}),
                           clock, header.txtMethod);
    rtfRemarks->setText(rows.text(0, QStringLiteral("result20")));
    // Boxes are filled by position, skipping the first cell: txtResult[0] takes row[1] and
    // txtResult[11] takes row[12]. A shorter row ends the loop early, so five cells fill only
    // boxes 0 to 3. A changed column order in the procedure would put results in the wrong boxes.
    for (size_t i = 0; i < txtResult.size() && i + 1 < row.size(); ++i) txtResult[i]->setText(cellText(row[i + 1]));

    if (!typingOnly_) {
        ResultHeader::showPairShort(DTextractionDate, DTextractionTime,
                      HeaderDateTime::savedOr(rows.value(0, QStringLiteral("result14")), clock));
        ResultHeader::showPairShort(dtExpirationDate, dtExpirationTime,
                      HeaderDateTime::savedOr(rows.value(0, QStringLiteral("result15")), clock));
        chkSalin->setValue(crossmatch::phaseTicked(rows.text(0, QStringLiteral("result16"))));
        chkAlbumin->setValue(crossmatch::phaseTicked(rows.text(0, QStringLiteral("result17"))));
        chkGlobulin->setValue(crossmatch::phaseTicked(rows.text(0, QStringLiteral("result18"))));
        // The combo lies over this box, so it must repeat the saved component for the user to see
        // it.
        cboComponent->setText(txtResult[3]->Text());
    } else {
        // Not filled from the row: they keep the valid date they were given at loading.
        for (ui::Control* ctl : std::initializer_list<ui::Control*>{DTextractionDate, DTextractionTime,
                                                                      dtExpirationDate, dtExpirationTime, chkSalin,
                                                                      chkAlbumin, chkGlobulin})
            ctl->setEnabled(false);
    }
    reagentPanel->ShowBookedReagent();
}

void frmCrossmatching::saveStatements(const QString& requestNum, int saveMode) {
    const RequestContext& c = ctx();
    // Mode 1 first stamps the employee as last editor; the result itself is saved in every mode by
    // the call at the end.
    if (saveMode == 1)
        executeProcedure(QStringLiteral("Laboratory..Lab_ResultSaveLastEdit"), {requestNum, c.EmployeeCode});
    // A date and its time live in two pickers; this joins them into the single text that the
    // procedure receives.
    auto pairText = [](ui::DTPicker* date, ui::DTPicker* time) {
        return HeaderDateTime{date->dateTime(), time->dateTime()}.text();
    };
    auto phase = [](const ui::FormsCheckBox* box) {
        const vb::Variant v = box->Value();
        // A null value counts as unticked and is sent as "0".
        return crossmatch::phaseText(!v.isNull() && v.toBool());
    };
    // The procedure gets 27 values in this fixed order, the same for both modes. The first five
    // identify the save and carry the header, and the twelve results follow as values 6 to 17.
    std::vector<vb::Variant> values{saveMode,
                                    requestNum,
                                    header.submitted().text(),
                                    header.lra().text(),
                                    header.txtAccNum->Text()};
    for (ui::TextBox* box : txtResult) values.emplace_back(box->Text());
    // An empty text holds place 18. Dropping it would move the remarks and everything after them
    // one place forward.
    values.emplace_back(QString());
    values.emplace_back(rtfRemarks->Text());
    values.emplace_back(header.txtMethod->Text());
    // Taken from the text box and not from the combos, so a typed correction is what gets stored.
    values.emplace_back(txtBloodType->Text());
    values.emplace_back(header.finished().text());
    values.emplace_back(pairText(DTextractionDate, DTextractionTime));
    values.emplace_back(pairText(dtExpirationDate, dtExpirationTime));
    values.emplace_back(phase(chkSalin));
    values.emplace_back(phase(chkAlbumin));
    values.emplace_back(phase(chkGlobulin));
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_Crossmatching"), values);
}

void frmCrossmatching::Print_Result() {
    PrintRequestReport(QStringLiteral("LabPrint_Crossmatch.RPT"), QStringLiteral("Crossmatching Result"));
}

void registerCrossmatchingForm() {
    registerFormClass(QStringLiteral("frmCrossmatching"), formFactory<frmCrossmatching>());
}

// Runs during static initialization, so the class name is registered without a call;
// registerCrossmatchingForm makes the same registration on demand.
static const FormClassRegistration registration("frmCrossmatching", formFactory<frmCrossmatching>());

}  // namespace lab
