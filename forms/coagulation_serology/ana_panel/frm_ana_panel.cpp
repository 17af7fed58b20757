/*
 * Shows fifteen free-text results in two columns of captioned blocks and carries them to and from
 * the database. One index, 0 to 14, ties the parts together: it picks the entry in kFields, the
 * row in buildBlocks and the box in txtResult. The constructor builds the controls with their
 * initial texts, Fill_Results overwrites those when the request has a saved row, and
 * saveStatements sends the boxes in index order. Loading goes by column name but saving by
 * position, so a field cannot be moved in one place alone.
 */
#include "forms/coagulation_serology/ana_panel/frm_ana_panel.h"

#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "platform/controls/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <utility>
#include <vector>

namespace lab {

namespace {

constexpr int kFormWidth = 12200;
// Tall enough for the nine rows of the left column (to "Antibody to JO-1
// Antigen") and the right column's "LE Prep" inside Frame1.
constexpr int kFormHeight = 6950;
// Holds the left column: from 240, four blocks take 300 for the title and 120 for the gap, and
// nine rows take 360 each, so the last box ends at 4995. The frame starts at 1650 and thus ends at
// 6800, inside kFormHeight.
constexpr int kResultsHeight = 5150;
constexpr int kLeft = 120;
constexpr int kField = 315;
constexpr int kRow = 360;
constexpr int kColumnWidth = 4800;
constexpr int kCaptionWidth = 1500;
constexpr ui::Color kBlue = 0x8B0000;  // &HBBGGRR: dark blue
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kLight = 0xF0F0F0;

struct Field {
    const char* column;
    const char* initial;
};
// The order is the field index and also the order in which the values are saved; a new entry needs
// a larger kFieldCount and a row in buildBlocks.
const Field kFields[frmANAPanel::kFieldCount] = {
    {"NSubstrate", "HEP-2 CELLS"}, {"NResult", ""},     {"NPattern", ""},  {"NTiter", ""},
    {"DSubstrate", "Crithidia luciliae"}, {"DResult", ""}, {"DTiter", ""}, {"Sci70Result", ""},
    {"JO1Result", ""},  {"SSAResult", ""}, {"SSBResult", ""}, {"SmResult", ""}, {"RNPResult", ""},
    {"Others", ""},     {"LEPrep", ""}};

// One captioned block: its title and its rows (field, row caption; an empty caption is a wide field).
struct Block {
    const char* title;
    std::vector<std::pair<int, const char*>> rows;
};

FrameOptions anaOptions() {
    FrameOptions o;
    o.header.lraPickers = true;
    o.header.finishedPickers = false;
    o.header.reportPickers = true;
    o.header.method = false;
    o.header.remarks = false;
    o.sampleNumber.required = false;  // the sample number is never asked for
    o.clock = NewResultClock::Workstation;
    o.apostropheGuard = false;        // the form does not preview its fields' keys
    o.loadSavedHeader = false;        // the header shows the clock of loading, also when saved
    o.logbookFinishedTime = true;   // the logbook's second date-time
    return o;
}

}  // namespace

// A field outside 0 to 14 gives an empty string instead of a read past the table.
QString anaPanelColumn(int field) {
    return field >= 0 && field < frmANAPanel::kFieldCount ? QString::fromLatin1(kFields[field].column) : QString();
}

QString anaPanelInitialText(int field) {
    return field >= 0 && field < frmANAPanel::kFieldCount ? QString::fromLatin1(kFields[field].initial) : QString();
}

frmANAPanel::frmANAPanel()
    : ResultFormFrame(QStringLiteral("frmANAPanel"), anaOptions(), ReleaseConnectionSettings) {
    buildControls();
}

frmANAPanel::~frmANAPanel() = default;

void frmANAPanel::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    auto* fraDates = add<ui::Frame>("fraDates", kLeft, 60, 9900, 1500);
    header.build(*this, frameOptions().header, 120, 210, fraDates, frameOptions().sampleNumber);
    // Kept on the form hidden: they still give the logbook its values.
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.txtAccNum, header.dtSubmitted,
                                                                header.dtSubmittedTime})
        c->setVisible(false);
    control<ui::Label>("lblLabels", 30)->setVisible(false);
    control<ui::Label>("lblLabels", 31)->setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{header.dtReportDate, header.dtReportTime})
        c->setEnterMovesNext(false);

    auto* frame1 = add<ui::Frame>("Frame1", kLeft, 1650, 9900, kResultsHeight);
    buildBlocks(frame1);

    auto* fraAll = add<ui::Frame>("fraAll", 10150, 1650, 1950, 3000);
    buildActionButtons(0, 0, fraAll);
}

// Lays the blocks out top down in each column. The first title stands at 240, its four rows at
// 540, 900, 1260 and 1620, and the next title at 2100. Each index from 0 to 14 must occur once in
// the two lists, because loading and saving go through the whole of txtResult without a null
// check.
void frmANAPanel::buildBlocks(ui::Container* in) {
    const std::vector<Block> left{{"Antibody to Nuclear Antigen", {{0, "Substrate"}, {1, "Result"}, {2, "Pattern"}, {3, "Titer"}}},
                                  {"Antibody to Double Stranded DNA", {{4, "Subsrate"}, {5, "Result"}, {6, "Titer"}}},
                                  {"Antibody to Sci 70 Antigen", {{7, "Result"}}},
                                  {"Antibody to JO-1 Antigen", {{8, "Result"}}}};
    const std::vector<Block> right{{"Antibody to SSA Antigen", {{9, "Result"}}},
                                   {"Antibody to SSB Antigen", {{10, "Result"}}},
                                   {"Antibody to Sm Antigen", {{11, "Result"}}},
                                   {"Antibody to RNP Antigen", {{12, "Result"}}},
                                   {" OTHERS :", {{13, ""}}},
                                   {" LE Prep :", {{14, ""}}}};
    int titleIndex = 0;
    // Runs on through both columns, as the row captions share the one array Label16: 0 to 8 on the
    // left, 9 to 12 on the right.
    int captionIndex = 0;
    auto place = [&](const std::vector<Block>& blocks, int x, const QString& titleArray) {
        int y = 240;
        for (const Block& b : blocks) {
            auto* title = addArray<ui::Label>(titleArray, titleIndex++, x, y, kColumnWidth, 285, in);
            title->setCaption(b.title);
            title->setBorderStyle(1);
            title->setBackStyle(1);
            title->setBackColor(kBlue);
            title->setForeColor(kWhite);
            title->setFontBold(true);
            y += 300;
            for (const auto& [field, rowCaption] : b.rows) {
                ui::TextBox* box = nullptr;
                if (*rowCaption == '\0') {
                    box = addArray<ui::TextBox>("txtResult", field, x, y, kColumnWidth, kField, in);
                } else {
                    auto* c = addArray<ui::Label>("Label16", captionIndex++, x, y, kCaptionWidth, kField, in);
                    c->setCaption(rowCaption);
                    c->setBorderStyle(1);
                    c->setBackStyle(1);
                    c->setBackColor(kLight);
                    box = addArray<ui::TextBox>("txtResult", field, x + kCaptionWidth + 30, y,
                                                kColumnWidth - kCaptionWidth - 30, kField, in);
                }
                // Set at building time, so a request without a saved row keeps these texts.
                box->setText(anaPanelInitialText(field));
                box->setEnterMovesNext(true);
                txtResult[size_t(field)] = box;
                y += kRow;
            }
            y += 120;
        }
    };
    place(left, 120, QStringLiteral("Label22"));
    // The right titles are an array of their own, Label23, and count from 0 again.
    titleIndex = 0;
    place(right, 120 + kColumnWidth + 120, QStringLiteral("Label23"));
}

void frmANAPanel::Fill_Results() {
    // The saved header is loaded for the record only: the form shows the clock of loading.
    LoadFormMakerResult();
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultANAPanel"), {ctx().RequestNum});
    if (saved.isEmpty()) return;
    // The saved text replaces the initial one even where it is blank, so a cleared substrate does
    // not come back as HEP-2 CELLS.
    for (int i = 0; i < kFieldCount; ++i) txtResult[size_t(i)]->setText(saved.text(0, anaPanelColumn(i)));
}


// Sends the request number and then the fifteen texts in index order, sixteen values matched by
// position. The save mode is ignored: new and edited results go through the same procedure.
void frmANAPanel::saveStatements(const QString& requestNum, int) {
    std::vector<vb::Variant> values{requestNum};
    for (ui::TextBox* box : txtResult) values.emplace_back(vb::Trim(box->Text()));
    executeProcedure(QStringLiteral("LAB_Save_ANAPanel"), values);
}

void frmANAPanel::Print_Result() {
    OpenReport(ReportFolder() + QStringLiteral("\\ANAPanel.rpt"), QStringLiteral("LABORATORY"), {ctx().RequestNum});
    ShowReport(false, QStringLiteral("ANA PANEL"), false);
}

void registerANAPanelForm() {
    registerFormClass(QStringLiteral("frmANAPanel"), formFactory<frmANAPanel>());
}

// Registers the class while the program's static objects are set up, with no call needed;
// registerANAPanelForm does the same on request.
static const FormClassRegistration registration("frmANAPanel", formFactory<frmANAPanel>());

}  // namespace lab
