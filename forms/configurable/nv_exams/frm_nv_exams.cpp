/*
 * Runs a result form whose examinations are entered in a grid, with two function keys that fill in
 * frequent answers. The constructor makes the controls and connects the grid's events to the
 * handlers; setupResultArea later fills the grid for the current request and sets the legend.
 * During entry the handlers filter keys, write quick results and, for one format, flag the value
 * against its range. The grid's columns are addressed by number: 2 is the result, 4 the flag, 5
 * and 6 the low and high ends of the range.
 */
#include "forms/configurable/nv_exams/frm_nv_exams.h"

#include "entry/form_registry.h"
#include "entry/request_context.h"
#include "forms/configurable/exam_entry/exam_report.h"
#include "forms/configurable/exam_entry/ornquil.h"
#include "forms/configurable/nv_exams/nv_entry_rules.h"
#include "platform/controls/progress_bar.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/send_keys.h"
#include "platform/ui/units.h"

namespace lab {

namespace {

constexpr int kFormWidth = 12300;
constexpr int kFormHeight = 6400;
constexpr int kGridLeft = 0, kGridTop = 1300, kGridWidth = 10035, kGridHeight = 3300;
// Tops are chained downwards from the grid: the legend stands at 4660 and the progress bar at
// 5560. A taller grid pushes both down and may need a larger kFormHeight, as the bar already ends
// at 5875 of 6400.
constexpr int kLegendTop = kGridTop + kGridHeight + 60;
constexpr int kProgressTop = kLegendTop + 900;
constexpr int kButtonsLeft = 10200;

FrameOptions nvExamsOptions() {
    FrameOptions o;
    o.clock = NewResultClock::Server;
    o.printOnlyWhenAsked = true;  // only "Verify, Save & Print" prints
    o.header.remarksHeight = 315;
    o.save.reagentBooking = false;  // no reagent panel
    return o;
}

}  // namespace

frmNVExams::frmNVExams() : ResultFormFrame(QStringLiteral("frmNVExams"), nvExamsOptions(), ResetAutoClose) {
    buildControls();
    // Makes Setup_Exam callable by name; it accepts no arguments and gives back an empty Variant.
    addMethod(QStringLiteral("Setup_Exam"), [this](com::Args& args) {
        requireArgs(args, 0, 0);
        Setup_Exam();
        return vb::Variant();
    });
}

frmNVExams::~frmNVExams() = default;

void frmNVExams::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    band = buildExamHeader(*this, header, frameOptions().header, frameOptions().sampleNumber, true);

    ExamEntry = add<Ornquil>("ExamEntry", kGridLeft, kGridTop, kGridWidth, kGridHeight);
    ExamEntry->setForeColor(ui::vbBlack);
    ExamEntry->KeyPress = [this](int16_t& k) { ExamEntry_KeyPress(k); };
    ExamEntry->KeyDown = [this](int16_t& k, int16_t& s) { ExamEntry_KeyDown(k, s); };
    ExamEntry->AfterEdit = [this] { ExamEntry_AfterEdit(); };

    frmComCodes = add<ui::Frame>("frmComCodes", kGridLeft, kLegendTop, kGridWidth, 800);
    frmComCodes->setCaption("Common Codes");
    // Indexed by the label's own number, so slots 1 and 2 stay null: 0 and 4 name the keys, 5 and
    // 3 show their texts.
    legend_.assign(6, nullptr);
    struct L { int index; const char* caption; int left; int top; int width; };
    const L labels[] = {{0, "F1", 240, 300, 400}, {5, "POSITIVE", 700, 300, 4200},
                        {4, "F2", 5100, 300, 400}, {3, "NEGATIVE ", 5560, 300, 4200}};
    for (const L& l : labels) {
        auto* label = addArray<ui::Label>("Label1", l.index, l.left, l.top, l.width, 255, frmComCodes);
        label->setCaption(QString::fromLatin1(l.caption));
        legend_[size_t(l.index)] = label;
    }
    frmComCodes->setVisible(false);

    lblProgress = add<ui::Label>("lblProgress", kGridLeft + 120, kProgressTop + 30, 3800, 255);
    lblProgress->setCaption("Saving Progress");
    pbarSave = add<ui::ProgressBar>("pbarSave", kGridLeft + 4000, kProgressTop, kGridWidth - 4000, 315);
    lblProgress->setVisible(false);
    pbarSave->setVisible(false);

    buildActionButtons(kButtonsLeft, kGridTop);
    // Tab leaves the grid's last row for the Save button.
    cmdSave->setTabIndex(ExamEntry->TabIndex() + 1);
}

ui::Label* frmNVExams::legendLabel(int index) const {
    // The result is also null for the unfilled slots 1 and 2, so a caller must test it even for an
    // index in range.
    return index >= 0 && index < int(legend_.size()) ? legend_[size_t(index)] : nullptr;
}

// Load: the grid's rows of the request, then the legend (the frame has run
// SetMedTechFrame before and reads the saved header after).
void frmNVExams::setupResultArea() {
    const RequestContext& c = ctx();
    ExamEntry->Move(kGridLeft, kGridTop, kGridWidth, kGridHeight);
    ExamEntry->setDataConnection(c.Connection);
    ExamEntry->LoadExams(c.RequestNum, c.EntryMode);
    ExamEntry->RefreshGrid();
    // Counted from 0 without the heading row: 5 examinations make 6 rows and give 4, while a grid
    // with only its heading gives -1.
    LastRowIndex = int16_t(ExamEntry->Rows() - 2);
    FormatCode = exams::formatCodeOf(c.FormType, c.ValueType);
    Setup_Exam();
    setupLegend();
}

void frmNVExams::setupLegend() {
    const QString& code = ctx().Code;
    const nvexams::QuickResults quick = nvexams::quickResultsFor(code);
    static const QStringList designed{"160", "252", "163", "129", "64", "37"};
    // The listed codes keep the captions set in buildControls; other codes show the texts of their
    // own quick results.
    if (!designed.contains(code)) {
        legend_[5]->setCaption(quick.f1);
        legend_[3]->setCaption(quick.f2);
    }
    legend_[4]->setVisible(!quick.f2.isEmpty());
    legend_[3]->setVisible(!quick.f2.isEmpty());
    if (code == QLatin1String("45")) band.lblMethod->setCaption("Specimen");
    frmComCodes->setVisible(true);
}

void frmNVExams::Fill_Results() { fillExamHeader(header); }

// --- entry in the grid

void frmNVExams::ExamEntry_KeyPress(int16_t& KeyAscii) {
    KeyAscii = nvexams::filterGridKey(ctx().FormType, KeyAscii);
    // Compares the key as the filter left it. Return on the last row goes to the Save button if
    // that is visible, and the zero swallows the key so that the grid does not act on it as well.
    if (KeyAscii == ui::vbKeyReturn && ExamEntry->Row() == ExamEntry->Rows() - 1 && cmdSave->Visible()) {
        cmdSave->SetFocus();
        KeyAscii = 0;
    }
}

void frmNVExams::ExamEntry_KeyDown(int16_t& KeyCode, int16_t&) {
    // Tab on the last row: the key's own move goes on to cmdSave, next in the tab order.
    if (KeyCode == ui::vbKeyTab) return;
    if (KeyCode != ui::vbKeyF1 && KeyCode != ui::vbKeyF2) return;
    const nvexams::QuickResults quick = nvexams::quickResultsFor(ctx().Code);
    const QString text = KeyCode == ui::vbKeyF1 ? quick.f1 : quick.f2;
    if (text.isEmpty() || ExamEntry->Rows() < 2) return;
    // Into the row being edited (the first exam row when none is).
    const int row = ExamEntry->Row() >= 1 && ExamEntry->Row() < ExamEntry->Rows() ? ExamEntry->Row() : 1;
    if (ExamEntry->col() == 2)
        ExamEntry->setText(text);
    else
        ExamEntry->SetCell(row, 2, text);
    KeyCode = 0;
    // Sent once the function key is cancelled, so that a quick result is followed by a move onward
    // as if Tab had been pressed.
    ui::SendKeys(QStringLiteral("{TAB}"));
}

void frmNVExams::ExamEntry_AfterEdit() {
    FormatCode = exams::formatCodeOf(ctx().FormType, ctx().ValueType);
    if (FormatCode != QLatin1String("9")) return;
    const int row = ExamEntry->Row();
    const QString flag = Check_Range(ExamEntry->Text(), ExamEntry->GetCell(row, 5), ExamEntry->GetCell(row, 6));
    ExamEntry->SetCell(row, 4, flag);
}

QString frmNVExams::Check_Range(const QString& value, const QString& low, const QString& high) {
    const nvexams::RangeCheck check = nvexams::checkRange(value, low, high);
    if (check.rowColour) ExamEntry->setRowHighlight(ui::Color(*check.rowColour), 0, 0xFFFFFF);
    return check.flag;
}

void frmNVExams::Print_Result() { exams::PrintExamReport(); }

// The order matters: && stops at a failed build, so nothing is executed then and the save reports
// false.
bool frmNVExams::runSave() { return Build_Statements() && Execute_Statements(); }

void registerNVExamsForm() {
    registerFormClass(QStringLiteral("frmNVExams"), formFactory<frmNVExams>());
}

namespace {
// Registers the form during static initialisation. A linker may leave this object out when the
// code sits in a static library; registerNVExamsForm does the same by an explicit call.
const FormClassRegistration registration("frmNVExams", formFactory<frmNVExams>());
}  // namespace

}  // namespace lab
