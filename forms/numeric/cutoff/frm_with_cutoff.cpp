/*
 * Shows one request's results in a grid whose shape, legend, key rules, loader and save all follow
 * from the request's codes. SetupResultGrid picks the layout and keeps it in layout_, which
 * Fill_Results and the Enter handling then rely on, so it has to run before them. Keys and
 * finished edits write interpretations or threshold values into neighbouring cells of the same
 * row. Saving goes either through the row units or, for form type W, through the single Widal
 * statement. Printing picks its template from the same codes.
 */
#include "forms/numeric/cutoff/frm_with_cutoff.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "entry/form_registry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/numeric/cutoff/brastel.h"
#include "forms/numeric/cutoff/cutoff_keys.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {

constexpr int kFormWidth = 12420;
constexpr int kFormHeight = 9300;
constexpr int kAreaLeft = 120;
constexpr int kAreaWidth = 10005;
constexpr int kGridTop = 1900;
constexpr int kGridHeight = 2500;
// The areas below the grid are stacked from one another: the legends start at 1900 + 2500 + 90 =
// 4490, the remarks at 5870 and the reagents at 7265. Changing the grid's height moves them all.
constexpr int kLegendTop = kGridTop + kGridHeight + 90;
constexpr int kLegendHeight = 1290;
constexpr int kRemarksTop = kLegendTop + kLegendHeight + 90;
constexpr int kReagentTop = kRemarksTop + 945 + 360 + 90;
constexpr int kButtonsLeft = 10300;

const char* const kAnaRemarks =
    "For the diagnosis of SLE, dsDNA antibodies are considered to be the most  specific markers. Sm antibodies "
    "occur also in SLE patients as specific marker with prevalence of 20 - 30%. U1-snRNP antibodies are prominent "
    "marker in patients with Mixed Connective Tissue Diseases (MCTD). SS-A/Ro and SS-B/La antibodies are invoked "
    "in Sjogren`s Syndrome (SS). Scl-70 antibodies and Centromere antibodies are frequently associated with "
    "Scleroderma. Centromere antibodies occur with a very high incidence in patients with CREST Syndrome. The JO-1 "
    "antigen is the most prominent target of antibodies in patients with Poly- and Dermatomyositis.";

FrameOptions cutOffOptions() {
    FrameOptions o;
    o.clock = NewResultClock::Workstation;
    return o;
}

// The legend labels: (index, caption, left, top) inside their frame.
struct LegendLabel {
    int index;
    const char* caption;
    int left;
    int top;
};

constexpr int kRow1 = 300, kRow2 = 600, kRow3 = 900;
// Both legend tables feed one Label1 array and one lookup vector, so their indexes must not
// overlap. This one uses 0 to 11, the ratio table takes its numbers from 12 to 23.
const LegendLabel kCommonCodeLabels[] = {
    {1, "F1 = ", 240, kRow1},   {0, "POSITIVE", 900, kRow1},        {2, "F2 =", 240, kRow2},
    {4, "NEGATIVE", 900, kRow2}, {3, "F3 =", 240, kRow3},           {5, "REACTIVE", 900, kRow3},
    {6, "F4 = ", 5100, kRow1},  {7, "NON - REACTIVE", 5760, kRow1}, {8, "F5 =", 5100, kRow2},
    {10, "INDERTERMINATE", 5760, kRow2}, {9, "F6 =", 5100, kRow3}, {11, "EQUIVOCAL", 5760, kRow3}};
const LegendLabel kRatioLabels[] = {
    {22, "( - )", 600, kRow1},  {19, "NEGATIVE", 2400, kRow1},  {14, "< 1.0", 5400, kRow1},
    {21, "( +/- )", 600, kRow2}, {15, "EQUIVOCAL", 2400, kRow2}, {13, "1.0 to 1.4", 5400, kRow2},
    {20, "( + )", 600, kRow3},  {23, "POSITIVE", 2400, kRow3},  {12, "> 1.4", 5400, kRow3}};

// The F1..F6 rows of the common-codes legend: key label and text label indexes.
const int kKeyLabel[6] = {1, 2, 3, 6, 8, 9};
// Runs parallel to the key labels: position 3 is F4, with key label 6 and text label 7. The two
// arrays must be changed together.
const int kTextLabel[6] = {0, 4, 5, 7, 10, 11};

}  // namespace

// The controls are built before a request is known, so nothing here may depend on its codes.
// Save_Widal is also published by name and accepts no arguments.
frmWithCutOff::frmWithCutOff() : ResultFormFrame(QStringLiteral("frmWithCutOff"), cutOffOptions()) {
    buildControls();
    addMethod(QStringLiteral("Save_Widal"), [this](com::Args& args) {
        requireArgs(args, 0, 0);
        return vb::Variant(Save_Widal());
    });
}

// Defined here because the header only forward-declares ReagentPanel, and the unique_ptr needs the
// full type to delete it.
frmWithCutOff::~frmWithCutOff() = default;

void frmWithCutOff::buildControls() {
    setClientSize(kFormWidth, kFormHeight);
    const HeaderParts& parts = frameOptions().header;
    header.build(*this, parts, kAreaLeft, 120, nullptr, frameOptions().sampleNumber);

    // The panel takes what is left of the form's height: 9300 - 7265 - 120 = 1915.
    ReagentPanelControls rp =
        placeReagentPanel(*this, 2100, 1440, kAreaLeft, kReagentTop, kAreaWidth, kFormHeight - kReagentTop - 120);
    rp.caption->Move(kAreaLeft, rp.caption->Top(), 1950);
    reagentPanel = std::make_unique<ReagentPanel>(rp, ReagentPanelLayout::cutOff());
    reagentPanel->connectComboClick();
    // The selection gets a plain pointer while the form keeps ownership, so the panel has to exist
    // before this line and must not be replaced without setting it again.
    reagentSelection_.setPanel(reagentPanel.get());

    auto* lblProf = add<ui::Label>("lblProfNum", 6100, 1485, 1850, 255);
    lblProf->setCaption("Proficiency Cert. No.");
    txtProfNum = add<ui::TextBox>("txtProfNum", 7980, 1440, 2145, 315);

    grdEntry = add<Brastel>("grdEntry", kAreaLeft, kGridTop, kAreaWidth, kGridHeight);
    grdEntry->setForeColor(ui::vbBlack);  // typed text readable on the editor's cream
    grdEntry->KeyDown = [this](int16_t& k, int16_t& s) { grdEntry_KeyDown(k, s); };
    grdEntry->KeyPress = [this](int16_t& k) { grdEntry_KeyPress(k); };
    grdEntry->Edited = [this] { grdEntry_Edited(); };

    buildLegends(kAreaLeft, kLegendTop);
    header.buildRemarks(*this, parts, kAreaLeft, kRemarksTop, kAreaWidth);
    buildActionButtons(kButtonsLeft, kGridTop);
}

// Both frames are placed on the same spot, and setupLegends later decides from the examination
// code which of them shows.
void frmWithCutOff::buildLegends(int left, int top) {
    // Room for indexes 0 to 23. Numbers that neither table uses, 16 to 18, stay null and must not
    // be dereferenced.
    legendLabels_.assign(24, nullptr);
    fraCommonCodes = add<ui::Frame>("fraCommonCodes", left, top, kAreaWidth, kLegendHeight);
    fraCommonCodes->setCaption("Common Codes");
    for (const LegendLabel& l : kCommonCodeLabels) {
        // Key labels are told from text labels by their left edge alone. Moving a key column in
        // the table means changing these two numbers too, or its labels get the wide format.
        const bool keyLabel = l.left == 240 || l.left == 5100;
        auto* label = addArray<ui::Label>("Label1", l.index, l.left, l.top, keyLabel ? 620 : 3800, 255, fraCommonCodes);
        label->setCaption(l.caption);
        legendLabels_[size_t(l.index)] = label;
    }
    frLegend = add<ui::Frame>("frLegend", left, top, kAreaWidth, kLegendHeight);
    frLegend->setCaption("INTERPRETATION OF RATIO");
    for (const LegendLabel& l : kRatioLabels) {
        auto* label = addArray<ui::Label>("Label1", l.index, l.left, l.top, 2600, 255, frLegend);
        label->setCaption(l.caption);
        legendLabels_[size_t(l.index)] = label;
    }
    frLegend->setVisible(false);
}

// The grid is sized first, since the column settings and header texts below address columns that
// must already exist.
void frmWithCutOff::SetupResultGrid() {
    const RequestContext& c = ctx();
    layout_ = cutoff::layoutFor(c.FormType, c.ValueType, c.Code);
    const cutoff::LayoutSpec spec = cutoff::layoutSpec(layout_, c.ValueType);
    grdEntry->setCols(int32_t(spec.columns.size()));
    grdEntry->setRows(spec.rows);
    grdEntry->setFixedCols(spec.fixedCols);
    for (int i = 0; i < spec.columns.size(); ++i) grdEntry->setColWidth(i, spec.columns[i].width);
    for (int i = 0; i < spec.columns.size(); ++i)
        if (spec.columns[i].alignment >= 0) grdEntry->setColAlignment(i, int16_t(spec.columns[i].alignment));
    for (int i = 0; i < spec.columns.size(); ++i)
        if (spec.columns[i].locked) grdEntry->setColLocked(i, true);
    for (int i = 0; i < spec.columns.size(); ++i) grdEntry->setTextMatrix(0, i, spec.columns[i].header);
    // Captions start one row down because row 0 holds the headers: caption 0 goes to row 1.
    // Layouts without captions skip the loop.
    for (int r = 0; r < spec.rowCaptions.size(); ++r) grdEntry->setTextMatrix(r + 1, 0, spec.rowCaptions[r]);
    setupLegends();
}

void frmWithCutOff::setupLegends() {
    const cutoff::Legend legend = cutoff::legendFor(ctx().Code);
    fraCommonCodes->setVisible(legend.commonCodes);
    frLegend->setVisible(legend.ratio);
    for (int f = 0; f < 6; ++f) {
        ui::Label* key = legendLabels_[size_t(kKeyLabel[f])];
        ui::Label* text = legendLabels_[size_t(kTextLabel[f])];
        // A key without a text yields an empty caption, and then both of its labels are hidden.
        // The caption is left alone in that case.
        const QString caption = legend.texts.value(f);
        key->setVisible(!caption.isEmpty());
        text->setVisible(!caption.isEmpty());
        if (!caption.isEmpty()) text->setCaption(caption);
    }
}

// Examination code 59 starts with a ready-made remark; other codes start empty.
QString frmWithCutOff::newResultRemarks() const {
    return ctx().Code == QLatin1String("59") ? QString::fromLatin1(kAnaRemarks) : QString();
}

void frmWithCutOff::loadReagentChoices() { reagentPanel->LoadReagentChoices(); }

bool frmWithCutOff::runSave() {
    return ctx().FormType == QLatin1String("W") ? Save_Widal() : Save_Entries();
}

bool frmWithCutOff::isThresholdLayout() const {
    const RequestContext& c = ctx();
    return c.FormType == QLatin1String("I") || (c.FormType == QLatin1String("P") && c.ValueType == QLatin1String("I"));
}

// --- keys

void frmWithCutOff::Form_KeyDown(int16_t& KeyCode, int16_t&) {
    const QString& code = ctx().Code;
    // A common-code key replaces the editor's text and may fill a second cell of the row. A
    // negative otherColumn means no second cell, and some keys fill it only when the grid has more
    // than six columns.
    if (const auto key = cutoff::commonCodeKey(code, KeyCode)) {
        grdEntry->setText(key->editorText);
        if (key->otherColumn >= 0 && (!key->onlyWithMoreThanSixCols || grdEntry->Cols() > 6))
            grdEntry->setTextMatrix(grdEntry->Row(), key->otherColumn, key->otherText);
        // KeyCode is passed by reference, so setting it to zero keeps the key from acting further.
        if (key->swallow) KeyCode = 0;
        return;
    }
    // For code 88, Enter turns the index in column 2 into an interpretation in column 3. An empty
    // index leaves column 3 as it was.
    if (code == QLatin1String("88") && KeyCode == ui::vbKeyReturn) {
        const int row = grdEntry->Row();
        const QString index = grdEntry->TextMatrix(row, 2);
        // A typed index that is no number clears an earlier interpretation.
        if (!index.isEmpty()) grdEntry->setTextMatrix(row, 3, cutoff::indexInterpretation(index));
    }
}

void frmWithCutOff::grdEntry_KeyDown(int16_t& KeyCode, int16_t&) {
    if (KeyCode == ui::vbKeyReturn) {
        const int last = cutoff::lastEntryColumn(layout_, grdEntry->Cols());
        // The lookup comes before the cursor moves, so it works on the row just entered and not on
        // the next one.
        if (isThresholdLayout()) LookupThresholdValue(grdEntry->Row());
        // Enter wraps to the next row only from the layout's last entry column. On the bottom row
        // it stays put, as there is no row to go to.
        if (grdEntry->Row() < grdEntry->Rows() - 1 && grdEntry->col() == last) {
            grdEntry->setCol(cutoff::restartColumn(layout_));
            grdEntry->setRow(grdEntry->Row() + 1);
        }
        return;
    }
    if (ctx().Code != QLatin1String("59")) {
        if (isThresholdLayout()) LookupThresholdValue(grdEntry->Row());
    } else {
        // For code 59 any key other than Enter refreshes the ratio interpretation, from the text
        // the cell held before this key.
        applyRatioRule(grdEntry->Row());
    }
}

void frmWithCutOff::grdEntry_KeyPress(int16_t& KeyAscii) {
    // Only the ratio column of code 59 is filtered, with digits and the decimal point as the
    // permitted characters. Other cells accept free text.
    if (ctx().Code == QLatin1String("59") && grdEntry->col() == 2)
        KeyAscii = FilterKey(KeyAscii, QStringLiteral("1234567890."), true);
}

// The key-down rules read the cell before the key changes it; the cell's
// final text decides the interpretation and the threshold.
void frmWithCutOff::grdEntry_Edited() {
    // Column 2 is the input of both rules; edits elsewhere change neither the interpretation nor
    // the threshold.
    if (grdEntry->col() != 2) return;
    if (ctx().Code == QLatin1String("59"))
        applyRatioRule(grdEntry->Row());
    else if (isThresholdLayout())
        LookupThresholdValue(grdEntry->Row());
}

// Column 3 is derived from column 2 and overwritten each time, so text typed there does not
// survive the next change. The header row is left untouched.
void frmWithCutOff::applyRatioRule(int row) {
    if (row < 1 || row >= grdEntry->Rows()) return;
    grdEntry->setTextMatrix(row, 3, cutoff::ratioInterpretation(grdEntry->TextMatrix(row, 2)));
}

// --- filling and printing

void frmWithCutOff::Fill_Results() {
    const RequestContext& c = ctx();
    // The request's own method goes in first, because LoadCutOffResults may replace it with the
    // method stored in the saved rows.
    header.txtMethod->setText(c.Method);
    // Three layouts share one loader. Without a layout nothing is loaded and the grid keeps its
    // empty state.
    switch (layout_) {
    case cutoff::Layout::Ratio:
    case cutoff::Layout::CutOff:
    case cutoff::Layout::Threshold: LoadCutOffResults(); break;
    case cutoff::Layout::ShortForm: LoadShortFormResults(); break;
    case cutoff::Layout::Widal: LoadWidalResult(); break;
    case cutoff::Layout::None: break;
    }
    reagentPanel->ShowBookedReagent();
}

void frmWithCutOff::Print_Result() {
    const RequestContext& c = ctx();
    const QString file = cutoff::reportTemplateFor(c.FormType, c.ValueType, c.Code);
    ReportParameters params{c.Address1, c.RequestNum};
    // This template takes the entry mode as a third parameter. The comparison is case-sensitive,
    // so the odd capitals must match the name that reportTemplateFor returns.
    if (file == QLatin1String("LabPrint_ShortFormWIthRemark.RPT")) params.emplace_back(QString::number(c.EntryMode));
    OpenReport(ReportFolder() + QStringLiteral("\\") + file, QStringLiteral("LABORATORY"), params);
    ShowReport(false, QStringLiteral("Laboratory Result"), false);
}

// Has to run before the form is opened by name; the string must equal the name given in the
// constructor.
void registerCutOffForm() {
    registerFormClass(QStringLiteral("frmWithCutOff"), formFactory<frmWithCutOff>());
}

}  // namespace lab
