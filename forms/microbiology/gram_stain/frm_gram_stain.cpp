/*
 * Builds the Gram stain entry form and moves its twelve texts between the boxes and the database.
 * The constructor lays out all controls; Fill_Results, saveStatements and loadReagentChoices are
 * overrides that work on what it built. The index in txtResult is the shared key: it picks the
 * column a box is loaded from and the place of its text among the saved values. The request number
 * comes from the RequestContext on both loading and saving. The reagent panel is owned here, and
 * the frame reaches it through reagentSelection_.
 */
#include "forms/microbiology/gram_stain/frm_gram_stain.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_panel.h"
#include "dialogs/reagent_grid.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "forms/microbiology/gram_stain/gram_stain_keys.h"
#include "platform/controls/date_picker.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/send_keys.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 9300;
constexpr int kLeft = 120;
constexpr int kAreaWidth = 9800;
// The button column starts right of the main area, which ends at 120 + 9800 = 9920; with its width
// of 2050 it ends at 12200, inside the form's 12300.
constexpr int kButtonsLeft = 10150;
constexpr int kField = 315;
constexpr int16_t kEnter = 13;

// The saved row's columns in the order of the boxes.
const char* const kColumns[] = {"Specimen", "Result",   "Pus1", "Pus2",  "Epithelial1", "Epithelial2",
                                "Organism", "Seen",     "AFB",  "Smear", "KOH",         "Remarks"};
const char* const kCaptions[] = {"Specimen Source ",      "Gram Stain Result ",   "Epithelial cells / lpf ",
                                 "Pus cells / lpf ",      "Gram - Positive Rods ", "Gram - Negative Rods ",
                                 "In Clusters ",          "In Pairs ",            "In Chains ",
                                 "COCCOBACILLI ",         "REMARKS ",             "OTHERS "};

// A free function because its result is an argument of the base constructor, which runs before any
// member of frmGramStain exists.
FrameOptions gramStainOptions() {
    FrameOptions o;
    o.headerIntoContext = false;
    o.logbookFinishedTime = true;   // the logbook's second date-time
    o.header.method = false;
    o.header.remarks = false;
    o.header.reportPickers = true;
    o.clock = NewResultClock::Workstation;
    o.apostropheGuard = false;   // the form does not preview keys
    o.loadSavedHeader = false;   // Fill_Results loads it and shows none of it
    o.sampleNumberFirst = false; // the exit button is first in tab order and takes the focus
    return o;
}

// The 30 added to top centres a caption of height 255 beside a box of height 315. The counter is
// static, so it runs on across form instances: a second form's captions do not start at 0 again.
ui::Label* label(ui::Form& form, const QString& caption, int left, int top, int width, ui::Container* in) {
    // Captions no code reaches: members of one label array, each with its own index.
    static int next = 0;
    auto* l = form.addArray<ui::Label>(QStringLiteral("lblCaption"), next++, left, top + 30, width, 255, in);
    l->setCaption(caption);
    return l;
}

}  // namespace

frmGramStain::frmGramStain()
    : ResultFormFrame(QStringLiteral("frmGramStain"), gramStainOptions(), ReleaseConnectionSettings) {
    buildControls();
}

// Defined here, where ReagentPanel is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete the panel.
frmGramStain::~frmGramStain() = default;

// setTabOrder must stay last: it reads the pointers of the header, the result boxes, the reagent
// panel and the buttons.
void frmGramStain::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    auto* fraDates = add<ui::Frame>("fraDates", kLeft, 60, kAreaWidth, 1500);
    header.build(*this, frameOptions().header, 120, 240, fraDates, frameOptions().sampleNumber);
    // Enter moves on from these pickers only; Enter in the sample number runs its check.
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.dtFinishedTime, header.dtReportDate,
                                                                header.dtReportTime})
        c->setEnterMovesNext(false);

    auto* frame1 = add<ui::Frame>("Frame1", kLeft, 1620, kAreaWidth, 5750);
    buildResultArea(frame1);

    // The first position lies inside the bottom strip of Frame1: 5330 below its top, just under
    // the last result box, which ends at 4920 + 315 = 5235. The last argument leaves 9300 - 7450 -
    // 120 = 1730 of height.
    ReagentPanelControls rp = placeReagentPanel(*this, kLeft + 2100, 1620 + 5330, kLeft, 7450, kAreaWidth,
                                                kFormHeight - 7450 - 120);
    reagentPanel = std::make_unique<ReagentPanel>(rp, ReagentPanelLayout::cutOff());
    reagentPanel->connectComboClick();
    // A raw pointer to the panel the form owns. If reagentPanel is ever replaced, setPanel must be
    // called again.
    reagentSelection_.setPanel(reagentPanel.get());

    auto* fraAll = add<ui::Frame>("fraAll", kButtonsLeft, 1620, 2050, 3200);
    buildActionButtons(60, 240, fraAll);
    setTabOrder();
}

// Rows are 360 apart and each banner takes one, so the row number runs ahead of the box index: by
// 1 after the first banner (box 2 at 240 + 3 * 360 = 1320), by 2 after the second (box 6 at 3120).
void frmGramStain::buildResultArea(ui::Frame* frame1) {
    constexpr int kLabelLeft = 240;
    constexpr int kBoxLeft = 2700;
    constexpr int kRow = 360;
    auto place = [&](int index, int top, int width) {
        label(*this, kCaptions[index], kLabelLeft, top, kBoxLeft - kLabelLeft - 60, frame1)->setAlignment(1);
        txtResult[size_t(index)] = addArray<ui::TextBox>("txtResult", index, kBoxLeft, top, width, kField, frame1);
    };
    place(0, 240, 6800);
    place(1, 240 + kRow, 6800);
    // Boxes 2 to 5 under an empty banner, 6 to 9 under "GRAM - POSITIVE COCCI".
    auto* banner1 = add<ui::Label>("lblBanner", kBoxLeft, 240 + 2 * kRow + 60, 2400, 240, frame1);
    banner1->setBackColor(0xC0E0FF);
    for (int i = 2; i <= 5; ++i) place(i, 240 + (i + 1) * kRow, 2400);
    auto* banner2 = add<ui::Label>("lblBanner2", kBoxLeft, 240 + 7 * kRow + 60, 2400, 240, frame1);
    banner2->setCaption("GRAM - POSITIVE COCCI");
    banner2->setBackColor(0xC0E0FF);
    banner2->setFontBold(true);
    for (int i = 6; i <= 9; ++i) place(i, 240 + (i + 2) * kRow, 2400);
    place(10, 240 + 12 * kRow, 6800);
    place(11, 240 + 13 * kRow, 6800);

    // Fits beside the narrow boxes, which end at 2700 + 2400 = 5100, and ends at 3860, above the
    // wide box 10 at 4560.
    auto* frame2 = add<ui::Frame>("Frame2", 5400, 240 + 2 * kRow, 4100, 2900, frame1);
    label(*this, "SHORTCUT KEYS", 240, 240, 3000, frame2)->setFontBold(true);
    // Display only: the text a key really enters comes from functionKeyText, so a change there
    // must be repeated here.
    const char* const legend[][2] = {{"F1", " No Micro-organisms seen"}, {"F2", " No Gram-Negative Diplococci seen"},
                                     {"F3", " +"}, {"F4", " ++"}, {"F5", " +++"}, {"F6", " ++++"}};
    for (int i = 0; i < 6; ++i) {
        label(*this, legend[i][0], 240, 600 + i * 360, 500, frame2)->setFontBold(true);
        label(*this, legend[i][1], 760, 600 + i * 360, 3300, frame2);
    }

    for (ui::TextBox* box : txtResult) {
        // The pointer is captured by value, since the loop variable is gone by the time a key is
        // pressed.
        box->KeyDown = [box](int16_t& KeyCode, int16_t&) {
            if (KeyCode == kEnter) {
                ui::SendKeys(QStringLiteral("{TAB}"));
                return;
            }
            if (const auto text = gram_stain::functionKeyText(KeyCode)) box->setText(*text);
        };
    }
}

// Box 11 stands apart from the others: boxes 0 to 10 get indexes 2 to 12, then come Print, Save
// and the header fields, and box 11 gets 24. Enter sends a Tab, so it follows this order too.
void frmGramStain::setTabOrder() {
    const ReagentPanelControls& rp = reagentPanel->controls();
    std::vector<ui::Control*> order{cmdExit, cmdVerify};
    for (int i = 0; i <= 10; ++i) order.push_back(txtResult[size_t(i)]);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             cmdPrint, cmdSave, header.dtReportDate, header.dtReportTime, header.txtAccNum, header.dtLRADate,
             header.dtLRATime, header.dtSubmitted, header.dtFinishedDate, header.dtSubmittedTime,
             header.dtFinishedTime, txtResult[11], rp.grdReagent, rp.cboReagent})
        order.push_back(c);
    int index = 0;
    for (ui::Control* c : order) c->setTabIndex(index++);
}

void frmGramStain::loadReagentChoices() { reagentPanel->LoadReagentChoices(); }

void frmGramStain::Fill_Results() {
    // The saved header goes into the RequestContext; the form shows what its
    // save logged: the sample number and the submitted and finished times.
    LoadFormMakerResult();
    const RequestContext& c = ctx();
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultGramStain"), {c.RequestNum});
    // Without a saved row the boxes and the reagent choice stay as they are, though the
    // RequestContext has already been loaded.
    if (saved.isEmpty()) return;
    header.showSavedResult(&saved, {{SavedTime::Submitted}, {SavedTime::Lra, PickerTime::Seconds, SavedTime::Finished}},
                           std::nullopt, nullptr);
    // Loading goes by column name, so kColumns needs an entry for every box; a shorter array would
    // be read past its end.
    for (size_t i = 0; i < txtResult.size(); ++i) txtResult[i]->setText(saved.text(0, QString::fromLatin1(kColumns[i])));
    reagentPanel->ShowBookedReagent();
}

// Values go by position: the request number first, then box i at position i + 1, so box 11 is the
// thirteenth. Blank boxes are sent as empty texts, which keeps later values in place.
std::vector<vb::Variant> frmGramStain::saveValues() const {
    std::vector<vb::Variant> v{ctx().RequestNum};
    for (const ui::TextBox* box : txtResult) v.emplace_back(vb::Trim(box->Text()));
    return v;
}


// Both parameters are ignored: the request number is taken from the RequestContext, and the same
// statement runs for a new and a reopened result.
void frmGramStain::saveStatements(const QString&, int) {
    executeProcedure(QStringLiteral("LAB_Save_GramStain"), saveValues());
}

// Hands over just the report file and title, none of the texts in the boxes.
void frmGramStain::Print_Result() {
    PrintRequestReport(QStringLiteral("GramStain.rpt"), QStringLiteral("GRAM STAIN"));
}

void registerGramStainForm() {
    registerFormClass(QStringLiteral("frmGramStain"), formFactory<frmGramStain>());
}

// Registers the class during static initialisation, before main runs. In a static library the
// linker may drop an object file nothing refers to, and this line with it; a call to
// registerGramStainForm forces the registration.
static const FormClassRegistration registration("frmGramStain", formFactory<frmGramStain>());

}  // namespace lab
