// frmHistopath: the window, its load steps and its keys.
#include "forms/pathology/histopath/frm_histopath.h"

#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {

// Widths and positions are in twips. The tab frame ends at 120 + 10240 = 10360, the buttons start
// at 10480 and are 1500 wide, so they end at 11980, inside the 12700 of the window. Widening the
// tabs means widening this too.
constexpr int kFormWidth = 12700;
constexpr int kFormHeight = 8400;
constexpr int kTabWidth = 10000;
constexpr int kTabHeight = 7800;
constexpr int kBox = 315;
constexpr int kLabelLeft = 240;
constexpr int kFieldLeft = 2000;
constexpr int kDateWidth = 1400;
constexpr int kTimeWidth = 1500;
constexpr int16_t kEnter = 13;
constexpr int16_t kTabKey = 9;
constexpr int16_t kF8 = 119;

// The picker switches match what buildPageSpecimen creates: the receipt, completion and report
// pickers, but no finished pair, and no method or remarks box. header.wire is handed the same
// options, so a switch and its controls have to change together.
FrameOptions histopathOptions() {
    FrameOptions o;
    o.header.lraPickers = true;
    o.header.finishedPickers = false;
    o.header.reportPickers = true;
    o.header.method = false;
    o.header.remarks = false;
    o.sampleNumber.message = QStringLiteral("You have to fill-in the HISTOPATH NUMBER first.");
    o.clock = NewResultClock::Server;
    o.loadSavedHeader = false;  // the form reads its own saved row
    o.save.reagentBooking = false;
    return o;
}

ui::Label* label(ui::Form& form, const QString& name, const QString& caption, int left, int top, int width,
                 ui::Container* in) {
    // The caption sits 30 twips lower than its row and is 255 high, which centres it on a 315 high
    // box: in the row at 480 the box spans 480 to 795 and the label 510 to 765.
    auto* l = form.add<ui::Label>(name, left, top + 30, width, 255, in);
    l->setCaption(caption);
    return l;
}

ui::RichTextBox* textArea(ui::Form& form, const QString& name, int left, int top, int width, int height,
                          ui::Container* in) {
    auto* box = form.add<ui::RichTextBox>(name, left, top, width, height, in);
    box->setMultiLine(true);
    box->setScrollBars(2);
    return box;
}

// A picker pair of the page, given the server's clock by Form_Load.
void pickerPair(ui::Form& form, const char* dateName, const char* timeName, ui::DTPicker*& date, ui::DTPicker*& time,
                int top, ui::Container* in) {
    // The pickers are returned through references to the header's own pointers, so making them
    // here is also what hands them to the header. The time starts 60 after the date, at 3460, and
    // ends at 4960, level with the right edge of the number box.
    date = form.add<ui::DTPicker>(QString::fromLatin1(dateName), kFieldLeft, top, kDateWidth, kBox, in);
    ResultHeader::asDatePicker(date);
    time = form.add<ui::DTPicker>(QString::fromLatin1(timeName), kFieldLeft + kDateWidth + 60, top, kTimeWidth, kBox,
                                  in);
    ResultHeader::asTimePicker(time);
}

}  // namespace

// "RENAL BIOPSY" matches and "Renal Biopsy" does not. Form_Load uses the answer to decide whether
// cmdLupus is shown.
bool isRenalExamName(const QString& examName) { return examName.contains(QLatin1String("RENAL"), Qt::CaseSensitive); }

// All control pointers start as null and are set by buildControls, so the load, fill and save
// steps can use them without checking whether the window was built.
frmHistopath::frmHistopath()
    : ResultFormFrame(QStringLiteral("frmHistopath"), histopathOptions()), doctors(DoctorPickers::histopathStyle()) {
    buildControls();
}

frmHistopath::~frmHistopath() = default;

// The order matters: the tab control must exist before the page builders ask for its pages, and
// wireKeys comes last because it sets handlers through pointers that the builders fill.
void frmHistopath::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    setBorderStyle(ui::vbBSNone);
    fraMain = add<ui::Frame>("fraMain", 120, 120, kTabWidth + 240, kTabHeight + 360);
    TabMain = add<ui::TabControl>("TabMain", 120, 240, kTabWidth, kTabHeight, fraMain);
    TabMain->setTabs(3);
    TabMain->setTabsPerRow(3);
    TabMain->setTabCaption(0, QStringLiteral("Specimen and History"));
    TabMain->setTabCaption(1, QStringLiteral("&Gross Description"));
    TabMain->setTabCaption(2, QStringLiteral("Microscopic Notes and Comments"));
    buildPageSpecimen();
    buildPageGross();
    buildPageNotes();

    const int buttonsLeft = kTabWidth + 480;
    // The height taken by the standard buttons places the two extra ones beneath them. If it were
    // 2000, cmdSupplement would span 2600 to 3215 and cmdLupus would start at 3320.
    const int used = buildActionButtons(buttonsLeft, 360);
    cmdSave->setCaption(QStringLiteral("&Save and Print"));
    cmdSupplement = add<ui::CommandButton>("cmdSupplement", buttonsLeft, 360 + used + 240, 1500, 615);
    cmdSupplement->setCaption(QStringLiteral("&Add Supplemental Report"));
    cmdSupplement->setVisible(false);
    cmdLupus = add<ui::CommandButton>("cmdLupus", buttonsLeft, 360 + used + 960, 1500, 615);
    cmdLupus->setCaption(QStringLiteral("&With Lupus Nephritis"));
    // Both extra buttons start hidden. Form_Load shows cmdSupplement in edit mode, and cmdLupus
    // only when the exam is a renal one as well.
    cmdLupus->setVisible(false);
    // Both lead to reports of their own; here they leave the form unsaved.
    cmdSupplement->Click = [this] { Unload(); };
    cmdLupus->Click = [this] { Unload(); };
    auto* draft = label(*this, QStringLiteral("lblDraft"), QStringLiteral("Draft Copy"), buttonsLeft,
                        kFormHeight - 600, 1500, nullptr);
    draft->setFontBold(true);
    wireKeys();
}

void frmHistopath::buildPageSpecimen() {
    ui::Container* page = TabMain->Page(0);
    label(*this, QStringLiteral("lblHistopathNum"), QStringLiteral("Histopathology No."), kLabelLeft, 480, 1700,
          page);
    txtHistopathNum = add<ui::TextBox>("txtHistopathNum", kFieldLeft, 480, kDateWidth + 60 + kTimeWidth, kBox, page);
    txtHistopathNum->setMaxLength(15);
    txtHistopathNum->setTabIndex(0);  // the focus when the form shows
    label(*this, QStringLiteral("lblSubmitted"), QStringLiteral("Date Received"), kLabelLeft, 880, 1700, page);
    pickerPair(*this, "dtSubmitted", "dtSubmittedTime", header.dtSubmitted, header.dtSubmittedTime, 880, page);
    label(*this, QStringLiteral("lblLRA"), QStringLiteral("Date Completed"), kLabelLeft, 1280, 1700, page);
    pickerPair(*this, "dtLRADate", "dtLRATime", header.dtLRADate, header.dtLRATime, 1280, page);
    label(*this, QStringLiteral("lblRequestDate"), QStringLiteral("Request Date/Time"), kLabelLeft, 1680, 1700, page);
    txtRequestDate = add<ui::TextBox>("txtRequestDate", kFieldLeft, 1680, kDateWidth + 60 + kTimeWidth, kBox, page);
    txtRequestDate->setEnterMovesNext(true);

    // The returned height is not used: the groups share this side of the page only with
    // fraReportDate, which has a fixed top and stays hidden.
    doctors.build(*this, 5300, 400, 4500, page);

    // Kept hidden: the report date and time still go into the save.
    fraReportDate = add<ui::Frame>("fraReportDate", 5300, 2000, 4500, 660, page);
    fraReportDate->setCaption(QStringLiteral("Date \\ Time Reported"));
    header.dtReportDate = add<ui::DTPicker>("dtReportDate", 120, 240, kDateWidth, kBox, fraReportDate);
    ResultHeader::asDatePicker(header.dtReportDate);
    header.dtReportTime = add<ui::DTPicker>("dtReportTime", 120 + kDateWidth + 60, 240, kTimeWidth, kBox,
                                            fraReportDate);
    ResultHeader::asTimePicker(header.dtReportTime);
    fraReportDate->setVisible(false);

    // The histopathology number doubles as the header's sample number. It and the pickers are
    // assigned before wire is called, so the header is complete when its handlers are set up.
    header.txtAccNum = txtHistopathNum;
    header.wire(*this, frameOptions().header, frameOptions().sampleNumber);
    header.wireReportTimeChecks();
    // Set after wire, so that this choice stands for the two report pickers whatever wire gave
    // them.
    header.dtReportDate->setEnterMovesNext(false);
    header.dtReportTime->setEnterMovesNext(false);

    auto* fraSpecimen = add<ui::Frame>("fraSpecimen", kLabelLeft, 2200, kTabWidth - 480, 1800, page);
    fraSpecimen->setCaption(QStringLiteral("Spe&cimen (s)"));
    // Positions inside a frame count from the frame: 120 + 9280 leaves 120 free of its 9520 width.
    // The other framed texts follow the same sum.
    rtfSpecimen = textArea(*this, QStringLiteral("rtfSpecimen"), 120, 270, kTabWidth - 720, 1410, fraSpecimen);
    auto* fraHistory = add<ui::Frame>("fraHistory", kLabelLeft, 4100, kTabWidth - 480, 3500, page);
    // The caption and the name differ: the box shown as the histopathologic diagnosis is
    // rtfHistory, while rtfDiagnosis holds the microscopic notes on the third page. Go by the
    // variable when tracing a saved value.
    fraHistory->setCaption(QStringLiteral("&Histopathologic Diagnosis"));
    rtfHistory = textArea(*this, QStringLiteral("rtfHistory"), 120, 270, kTabWidth - 720, 3110, fraHistory);
}

void frmHistopath::buildPageGross() {
    rtfGross = textArea(*this, QStringLiteral("rtfGross"), kLabelLeft, 480, kTabWidth - 480, kTabHeight - 720,
                        TabMain->Page(1));
}

void frmHistopath::buildPageNotes() {
    ui::Container* page = TabMain->Page(2);
    auto* fraDiagnosis = add<ui::Frame>("fraDiagnosis", kLabelLeft, 420, kTabWidth - 480, 4300, page);
    fraDiagnosis->setCaption(QStringLiteral("Microscopic Notes"));
    rtfDiagnosis = textArea(*this, QStringLiteral("rtfDiagnosis"), 120, 270, kTabWidth - 720, 3910, fraDiagnosis);
    auto* fraComments = add<ui::Frame>("fraComments", kLabelLeft, 4800, kTabWidth - 480, 2800, page);
    fraComments->setCaption(QStringLiteral("Comments"));
    rtfComments = textArea(*this, QStringLiteral("rtfComments"), 120, 270, kTabWidth - 720, 2410, fraComments);
}

void frmHistopath::wireKeys() {
    txtHistopathNum->KeyPress = [](int16_t& KeyAscii) {
        // KeyAscii is a reference, so the new value replaces the typed character: "a" (97) becomes
        // "A" (65), while digits and control keys such as Enter come out unchanged.
        if (KeyAscii > 0 && KeyAscii < 256) KeyAscii = int16_t(QChar(KeyAscii).toUpper().unicode());
    };
    // The number's check also sends the focus on to the receipt time.
    txtHistopathNum->Validate = [this](bool& Cancel) {
        // An empty number that is refused sets Cancel, which holds the focus in the box, and the
        // return keeps the line below from moving it away.
        if (header.refuseEmptySampleNumber(frameOptions().sampleNumber)) {
            Cancel = true;
            return;
        }
        if (header.dtSubmittedTime->canFocus()) header.dtSubmittedTime->SetFocus();
    };
    rtfSpecimen->KeyPress = [this](int16_t& KeyAscii) {
        // Enter leaves this box for the next field; the other four texts get no Enter handler
        // here.
        if (KeyAscii == kEnter) NextField(true);
    };
    auto nextPageKeys = [this](int16_t& KeyCode, int16_t&) {
        // F8 and Tab turn the page: from rtfHistory on page 0 to page 1, from rtfGross on page 1
        // to page 2. The bound check stops at the last page, and zeroing KeyCode keeps the box
        // from acting on the key itself.
        if (KeyCode != kF8 && KeyCode != kTabKey) return;
        if (TabMain->Tab() + 1 < TabMain->Tabs()) TabMain->setTab(TabMain->Tab() + 1);
        KeyCode = 0;
    };
    rtfHistory->KeyDown = nextPageKeys;
    rtfGross->KeyDown = nextPageKeys;
    TabMain->TabClick = [this](int16_t) {
        // Indexed by page number, one box for each of the three pages, in tab order. A page added
        // in buildControls needs an entry here, or the index runs past the array.
        ui::RichTextBox* boxes[] = {rtfSpecimen, rtfGross, rtfDiagnosis};
        ui::RichTextBox* box = boxes[TabMain->Tab()];
        if (box->canFocus()) box->SetFocus();
    };
}

void frmHistopath::Form_Load() {
    // The base step runs first, so that the values set below are the ones that stay.
    ResultFormFrame::Form_Load();  // SetMedTechFrame, a new header on the server clock
    TabMain->setTab(0);
    rtfGross->setText(QString());
    rtfDiagnosis->setText(QString());
    const RequestContext& c = ctx();
    if (c.EditMode) {
        cmdSupplement->setVisible(true);
        if (isRenalExamName(c.ExamName)) cmdLupus->setVisible(true);
    }
    // The clock is read once for all four pickers. Separate readings around midnight could pair
    // the old day's date with the new day's time.
    const vb::DateTime clock = GetServerDate();
    for (ui::DTPicker* p : {header.dtSubmitted, header.dtSubmittedTime, header.dtLRADate, header.dtLRATime})
        p->setValue(vb::Variant(clock));
    // This has to come before Fill_Results, because showSaved leaves a group with a Null code as
    // it finds it, and that should be the request's doctor.
    doctors.fillFromRequest();
}

}  // namespace lab
