// frmPap_Smear: the window, its two tabs and its load steps.
#include "forms/pathology/pap_smear_digits/frm_pap_smear.h"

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

constexpr int kTabWidth = 11400;
constexpr int kTabHeight = 7800;
// The usable width is 11400 - 480 = 10920, and half of it less a gap of 120 is 5400. The left
// column therefore spans 240 to 5640 and the right one 5760 to 11160, which leaves 240 at each
// side of the page.
constexpr int kInner = kTabWidth - 480;
constexpr int kHalf = (kInner - 120) / 2;

// The remarks and completion pickers are not mentioned, so they follow the defaults of
// FrameOptions. The screens do create both, and the header is given them.
FrameOptions papSmearOptions() {
    FrameOptions o;
    o.header.finishedPickers = false;
    o.header.reportPickers = true;
    o.header.method = false;
    o.sampleNumber.required = false;   // an empty cytology number is saved and logged empty
    o.apostropheGuard = false;         // values are bound, never spliced
    o.clock = NewResultClock::Server;  // a new report is logged with the server's time, not a fixed date
    o.loadSavedHeader = false;         // the form reads its own saved row
    o.save.reagentBooking = false;
    return o;
}

// The resident's "..." button opens the search with an empty code instead of the one typed in the
// box; the rest of the style keeps its defaults.
DoctorPickers::Style papSmearDoctors() {
    DoctorPickers::Style s;
    s.residentButtonPassesCode = false;
    return s;
}

ui::TextBox* multiLine(ui::Form& form, const char* name, int left, int top, int width, int height, ui::Container* in) {
    auto* box = form.add<ui::TextBox>(QString::fromLatin1(name), left, top, width, height, in);
    box->setMultiLine(true);
    box->setScrollBars(2);
    return box;
}

}  // namespace

// The controls are all built here, before any load step runs, because Form_Load and the header
// work through the pointers this sets.
frmPap_Smear::frmPap_Smear()
    : ResultFormFrame(QStringLiteral("frmPap_Smear"), papSmearOptions()), doctors(papSmearDoctors()) {
    buildControls();
}

frmPap_Smear::~frmPap_Smear() = default;

void frmPap_Smear::buildControls() {
    // Margin, tabs, gap, button column and margin: 120 + 11400 + 240 + 1900 + 120 = 13780. The
    // buttons start at 11760, the sum of the first three parts, so a change to one of them belongs
    // in both places.
    setClientSize(120 + kTabWidth + 240 + 1900 + 120, kTabHeight + 240);
    setBorderStyle(ui::vbBSNone);
    sstbPapSmear = addTabs(*this, "sstbPapSmear", 120, 120, kTabWidth, kTabHeight,
                           {QStringLiteral("Screen 1"), QStringLiteral("Screen 2")});
    // Screen 1 is built first because it wires the header; Screen 2 adds the remarks box to that
    // header afterwards.
    buildScreen1(sstbPapSmear->Page(0));
    buildScreen2(sstbPapSmear->Page(1));
    buildActionButtons(120 + kTabWidth + 240, 480);
}

void frmPap_Smear::buildScreen1(ui::Container* page) {
    auto* frame1 = addFrame(*this, "Frame1", QString(), 240, 420, 5000, 1560, page);
    addCaption(*this, QStringLiteral("lblCytology"), QStringLiteral("Cytology No."), 120, 270, 1400, frame1);
    txtCytology = addText(*this, "txtCytology", 1600, 270, kPickerPairWidth, frame1);
    txtCytology->setMaxLength(15);
    addCaption(*this, QStringLiteral("lblSubmitted"), QStringLiteral("Date Submitted"), 120, 670, 1400, frame1);
    // The picker pointers passed in belong to the header, so each pair is the header's as soon as
    // it is made.
    addPickerPair(*this, "dtSubmitted", "dtSubmittedTime", header.dtSubmitted, header.dtSubmittedTime, 1600, 670,
                  frame1);
    addCaption(*this, QStringLiteral("lblLRA"), QStringLiteral("LRA Logbook Time"), 120, 1070, 1400, frame1);
    addPickerPair(*this, "dtLRADate", "dtLRATime", header.dtLRADate, header.dtLRATime, 1600, 1070, frame1);

    auto* frame5 = addFrame(*this, "Frame5", QStringLiteral("Date \\ Time Reported"), 240, 2100, 5000, 660, page);
    addPickerPair(*this, "dtReportDate", "dtReportTime", header.dtReportDate, header.dtReportTime, 1600, 240, frame5);

    // The cytology number acts as the header's sample number. wire comes after the number box and
    // the three picker pairs have been made, since it is called on the header that holds them.
    header.txtAccNum = txtCytology;
    header.wire(*this, frameOptions().header, frameOptions().sampleNumber);
    // Placed after wire, so that nothing wire sets on the report pickers overrides it.
    header.dtReportDate->setEnterMovesNext(false);
    header.dtReportTime->setEnterMovesNext(false);

    // The width comes to 11400 - 5400 - 240 = 5760, so the doctor groups end at 11160, flush with
    // the frame below them.
    doctors.build(*this, 5400, 420, kTabWidth - 5400 - 240, page);

    auto* frame14 = addFrame(*this, "Frame14", QString(), 240, 2880, kInner, 4700, page);
    addCaption(*this, QStringLiteral("lblGravida"), QStringLiteral("Gravida"), 120, 270, 900, frame14);
    txtGravida = addText(*this, "txtGravida", 1100, 270, 1200, frame14);
    addCaption(*this, QStringLiteral("lblPara"), QStringLiteral("Para"), 2600, 270, 600, frame14);
    txtPara = addText(*this, "txtPara", 3300, 270, 1200, frame14);
    addCaption(*this, QStringLiteral("lblLMP"), QStringLiteral("L.M.P."), 4800, 270, 700, frame14);
    txtLMP = addText(*this, "txtLMP", 5600, 270, 1500, frame14);
    auto* frame15 = addFrame(*this, "Frame15", QStringLiteral("Pregnant"), 120, 700, 2600, 640, frame14);
    optPregnant[0] = addOption(*this, "optPregnant", 0, QStringLiteral("Yes"), 120, 270, 1000, frame15);
    optPregnant[1] = addOption(*this, "optPregnant", 1, QStringLiteral("No"), 1300, 270, 1000, frame15);
    // "No" is chosen from the start, so the pair has an answer even if nobody touches it.
    optPregnant[1]->setValue(true);
    auto* frame16 =
        addFrame(*this, "Frame16", QStringLiteral("Clinical Comments :"), 120, 1460, kInner - 240, 3100, frame14);
    // Each nesting level takes 240 off the width: 10920 for the outer frame, 10680 for this one
    // and 10440 for the text, which leaves 120 on either side.
    txtClinical = multiLine(*this, "txtClinical", 120, 270, kInner - 480, 2700, frame16);
}

void frmPap_Smear::buildScreen2(ui::Container* page) {
    auto* fraA = addFrame(*this, "fraA", QStringLiteral("ADEQUACY OF SMEAR"), 240, 420, kHalf, 1500, page);
    // The template argument is the number of buttons and has to agree with both the array and the
    // list of captions. Index 0 is "Satisfactory".
    addOptionColumn<2>(*this, "optCondition", optCondition, {"Satisfactory", "Unsatisfactory"}, 120, 270, 1900, fraA);
    optCondition[0]->setValue(true);
    // The box starts right of the option column and ends at 2100 + 3180 = 5280, 120 short of the
    // frame's edge.
    txtUnsatisfactory = multiLine(*this, "txtUnsatisfactory", 2100, 270, kHalf - 2220, 1100, fraA);

    auto* fraB = addFrame(*this, "fraB", QStringLiteral("GENERAL CATEGORIZATION"), 360 + kHalf, 420, kHalf, 1500, page);
    addOptionColumn<3>(
        *this, "optGeneral", optGeneral,
        {"Negative for intraepithelial lesion or malignancy", "Benign Cellular Changes", "Epithelial Cell Abnormality"},
        120, 270, kHalf - 240, fraB);
    optGeneral[0]->setValue(true);  // cleared by Fill_Results

    auto* frame3 = addFrame(*this, "Frame3", QStringLiteral("INFLAMMATION"), 240, 2040, 2600, 1560, page);
    optInflame[0] = addOption(*this, "optInflame", 0, QStringLiteral("Present"), 120, 270, 1100, frame3);
    optInflame[1] = addOption(*this, "optInflame", 1, QStringLiteral("Absent"), 1300, 270, 1100, frame3);
    optInflame[1]->setValue(true);  // cleared by Fill_Results
    // Check boxes, unlike the option pair above them, do not exclude one another, so several
    // grades can be ticked together.
    addCheckColumn<3>(*this, "chkPresent", chkPresent, {"Mild", "Moderate", "Severe"}, 360, 600, 2000, frame3);

    // 2960 + 2680 = 5640, so this frame and the inflammation frame beside it fill the left column
    // exactly.
    auto* frame4 = addFrame(*this, "Frame4", QStringLiteral("ORGANISMS PRESENT"), 2960, 2040, kHalf - 2720, 2160, page);
    addCheckColumn<6>(*this, "chkOrganism", chkOrganism,
                      {"Lactobacilli", "Monilia", "Intracellular diplococci", "Trichomonas", "Gardnerella", "Others"},
                      120, 270, kHalf - 2960, frame4);

    // "Present" and "Absent" head the two columns; the digits follow the array, not the screen.
    auto* frame2 =
        addFrame(*this, "Frame2", QStringLiteral("Benign Cellular Changes"), 360 + kHalf, 2040, kHalf, 1860, page);
    const char* const benign[9] = {"Present",
                                   "Metaplasia",
                                   "Reactive/Inflammatory",
                                   "IUD-Related",
                                   "Multinucleated Giant Cells",
                                   "Absent",
                                   "Reparative",
                                   "Radiation",
                                   "Atrophic"};
    // Elements 0 to 4 fill the left column and 5 to 8 the right, where the row restarts at 0.
    // Index 2 lands at left 120 in the third row; index 6 lands at left 2700 in the second. Moving
    // a caption within the list changes the index its box is known by.
    for (int i = 0; i < 9; ++i) {
        const bool right = i >= 5;
        chkBenign[std::size_t(i)] =
            addCheck(*this, "chkBenign", i, QString::fromLatin1(benign[i]), right ? kHalf / 2 : 120,
                     270 + (right ? i - 5 : i) * kChoiceRow, kHalf / 2 - 240, frame2);
    }

    // Spans both columns and ends at 6420, 80 above the frames that start at 6500.
    auto* frame6 =
        addFrame(*this, "Frame6", QStringLiteral("Epithelial Cell Abnormalities"), 240, 4320, kInner, 2100, page);
    optEpith[0] = addOption(*this, "optEpith", 0, QStringLiteral("Present"), 120, 270, 1200, frame6);
    optEpith[1] = addOption(*this, "optEpith", 1, QStringLiteral("Absent"), 1400, 270, 1200, frame6);
    optEpith[1]->setValue(true);
    auto* frame9 = addFrame(*this, "Frame9", QStringLiteral("SQUAMOUS CELL"), 120, 600, kHalf - 120, 1380, frame6);
    addCheckColumn<4>(*this, "chkSquamous", chkSquamous,
                      {"ASCUS", "LGSIL - HPV and CIN I", "HGSIL - CIN 2 and 3, CIS", "Squamous Cell Carcinoma"}, 120,
                      240, kHalf - 360, frame9, 270);
    // The two cell frames divide the 10920 of Frame6: the first covers 120 to 5400 and this one
    // 5520 to 10800, with 120 between them and at the edges.
    auto* frame10 =
        addFrame(*this, "Frame10", QStringLiteral("GLANDULAR CELL"), kHalf + 120, 600, kHalf - 120, 1380, frame6);
    addCheckColumn<4>(*this, "chkGlandular", chkGlandular,
                      {"Glandular Cells in a Postmenopausal woman", "AGCUS", "Endocervical Adenocarcinoma",
                       "Endometrial Adenocarcinoma"},
                      120, 240, kHalf - 360, frame10, 270);

    auto* frame11 = addFrame(*this, "Frame11", QStringLiteral("HORMONAL EVALUATION"), 240, 6500, kHalf, 1000, page);
    addCaption(*this, QStringLiteral("lblMI"), QStringLiteral("MI"), 120, 270, 400, frame11);
    txtMI = addText(*this, "txtMI", 560, 270, 1500, frame11);
    addOptionColumn<2>(*this, "optHormonal", optHormonal,
                       {"Compatible w/ Age and History", "Incompatible w/ Age and History"}, 2200, 270, kHalf - 2320,
                       frame11);
    // The first choice is preset here as well, so an evaluation left alone reads as compatible.
    optHormonal[0]->setValue(true);
    auto* frame12 = addFrame(*this, "Frame12", QStringLiteral("REMARKS AND RECOMMENDATIONS:"), 360 + kHalf, 6500, kHalf,
                             1000, page);
    // A RichTextBox, so multiLine, which makes plain text boxes, cannot be used and its settings
    // are repeated by hand.
    txtRemarks = add<ui::RichTextBox>("txtRemarks", 120, 240, kHalf - 240, 640, frame12);
    txtRemarks->setMultiLine(true);
    txtRemarks->setScrollBars(2);
    // Assigned after header.wire has already run in buildScreen1, so wire does not get to see this
    // box.
    header.txtRemarks = txtRemarks;  // saved into the RequestContext with the header
}

// The base load goes first and the request's doctors are filled in afterwards. Unlike
// frmHistopath, this form sets no pickers of its own and relies on the base for them.
void frmPap_Smear::Form_Load() {
    ResultFormFrame::Form_Load();  // SetMedTechFrame; the pickers on the server clock
    // The first screen is selected on each load, whichever one was showing before.
    sstbPapSmear->setTab(0);
    doctors.fillFromRequest();
}

}  // namespace lab
