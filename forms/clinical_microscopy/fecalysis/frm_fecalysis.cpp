/*
 * Builds the fecalysis form with its tab page, thirteen finding lists, result line, remarks and
 * reagent panel, and moves a request's values between these controls and the database. The
 * constructor creates the controls in dependency order: the header before its captions are
 * changed, and the reagent panel before the tab order that includes its grid. Form_Load prepares
 * the form, then Fill_Results overlays a saved row and supplies an accession prefix if the number
 * is still empty. Saved columns and save arguments follow the index order of xCbo.
 */
#include "forms/clinical_microscopy/fecalysis/frm_fecalysis.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "entry/form_registry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "forms/clinical_microscopy/fecalysis/fecalysis_rules.h"
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/conversions.h"


namespace lab {

namespace {

constexpr int kFormWidth = 13000;
constexpr int kFormHeight = 9500;
// The button frame starts 240 to the right of the tab, at 10740, and its width of 2150 takes it to
// 12890, just inside the form width of 13000.
constexpr int kTabWidth = 10500;
constexpr int kTabHeight = 7000;
constexpr int kRow = 360;
constexpr int kComboWidth = 2300;
constexpr int16_t kF3 = 114;

const char* const kNoParasite = "NO INTESTINAL PARASITE SEEN";

FrameOptions fecalysisOptions() {
    FrameOptions o;
    o.header.finishedPickers = false;
    o.header.reportPickers = true;
    // With the header's method and remarks turned off, the form keeps its remarks in rtfComments,
    // and Fill_Results passes nullptr where a method box would go.
    o.header.method = false;
    o.header.remarks = false;
    o.sampleNumber.message = QStringLiteral("You have to fill-in the ACCESSION NUMBER first.");
    o.clock = NewResultClock::Workstation;
    o.printOnlyWhenAsked = true;
    o.loadSavedHeader = false;  // the form reads its own saved row
    o.save.verifyBeforeInVerifyMode = false;
    return o;
}

ReagentPanelLayout fecalysisReagentLayout() {
    ReagentPanelLayout l = ReagentPanelLayout::cutOff();
    l.widths[7] = 800;  // the supplier column is narrow on this form
    return l;
}

}  // namespace

frmFecalysis::frmFecalysis()
    : ResultFormFrame(QStringLiteral("frmFecalysis"), fecalysisOptions(), ReleaseConnectionSettings) {
    setClientSize(kFormWidth, kFormHeight);
    sstbMain = add<ui::TabControl>("sstbMain", 120, 120, kTabWidth, kTabHeight);
    sstbMain->setTabs(1);
    sstbMain->setTabCaption(0, "Screen &1");
    fraMain = add<ui::Frame>("fraMain", 120, 420, kTabWidth - 240, kTabHeight - 540, sstbMain->Page(0));

    header.build(*this, frameOptions().header, 120, 240, fraMain, frameOptions().sampleNumber);
    // These labels are looked up by index among those the header uses, so the captions can be
    // replaced only after header.build.
    controls("lblLabels", 30)->put("Caption", QStringLiteral("Accession Number"));
    controls("lblLabels", 31)->put("Caption", QStringLiteral("Date Submitted"));
    header.wireReportTimeChecks();
    header.txtAccNum->Validate = [this](bool& Cancel) { txtAccNum_Validate(Cancel); };
    // Enter in a filled accession number skips the findings.
    header.txtAccNum->KeyDown = [this](int16_t& KeyCode, int16_t&) {
        if (KeyCode != 13 || vb::Trim(header.txtAccNum->Text()).isEmpty() || !header.dtSubmittedTime->canFocus())
            return;
        KeyCode = 0;
        header.dtSubmittedTime->SetFocus();
    };

    // The sections stack inside fraMain, which is 6460 high: findings from 1400 to 4600, the
    // result from 4650 to 5300, and remarks from 5350 to 6250. Making one taller means moving
    // those below it.
    buildFindings(fraMain, 1400);
    buildResultAndRemarks(fraMain, 4650);

    ReagentPanelControls rp = placeReagentPanel(*this, 2100, kTabHeight + 200, 120, kTabHeight + 600, kTabWidth,
                                                kFormHeight - kTabHeight - 720);
    reagentPanel = std::make_unique<ReagentPanel>(rp, fecalysisReagentLayout());
    reagentPanel->connectComboClick();
    // The selection gets a plain pointer while the unique_ptr keeps ownership, so replacing the
    // panel would need another setPanel call.
    reagentSelection_.setPanel(reagentPanel.get());

    auto* frame4 = add<ui::Frame>("Frame4", kTabWidth + 240, 420, 2150, 3000);
    buildActionButtons(120, 240, frame4);
    setFocusOrder();
}

// Defined in this source file, where ReagentPanel is a complete type, because destroying a
// unique_ptr to it requires the full definition.
frmFecalysis::~frmFecalysis() = default;

void frmFecalysis::buildFindings(ui::Container* in, int top) {
    auto* frame2 = add<ui::Frame>("Frame2", 120, top, kTabWidth - 480, 3200, in);
    int labelIndex = 40;  // the header's captions take 9 and 30 to 34
    auto heading = [&](const char* text, int left, int y) {
        auto* l = addArray<ui::Label>("lblLabels", labelIndex++, left, y + 30, 4000, 255, frame2);
        l->setCaption(QString::fromLatin1(text));
        l->setFontBold(true);
    };
    heading("PHYSICAL EXAMINATION", 120, 200);
    heading("CELLULAR STRUCTURES", 120, 200 + 3 * kRow);
    heading("Parasites", 5000, 200);
    // Its top, 200 + 6 * 360 = 2360, is that of finding 11, and its height covers two rows, so the
    // label stands beside Cysts and Trophozoite as their common group name.
    auto* group = addArray<ui::Label>("lblLabels", labelIndex++, 5000, 200 + 6 * kRow + 30, 1250, 2 * kRow, frame2);
    group->setCaption(" Entamoeba hystolica");
    group->setWordWrap(true);

    // Findings 0 and 1 sit at 560 and 920 on the left. Findings 2 to 5 skip a row for the second
    // heading at 1280 and run from 1640 to 2720. Findings 6 to 12 form the right column, from 560
    // to 2720.
    for (int i = 0; i < kFindings; ++i) {
        int left = 0, y = 0, captionLeft = 0, captionWidth = 2200;
        if (i < 2) {
            captionLeft = 360, y = 200 + (i + 1) * kRow;
        } else if (i < 6) {
            captionLeft = 360, y = 200 + (i + 2) * kRow;
        } else {
            captionLeft = 5240, y = 200 + (i - 5) * kRow;
            captionWidth = 2400;
        }
        // Must follow the branches above, since it overrides the right column's caption position
        // for the last two findings to leave room for the group label.
        if (i >= 11) captionLeft = 6300, captionWidth = 1340;
        left = i < 6 ? 2600 : 7650;
        auto* caption = addArray<ui::Label>("lblLabels", labelIndex++, captionLeft, y + 30, captionWidth, 255, frame2);
        caption->setCaption(QString::fromLatin1(fecalysis::kFindingCaptions[i]));
        xCbo[size_t(i)] = placeFenlow(*this, i, left, y, kComboWidth, 315, frame2);
        xCbo[size_t(i)]->setEnterMovesNext(true);
    }
}

void frmFecalysis::buildResultAndRemarks(ui::Container* in, int top) {
    auto* frame3 = add<ui::Frame>("Frame3", 120, top, kTabWidth - 480, 650, in);
    auto* lbl = add<ui::Label>("lblResult", 120, 270, 1000, 255, frame3);
    lbl->setCaption("RESULT: ");
    txtResult = add<ui::TextBox>("txtResult", 1150, 240, 5000, 315, frame3);
    txtResult->setEnterMovesNext(true);
    txtResult->KeyDown = [this](int16_t& KeyCode, int16_t&) {
        // F3 replaces whatever the box holds, including text already typed.
        if (KeyCode == kF3) txtResult->setText(QString::fromLatin1(kNoParasite));
    };
    auto* hint = add<ui::Label>("lblHint", 6300, 270, 3600, 255, frame3);
    hint->setCaption("Press F3 : NO INTESTINAL PARASITE SEEN");

    auto* frame5 = add<ui::Frame>("Frame5", 120, top + 700, kTabWidth - 480, 900, in);
    frame5->setCaption("REMARKS");
    rtfComments = add<ui::RichTextBox>("rtfComments", 120, 240, kTabWidth - 720, 560, frame5);
}

void frmFecalysis::setFocusOrder() {
    // Accession number, findings, result, header pickers and buttons come first, then the reagent
    // grid, remarks and reagent combo, giving indexes 0 to 27. The panel's controls are
    // dereferenced here, so the panel must already exist.
    std::vector<ui::Control*> order{header.txtAccNum};
    for (Fenlow* c : xCbo) order.push_back(c);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             txtResult, header.dtSubmitted, header.dtSubmittedTime, header.dtLRADate, header.dtLRATime,
             header.dtReportDate, header.dtReportTime, cmdVerify, cmdPrint, cmdSave, cmdExit})
        order.push_back(c);
    order.push_back(reagentPanel->controls().grdReagent);
    order.push_back(rtfComments);
    order.push_back(reagentPanel->controls().cboReagent);
    for (size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(int(i));
}

void frmFecalysis::txtAccNum_Validate(bool& Cancel) {
    const SampleNumberRule& rule = frameOptions().sampleNumber;
    // Only blank text is refused; the date prefix set by Fill_Results already counts as filled.
    if (vb::Trim(header.txtAccNum->Text()).isEmpty()) {
        ui::MsgBox(rule.message, ui::vbInformation, rule.title);
        Cancel = true;
        return;
    }
}

void frmFecalysis::InitDatesAndFixedLists() {
    // The pickers are set by the frame's load from the workstation's clock.
    loadFixedLists(std::vector<Fenlow*>(xCbo.begin(), xCbo.end()), QStringLiteral("Lab_Load_FecalysisValues"), false);
}

void frmFecalysis::Form_Load() {
    ResultFormFrame::Form_Load();
    sstbMain->setTab(0);
}

void frmFecalysis::loadReagentChoices() { reagentPanel->LoadReagentChoices(); }

void frmFecalysis::Fill_Results() {
    const RequestContext& c = ctx();
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..lab_getresulthcodes"), {c.RequestNum});
    if (!saved.isEmpty()) {
        const auto& row = saved.rows[0];
        // One reading of the clock serves all fallbacks below, so a date and a time picker that
        // both fall back cannot end up on different sides of midnight.
        const vb::DateTime now = vb::DateTime::now();
        rtfComments->setText(saved.text(0, QStringLiteral("result17")));
        txtResult->setText(saved.text(0, QStringLiteral("result16")));
        // List 0 takes column 1 and list 12 takes column 13, by position. The result, remarks and
        // report columns are fetched by name instead.
        for (int i = 0; i < kFindings; ++i) xCbo[size_t(i)]->setListValue(cellText(row.at(size_t(i) + 1)));
        // The report pair shows its saved texts only where the save marked them as set.
        header.dtReportDate->setValue(vb::IsNull(saved.value(0, QStringLiteral("Result35")))
                                          ? vb::Variant(now)
                                          : vb::Variant(vb::CDate(saved.value(0, QStringLiteral("Result19")))));
        // Date and time are decided separately: Result35 governs the date taken from Result19, and
        // Result36 the time taken from result21. One picker can thus show a saved value while the
        // other shows the current time. The saved text is converted only when its marker is not
        // Null.
        header.dtReportTime->setValue(vb::IsNull(saved.value(0, QStringLiteral("Result36")))
                                          ? vb::Variant(now)
                                          : vb::Variant(vb::CDate(saved.value(0, QStringLiteral("result21")))));
        header.showSavedResult(&saved, {{SavedTime::Submitted}, {SavedTime::Lra, PickerTime::Minutes}}, now,
                               nullptr);
        reagentPanel->ShowBookedReagent();
    }
    // Placed outside the saved-row block so that it serves new results as well as saved ones
    // without a number, and after it so that a number already shown is kept. With "050224-" the
    // caret goes to position 7, ready for typing the rest.
    if (header.txtAccNum->Text().isEmpty()) {
        header.txtAccNum->setText(fecalysis::accessionPrefix(vb::DateTime::today()));
        header.txtAccNum->setSelStart(header.txtAccNum->Text().size());
    }
}

void frmFecalysis::saveStatements(const QString& requestNum, int saveMode) {
    // The procedure takes 22 values by position: five leading ones, the thirteen findings, the
    // report date and time, the result and the remarks. The report pair goes as formatted text
    // from fecalysis_rules, not as date values.
    std::vector<vb::Variant> args{vb::Variant(int16_t(saveMode)), requestNum, header.submitted().text(),
                                  header.lra().text(), header.txtAccNum->Text()};
    for (Fenlow* c : xCbo) args.emplace_back(c->ListValue());
    args.emplace_back(fecalysis::reportDateText(header.dtReportDate->dateTime()));
    args.emplace_back(fecalysis::reportTimeText(header.dtReportTime->dateTime()));
    args.emplace_back(txtResult->Text());
    args.emplace_back(rtfComments->Text());
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_Fecalysis"), args);
}

void frmFecalysis::Print_Result() {
    setMousePointer(ui::vbHourglass);
    const RequestContext& c = ctx();
    // The value type "F" selects the occult report with five parameters, and any other value the
    // general report with two. File name and parameter list belong together, so change them as a
    // pair.
    if (c.ValueType == QLatin1String("F")) {
        OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_FecalOccult.RPT"), QStringLiteral("LABORATORY"),
                   {c.Title, c.Address1, c.EmployeeName, c.Pathologist, c.RequestNum});
    } else {
        OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_Fecalysis.RPT"), QStringLiteral("LABORATORY"),
                   {c.Address1, c.RequestNum});
    }
    ShowReport(false, QStringLiteral("Clinical Microscopy Result"), false);
    setMousePointer(ui::vbDefault);
}

void registerFecalysisForm() {
    registerFormClass(QStringLiteral("frmFecalysis"), formFactory<frmFecalysis>());
}

namespace {
// Registers the class as the program initializes its static objects, in addition to the callable
// function above.
const FormClassRegistration registration("frmFecalysis", formFactory<frmFecalysis>());
}  // namespace

}  // namespace lab
