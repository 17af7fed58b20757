/*
 * Edits one sperm count as twelve free-text boxes with a method and remarks, while the sample
 * number and times live in a header the user cannot see. The constructor creates those header
 * controls by hand and then hands them to the shared header code for wiring. Loading writes the
 * server's clock into the hidden pickers, and Fill_Results replaces it only when a saved row
 * exists. A save sends the boxes by position and then stores a text summary made from the same
 * boxes and their labels.
 */
#include "forms/clinical_microscopy/sperm_count/frm_sperm_count.h"

#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/clinical_microscopy/sperm_count/sperm_count_summary.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFormWidth = 11820;
constexpr int kFormHeight = 4770;
constexpr int kMainWidth = 9450;
constexpr int kField = 315;
constexpr int kRow = 400;
constexpr int kCaptionWidth = 1600;
constexpr int kBoxWidth = 2500;

// The order is the index of both lblResult and txtResult, and so also the order of the saved
// columns and the save arguments. These texts also go into the stored summary, so changing a
// caption changes what later saves write there.
const char* const kCaptions[frmSpermCount::kResults] = {
    "Color",        "Odor",      "Viscosity", "Volume",    "Motility",    "Total Cell Count",
    "Normal Cells", "Dead Cells", "Double Head", "Pin Head", "Long Tailed", "Amorphous Forms"};

FrameOptions spermCountOptions() {
    FrameOptions o;
    o.header.lraPickers = false;
    o.header.finishedPickers = false;
    o.header.reportPickers = false;
    o.header.remarks = false;
    o.sampleNumber.required = false;  // the header is hidden: nobody could fill it in
    o.clock = NewResultClock::Server;
    o.loadSavedHeader = false;        // Fill_Results reads the saved row itself
    o.save.reagentBooking = false;
    return o;
}

}  // namespace

frmSpermCount::frmSpermCount()
    : ResultFormFrame(QStringLiteral("frmSpermCount"), spermCountOptions(), ReleaseConnectionSettings) {
    setClientSize(kFormWidth, kFormHeight);
    buildHiddenHeader();
    buildResultArea();
    auto* buttons = addArray<ui::Frame>("Frame3", 0, kMainWidth + 240, 60, 2000, 3000);
    buildActionButtons(60, 240, buttons);
    // Wiring comes after both build steps, because the header's controls are made in two places:
    // the sample number and pickers in buildHiddenHeader, the method box in buildResultArea.
    header.wire(*this, frameOptions().header, frameOptions().sampleNumber);
    setFocusOrder();
}

// Creates by hand the controls that other forms get from header.build. They must exist although
// nobody sees them, since loading writes to them and saving reads them back. Their positions
// overlap, which does not matter inside a hidden frame.
void frmSpermCount::buildHiddenHeader() {
    auto* frame1 = add<ui::Frame>("Frame1", 0, 0, 600, 300);
    // The pointers are taken by reference, so each call fills two members of the header. The
    // custom format is set after asTimePicker so that it has the last word.
    auto pair = [&](ui::DTPicker*& date, ui::DTPicker*& time, const char* dateName, const char* timeName) {
        date = add<ui::DTPicker>(dateName, 0, 0, 300, kField, frame1);
        ResultHeader::asDatePicker(date);
        time = add<ui::DTPicker>(timeName, 300, 0, 300, kField, frame1);
        ResultHeader::asTimePicker(time);
        time->setCustomFormat(QStringLiteral("HH:mm AM/PM"));
    };
    header.txtAccNum = add<ui::TextBox>("txtAccNum", 0, 0, 600, kField, frame1);
    header.txtAccNum->setMaxLength(15);
    pair(header.dtSubmitted, header.dtSubmittedTime, "dtSubmitted", "dtSubmittedTime");
    pair(header.dtLRADate, header.dtLRATime, "dtLRADate", "dtLRATime");
    pair(header.dtFinishedDate, header.dtFinishedTime, "dtFinishedDate", "dtFinishedTime");
    auto* fraResultDate = add<ui::Frame>("fraResultDate", 0, 0, 600, 300, frame1);
    fraResultDate->setCaption("Date \\ Time Reported");
    pair(header.dtReportDate, header.dtReportTime, "dtReportDate", "dtReportTime");
    // Hiding the frame hides everything in it; the pickers need no setting of their own.
    frame1->setVisible(false);
}

void frmSpermCount::buildResultArea() {
    fraMain = add<ui::Frame>("fraMain", 120, 60, kMainWidth, kFormHeight - 120);
    auto* lblMethod = add<ui::Label>("lblMethod", 240, 270, kCaptionWidth, 255, fraMain);
    lblMethod->setCaption("Method");
    header.txtMethod = add<ui::TextBox>("txtMethod", 240 + kCaptionWidth, 240, 2 * kBoxWidth, kField, fraMain);

    const int columnWidth = kCaptionWidth + kBoxWidth + 240;
    for (int column = 0; column < 2; ++column) {
        // The right-hand frame has index 3, not 1, so a lookup by name and index must use that
        // number. The columns are 4340 wide: the second starts at 120 + 4460 = 4580 and ends at
        // 8920, inside the main frame's 9450.
        auto* sub = addArray<ui::Frame>("fraSub", column == 0 ? 0 : 3, 120 + column * (columnWidth + 120), 660,
                                        columnWidth, 6 * kRow + 300, fraMain);
        for (int row = 0; row < 6; ++row) {
            // Counts down the left column first, then the right: column 1, row 2 gives index 8,
            // "Double Head".
            const int i = column * 6 + row;
            const int top = 240 + row * kRow;
            lblResult[size_t(i)] = addArray<ui::Label>("lblResult", i, 120, top + 30, kCaptionWidth, 255, sub);
            lblResult[size_t(i)]->setCaption(QString::fromLatin1(kCaptions[i]));
            txtResult[size_t(i)] = addArray<ui::TextBox>("txtResult", i, 120 + kCaptionWidth, top, kBoxWidth, kField, sub);
            txtResult[size_t(i)]->setEnterMovesNext(true);
        }
    }

    // The remarks start at 660 + 2400 + 360 = 3420, which leaves a frame 1110 high and a text box
    // of 750. Another row of findings would take 400 of that unless the form grows too.
    const int remarksTop = 660 + 6 * kRow + 360;
    auto* remarks = addArray<ui::Frame>("Frame3", 1, 120, remarksTop, kMainWidth - 240,
                                        kFormHeight - 120 - remarksTop - 120, fraMain);
    remarks->setCaption("REMARKS");
    rtfComments = add<ui::RichTextBox>("rtfComments", 120, 240, kMainWidth - 480,
                                       kFormHeight - 120 - remarksTop - 480, remarks);
    rtfComments->setScrollBars(2);
}

void frmSpermCount::setFocusOrder() {
    // The hidden header controls are left out on purpose: the method gets tab index 0, the
    // findings 1 to 12 and the remarks 13. Enter in a finding follows the same order.
    std::vector<ui::Control*> order{header.txtMethod};
    for (ui::TextBox* box : txtResult) order.push_back(box);
    order.push_back(rtfComments);
    for (size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(int(i));
}

void frmSpermCount::Form_Load() {
    // The base load runs first, so the times written below replace anything it put into the
    // pickers.
    ResultFormFrame::Form_Load();  // SetMedTechFrame
    // One server reading per picker pair; no picker shows the seconds.
    for (auto [date, time] : {std::pair{header.dtSubmitted, header.dtSubmittedTime},
                              std::pair{header.dtLRADate, header.dtLRATime},
                              std::pair{header.dtFinishedDate, header.dtFinishedTime},
                              std::pair{header.dtReportDate, header.dtReportTime}})
        ResultHeader::showPairShort(date, time, GetServerDate());
}

void frmSpermCount::Fill_Results() {
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..lab_getresulthcodes"), {ctx().RequestNum});
    // Returning here also keeps showSavedResult from reading row 0 of an empty result.
    if (saved.isEmpty()) return;  // a new result keeps the clock of the load
    showSavedResult(saved);
}

void frmSpermCount::showSavedResult(const QueryRows& rows) {
    const auto& row = rows.rows[0];
    // Column 0 is skipped, so box 8 reads column 9 and box 11 column 12. A row with too few
    // columns throws at this point, before the remarks and the header are touched.
    for (int k = 0; k < kResults; ++k) txtResult[size_t(k)]->setText(cellText(row.at(size_t(k) + 1)));
    rtfComments->setText(rows.text(0, QStringLiteral("result20")));
    // The finished time the last save kept; a result without one takes the clock.
    header.showSavedResult(&rows,
                           everyPair({SavedTime::Submitted, SavedTime::Lra, SavedTime::Finished, SavedTime::Reported}),
                           GetServerDate(), header.txtMethod);
}

// Reads what the controls hold now, saved or not. Captions come from the labels, so they pair with
// the boxes by index.
QString frmSpermCount::summaryText() const {
    QStringList captions, texts;
    for (int i = 0; i < kResults; ++i) {
        captions << lblResult[size_t(i)]->Caption();
        texts << txtResult[size_t(i)]->Text();
    }
    return spermCountSummary(captions, texts, rtfComments->Text());
}

void frmSpermCount::saveStatements(const QString& requestNum, int saveMode) {
    // The summary is deleted first and stored last, under the same request number. Keep that
    // order: a delete run after the store could take the new summary with it.
    executeProcedure(QStringLiteral("Lab_DeleteDump_ResultSummary"), {requestNum});
    std::vector<vb::Variant> args{vb::Variant(int16_t(saveMode)), requestNum, header.submitted().text(),
                                  header.lra().text(), header.txtAccNum->Text()};
    // Twenty arguments go by position: five for the header, the twelve boxes, then remarks, method
    // and finished time. Box 0 is the 6th and box 11 the 17th, so a new finding also needs a
    // change in the procedure.
    for (ui::TextBox* box : txtResult) args.emplace_back(box->Text());
    args.emplace_back(rtfComments->Text());
    args.emplace_back(header.txtMethod->Text());
    args.emplace_back(header.finished().text());
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_SpermCount"), args);
    executeProcedure(QStringLiteral("Lab_SaveDump_ResultSummary"), {requestNum, summaryText()});
}

void frmSpermCount::Print_Result() {
    setMousePointer(ui::vbHourglass);
    PrintRequestReport(QStringLiteral("LabPrint_SpermCount.RPT"), QString());
    setMousePointer(ui::vbDefault);
}

void registerSpermCountForm() {
    registerFormClass(QStringLiteral("frmSpermCount"), formFactory<frmSpermCount>());
}

namespace {
// Registers the form class during static initialisation, with the same name and factory as
// registerSpermCountForm.
const FormClassRegistration registration("frmSpermCount", formFactory<frmSpermCount>());
}  // namespace

}  // namespace lab
