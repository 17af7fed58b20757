/*
 * Builds a form of eight pick lists and two free-text boxes, shows a saved row in them and sends
 * their contents back to the database. The constructor creates the controls first and numbers the
 * tab order last. After that the fixed lists are loaded, Fill_Results shows the saved row or the
 * server's clock, and saveStatements passes the values on. A finding's index in xCbo ties the
 * steps together: it picks the caption, the place on the form, the saved column and the position
 * among the save arguments.
 */
#include "forms/clinical_microscopy/stool/frm_stool.h"

#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

#include <memory>

namespace lab {

namespace {

constexpr int kFormWidth = 12200;
constexpr int kFormHeight = 6900;
constexpr int kAreaWidth = 9800;
constexpr int kAreaTop = 1500;
constexpr int kRow = 380;
constexpr int16_t kEnter = 13;
constexpr int16_t kApostrophe = 39;
constexpr int16_t kBackTick = 96;

// Indexed like xCbo: entries 0 to 5 go into the macroscopic frame, 6 and 7 into the microscopic
// one. Reordering them without the saved columns and the save arguments would put values under the
// wrong caption.
const char* const kCaptions[frmStool::kFindings] = {"Color",     "Consistency", "Blood",   "Mucus",
                                                    "Parasites", "Occ. Blood",  "RBC/hpf", "WBC/hpf"};

FrameOptions stoolOptions() {
    FrameOptions o;
    o.header.lraPickers = false;
    o.header.reportPickers = true;
    o.header.method = false;
    o.header.remarks = false;
    o.sampleNumber.message = QStringLiteral("You have to fill-in the ACCESSION NUMBER first.");
    o.clock = NewResultClock::Server;
    o.apostropheGuard = false;  // only the ova-and-parasites box guards apostrophes
    o.loadSavedHeader = false;  // the form reloads its own saved row, header included
    o.logbookFinishedTime = true;   // the logbook's second date-time
    o.save.reagentBooking = false;
    return o;
}

}  // namespace

// The order matters: the header must exist before its pickers are adjusted, and setFocusOrder
// dereferences the lists, text boxes and buttons that the build calls create.
frmStool::frmStool() : ResultFormFrame(QStringLiteral("frmStool"), stoolOptions(), ReleaseConnectionSettings) {
    setClientSize(kFormWidth, kFormHeight);
    auto* fraDates = add<ui::Frame>("fraDates", 120, 60, kAreaWidth, 1380);
    header.build(*this, frameOptions().header, 60, 180, fraDates, frameOptions().sampleNumber);
    // Enter moves on only from the submitted pair among the pickers.
    header.dtFinishedDate->setEnterMovesNext(false);
    header.dtFinishedTime->setEnterMovesNext(false);
    header.wireReportTimeChecks();
    buildResultArea(kAreaTop);
    auto* fraAll = add<ui::Frame>("fraAll", kAreaWidth + 300, kAreaTop, 2050, 3200);
    buildActionButtons(60, 240, fraAll);
    setFocusOrder();
}

void frmStool::buildResultArea(int top) {
    auto* frame2 = add<ui::Frame>("Frame2", 120, top, kAreaWidth, kFormHeight - top - 120);
    auto* macro = addArray<ui::Frame>("fraSub", 0, 120, 240, 4300, 6 * kRow + 400, frame2);
    macro->setCaption("MACROSCOPIC");
    auto* micro = addArray<ui::Frame>("fraSub", 1, 4550, 240, 5100, 2 * kRow + 1700, frame2);
    micro->setCaption("MICROSCOPIC");
    for (int i = 0; i < kFindings; ++i) {
        ui::Frame* in = i < 6 ? macro : micro;
        // The row count starts again in the second frame: finding 5 sits at 300 + 5 * 380 = 2200,
        // finding 6 back at 300.
        const int y = 300 + (i < 6 ? i : i - 6) * kRow;
        auto* caption = addArray<ui::Label>("lblLabels", i, 150, y + 30, 1500, 255, in);
        caption->setCaption(QString::fromLatin1(kCaptions[i]));
        xCbo[size_t(i)] = placeFenlow(*this, i, 1700, y, 2400, 315, in);
        xCbo[size_t(i)]->setEnterMovesNext(true);
    }
    auto* lblOva = addArray<ui::Label>("lblLabels", 8, 150, 300 + 2 * kRow + 30, 1500, 255, micro);
    lblOva->setCaption("Ova && Parasites");
    txtResult = add<ui::TextBox>("txtResult", 1700, 300 + 2 * kRow, 3200, 1200, micro);
    txtResult->setMultiLine(true);
    txtResult->setScrollBars(2);
    // The key arrives by reference, so assigning to it replaces the typed character. Enter goes to
    // the next field even though the box has several lines.
    txtResult->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == kApostrophe) KeyAscii = kBackTick;
        if (KeyAscii == kEnter) NextField();
    };

    // Top is 2 * 380 + 2040 = 2800, which leaves 100 below the microscopic frame ending at 240 + 2
    // * 380 + 1700 = 2700. A further row there needs both sums changed.
    auto* frame5 = add<ui::Frame>("Frame5", 4550, 2 * kRow + 2040, 5100, 1700, frame2);
    frame5->setCaption("OTHERS : ");
    rtfOthers = add<ui::RichTextBox>("rtfOthers", 120, 260, 4860, 1320, frame5);
    rtfOthers->setScrollBars(2);
}

// Tab indexes are the positions in one list: header 0 to 6, findings 7 to 14, the two text boxes
// 15 and 16, buttons 17 to 20. A control inserted in the middle shifts the later ones by itself.
void frmStool::setFocusOrder() {
    std::vector<ui::Control*> order;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             header.txtAccNum, header.dtSubmitted, header.dtSubmittedTime, header.dtFinishedDate,
             header.dtFinishedTime, header.dtReportDate, header.dtReportTime})
        order.push_back(c);
    for (Fenlow* c : xCbo) order.push_back(c);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{txtResult, rtfOthers, cmdSave, cmdPrint, cmdVerify, cmdExit})
        order.push_back(c);
    for (size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(int(i));
}

void frmStool::setupResultArea() {
    loadFixedLists(std::vector<Fenlow*>(xCbo.begin(), xCbo.end()), QStringLiteral("Lab_Load_FecalysisValues"), false);
}

void frmStool::Fill_Results() {
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..lab_getresulthcodes"), {ctx().RequestNum});
    if (saved.isEmpty()) {
        // Read once, so that the three pairs show the same moment. The findings and text boxes are
        // left as they are.
        const vb::DateTime clock = GetServerDate();
        ResultHeader::showPairShort(header.dtSubmitted, header.dtSubmittedTime, clock);
        ResultHeader::showPairShort(header.dtFinishedDate, header.dtFinishedTime, clock);
        ResultHeader::showPairShort(header.dtReportDate, header.dtReportTime, clock);
        return;
    }
    // A saved column without a value shows the server's clock, never the zero date.
    const auto& row = saved.rows[0];
    // The save keeps the finished time in the LRA column.
    header.showSavedResult(&saved,
                           {{SavedTime::Reported, PickerTime::Minutes},
                            {SavedTime::Submitted},
                            {SavedTime::Lra, PickerTime::Seconds, SavedTime::Finished}},
                           GetServerDate(), nullptr);
    rtfOthers->setText(saved.text(0, QStringLiteral("result20")));
    // Columns are taken by position: finding 0 from column 1, finding 7 from column 8, and the ova
    // and parasites text follows in column 9. A row with fewer than ten columns makes at() throw.
    for (int i = 0; i < kFindings; ++i) xCbo[size_t(i)]->setListValue(cellText(row.at(size_t(i) + 1)));
    txtResult->setText(cellText(row.at(9)));
}


void frmStool::saveStatements(const QString& requestNum, int saveMode) {
    // The procedure takes its arguments by position: five leading values, eight findings, then the
    // two texts, 15 in all. The reported date and time are not among them.
    std::vector<vb::Variant> args{vb::Variant(int16_t(saveMode)), requestNum, header.submitted().text(),
                                  header.finished().text(), header.txtAccNum->Text()};
    for (Fenlow* c : xCbo) args.emplace_back(c->ListValue());
    args.emplace_back(txtResult->Text());
    args.emplace_back(rtfOthers->Text());
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_StoolExam"), args);
}

// The report receives the request number and heading texts but no findings, so edits that have not
// been saved are not handed to it.
void frmStool::Print_Result() {
    const RequestContext& c = ctx();
    OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_StoolExam.RPT"), QStringLiteral("LABORATORY"),
               {c.Title, c.Address1, c.RequestNum});
    ShowReport(false, QStringLiteral("KWR Result"), false);
}

void registerStoolForm() {
    registerFormClass(QStringLiteral("frmStool"), formFactory<frmStool>());
}

namespace {
// Constructed during static initialization, this registers the same name and factory as
// registerStoolForm, without anyone having to call that function.
const FormClassRegistration registration("frmStool", formFactory<frmStool>());
}  // namespace

}  // namespace lab
