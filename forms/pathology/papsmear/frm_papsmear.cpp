// frmPapsmear: the window, its four tabs and its load steps.
#include "forms/pathology/papsmear/frm_papsmear.h"

#include "forms/pathology/papsmear/choice_controls.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/check_box.h"
#include "platform/ui/constants.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {

constexpr int kTabWidth = 12000;
constexpr int kTabHeight = 7400;
// 12000 - 480 = 11520; starting at kLabelLeft, such a frame leaves 240 twips free on either side
// of the page.
constexpr int kInner = kTabWidth - 480;  // a frame across the page
constexpr int kLabelLeft = 240;
// A caption 1500 wide starting at kLabelLeft ends at 1740, which leaves 60 twips before the field.
constexpr int kFieldLeft = 1800;

// These options go to the base class constructor, so they are fixed before any control exists. The
// header part is used again in buildScreen1, when the header is wired.
FrameOptions papsmearOptions() {
    FrameOptions o;
    // The header options must match the pickers buildScreen1 creates: submitted, LRA and report
    // times, with no finished time and no method field.
    o.header.finishedPickers = false;
    o.header.reportPickers = true;
    o.header.method = false;
    o.sampleNumber.required = false;  // an empty cytology number is saved empty
    o.apostropheGuard = false;        // values are bound, never spliced
    o.clock = NewResultClock::Server;
    o.loadSavedHeader = false;  // the form reads its own saved row
    o.signOff = false;          // every button prints straight after the save
    o.save.reagentBooking = false;
    return o;
}

}  // namespace

PapCategoryStrings defaultPapCategoryStrings() {
    // The five texts fill the struct by position, so their order must follow the order of its
    // fields.
    return {kPapDefaultSpecimen, kPapDefaultAdequacy, kPapDefaultGeneralCategory, kPapDefaultSquamous,
            kPapDefaultHormonal};
}

// The base class and the doctor pickers are constructed first; the controls are added in the body
// because they need both.
frmPapsmear::frmPapsmear()
    : ResultFormFrame(QStringLiteral("frmPapsmear"), papsmearOptions()), doctors(DoctorPickers::Style{}) {
    buildControls();
}

frmPapsmear::~frmPapsmear() = default;

// The tab control comes first because its pages are the containers of the four screens. The rules
// are wired last, once the screens have filled the control pointers.
void frmPapsmear::buildControls() {
    // The width adds up to 14380: a margin of 120, the tabs, a gap of 240, 1900 for the button
    // column and a margin of 120. A wider tab control moves the buttons and widens the window with
    // it.
    setClientSize(120 + kTabWidth + 240 + 1900 + 120, kTabHeight + 240);
    setBorderStyle(ui::vbBSNone);
    sstbPapSmear = addTabs(*this, "sstbPapSmear", 120, 120, kTabWidth, kTabHeight,
                           {QStringLiteral("Screen &1"), QStringLiteral("Screen &2"), QStringLiteral("Screen &3"),
                            QStringLiteral("&4. Remarks")});
    // Pages count from 0, so the tab captioned "Screen 1" is Page(0).
    buildScreen1(sstbPapSmear->Page(0));
    buildScreen2(sstbPapSmear->Page(1));
    buildScreen3(sstbPapSmear->Page(2));
    buildScreen4(sstbPapSmear->Page(3));
    buildActionButtons(120 + kTabWidth + 240, 480);
    wireRules();
}

// Builds the header fields, the doctor pickers, the specimen choices and the general category. The
// header's pickers and its number box have to be in place before header.wire is called further
// down.
void frmPapsmear::buildScreen1(ui::Container* page) {
    addCaption(*this, QStringLiteral("lblCytology"), QStringLiteral("Cytology No."), kLabelLeft, 480, 1500, page);
    txtCytology = addText(*this, "txtCytology", kFieldLeft, 480, kPickerPairWidth, page);
    txtCytology->setMaxLength(15);
    addCaption(*this, QStringLiteral("lblSubmitted"), QStringLiteral("Date Submitted"), kLabelLeft, 880, 1500, page);
    // The pointers filled here are the header's own fields, so the frame works with these pickers
    // directly and the form keeps no second copy.
    addPickerPair(*this, "dtSubmitted", "dtSubmittedTime", header.dtSubmitted, header.dtSubmittedTime, kFieldLeft, 880,
                  page);
    addCaption(*this, QStringLiteral("lblLRA"), QStringLiteral("LRA Logbook Time"), kLabelLeft, 1280, 1500, page);
    addPickerPair(*this, "dtLRADate", "dtLRATime", header.dtLRADate, header.dtLRATime, kFieldLeft, 1280, page);

    // Never shown: the box only carries the stored L.M.P. into the next save.
    auto* lblLMP = addCaption(*this, QStringLiteral("lblLMP"), QStringLiteral("L.M.P."), kLabelLeft, 1680, 1500, page);
    txtLMP = addText(*this, "txtLMP", kFieldLeft, 1680, 1350, page);
    // Hiding a control does not empty it, so its text can still be read when the form is saved.
    lblLMP->setVisible(false);
    txtLMP->setVisible(false);

    // Starts at the same top as the hidden L.M.P. row and covers its place. Showing that row again
    // would need this frame moved.
    fraReportDate = addFrame(*this, "fraReportDate", QStringLiteral("Date \\ Time Reported"), kLabelLeft, 1680,
                             kFieldLeft - kLabelLeft + kPickerPairWidth, 660, page);
    addPickerPair(*this, "dtReportDate", "dtReportTime", header.dtReportDate, header.dtReportTime, 120, 240,
                  fraReportDate);
    // Has to follow addPickerPair, which gives the time picker its usual format; this one replaces
    // it with a 24-hour time without AM/PM.
    header.dtReportTime->setCustomFormat(QStringLiteral("HH:mm:ss"));
    // Disabling the frame closes both pickers inside it, while code can still set their values.
    fraReportDate->setEnabled(false);  // the report time is the system's, not the user's

    // The cytology number serves as the header's sample number: both pointers name one text box,
    // so a change through either is seen by both. It is assigned before wire so that the header
    // finds it.
    header.txtAccNum = txtCytology;
    header.wire(*this, frameOptions().header, frameOptions().sampleNumber);
    // Enter does not move on from the two report pickers, which lie in a disabled frame and are
    // not part of the user's path through the fields.
    header.dtReportDate->setEnterMovesNext(false);
    header.dtReportTime->setEnterMovesNext(false);

    // The width of 12000 - 5000 - 240 = 6760 ends the doctor fields 240 twips before the right
    // edge of the page.
    doctors.build(*this, 5000, 420, kTabWidth - 5000 - 240, page);

    auto* fraSpecimen = addFrame(*this, "fraSpecimen", QStringLiteral("Specimen"), kLabelLeft, 2640, 2200, 1560, page);
    // The size given here binds the pointer array and the caption list together. One caption too
    // many does not compile; one too few leaves a null text, which shows as an empty caption.
    addCheckColumn<4>(*this, "chkSpecimen", chkSpecimen, {"Cervical", "Vaginal", "Endocervical", "Endometrial"}, 120,
                      300, 1900, fraSpecimen);

    auto* fraAdequacy =
        addFrame(*this, "fraAdequacy", QStringLiteral("Specimen Adequacy"), 2560, 2640, 3900, 3300, page);
    addOptionColumn<3>(*this, "optCondition", optCondition,
                       {"Satisfactory for evaluation", "Satisfactory for evaluation but limited by...",
                        "Unsatisfactory of evaluation due to..."},
                       120, 300, 3660, fraAdequacy);
    // Lies inside the adequacy frame below its options: the third starts at 300 + 2 * 300 = 900
    // and ends at 1170, and this frame begins at 1260. Another option would need it moved down.
    fraReasons = addFrame(*this, "fraReasons", QStringLiteral("* Reason(s) :"), 360, 1260, 3400, 1860, fraAdequacy);
    addCheckColumn<5>(*this, "chkUnsatisfactory", chkUnsatisfactory,
                      {"Scant cellularity", "Poor fixation or preservation", "Obscuring Inflamation", "Obscuring blood",
                       "Excessive cytolysis or autolysis"},
                      120, 270, 3160, fraReasons);

    // The adequacy frame ends at 2560 + 3900 = 6460, so this one starts 120 twips after it and
    // stops 120 short of the page's right edge.
    fraB = addFrame(*this, "fraB", QStringLiteral("General Categorization"), 6580, 2640, kTabWidth - 6580 - 120, 1300,
                    page);
    addOptionColumn<3>(*this, "optGeneral", optGeneral,
                       {"WITHIN NORMAL LIMITS", "BENIGN CELLULAR CHANGES: See descriptive diagnosis",
                        "EPITHELIAL CELL ABNORMALITIES: See descriptive diagnosis"},
                       120, 300, kTabWidth - 6580 - 360, fraB);
}

void frmPapsmear::buildScreen2(ui::Container* page) {
    auto* heading = addCaption(*this, QStringLiteral("lblDescriptive"), QStringLiteral("Descriptive Diagnosis"),
                               kLabelLeft, 420, 4000, page);
    heading->setFontBold(true);
    // The two diagnosis frames form one control array, index 0 for benign changes and 1 for
    // epithelial abnormalities. They are created directly because addFrame makes only singly named
    // frames, so the caption is set separately.
    fraC[0] = addArray<ui::Frame>("fraC", 0, kLabelLeft, 720, kInner, 4200, page);
    fraC[0]->setCaption(QStringLiteral("BENIGN CELLULAR CHANGES"));
    fraBCCinfection =
        addFrame(*this, "fraBCCinfection", QStringLiteral("Infection"), 120, 270, kInner - 240, 1850, fraC[0]);
    addCheckColumn<5>(*this, "chkBCCinfection", chkBCCinfection,
                      {"Trichomonas Vaginalis", "Fungi consistent with Candida sp.",
                       "Predominance of coccobacilli consistent with shift in vaginal flora",
                       "Cellular changes associated with herpes simplex virus", "Other:"},
                      120, 270, 6400, fraBCCinfection);
    // The column made this box 6400 wide, which would cover the text field on the same row. At
    // 1000 it ends at 1120, before the field at 1200.
    chkBCCinfection[4]->setWidth(1000);
    // The top repeats the column's own arithmetic, 270 + 4 * 300 = 1470, to stay level with the
    // fifth choice. If the column's start or row height changes, this has to change too.
    txtBCCother = addText(*this, "txtBCCother", 1200, 270 + 4 * kChoiceRow, 4500, fraBCCinfection);

    fraBCCreactive =
        addFrame(*this, "fraBCCreactive", QStringLiteral("Reactive"), 120, 2220, kInner - 240, 1850, fraC[0]);
    addCheckColumn<5>(
        *this, "chkBCCreactive", chkBCCreactive,
        {"Inflamation (includes typical repair)", "Atrophy with inflammation", "Radiation", "IUD", "Other:"}, 120, 270,
        3400, fraBCCreactive);
    // Narrowed for the same reason as the "Other:" box of the infection frame.
    chkBCCreactive[4]->setWidth(1000);
    // This field and the next stand beside the first and second choices. Those end at 120 + 3400 =
    // 3520, so the fields start at 3600.
    txtSatisfactory = addText(*this, "txtSatisfactory", 3600, 270, 4500, fraBCCreactive);
    txtAtrophy = addText(*this, "txtAtrophy", 3600, 270 + kChoiceRow, 4500, fraBCCreactive);
    txtBCCreactive = addText(*this, "txtBCCreactive", 1200, 270 + 4 * kChoiceRow, 4500, fraBCCreactive);

    fraC[1] = addArray<ui::Frame>("fraC", 1, kLabelLeft, 5040, kInner, 1000, page);
    fraC[1]->setCaption(QStringLiteral("EPITHELIAL CELL ABNORMALITIES..."));
    addOptionColumn<2>(*this, "optSquamos", optSquamos,
                       {"Squamous atypia of undetermined significance", "SQUAMOUS INTRAEPITHELIAL LESION"}, 120, 300,
                       6000, fraC[1]);
    // Closed until a general category opens them (Form_Load and the click rules).
    fraC[0]->setEnabled(false);
    fraC[1]->setEnabled(false);
    // Closed on its own as well as through its frame, so enabling the frame alone does not open
    // the text field.
    txtBCCother->setEnabled(false);
}

// Lays the lesion choices out in two halves, with the sub-choices of a check box in a frame below
// it. The separate frames keep each set of option buttons a group of its own, so selecting a low
// grade option does not clear a high grade one.
void frmPapsmear::buildScreen3(ui::Container* page) {
    auto* lesion = addFrame(*this, "fraSquamousLesion", QStringLiteral("SQUAMOUS INTRAEPITHELIAL LESION"), kLabelLeft,
                            420, kInner, 6400, page);
    // (11520 - 360) / 2 = 5580. The left half spans 120 to 5700 and the right one 5820 to 11400,
    // which leaves 120 twips at both sides and between them.
    const int half = (kInner - 360) / 2;
    auto* left = addFrame(*this, "fraSquamous1", QString(), 120, 270, half, 6000, lesion);
    // The seven boxes of this array are added one by one because frames stand between them and
    // they are split over both halves. The index passed must equal the slot assigned: 0 to 2 on
    // the left, 3 to 6 on the right.
    chkSquamous[0] = addCheck(*this, "chkSquamous", 0, QStringLiteral("Low Grade"), 120, 240, 3000, left);
    auto* low = addFrame(*this, "fraLowgrade", QString(), 360, 540, half - 480, 720, left);
    addOptionColumn<2>(*this, "optLowgrade", optLowgrade, {"HPV associated changes", "Mild dysplasia (CIN-1)"}, 120,
                       120, half - 720, low);
    chkSquamous[1] = addCheck(*this, "chkSquamous", 1, QStringLiteral("High Grade"), 120, 1380, 3000, left);
    // Three options at 120, 420 and 720 end at 990, just inside the height of 1020. A fourth needs
    // a taller frame, and what stands below has to move down.
    auto* high = addFrame(*this, "fraHighgrade", QString(), 360, 1680, half - 480, 1020, left);
    addOptionColumn<3>(*this, "optHighgrade", optHighgrade,
                       {"Moderate dysplasia (CIN-2)", "Severe dysplasia (CIN-3)", "Carcinoma is situ (CIN-3)"}, 120,
                       120, half - 720, high);
    chkSquamous[2] =
        addCheck(*this, "chkSquamous", 2, QStringLiteral("SQUAMOUS CELL CARCINOMA"), 120, 2820, half - 240, left);

    auto* right = addFrame(*this, "fraSquamous2", QString(), 240 + half, 270, half, 6000, lesion);
    chkSquamous[3] =
        addCheck(*this, "chkSquamous", 3, QStringLiteral("Endometrial cells present"), 120, 240, half - 240, right);
    // The same height as the high grade frame, for the same number of options. It ends at 1560,
    // before the next check box at 1680.
    auto* endometrial = addFrame(*this, "fraEndometrial", QString(), 360, 540, half - 480, 1020, right);
    addOptionColumn<3>(*this, "optEndometrial", optEndometrial,
                       {"Out of phase", "In post menopausal state", "No mentrual history available"}, 120, 120,
                       half - 720, endometrial);
    chkSquamous[4] = addCheck(*this, "chkSquamous", 4, QStringLiteral("Atypical glandular cells of undetermined"), 120,
                              1680, half - 240, right);
    chkSquamous[5] = addCheck(*this, "chkSquamous", 5, QStringLiteral("ADENOCARCINOMA"), 120, 2040, 3000, right);
    addCaption(*this, QStringLiteral("lblType"), QStringLiteral("Type:"), 360, 2340, 1000, right);
    // Four options end at 120 + 3 * 300 + 270 = 1290, within the height of 1320. The frame ends at
    // 3960, and the last check box follows at 4080.
    auto* adeno = addFrame(*this, "fraAdenocarcinoma", QString(), 360, 2640, half - 480, 1320, right);
    addOptionColumn<4>(*this, "optAdenocarcinoma", optAdenocarcinoma,
                       {"Endocervical", "Endometrial", "Extrauterine", "Not otherwise specified"}, 120, 120, half - 720,
                       adeno);
    chkSquamous[6] = addCheck(*this, "chkSquamous", 6, QStringLiteral("Non-Epithelial Malignant Neoplasm"), 120, 4080,
                              half - 240, right);
    // Placed one row, 300 twips, below the check box it belongs to.
    txtNonemn = addText(*this, "txtNonemn", 360, 4380, half - 480, right);
}

// Holds the hormonal evaluation above and the remarks below. The two maturation check boxes are
// single controls with their own names, not members of an array.
void frmPapsmear::buildScreen4(ui::Container* page) {
    auto* hormonal = addFrame(*this, "fraHormonal", QStringLiteral("HORMONAL EVALUATION (Vaginal Smears Only)"),
                              kLabelLeft, 420, kInner, 4300, page);
    chkMaturation =
        addSingleCheck(*this, "chkMaturation", QStringLiteral("Maturation Index:"), 120, 270, 2000, hormonal);
    txtMaturationIndex = addText(*this, "txtMaturationIndex", 2200, 270, 3000, hormonal);
    addOptionColumn<3>(*this, "optHormonal", optHormonal,
                       {"Compatible with age and history", "Incompatible with age and history",
                        "Hormonal evaluation not possible due to : "},
                       120, 640, 5000, hormonal);
    // Starts at 1560, below the third option, which runs from 1240 to 1510, and holds the reasons
    // that complete its "due to" caption.
    fraDueTo = addFrame(*this, "fraDueTo", QString(), 360, 1560, kInner - 600, 1380, hormonal);
    addCheckColumn<4>(*this, "chkhormonaleva", chkhormonaleva,
                      {"Cervical Specimen", "Inflammation", "Insufficient patient history", "Other:"}, 120, 120, 3000,
                      fraDueTo);
    // Boxes 1 and 3 have a text field on their row at 2000. Cut from 3000 to 1800 they end at 1920
    // and leave it free; the other two keep their full width.
    chkhormonaleva[1]->setWidth(1800);
    chkhormonaleva[3]->setWidth(1800);
    txtInflammation = addText(*this, "txtInflammation", 2000, 120 + kChoiceRow, 4500, fraDueTo);
    // The factor 3 is the index of the "Other:" box, just as the field above uses row 1.
    // Reordering the captions means changing these factors and the two widths.
    txtHormonalEva = addText(*this, "txtHormonalEva", 2000, 120 + 3 * kChoiceRow, 4500, fraDueTo);
    fraDueTo->setEnabled(false);

    chkHormonal = addSingleCheck(*this, "chkHormonal",
                                 QStringLiteral("Maturation index is not warranted: cellular proportion is:"), 120,
                                 3030, 6500, hormonal);
    // Three caption and field pairs share one row: each caption ends shortly before its field, and
    // the next pair starts 200 twips after the field before it.
    fraMaturation = addFrame(*this, "fraMaturation", QString(), 360, 3360, kInner - 600, 800, hormonal);
    addCaption(*this, QStringLiteral("lblParabasals"), QStringLiteral("Parabasals"), 120, 240, 1100, fraMaturation);
    txtparabais = addText(*this, "txtparabais", 1250, 240, 1200, fraMaturation);
    addCaption(*this, QStringLiteral("lblIntermediates"), QStringLiteral("Intermediates"), 2650, 240, 1200,
               fraMaturation);
    txtIntermediates = addText(*this, "txtIntermediates", 3900, 240, 1200, fraMaturation);
    addCaption(*this, QStringLiteral("lblSuperficials"), QStringLiteral("Superficials"), 5300, 240, 1100,
               fraMaturation);
    txtsuperficials = addText(*this, "txtsuperficials", 6450, 240, 1200, fraMaturation);

    // The hormonal frame ends at 420 + 4300 = 4720, so this one begins 100 twips below it and ends
    // at 7220, inside the tab height of 7400.
    auto* fraRemarks = addFrame(*this, "fraRemarks", QStringLiteral("REMARKS"), kLabelLeft, 4820, kInner, 2400, page);
    // Created directly on the form, as the shared builders only make plain text boxes.
    txtRemarks = add<ui::RichTextBox>("txtRemarks", 120, 270, kInner - 240, 2000, fraRemarks);
    txtRemarks->setMultiLine(true);
    txtRemarks->setScrollBars(2);
    header.txtRemarks = txtRemarks;  // saved into the RequestContext with the header
}

// The base class loads first, so the steps below work on a form whose frame is already set up.
// They bring the first screen to the front, close the dependent groups and then fill the doctor
// fields from the request.
void frmPapsmear::Form_Load() {
    ResultFormFrame::Form_Load();  // SetMedTechFrame; the pickers on the server clock
    sstbPapSmear->setTab(0);
    // Each group that depends on another choice starts closed. A new dependent group needs its own
    // call here, or it keeps the state it was built with.
    EnableBenignChanges(false);
    EnableEpithelialAbnormalities(false);
    EnableLowGrade(false);
    EnableHighGrade(false);
    EnableEndometrialOptions(false);
    EnableAdenocarcinomaTypes(false);
    EnableNonEpithelialText(false);
    doctors.fillFromRequest();
}

}  // namespace lab
