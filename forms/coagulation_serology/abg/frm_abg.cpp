/*
 * Shows and saves physical findings, measured blood gases and their normal values in one array of
 * text boxes. The constructor builds the boxes with built-in normal values, Form_Load replaces
 * these with values from the database where it finds them, and Fill_Results puts a saved row over
 * both. The box index is the common key: it serves as the line number in the normal-value query,
 * gives the saved column and sets the argument order in saveStatements. Renumbering the boxes
 * therefore affects all of these steps.
 */
#include "forms/coagulation_serology/abg/frm_abg.h"

#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFormWidth = 12200;
constexpr int kFormHeight = 6600;
constexpr int kLeft = 120;
constexpr int kField = 315;
constexpr int kRow = 390;
constexpr int kButtonsLeft = 10150;
constexpr int kBodyTop = 1250;
// The red byte comes last: blue is C0, green FF and red FF, which gives a light yellow.
constexpr ui::Color kPaleYellow = 0xC0FFFF;  // &HBBGGRR

const char* const kPhysical[] = {" BP", " HR", " PR", " WEIGHT", " TEMP", " FI02", " O2FLOW", " SITE"};
const char* const kGases[] = {" PH", " PCO2", " PO2", " HCO2", " BE", " O2Sat", " O2CT"};
// Runs parallel to kGases: entry 0 is the normal value for " PH", entry 6 for " O2CT". The two
// arrays must keep the same order and length.
const char* const kDefaults[] = {"7.35 - 7.45",  "35 - 45 mmHg", "80 - 100 mmHg", "21 - 28 mmHg",
                                 "O+/-2 mmol/L", "97%",          "17 - 21 ml/dl"};

FrameOptions abgOptions() {
    FrameOptions o;
    o.header.lraPickers = false;
    o.header.finishedPickers = false;  // kept hidden: the save still sends them
    o.header.reportPickers = true;
    o.header.method = false;
    o.header.remarks = false;
    o.sampleNumber.message = QStringLiteral("You have to fill-in the ACCESSION NUMBER first.");
    o.clock = NewResultClock::Server;
    o.apostropheGuard = false;  // key preview off: apostrophes reach the boxes
    o.loadSavedHeader = false;  // the form reads its own saved row
    o.logbookFinishedTime = true;   // the logbook's second date-time
    return o;
}

// Sets the label 30 lower than the given top, so that callers can pass the same top as for the
// text box beside it. The label is returned so that a caller can go on to style it.
ui::Label* caption(ui::Form& form, const QString& name, int index, const QString& text, int left, int top, int width,
                   ui::Container* in) {
    auto* l = form.addArray<ui::Label>(name, index, left, top + 30, width, 255, in);
    l->setCaption(text);
    return l;
}

}  // namespace

// Takes the text box index, not the position in kDefaults: kFirstNormalValue itself yields "7.35 -
// 7.45". An index outside the range yields a null string instead of reading past the array.
QString abgDefaultNormalValue(int line) {
    if (line < frmABG::kFirstNormalValue || line > frmABG::kLastNormalValue) return {};
    return QString::fromLatin1(kDefaults[line - frmABG::kFirstNormalValue]);
}

frmABG::frmABG() : ResultFormFrame(QStringLiteral("frmABG"), abgOptions(), ReleaseConnectionSettings) {
    buildControls();
}

frmABG::~frmABG() = default;

// Fills txtResults in blocks: 0 to 7 physical findings, 8 to 14 measured gases, 15 to 21 normal
// values, 22 the doctor. No slot may stay empty, since the Enter setting below and the save go
// through the whole array without a null check.
void frmABG::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    auto* fraHeader = add<ui::Frame>("Frame1", kLeft, 60, 9900, 1100);
    header.build(*this, frameOptions().header, 120, 210, fraHeader, frameOptions().sampleNumber);
    control<ui::Label>("lblLabels", 30)->setCaption("Sample  Number");
    // The middle row is hidden: the reported row takes its place.
    for (ui::Control* c : std::initializer_list<ui::Control*>{control<ui::Label>("lblLabels", 34), header.dtReportDate,
                                                                header.dtReportTime})
        c->setTop(c->Top() - 405);

    // The physical examination: eight findings in one column.
    auto* fraPhysical = add<ui::Frame>("fraPhysical", kLeft, kBodyTop, 3600, 8 * kRow + 480);
    fraPhysical->setCaption("P&HYSICAL EXAMINATION");
    for (int i = 0; i < 8; ++i) {
        const int top = 360 + i * kRow;
        caption(*this, "lblPhysical", i, kPhysical[i], 120, top, 1200, fraPhysical);
        txtResults[size_t(i)] = addArray<ui::TextBox>("txtResults", i, 1380, top, 2040, kField, fraPhysical);
    }

    // The blood gases: measured value beside the normal value.
    auto* fraGas = add<ui::Frame>("fraGas", kLeft + 3720, kBodyTop, 6180, 8 * kRow + 480);
    fraGas->setCaption("MICROSCOPIC EXAMINATION");
    caption(*this, "lblHeading", 0, "PARAMETERS", 120, 300, 1500, fraGas)->setFontBold(true);
    caption(*this, "lblHeading", 1, "ACTUAL", 1740, 300, 1800, fraGas)->setFontBold(true);
    caption(*this, "lblHeading", 2, "NORMAL VALUE", 3660, 300, 2300, fraGas)->setFontBold(true);
    for (int i = 0; i < 7; ++i) {
        // One row lower than the physical findings, because the column headings take the first
        // row: the first gas is at 360 + 390 = 750.
        const int top = 360 + (i + 1) * kRow;
        caption(*this, "lblGas", i, kGases[i], 120, top, 1500, fraGas);
        txtResults[size_t(8 + i)] = addArray<ui::TextBox>("txtResults", 8 + i, 1740, top, 1800, kField, fraGas);
    }
    for (int i = 0; i < 7; ++i) {
        const int top = 360 + (i + 1) * kRow;
        // A normal value is seven slots after its measurement: " PO2" is row 2, measured in box 10
        // with its normal value in box 17.
        ui::TextBox* box = addArray<ui::TextBox>("txtResults", 15 + i, 3660, top, 2400, kField, fraGas);
        box->setAlignment(ui::vbCenter);
        box->setBackColor(kPaleYellow);
        box->setFontName("Courier New");
        // A starting text that stays only if neither the normal-value query nor a saved row
        // supplies another.
        box->setText(kDefaults[i]);
        txtResults[size_t(15 + i)] = box;
    }

    // Comes to 1250 + 3120 + 480 + 90 = 4940. The comments frame, 1500 high, then ends at 6440,
    // within the form height of 6600.
    const int lowerTop = kBodyTop + 8 * kRow + 480 + 90;
    auto* fraDoctor = add<ui::Frame>("fraDoctor", kLeft, lowerTop, 3600, 720);
    fraDoctor->setCaption("SIGNATORY DOCTOR");
    txtResults[22] = addArray<ui::TextBox>("txtResults", 22, 120, 300, 3360, kField, fraDoctor);
    auto* fraComments = add<ui::Frame>("fraComments", kLeft + 3720, lowerTop, 6180, 1500);
    fraComments->setCaption("COMMENTS");
    rtfComments = add<ui::RichTextBox>("rtfComments", 120, 300, 5940, 1080, fraComments);

    // Has to follow the creation of box 22, the last slot to be filled.
    for (ui::TextBox* box : txtResults) box->setEnterMovesNext(true);
    buildActionButtons(kButtonsLeft, kBodyTop);
    header.dtReportDate->setEnterMovesNext(false);
    header.dtReportTime->setEnterMovesNext(false);
}

void frmABG::Form_Load() {
    ResultFormFrame::Form_Load();  // SetMedTechFrame, the server clock in every picker
    // Runs after the base class, so the dates and times set here are the ones that remain.
    InitDatesAndNormalValues();
}

void frmABG::InitDatesAndNormalValues() {
    const vb::DateTime clock = GetServerDate();
    ResultHeader::showPair(header.dtSubmitted, header.dtSubmittedTime, clock);
    ResultHeader::showPair(header.dtFinishedDate, header.dtFinishedTime, clock);
    ResultHeader::showPair(header.dtReportDate, header.dtReportTime, clock);
    // The box index is also the line number sent to the procedure. If no row comes back the
    // built-in text stays; if several do, the first is used.
    for (int line = kFirstNormalValue; line <= kLastNormalValue; ++line) {
        const QueryRows rows =
            runProcedure(QStringLiteral("Lab_Load_ABGValues"), {QStringLiteral("1"), QString::number(line), QString()});
        if (!rows.isEmpty()) txtResults[size_t(line)]->setText(rows.text(0, QStringLiteral("ResultValue")));
    }
}

void frmABG::Fill_Results() {
    const QueryRows saved =
        runProcedure(QStringLiteral("LABORATORY..Lab_GetResultHcodes"), {ctx().RequestNum});
    if (saved.isEmpty()) {
        // With nothing saved, the three pairs get one fresh reading of the clock, and the normal
        // values loaded earlier stay in their boxes.
        const vb::DateTime clock = GetServerDate();
        for (auto [date, time] : {std::pair{header.dtReportDate, header.dtReportTime},
                                  std::pair{header.dtSubmitted, header.dtSubmittedTime},
                                  std::pair{header.dtFinishedDate, header.dtFinishedTime}}) {
            date->setValue(HeaderDateTime::dateText(clock));
            time->setValue(HeaderDateTime::shortTimeText(clock));
        }
        return;
    }
    // A saved row holds every column; an absent date keeps the clock of loading.
    // The save keeps the finished time in the LRA column.
    header.showSavedResult(&saved,
                           {{SavedTime::Reported, PickerTime::Minutes},
                            {SavedTime::Submitted},
                            {SavedTime::Lra, PickerTime::Seconds, SavedTime::Finished}},
                           std::nullopt, nullptr);
    rtfComments->setText(saved.text(0, QStringLiteral("result20")));
    const std::vector<vb::Variant>& row = saved.rows[0];
    // This covers the normal-value boxes too, so an old result shows the ranges it was saved with,
    // even if the ones in the database have changed since.
    for (int element = 0; element < kResultCount; ++element) {
        // Column 20 is skipped, as the comments were already read by name: box 18 comes from
        // column 19, box 19 from column 21, box 22 from column 24.
        const size_t position = size_t(element <= 18 ? element + 1 : element + 2);
        // A row that is too short leaves the remaining boxes as they were.
        if (position < row.size()) txtResults[size_t(element)]->setText(cellText(row[position]));
    }
}


void frmABG::saveStatements(const QString& requestNum, int saveMode) {
    // Arguments go by position: five leading values, the 23 boxes in index order, then the
    // comments and the reported date and time, 31 in all.
    std::vector<vb::Variant> values{saveMode, requestNum, header.submitted().text(), header.finished().text(),
                                    header.txtAccNum->Text()};
    for (ui::TextBox* box : txtResults) values.emplace_back(box->Text());
    values.emplace_back(rtfComments->Text());
    values.emplace_back(vb::Format(header.dtReportDate->Value(), QStringLiteral("Short Date")));
    // A 12-hour pattern: 14:05:09 is sent as 02:05:09 PM.
    values.emplace_back(vb::Format(header.dtReportTime->Value(), QStringLiteral("hh:mm:ss AM/PM")));
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_ABG"), values);
}

// The report is given the request number and no values from the boxes, so text typed since the
// last save is not passed to it.
void frmABG::Print_Result() {
    const RequestContext& c = ctx();
    OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_abg.RPT"), QStringLiteral("LABORATORY"),
               {c.Title, c.Address1, c.RequestNum});
    ShowReport(false, QStringLiteral("Urine Wright Result"), false);
}

void registerABGForm() {
    registerFormClass(QStringLiteral("frmABG"), formFactory<frmABG>());
}

// Registers the class during static initialization, with the same name and factory as
// registerABGForm; both must stay in step.
static const FormClassRegistration registration("frmABG", formFactory<frmABG>());

}  // namespace lab
