#include "forms/microbiology/bacteriology/frm_microbiology.h"

#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "forms/microbiology/bacteriology/bacteriology_rules.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

namespace lab {

using bacteriology::kLetters;
using bacteriology::kMark;

namespace {

constexpr int kFormWidth = 11685;
constexpr int kFormHeight = 6300;
constexpr int kTabWidth = 9560;
constexpr int kButtonsLeft = 9700;
constexpr int kField = 315;
constexpr int kPanelCols = 9;
constexpr int kFirstMarkCol = 6;
constexpr ui::Color kHeadingBlue = 0xB55C1C;
// Colours carry red in the lowest byte, so 255 is pure red, and the heading's 0xB55C1C is red 1C,
// green 5C, blue B5.
constexpr ui::Color kMarkRed = 255;
const QString kMarkFont = QStringLiteral("WINGDINGS");
constexpr double kMarkSize = 12;

// The grids of a target number 1 to 8 and the Add button that targets them.
const char* const kGridNames[] = {"grdGroupA1", "grdGroupA2", "grdGroupB1", "grdGroupB2",
                                  "grdGroupC1", "grdGroupC2", "grdGroupU1", "grdGroupU2"};
// Ordered by target number and not by button number: target 3 belongs to Command4 and target 4 to
// Command3. Sorting the names would make buttons add to the grid beside them.
const char* const kAddButtons[] = {"Command1", "Command2", "Command4", "Command3",
                                   "Command6", "Command5", "Command8", "Command7"};

// The position of a caption is the digit stored for its box, here and in the two lists below.
// Reordering or inserting entries changes what results already saved mean.
const char* const kSpecimens[] = {"Throat", "Urine", "Sputum", "Blood", "Stool", "Wound", "Others (Specify)"};
const char* const kTests[] = {"Culture", "Sensitivity", "Direct Smear", "Fungus", "TB Smear", "TB Culture",
                              "Other (Specify)"};
const char* const kCultures[] = {"Aerobic (Routine)", "Throat Swab", "Urine", "Blood", "Anaerobic", "CSF",
                                 "Sputum", "Stool", "Vaginal Discharge", "Wound Discharge", "Others"};

// The text boxes of a report tab, in the order buildReportTab names them.
const char* const kPreliminaryNames[6] = {"chkSpecimen", "chkTest", "txtSite", "txtSpecimenOther", "txtTestOther",
                                          "txtReport"};
const char* const kFinalNames[6] = {"chkSFinal", "chkTFinal", "txtFinalSite", "txtSOther", "txtTOther",
                                    "txtFinalReport"};

FrameOptions microbiologyOptions() {
    FrameOptions o;
    o.header.method = false;
    o.header.remarks = false;
    o.header.reportPickers = true;
    o.sampleNumber.required = false;  // the form validates nothing
    o.clock = NewResultClock::Workstation;
    o.apostropheGuard = false;        // nor does it handle a key
    o.loadSavedHeader = false;        // Fill_Results' GetResult loads it
    o.headerIntoContext = false;      // the header goes only into the logbook row
    o.logbookFinishedTime = true;   // the logbook's second date-time
    o.save.reagentBooking = false;
    return o;
}

template <size_t N>
std::vector<bool> tickedOf(const std::array<ui::CheckBox*, N>& boxes) {
    std::vector<bool> t;
    // Reads the current state of the controls in index order, so that position i of the vector is
    // digit i of the stored string.
    for (const ui::CheckBox* b : boxes) t.push_back(b->Value() != 0);  // a greyed box counts as ticked
    return t;
}

template <size_t N>
QString digitsOf(const std::array<ui::CheckBox*, N>& boxes) {
    return bacteriology::digitString(tickedOf(boxes));
}

template <size_t N>
void tickBoxes(const std::array<ui::CheckBox*, N>& boxes, const std::vector<bool>& ticked) {
    // Ticks boxes but never clears one: a false entry leaves its box as it is.
    for (size_t i = 0; i < N; ++i)
        if (ticked[i]) boxes[i]->setValue(1);
}

template <size_t N>
void tickFrom(const std::array<ui::CheckBox*, N>& boxes, const QString& digits) {
    // Starting from the current state keeps boxes that the stored string does not name. For "026"
    // the boxes 0, 2 and 6 are ticked in addition to those ticked before.
    std::vector<bool> t = tickedOf(boxes);
    bacteriology::tickDigits(t, digits);
    tickBoxes(boxes, t);
}

ui::TextBox* multiLine(ui::TextBox* box) {
    box->setMultiLine(true);
    box->setScrollBars(2);
    return box;
}

// A grid bound to rows: the columns of the result set under the header row,
// no data row when there is none.
void bindPanel(ui::FlexGrid& grid, const QueryRows& rows) {
    grid.bind(rows.toGridTable());
    if (rows.isEmpty()) grid.setRows(grid.FixedRows());
    // A result set with fewer columns is widened so that the mark columns 6 to 8 exist; the click
    // handler, the formatting and rowValues all address them by number.
    if (grid.Cols() < kPanelCols) grid.setCols(kPanelCols);
}

// Marks of every saved row joined: a result is marked when any row carries one.
QString markText(const QueryRows& saved) {
    // Callers only ask whether the joined text is empty, so the order of the marks carries no
    // meaning.
    QString marks;
    for (int r = 0; r < saved.count(); ++r)
        marks += vb::Trim(saved.text(r, QStringLiteral("ResultS"))) + vb::Trim(saved.text(r, QStringLiteral("ResultI"))) +
                 vb::Trim(saved.text(r, QStringLiteral("ResultR")));
    return marks;
}

// Mode "2" with three empty parameters is also what chooseReport passes to the two reports for a
// result without marks. Form_Load uses the rows to reopen a result and Print_Result to choose its
// report.
QueryRows savedReport(const QString& requestNum) {
    return runProcedure(QStringLiteral("LABORATORY..Lab_GetResultMicrobiology"),
                        {requestNum, QStringLiteral("2"), QString(), QString(), QString()});
}

}  // namespace

frmMicrobiology::frmMicrobiology() : ResultFormFrame(QStringLiteral("frmMicrobiology"), microbiologyOptions()) {
    buildControls();
    // Lets GetResult be called by name; it takes no arguments and returns an empty Variant.
    addMethod(QStringLiteral("GetResult"), [this](com::Args& args) {
        requireArgs(args, 0, 0);
        GetResult();
        return vb::Variant();
    });
}

frmMicrobiology::~frmMicrobiology() = default;

// --- layout

ui::Label* frmMicrobiology::caption(const QString& text, int left, int top, int width, ui::Container* in) {
    // Captions no code reaches: members of one label array, each with its own index.
    auto* l = addArray<ui::Label>(QStringLiteral("lblCaption"), captions_++, left, top + 30, width, 255, in);
    l->setCaption(text);
    return l;
}

void frmMicrobiology::buildControls() {
    setCaption(QStringLiteral("Microbiology"));
    setClientSize(kFormWidth, kFormHeight);
    buildHeader();

    // The tab control starts at 1120 and is 6300 - 1180 = 5120 high, which leaves a margin of 60
    // at the bottom. fraAll beside it uses the same two numbers and so ends level with it.
    SSTab1 = add<ui::TabControl>("SSTab1", 60, 1120, kTabWidth, kFormHeight - 1180);
    SSTab1->setTabs(3);
    SSTab1->setTabsPerRow(3);
    SSTab1->setTabCaption(0, "Preliminary Report");
    SSTab1->setTabCaption(1, "Final Report Without Growth");
    SSTab1->setTabCaption(2, "Final Report With Growth");
    buildReportTab(0, chkSpecimen, chkTest, kPreliminaryNames);
    buildReportTab(1, chkSFinal, chkTFinal, kFinalNames);
    // buildReportTab creates the text boxes by name without returning them, so these lookups must
    // come after both calls.
    txtSite = control<ui::TextBox>("txtSite");
    txtSpecimenOther = control<ui::TextBox>("txtSpecimenOther");
    txtTestOther = control<ui::TextBox>("txtTestOther");
    txtReport = control<ui::TextBox>("txtReport");
    txtFinalSite = control<ui::TextBox>("txtFinalSite");
    txtSOther = control<ui::TextBox>("txtSOther");
    txtTOther = control<ui::TextBox>("txtTOther");
    txtFinalReport = control<ui::TextBox>("txtFinalReport");
    buildGrowthTab();
    SSTab1->setTab(0);

    auto* fraAll = add<ui::Frame>("fraAll", kButtonsLeft, 1120, 1900, kFormHeight - 1180);
    fraAll->setBorderStyle(0);
    buildActionButtons(0, 0, fraAll);
    cmdExit->setTop(fraAll->Height() - cmdExit->Height() - 60);  // bottom right
    // Outside the visible area: the antibiotics added while the form is open.
    grdAdd = add<ui::FlexGrid>("grdAdd", kFormWidth + 600, 0, 3000, 600);
    grdAdd->setFixedRows(0);
    grdAdd->setFixedCols(0);
    grdAdd->setCols(5);
    // With no fixed row, row 0 stays as an empty placeholder and AddItem appends from row 1 on.
    // saveStatements therefore starts reading at row 1.
    grdAdd->setRows(1);
    grdAdd->setVisible(false);
    buildPickLists();
}

// The controls are stored in the frame's shared header object, through which GetResult later shows
// the saved times.
void frmMicrobiology::buildHeader() {
    ResultHeader& h = header;
    auto* fraDates = add<ui::Frame>("fraDates", 60, 0, kTabWidth, 1060);
    constexpr int kLabel = 1500, kDate = 1250, kTime = 1400;
    // A time picker follows its date picker after a gap of 50: in the second column the field
    // starts at 4400 + 1600 = 6000 and the time at 6000 + 1250 + 50 = 7300.
    const int col1 = 120, field1 = col1 + kLabel, col2 = 4400, field2 = col2 + 1600;
    // The picker pointers are taken by reference, so one call fills both members of the header and
    // gives them their date and time formats.
    auto pair = [&](ui::DTPicker*& date, ui::DTPicker*& time, const char* dateName, const char* timeName, int left,
                    int top, ui::Container* in, int timeLeft) {
        date = add<ui::DTPicker>(dateName, left, top, kDate, kField, in);
        time = add<ui::DTPicker>(timeName, timeLeft, top, kTime, kField, in);
        ResultHeader::asDatePicker(date);
        ResultHeader::asTimePicker(time);
    };
    caption("Sample Number", col1, 240, kLabel, fraDates);
    h.txtAccNum = add<ui::TextBox>("txtAccNum", field1, 240, kDate + 50 + kTime, kField, fraDates);
    h.txtAccNum->setMaxLength(15);
    caption("Sample Submitted", col2, 240, 1600, fraDates);
    pair(h.dtSubmitted, h.dtSubmittedTime, "dtSubmitted", "dtSubmittedTime", field2, 240, fraDates,
         field2 + kDate + 50);
    caption("LRA Logbook Time", col1, 640, kLabel, fraDates);
    pair(h.dtLRADate, h.dtLRATime, "dtLRADate", "dtLRATime", field1, 640, fraDates, field1 + kDate + 50);
    caption("Date/Time Finished", col2, 640, 1600, fraDates);
    pair(h.dtFinishedDate, h.dtFinishedTime, "dtFinishedDate", "dtFinishedTime", field2, 640, fraDates,
         field2 + kDate + 50);

    auto* fraResultDate = add<ui::Frame>("fraResultDate", kButtonsLeft, 0, 1900, 1060);
    fraResultDate->setCaption("Date \\ Time Reported");
    // Both pickers are created at the same place, since the frame is too narrow for the pair side
    // by side. The time picker is then moved below the date, and both get the full width.
    pair(h.dtReportDate, h.dtReportTime, "dtReportDate", "dtReportTime", 120, 260, fraResultDate, 120);
    h.dtReportDate->setWidth(1660);
    h.dtReportTime->Move(120, 640, 1660);
}

// Builds either report tab from the same layout. The slots of names are: 0 the specimen boxes, 1
// the test boxes, 2 the site, 3 and 4 the two "other" texts, 5 the report. The check boxes go
// straight into the caller's arrays; the text boxes are reached by name afterwards.
void frmMicrobiology::buildReportTab(int tab, std::array<ui::CheckBox*, 7>& specimen,
                                     std::array<ui::CheckBox*, 7>& test, const char* const names[6]) {
    ui::Container* page = SSTab1->Page(tab);
    auto* heading = caption("BACTERIOLOGY REPORT", 240, 400, kTabWidth - 480, page);
    heading->setAlignment(2);
    heading->setFontBold(true);
    struct Column {
        const char* title;
        std::array<ui::CheckBox*, 7>& boxes;
        const char* arrayName;
        const char* const* captions;
        const char* otherName;
        int left;
    };
    const Column columns[] = {{"SPECIMEN", specimen, names[0], kSpecimens, names[3], 240},
                              {"TEST", test, names[1], kTests, names[4], 2640}};
    for (const Column& c : columns) {
        caption(c.title, c.left, 720, 2200, page)->setFontBold(true);
        for (int i = 0; i < 7; ++i) {
            // Seven boxes at a step of 270 end at 1000 + 6 * 270 + 255 = 2875, just above the
            // "other" text box at 2920.
            c.boxes[size_t(i)] = addArray<ui::CheckBox>(c.arrayName, i, c.left + 120, 1000 + i * 270, 2200, 255, page);
            c.boxes[size_t(i)]->setCaption(c.captions[i]);
        }
        multiLine(add<ui::TextBox>(c.otherName, c.left + 360, 2920, 1900, 1000, page));
    }
    caption("Site :", 5040, 720, 700, page);
    add<ui::TextBox>(names[2], 5760, 720, 3560, kField, page);
    caption("Report :", 5040, 1100, 1000, page);
    multiLine(add<ui::TextBox>(names[5], 5040, 1400, 4280, 3500, page));
}

void frmMicrobiology::buildGrowthTab() {
    ui::Container* page = SSTab1->Page(2);
    const int optionLeft[] = {240, 1700, 4700};
    const int optionWidth[] = {1300, 2800, 1800};
    const auto& groups = bacteriology::organismGroups();
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = addArray<ui::OptionButton>("Option1", i, optionLeft[i], 420, optionWidth[i], 255, page);
        Option1[size_t(i)]->setCaption(groups[size_t(i)].caption);
        // Setting the option from code runs this handler too. While a saved result waits to be
        // shown, the standard panels are skipped because Fill_Results binds the saved ones.
        Option1[size_t(i)]->Click = [this, i] {
            if (!savedPanelsPending_) loadGroupPanels(i);
        };
    }

    auto* frame1 = add<ui::Frame>("Frame1", 120, 720, 6800, 1060, page);
    frame1->setCaption("Culture");
    constexpr int kColumn = 1680;
    for (int i = 0; i < 11; ++i) {
        // The boxes run down columns of three. Box 10, "Others", falls into column 3, row 1, at
        // left 5160 and top 500, so txtOthers at 5160, 750 sits right below it.
        Check1[size_t(i)] = addArray<ui::CheckBox>("Check1", i, 120 + (i / 3) * kColumn, 240 + (i % 3) * 260,
                                                   kColumn - 60, 255, frame1);
        Check1[size_t(i)]->setCaption(kCultures[i]);
    }
    txtOthers = add<ui::TextBox>("txtOthers", 120 + 3 * kColumn, 750, 1260, 285, frame1);
    auto* cmdOthers = add<ui::CommandButton>("cmdOthers", 120 + 3 * kColumn + 1290, 750, 330, 285, frame1);
    cmdOthers->setCaption("...");
    // The same button opens and closes the list.
    cmdOthers->Click = [this] {
        if (cultureList.visible())
            cultureList.hide();
        else
            cultureList.show(6630, 60);
    };

    auto* frame2 = add<ui::Frame>("Frame2", 7000, 720, kTabWidth - 7120, 1060, page);
    frame2->setCaption("Culture Isolate/s");
    txtIsolate = multiLine(add<ui::TextBox>("txtIsolate", 120, 240, kTabWidth - 7360, 720, frame2));

    SSTab2 = add<ui::TabControl>("SSTab2", 60, 1800, kTabWidth - 120, 3240, page);
    buildPanelTabs(page);
}

void frmMicrobiology::buildPanelTabs(ui::Container*) {
    SSTab2->setTabs(4);
    SSTab2->setTabsPerRow(4);
    // Two grids of 4600 with gaps of 60 end at 60 + 4600 + 60 + 4600 = 9320, inside the tab
    // control's width of 9440.
    constexpr int kGridWidth = 4600;
    for (int t = 0; t < 4; ++t) {
        // The ampersand makes the letter the tab's access key.
        SSTab2->setTabCaption(t, QStringLiteral("Group &") + kLetters[t]);
        ui::Container* page = SSTab2->Page(t);
        for (int side = 0; side < 2; ++side) {
            const int left = 60 + side * (kGridWidth + 60);
            // Two lines high: the Streptococcus heading on the right needs both.
            auto* heading = addArray<ui::Label>(side == 0 ? "lblHeading1" : "lblHeading2", t, left, 330, kGridWidth,
                                                390, page);
            heading->setBackStyle(1);
            heading->setBackColor(kHeadingBlue);
            heading->setForeColor(0xFFFFFF);
            heading->setFontBold(true);
            (side == 0 ? lblHeading1 : lblHeading2)[size_t(t)] = heading;
            // Targets count from 1 and the arrays from 0, hence target - 1 at each lookup. Group C
            // on the right is 2 * 2 + 1 + 1 = 6, element 5.
            const int target = bacteriology::targetOf(t, side);
            auto* grid = add<ui::FlexGrid>(kGridNames[target - 1], left, 750, kGridWidth, 2090, page);
            grid->setFixedCols(0);
            grid->setCols(kPanelCols);
            grid->Click = [this, grid] { panelGridClick(*grid); };
            panelGrids[size_t(target - 1)] = grid;
            // The local variable hides the member function of the same name, so the call needs
            // this->.
            auto* add = this->add<ui::CommandButton>(kAddButtons[target - 1], left, 2880, 900, 300, page);
            add->setCaption("Add");
            add->Click = [this, target] {
                // The picker is shared by the eight Add buttons, so the target has to be set
                // before it opens; selectAntibiotic reads it when the user has chosen.
                TargetPanel = int16_t(target);
                ShowAntibioticPicker();
            };
        }
    }
    SSTab2->setTab(0);
}

void frmMicrobiology::buildPickLists() {
    cultureList.build(*this,
                      {"pctOthers", "Label3", "List of Other Culture", "Image1", "Label4", "txtSearch", "grdOthers",
                       "cmdSelect", "cmdAdd"},
                      6630, 60);
    // The null name stands where the culture list names its Add button: new antibiotics cannot be
    // entered from here, and just the culture list gets an Add handler below.
    antibioticList.build(*this,
                         {"pctAntibiotics", "Label6", "List of Antibiotics", "Image4", "Label5", "txtAntibiotics",
                          "grdAntibiotics", "cmdSelectAnti", nullptr},
                         120, 60);
    // Takes the chosen description into the text box; it serves the Select button and a double
    // click in the list alike.
    auto pickCulture = [this] {
        txtOthers->setText(cultureList.currentDescription());
        cultureList.hide();
    };
    cultureList.cmdSelect->Click = pickCulture;
    cultureList.grid->DblClick = pickCulture;
    cultureList.cmdAdd->Click = [this] { addCulture(); };
    antibioticList.cmdSelect->Click = [this] { selectAntibiotic(); };
}

// --- loading

void frmMicrobiology::Form_Load() {
    ResultFormFrame::Form_Load();  // SetMedTechFrame, the workstation's clock in the eight pickers
    fillCultureList();
    cultureList.hide();
    cultureList.cmdAdd->setEnabled(false);
    antibioticList.fill(
        runQuery(QStringLiteral("SELECT * FROM LABORATORY..tbLab_BuildMicroTesting ORDER BY [Description]")));
    antibioticList.hide();
    // A saved result fills the grids with its own panels (Fill_Results): the
    // standard ones would only be read to be replaced.
    saved_ = savedReport(ctx().RequestNum);
    // -1 stands for a request without a saved result. A saved group outside 0 to 2 is treated the
    // same way, and the standard panels are loaded.
    const int group = saved_.isEmpty() ? -1 : bacteriology::savedGroup(saved_.text(0, QStringLiteral("FormType")));
    // Must be decided before the option is set below, because the option's Click reads it.
    savedPanelsPending_ = group >= 0 && group <= 2;
    Option1[0]->setValue(true);  // loads the panels of "Enterics" unless the saved ones follow
    SetPanelGridColumns();
}

void frmMicrobiology::fillCultureList() {
    cultureList.fill(runQuery(QStringLiteral("SELECT * FROM LABORATORY..tbLab_BuildCulture ORDER BY [Description]")));
}

// Sets the headings and binds the eight grids, asking the callback for the rows of each panel and
// letter. For group 1 the left grids show panel 3 and the right ones panel 4, once for each of A,
// B, C and U. Callers differ just in the source of the rows: standard panels or the saved result.
void frmMicrobiology::fillPanels(int group, const std::function<QueryRows(int, const QString&)>& rows) {
    const bacteriology::OrganismGroup& g = bacteriology::organismGroups()[size_t(group)];
    for (int t = 0; t < 4; ++t) {
        lblHeading1[size_t(t)]->setCaption(g.leftHeading);
        lblHeading2[size_t(t)]->setCaption(g.rightHeading);
    }
    for (int letter = 0; letter < 4; ++letter)
        for (int side = 0; side < 2; ++side)
            bindPanel(*panelGrids[size_t(bacteriology::targetOf(letter, side) - 1)],
                      rows(bacteriology::panelOf(group, side), kLetters[letter]));
    SetPanelGridColumns();
}

void frmMicrobiology::loadGroupPanels(int group) {
    // Replaces whatever the grids held, marks included, with the standard antibiotics of the
    // group.
    fillPanels(group, [](int panel, const QString& letter) {
        return runProcedure(QStringLiteral("LABORATORY..Lab_Get_Microbiology"), {QString::number(panel), letter});
    });
}

void frmMicrobiology::SetPanelGridColumns() {
    // Only the description and the three mark columns are visible. The columns of width 0 still
    // hold the key and code that saving and keepAddedRows read.
    const int widths[kPanelCols] = {0, 0, 3670, 0, 0, 0, 300, 300, 300};
    for (ui::FlexGrid* grid : panelGrids)
        for (int c = 0; c < kPanelCols; ++c) grid->setColWidth(c, widths[c]);
}

void frmMicrobiology::FormatCheckMarkColumns() {
    for (ui::FlexGrid* grid : panelGrids) {
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
            for (int c = kFirstMarkCol; c < kPanelCols; ++c) {
                // The cell font and colour apply to the grid's current cell, so row and column are
                // set first. The stored mark looks like a check mark in this font only; in another
                // one it shows as a letter.
                grid->setRow(r);
                grid->setCol(c);
                grid->setCellFontName(kMarkFont);
                grid->setCellFontSize(kMarkSize);
                grid->setCellForeColor(kMarkRed);
            }
        }
    }
}

void frmMicrobiology::GetResult() {
    // Without a saved header the method returns here, and the context and the pickers keep what
    // they hold.
    const QueryRows saved = runProcedure(QStringLiteral("Lab_FormMaker_GetResult"), {ctx().RequestNum});
    if (saved.isEmpty()) return;
    // A saved header with a Null time still opens: the whole row reaches the
    // RequestContext only when it converts, and the pickers keep the clock
    // where a time is missing.
    try {
        LoadFormMakerResult();
    } catch (const vb::Error& e) {
        // Only the two errors of a missing or unconvertible value are passed over; a failed query
        // or any other error still reaches the caller.
        if (e.number() != vb::err::InvalidUseOfNull && e.number() != vb::err::TypeMismatch) throw;
    }
    header.showSavedResult(&saved, {{SavedTime::Submitted}, {SavedTime::Finished}}, std::nullopt, nullptr);
}

// Shows the saved result in a fixed order: header, texts, check boxes, then the panels with their
// marks. A request without saved rows ends after the header, with the panels that Form_Load chose.
void frmMicrobiology::Fill_Results() {
    GetResult();
    const QString request = ctx().RequestNum;
    const QueryRows saved = std::move(saved_);  // read once, by Form_Load
    // Leaves saved_ definitely empty after the move. A second call without a new Form_Load
    // refreshes the header and then stops.
    saved_ = QueryRows();
    if (saved.isEmpty()) return;
    // The report fields are repeated in every saved row, as rowValues writes them, so row 0 is
    // enough. Only the marks have to be gathered from all rows.
    auto text = [&saved](const char* column) { return saved.text(0, QString::fromLatin1(column)); };
    txtIsolate->setText(text("Isolate"));
    for (const Stage& st : stages()) {
        st.site->setText(text(st.columns[2]));
        st.otherSpecimen->setText(text(st.columns[3]));
        st.otherTest->setText(text(st.columns[4]));
        st.report->setText(text(st.columns[5]));
    }
    txtOthers->setText(text("Others"));
    const int group = bacteriology::savedGroup(text("FormType"));
    const QString marks = markText(saved);

    for (const Stage& st : stages()) {
        tickFrom(*st.specimen, text(st.columns[0]));
        tickFrom(*st.test, text(st.columns[1]));
    }
    // The culture set needs its own decoding because of the two-digit index 10, so it does not go
    // through tickFrom.
    std::vector<bool> culture = tickedOf(Check1);
    bacteriology::tickCultureDigits(culture, text("Culture"));
    tickBoxes(Check1, culture);

    if (group >= 0 && group <= 2) {
        // Locks the other two groups for now, since loading their panels would drop the saved
        // marks. They are released at the end when no row is marked.
        for (int i = 0; i < 3; ++i) Option1[size_t(i)]->setEnabled(i == group);
        Option1[size_t(group)]->setValue(true);
        // Cleared only after the option is set, so that its Click does not load the standard
        // panels. From here on a click by the user loads them again.
        savedPanelsPending_ = false;
        fillPanels(group, [&request](int panel, const QString& letter) {
            return runProcedure(QStringLiteral("LABORATORY..Lab_GetResultMicrobiology"),
                                {request, QStringLiteral("3"), QString::number(panel), letter, QString()});
        });
        // Reads the grids, so it must follow fillPanels.
        keepAddedRows();
    }
    // Follows the binding as well, because it formats the rows that are in the grids now.
    FormatCheckMarkColumns();
    SetPanelGridColumns();
    // Without a mark the group may still change; the saved one stays chosen
    // with its saved panels, so that a re-save stores what was saved.
    if (marks.isEmpty())
        for (ui::OptionButton* o : Option1) o->setEnabled(true);
}

// --- marks and added antibiotics

void frmMicrobiology::keepAddedRows() {
    // A re-save stores the reopened added antibiotics again, each with the
    // grid it shows in, as it stores those added now.
    for (int target = 1; target <= 8; ++target) {
        // Rows are recognised by their key prefix and copied in the column order of
        // selectAntibiotic: key, code, description, target, letter. Target 5 gives letter index (5
        // - 1) / 2 = 2, which is "C".
        const ui::FlexGrid& grid = *panelGrids[size_t(target - 1)];
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (bacteriology::isAddedKey(grid.TextMatrix(r, 0)))
                grdAdd->AddItem(QStringList{grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2),
                                            QString::number(target), kLetters[(target - 1) / 2]}
                                    .join(u'\t'));
    }
}

void frmMicrobiology::panelGridClick(ui::FlexGrid& grid) {
    const int col = grid.Col();
    const int row = grid.Row();
    // Clicks on the header row, on the description or below the first data row's range are
    // ignored; only columns 6 to 8 of a data row can change a mark.
    if (col < kFirstMarkCol || col >= kPanelCols || row < grid.FixedRows()) return;
    // The clicked cell is formatted here because new panels and added rows have not been through
    // FormatCheckMarkColumns.
    grid.setCellFontName(kMarkFont);
    grid.setCellFontSize(kMarkSize);
    grid.setCellForeColor(kMarkRed);
    std::array<QString, 3> marks;
    for (int c = 0; c < 3; ++c) marks[size_t(c)] = grid.TextMatrix(row, kFirstMarkCol + c);
    bacteriology::clickMark(marks, col - kFirstMarkCol);
    for (int c = 0; c < 3; ++c) grid.setTextMatrix(row, kFirstMarkCol + c, marks[size_t(c)]);
}

void frmMicrobiology::ShowAntibioticPicker() { antibioticList.show(120, 60); }

void frmMicrobiology::selectAntibiotic() {
    ui::FlexGrid& list = *antibioticList.grid;
    // An empty list or a target outside 1 to 8 adds nothing, and the list is merely closed.
    if (list.Rows() > list.FixedRows() && list.Cols() >= 2 && TargetPanel >= 1 && TargetPanel <= 8) {
        const int r = list.Row();
        const QString code = list.TextMatrix(r, 0);
        // The prefix tells added rows from panel rows when the result is reopened. With code 12
        // and target 4 the key is "0012", the letter "B", and the row goes into grdGroupB2.
        const QString key = QStringLiteral("00") + code;
        const QString letter = kLetters[(TargetPanel - 1) / 2];
        const QStringList cells{key, code, list.TextMatrix(r, 1), QString::number(TargetPanel), letter};
        // Five cells and four blanks fill the nine panel columns, which leaves the marks empty.
        // grdAdd has five columns and takes the cells alone.
        panelGrids[size_t(TargetPanel - 1)]->AddItem((cells + QStringList{"", "", "", ""}).join(u'\t'));
        grdAdd->AddItem(cells.join(u'\t'));
    }
    antibioticList.hide();
}

void frmMicrobiology::addCulture() {
    // The trimmed search text is both what is looked up and what is inserted, so blanks around a
    // description do not make it a new one.
    const QString t = vb::Trim(cultureList.searchBox->Text());
    const QueryRows found =
        runQuery(QStringLiteral("SELECT * FROM LABORATORY..tbLab_BuildCulture WHERE [Description] = ?"), {t});
    if (!found.isEmpty()) {
        ui::MsgBox(QStringLiteral("Description already exist."), ui::vbInformation, QStringLiteral("Message"));
        cultureList.searchBox->SetFocus();
        // The list stays open with the text in place, so that the user can change it.
        return;
    }
    if (ui::MsgBox(QStringLiteral("Do you really want to add this description"), ui::vbYesNo + ui::vbQuestion,
                   QStringLiteral("Message")) != ui::vbYes)
        return;
    runQuery(QStringLiteral("INSERT INTO LABORATORY..tbLab_BuildCulture ([Description]) VALUES (?)"), {t});
    // The list is read again so that it holds the new description, and then searched with the text
    // still in the search box.
    fillCultureList();
    cultureList.search();
}

// --- saving and printing

int frmMicrobiology::chosenGroup() const {
    // Falls back to group 0 when no option is set, the same value savedGroup gives for an empty
    // "FormType".
    for (int i = 0; i < 3; ++i)
        if (Option1[size_t(i)]->Value()) return i;
    return 0;
}

std::vector<vb::Variant> frmMicrobiology::rowValues(const ui::FlexGrid& grid, int row) const {
    // Builds the 21 values of one saved row by position: 8 for the request, key, culture, isolate,
    // marks and group, 6 for each of the two stages, and the other culture last. The order must
    // stay in step with the parameters of LAB_Save_ResultMicrobiology.
    std::vector<vb::Variant> v{ctx().RequestNum,
                               grid.TextMatrix(row, 0),
                               digitsOf(Check1),
                               vb::Trim(txtIsolate->Text()),
                               grid.TextMatrix(row, kFirstMarkCol),
                               grid.TextMatrix(row, kFirstMarkCol + 1),
                               grid.TextMatrix(row, kFirstMarkCol + 2),
                               QString::number(chosenGroup())};
    // The preliminary stage comes first, then the final one, as stages() returns them.
    for (const Stage& st : stages()) {
        v.emplace_back(digitsOf(*st.specimen));
        v.emplace_back(digitsOf(*st.test));
        for (const ui::TextBox* box : {st.site, st.otherSpecimen, st.otherTest, st.report})
            v.emplace_back(vb::Trim(box->Text()));
    }
    v.emplace_back(vb::Trim(txtOthers->Text()));
    return v;
}

std::array<frmMicrobiology::Stage, 2> frmMicrobiology::stages() const {
    // The column names stand in the order that Fill_Results indexes: 0 specimen, 1 test, 2 site, 3
    // and 4 the other texts, 5 the report. The arrays are static because the returned stages keep
    // pointers to them.
    static const char* const preliminary[6] = {"PreSpecimen", "PreTest", "PreSite", "PreOther1", "PreOther2",
                                               "PreReport"};
    static const char* const final[6] = {"FinalSpecimen", "FinalTest", "FinalSite", "FinalOther1", "FinalOther2",
                                         "FinalReport"};
    return {Stage{&chkSpecimen, &chkTest, txtSite, txtSpecimenOther, txtTestOther, txtReport, preliminary},
            Stage{&chkSFinal, &chkTFinal, txtFinalSite, txtSOther, txtTOther, txtFinalReport, final}};
}

bool frmMicrobiology::panelGridsHoldRows() const {
    // Rows without a mark count too, since they are saved and carry the report like the others.
    for (const ui::FlexGrid* grid : panelGrids)
        if (grid->Rows() > grid->FixedRows()) return true;
    return false;
}

bool frmMicrobiology::Save_Entries() {
    // The report travels only with the panel rows: with none, a save would
    // delete the stored result and store nothing.
    if (!panelGridsHoldRows()) {
        ui::MsgBox(QStringLiteral("Data was not saved! No antibiotic panel row holds the report: the eight panel "
                                  "grids are empty. Choose an organism group whose panels list antibiotics, or add "
                                  "an antibiotic to a panel."),
                   ui::vbExclamation, QStringLiteral("Save_Entries of Result Entry Class"));
        return false;
    }
    // Reached only with at least one panel row, which saveStatements needs to store the report.
    return ResultFormFrame::Save_Entries();
}


// Replaces the stored result as a whole, so a first save and a re-save run the same statements and
// the save mode is not used.
void frmMicrobiology::saveStatements(const QString& requestNum, int) {
    runQuery(QStringLiteral("DELETE FROM Laboratory..tbLABResultMicrobiology WHERE RequestNum = ?"), {requestNum});
    // The added rows are replaced with the panel rows: an earlier save's would
    // decide where a re-added antibiotic reopens.
    runQuery(QStringLiteral("DELETE FROM Laboratory..tbLABResultMicrobiologyAdd WHERE RequestNum = ?"), {requestNum});
    // Unmarked rows are written as well: the saved panels are what the grids are filled from when
    // the result is reopened.
    for (const ui::FlexGrid* grid : panelGrids)
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            executeProcedure(QStringLiteral("LAB_Save_ResultMicrobiology"), rowValues(*grid, r));
    // Skips the placeholder in row 0. Each added antibiotic is stored as six values: the request,
    // then key, code, description, target and letter.
    for (int r = 1; r < grdAdd->Rows(); ++r) {
        std::vector<vb::Variant> values{requestNum};
        for (int c = 0; c < 5; ++c) values.emplace_back(grdAdd->TextMatrix(r, c));
        executeProcedure(QStringLiteral("LABORATORY..LAB_Save_ResultMicrobiologyAdd"), values);
    }
}

void frmMicrobiology::Print_Result() {
    const QString request = ctx().RequestNum;
    // Reads the stored rows and not the controls, so entries not yet saved have no influence on
    // the choice of report.
    const QueryRows saved = savedReport(request);
    // Without saved rows the text and the marks are both empty, and chooseReport falls through to
    // the preliminary report.
    const QString finalReport = saved.isEmpty() ? QString() : saved.text(0, QStringLiteral("FinalReport"));
    const bacteriology::ReportChoice choice = bacteriology::chooseReport(request, markText(saved), finalReport);
    OpenReport(ReportFolder() + QStringLiteral("\\") + choice.file, QStringLiteral("LABORATORY"),
               ReportParameters(choice.parameters.begin(), choice.parameters.end()));
    ShowReport(false, QStringLiteral("Microbiology"), false);
}

void registerMicrobiologyForm() {
    registerFormClass(QStringLiteral("frmMicrobiology"), formFactory<frmMicrobiology>());
}

// Constructed during static initialisation with the same name and factory that
// registerMicrobiologyForm passes on an explicit call.
static const FormClassRegistration registration("frmMicrobiology", formFactory<frmMicrobiology>());

}  // namespace lab
