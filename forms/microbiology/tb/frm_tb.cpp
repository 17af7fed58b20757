/*
 * Builds the tuberculosis result form on the shared frame and moves its findings between the
 * controls and the database. Construction lays out the header, two tab pages and the buttons;
 * Fill_Results then loads the saved header through GetResult, followed by the findings by column
 * name. Saving goes the other way: saveValues gathers the controls into one positional list for a
 * single procedure. Check-box groups travel as digit strings and drug options as one-character
 * codes, both converted by the tb rules. Printing reads the stored row again instead of the
 * controls.
 */
#include "forms/microbiology/tb/frm_tb.h"

#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "forms/microbiology/tb/tb_rules.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 9000;
constexpr int kLeft = 120;
constexpr int kTabTop = 1650;
constexpr int kTabWidth = 9800;
// Runs from the tab's top to 120 above the form's lower edge: 9000 - 1650 - 120 = 7230.
constexpr int kTabHeight = kFormHeight - kTabTop - 120;
constexpr int kButtonsLeft = 10150;
constexpr int kField = 315;

// These three tables are read with the same drug index, which is also the row in drugs and the
// order of the five codes in saveValues. Reordering one table alone would pair a caption with
// another drug's options or stored code.
const char* const kDrugNames[] = {"Streptomycin", "Isoniazid", "Rifampicin", "Etambutol", "Pyrazinamide"};
const char* const kDrugArrays[] = {"optStrep", "optIso", "optRif", "optEtam", "optPyra"};
const char* const kDrugColumns[] = {"Streptomycin", "Isoniazid", "Rifampicin", "Etambutol", "Pyrazinamide"};

// The constructor hands these settings to the frame before any control exists, and buildControls
// reads them back through frameOptions() to lay out the header.
FrameOptions tbOptions() {
    FrameOptions o;
    o.headerIntoContext = false;
    o.logbookFinishedTime = true;   // the logbook's second date-time
    o.header.method = false;
    o.header.remarks = false;
    o.header.reportPickers = true;
    o.sampleNumber.required = false;  // the form has no check on the sample number
    o.clock = NewResultClock::Workstation;
    o.apostropheGuard = false;        // the form handles no key itself
    o.loadSavedHeader = false;        // Fill_Results' GetResult loads it
    o.save.reagentBooking = false;
    return o;
}

// Places the caption 30 below the given top, so a caller passes the same top as for the field
// beside it: 480 puts the label at 510.
ui::Label* label(ui::Form& form, const QString& caption, int left, int top, int width, ui::Container* in) {
    // Captions no code reaches: members of one label array, each with its own index.
    static int next = 0;
    auto* l = form.addArray<ui::Label>(QStringLiteral("lblCaption"), next++, left, top + 30, width, 255, in);
    l->setCaption(caption);
    return l;
}

bool ticked(const ui::CheckBox* box) { return box->Value() != 0; }

// Turns a group into its stored text. With the first and third MGIT boxes ticked the flags are
// true, false, true and the result is "02".
template <size_t N>
QString indexesOf(const std::array<ui::CheckBox*, N>& group) {
    std::vector<bool> t;
    for (const ui::CheckBox* b : group) t.push_back(ticked(b));
    return tb::indexString(t);
}

// The reverse of indexesOf. Every box is set, not only the ticked ones, so an empty stored text
// clears the whole group.
template <size_t N>
void tickFrom(const std::array<ui::CheckBox*, N>& group, const QString& indexes) {
    const std::vector<bool> t = tb::tickedBoxes(indexes, int(N));
    // tickedBoxes returns exactly N flags, one for each box, whatever the stored text holds.
    for (size_t i = 0; i < N; ++i) group[i]->setValue(t[i] ? 1 : 0);
}

}  // namespace

frmTB::frmTB() : ResultFormFrame(QStringLiteral("frmTB"), tbOptions()) {
    buildControls();
    // Makes GetResult callable by name as well. It takes no arguments and hands back an empty
    // value, as its effect is on the context and the header.
    addMethod(QStringLiteral("GetResult"), [this](com::Args& args) {
        requireArgs(args, 0, 0);
        GetResult();
        return vb::Variant();
    });
}

frmTB::~frmTB() = default;

void frmTB::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    auto* fraDates = add<ui::Frame>("fraDates", kLeft, 60, kTabWidth, 1500);
    // The header's frame has to exist first, because it is passed in as the container. The loop
    // below in turn uses the header's field pointers, so it must follow this call.
    header.build(*this, frameOptions().header, 120, 240, fraDates, frameOptions().sampleNumber);
    // Enter does not move between the fields of this form.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             header.txtAccNum, header.dtSubmitted, header.dtSubmittedTime, header.dtLRADate, header.dtLRATime,
             header.dtFinishedDate, header.dtFinishedTime, header.dtReportDate, header.dtReportTime})
        c->setEnterMovesNext(false);

    SSTab1 = add<ui::TabControl>("SSTab1", kLeft, kTabTop, kTabWidth, kTabHeight);
    SSTab1->setTabs(2);
    SSTab1->setTabCaption(0, "TB Preliminary Report");
    SSTab1->setTabCaption(1, "TB Result");
    buildPreliminaryTab();
    buildResultTab();
    // The form opens on the final result; the preliminary report is the page behind it.
    SSTab1->setTab(1);

    buildActionButtons(kButtonsLeft, kTabTop);
    cmdExit->setCancel(true);  // Esc leaves the form
}

void frmTB::buildPreliminaryTab() {
    ui::Container* page = SSTab1->Page(0);
    label(*this, "  RESULT :", 240, 480, 2000, page)->setFontBold(true);
    txtPreReport = add<ui::TextBox>("txtPreReport", 240, 840, kTabWidth - 480, kTabHeight - 1200, page);
    txtPreReport->setMultiLine(true);
    txtPreReport->setScrollBars(2);
}

void frmTB::buildResultTab() {
    ui::Container* page = SSTab1->Page(1);
    label(*this, "Specimen", 240, 480, 1300, page);
    txtSpecimen = add<ui::TextBox>("txtSpecimen", 1600, 480, 3200, kField, page);
    label(*this, "AFB SMEAR", 5100, 480, 1200, page)->setFontBold(true);
    cboAFB = add<ui::ComboBox>("cboAFB", 6400, 480, 2600, kField, page);
    // In this style the grade can be typed as well as picked, so the text need not be one of the
    // four list entries. It is loaded and saved as plain text, not as a list index.
    cboAFB->setStyle(ui::vbComboDropdown);
    for (const char* g : {"No AFB seen", "1+", "2+", "3+"}) cboAFB->AddItem(g);

    auto* fraCulture = add<ui::Frame>("fraCulture", 240, 960, 5400, 2640, page);
    fraCulture->setCaption("Culture");
    label(*this, "  Conventional:  (Lowenstein Jensen)", 120, 270, 4000, fraCulture)->setFontBold(true);
    const char* const lj[] = {"Positive for M. TB", "Positive for MOTT"};
    // The control index is what gets stored: box 0 is saved as "0" and box 1 as "1". Changing the
    // order of the captions would change the meaning of results already saved; the same holds for
    // the MGIT and identification groups.
    for (int i = 0; i < 2; ++i) {
        chkLJ[size_t(i)] = addArray<ui::CheckBox>("chkLJ", i, 360 + i * 2500, 560, 2400, 285, fraCulture);
        chkLJ[size_t(i)]->setCaption(lj[i]);
    }
    label(*this, "MGIT 960: (BD)", 120, 930, 4000, fraCulture)->setFontBold(true);
    const char* const mgit[] = {"No growth after 8 weeks of culture", "No growth after 42 days of culture",
                                "Positive for Acid Fast Bacilli"};
    for (int i = 0; i < 3; ++i) {
        chkMGIT[size_t(i)] = addArray<ui::CheckBox>("chkMGIT", i, 360, 1220 + i * 300, 4800, 285, fraCulture);
        chkMGIT[size_t(i)]->setCaption(mgit[i]);
    }
    label(*this, "After", 660, 2160, 600, fraCulture);
    txtDays = add<ui::TextBox>("txtDays", 1260, 2160, 700, kField, fraCulture);
    label(*this, "days", 2020, 2160, 500, fraCulture);
    txtHrs = add<ui::TextBox>("txtHrs", 2560, 2160, 700, kField, fraCulture);
    label(*this, "hours of culture", 3320, 2160, 1800, fraCulture);

    label(*this, "IDENTIFICATION", 240, 3720, 2000, page)->setFontBold(true);
    const char* const ids[] = {"M. Tuberculosis", "MOTT"};
    for (int i = 0; i < 2; ++i) {
        chkID[size_t(i)] = addArray<ui::CheckBox>("chkID", i, 480 + i * 2500, 4020, 2400, 285, page);
        chkID[size_t(i)]->setCaption(ids[i]);
    }

    // The drug table beside the culture: a row per drug, its two options in a picture box.
    constexpr int kDrugLeft = 5900;
    label(*this, "DRUG SUSCEPTIBILITY", kDrugLeft, 960, 3600, page)->setFontBold(true);
    label(*this, "Drug", kDrugLeft, 1300, 1500, page)->setFontBold(true);
    label(*this, "Resistant", kDrugLeft + 1650, 1300, 1000, page)->setFontBold(true);
    label(*this, "Sensitive", kDrugLeft + 2650, 1300, 1000, page)->setFontBold(true);
    for (int d = 0; d < 5; ++d) {
        // Rows are 400 apart, from 1640 for the first drug to 1640 + 4 * 400 = 3240 for the fifth.
        const int top = 1640 + d * 400;
        label(*this, kDrugNames[d], kDrugLeft, top, 1600, page);
        // Each drug has its own container, so that choosing an option in one row leaves the
        // choices in the other rows alone.
        auto* box = addArray<ui::PictureBox>("Picture1", d, kDrugLeft + 1650, top - 30, 1900, 345, page);
        box->setBorderStyle(0);
        for (int o = 0; o < 2; ++o) {
            drugs[size_t(d)][size_t(o)] = addArray<ui::OptionButton>(kDrugArrays[d], o, 150 + o * 1000, 30, 300, 285, box);
        }
        drugs[size_t(d)][0]->setValue(true);  // a new result starts on "Resistant"
    }

    label(*this, "  Others :", 240, 4500, 2000, page)->setFontBold(true);
    // The height leaves 400 free at the bottom of the page: 4800 + (7230 - 5200) = 6830 of 7230.
    txtOthers = add<ui::TextBox>("txtOthers", 240, 4800, kTabWidth - 480, kTabHeight - 5200, page);
    txtOthers->setMultiLine(true);
    txtOthers->setScrollBars(2);
}

// Loads only the header part of a result. Without a saved row it returns before touching the
// context or the header, so a new request keeps its opening values.
void frmTB::GetResult() {
    const QueryRows saved = runProcedure(QStringLiteral("Lab_FormMaker_GetResult"), {ctx().RequestNum});
    if (saved.isEmpty()) return;
    LoadFormMakerResult();
    // A date without a saved value keeps the clock of opening.
    header.showSavedResult(&saved, {{SavedTime::Submitted}, {SavedTime::Finished}}, std::nullopt, nullptr);
}

void frmTB::Fill_Results() {
    // Runs first and independently of the findings: the header is restored even when the query
    // below finds no tuberculosis row.
    GetResult();
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultTB"), {ctx().RequestNum});
    // With nothing saved, the controls stay as they were built, including "Resistant" for each
    // drug.
    if (saved.isEmpty()) return;
    txtPreReport->setText(saved.text(0, QStringLiteral("PreReport")));
    txtSpecimen->setText(saved.text(0, QStringLiteral("Specimen")));
    cboAFB->setText(saved.text(0, QStringLiteral("AFBSmear")));
    txtDays->setText(saved.text(0, QStringLiteral("Days")));
    txtHrs->setText(saved.text(0, QStringLiteral("Hours")));
    txtOthers->setText(saved.text(0, QStringLiteral("Others")));
    tickFrom(chkLJ, saved.text(0, QStringLiteral("Conventional")));
    tickFrom(chkMGIT, saved.text(0, QStringLiteral("MGIT")));
    tickFrom(chkID, saved.text(0, QStringLiteral("Identification")));
    for (size_t d = 0; d < drugs.size(); ++d) {
        // A blank or unknown code yields option 0, so the index is always 0 or 1 and one option of
        // the pair is set.
        const int option = tb::drugOption(saved.text(0, QString::fromLatin1(kDrugColumns[d])));
        drugs[d][size_t(option)]->setValue(true);
    }
}

// The procedure receives these values by position: eight up to the identification, five drug
// codes, then the other findings and the preliminary report, 15 in all. Moving or inserting one
// shifts those after it into the wrong parameters.
std::vector<vb::Variant> frmTB::saveValues() const {
    std::vector<vb::Variant> v{ctx().RequestNum,
                               vb::Trim(txtSpecimen->Text()),
                               vb::Trim(cboAFB->Text()),
                               indexesOf(chkLJ),
                               indexesOf(chkMGIT),
                               vb::Trim(txtDays->Text()),
                               vb::Trim(txtHrs->Text()),
                               indexesOf(chkID)};
    // Only the "Resistant" option is looked at: set gives "0", not set gives "1". A pair nobody
    // touched is therefore saved as "0".
    for (const auto& pair : drugs) v.emplace_back(tb::drugCode(pair[0]->Value()));
    v.emplace_back(vb::Trim(txtOthers->Text()));
    v.emplace_back(vb::Trim(txtPreReport->Text()));
    return v;
}


// Neither the request number passed in nor the save mode is used. The number comes from the
// context inside saveValues, and the same procedure runs for every save mode.
void frmTB::saveStatements(const QString&, int) {
    executeProcedure(QStringLiteral("LABORATORY..LAB_Save_ResultTB"), saveValues());
}

void frmTB::Print_Result() {
    const RequestContext& c = ctx();
    // The report mode depends on the stored row, so a specimen typed but not yet saved does not
    // change it.
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultTB"), {c.RequestNum});
    // Row 0 is read only when there is one. A stored specimen of blanks counts as missing and
    // gives mode "1"; without a saved row the mode is empty and the report is still opened.
    const QString mode = tb::reportMode(!saved.isEmpty(), saved.isEmpty() ? QString() : saved.text(0, "Specimen"));
    OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_TB.rpt"), QStringLiteral("LABORATORY"),
               {c.RequestNum, mode});
    ShowReport(false, QStringLiteral("TB RESULT"), false);
}

void registerTBForm() {
    registerFormClass(QStringLiteral("frmTB"), formFactory<frmTB>());
}

// Constructed during static initialisation with the same name and factory that registerTBForm
// passes on.
static const FormClassRegistration registration("frmTB", formFactory<frmTB>());

}  // namespace lab
