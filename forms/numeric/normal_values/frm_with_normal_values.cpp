// The normal-values form: its controls, loading, filling and the keys
// outside the grid.
#include "forms/numeric/normal_values/frm_with_normal_values.h"

#include "dialogs/grid_entry.h"
#include "entry/form_registry.h"
#include "entry/request_context.h"
#include "forms/numeric/normal_values/nv_columns.h"
#include "forms/numeric/normal_values/nv_reagent_panel.h"
#include "forms/numeric/normal_values/nv_result_grid.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {

// The remarks height given here is the same 285 that buildHeader uses when it creates the box.
FrameOptions normalValuesOptions() {
    FrameOptions o;
    o.header.remarksHeight = 285;
    o.clock = NewResultClock::Workstation;
    o.printOnlyWhenAsked = false;  // every action button prints
    return o;
}

// The remarks box grows while it is being written in.
constexpr int kRemarksOpen = 2000;
constexpr int kRemarksClosed = 315;
constexpr ui::Color kInstrumentNameColor = ui::RGB(192, 0, 0);

// Creates a label as one member of a control array and returns it for further styling. A null
// container puts it on the form itself, as the remarks caption needs.
ui::Label* caption(ui::Form& f, const QString& name, int index, const QString& text, int left, int top,
                   int width, ui::Container* in) {
    auto* l = f.addArray<ui::Label>(name, index, left, top, width, 255, in);
    l->setCaption(text);
    return l;
}

}  // namespace

// Controls are built first, then ValiText is published by name. It takes exactly three arguments,
// converted to an integer, a text and a flag.
frmWithNormalValues::frmWithNormalValues() : ResultFormFrame("frmWithNormalValues", normalValuesOptions()) {
    build();
    addMethod(QStringLiteral("ValiText"), [this](com::Args& args) {
        requireArgs(args, 3, 3);
        return vb::Variant(ValiText(args[0].toInteger(), args[1].toString(), args[2].toBool()));
    });
}

frmWithNormalValues::~frmWithNormalValues() = default;

// The header must come first: it creates the reagent panel, whose grid buildActionArea then adds.
void frmWithNormalValues::build() {
    setCaption(QStringLiteral("Result Entry"));
    setClientSize(15240, 8940);
    buildHeader();
    buildResultArea();
    buildActionArea();
}

void frmWithNormalValues::buildHeader() {
    fraMethod = add<ui::Frame>("fraMethod", 120, 60, 15000, 1560);
    // This form places the header controls itself but stores them in the shared header's members,
    // so the code that fills and reads the header finds them there.
    ResultHeader& h = header;

    caption(*this, "lblLabels", 30, "Sample Number", 120, 240, 1500, fraMethod);
    h.txtAccNum = add<ui::TextBox>("txtAccNum", 1650, 200, 1750, 315, fraMethod);
    h.txtAccNum->setMaxLength(15);

    caption(*this, "lblLabels", 31, "Sample Submitted", 3600, 240, 1750, fraMethod);
    h.dtSubmitted = add<ui::DTPicker>("dtSubmitted", 5350, 200, 1400, 315, fraMethod);
    h.dtSubmittedTime = add<ui::DTPicker>("dtSubmittedTime", 6790, 200, 1500, 315, fraMethod);

    caption(*this, "lblLabels", 9, "Time Finished", 8500, 240, 1400, fraMethod);
    h.dtFinishedDate = add<ui::DTPicker>("dtFinishedDate", 9900, 200, 1400, 315, fraMethod);
    h.dtFinishedTime = add<ui::DTPicker>("dtFinishedTime", 11340, 200, 1500, 315, fraMethod);

    // The LRA pair is not shown on this form, yet it is filled and saved.
    auto* lra = caption(*this, "lblLabels", 32, "LRA Logbook Time", 12240, 240, 1400, fraMethod);
    // These pickers overlap the finished time, which spans 11340 to 12840 while they begin at
    // 12240. That does no harm as long as they stay hidden.
    h.dtLRADate = add<ui::DTPicker>("dtLRADate", 12240, 200, 1300, 315, fraMethod);
    h.dtLRATime = add<ui::DTPicker>("dtLRATime", 13580, 200, 1300, 315, fraMethod);
    lra->setVisible(false);
    h.dtLRADate->setVisible(false);
    h.dtLRATime->setVisible(false);
    // The hidden LRA pickers are set up like the visible ones because their values are still used.
    // A picker added to the header belongs in one of these two lists.
    for (ui::DTPicker* p : {h.dtSubmitted, h.dtFinishedDate, h.dtLRADate}) ResultHeader::asDatePicker(p);
    for (ui::DTPicker* p : {h.dtSubmittedTime, h.dtFinishedTime, h.dtLRATime}) ResultHeader::asTimePicker(p);

    caption(*this, "lblLabels", 4, "Method", 120, 660, 1500, fraMethod);
    h.txtMethod = add<ui::TextBox>("txtMethod", 1650, 620, 3100, 315, fraMethod);

    // Created inside the method frame here, while its grid is added later at the bottom of the
    // form. Both steps work on the same panel object.
    reagentPanel_ = std::make_unique<NormalValuesReagentPanel>(*this, fraMethod, 4900, 620);

    chkInstrument = add<ui::CheckBox>("chkInstrument", 10700, 640, 1000, 285, fraMethod);
    chkInstrument->setCaption("Manual");
    // Manual is the starting state, and the instrument's name beside it starts hidden.
    chkInstrument->setValue(ui::vbChecked);
    lblInstrumentName = add<ui::Label>("lblInstrumentName", 11750, 660, 3100, 255, fraMethod);
    lblInstrumentName->setForeColor(kInstrumentNameColor);
    lblInstrumentName->setFontBold(true);
    lblInstrumentName->setVisible(false);

    chkAge = add<ui::CheckBox>("chkAge", 120, 1100, 2000, 285, fraMethod);
    chkAge->setCaption("Age Normal Values");
    // The age choice sits in a borderless frame of its own, so the label and the list are shown or
    // hidden with one call. It starts hidden.
    fraAge = add<ui::Frame>("fraAge", 2200, 980, 4700, 500, fraMethod);
    fraAge->setBorderStyle(0);
    lblAge = add<ui::Label>("lblAge", 60, 150, 500, 255, fraAge);
    lblAge->setCaption("Age");
    cboAge = add<ui::ComboBox>("cboAge", 600, 100, 4000, 315, fraAge);
    cboAge->setStyle(ui::vbComboDropdownList);
    fraAge->setVisible(false);

    cboMethod = add<ui::ComboBox>("cboMethod", 7050, 1060, 2200, 315, fraMethod);
    // Shares its position with the method list and is never meant to be seen together with it,
    // hence hidden at once.
    cboReagentIndex = add<ui::ComboBox>("cboReagentIndex", 7050, 1060, 1000, 315, fraMethod);
    cboReagentIndex->setVisible(false);

    caption(*this, "Label2", 2, "Proficiency Cert. No.", 9450, 1100, 2100, fraMethod);
    txtProfNum = add<ui::TextBox>("txtProfNum", 11600, 1060, 2000, 315, fraMethod);

    // Remarks: on the form, one line high until it is written in.
    lblRemarks = caption(*this, "lblRemarks", 0, " Remarks", 120, 6030, 900, nullptr);
    h.txtRemarks = add<ui::RichTextBox>("txtRemarks", 1080, 6000, 8040, 285);

    // Called after the header controls have been created, since it works on the pointers stored
    // above.
    h.wire(*this, frameOptions().header, frameOptions().sampleNumber);
    // The open box reaches from 6000 down to 8000 and so covers part of the reagent grid, which
    // starts at 6420. Losing the focus shrinks it again and uncovers the grid.
    h.txtRemarks->GotFocus = [this] { header.txtRemarks->setHeight(kRemarksOpen); };
    h.txtRemarks->LostFocus = [this] { header.txtRemarks->setHeight(kRemarksClosed); };
    // Enter in the method box goes to the grid's conventional result column.
    h.txtMethod->setEnterMovesNext(false);
    // With the automatic move switched off, this handler alone decides where Enter leads.
    h.txtMethod->KeyDown = [this](int16_t& k, int16_t& s) { txtMethod_KeyDown(k, s); };

    chkInstrument->Click = [this] { chkInstrument_Click(); };
    chkAge->Click = [this] { chkAge_Click(); };
    cboAge->Click = [this] { cboAge_Click(); };
    cboMethod->Click = [] {};
}

void frmWithNormalValues::buildResultArea() {
    Frame1 = add<ui::Frame>("Frame1", 120, 1680, 15000, 4200);
    // The headings stand over the two unit groups (columns 3 to 7, 8 to 12).
    lblSI = addArray<ui::Label>("Label1", 1, 120 + 2900, 150, 4500, 255, Frame1);
    lblSI->setCaption("SI");
    lblConventional = addArray<ui::Label>("Label1", 0, 120 + 7400, 150, 4500, 255, Frame1);
    lblConventional->setCaption("CONVENTIONAL");
    for (ui::Label* l : {lblSI, lblConventional}) {
        l->setAlignment(ui::vbCenter);
        l->setFontBold(true);
    }
    grdEntry_ = add<grdEntry>("grdEntry", 120, 450, 14760, 3630, Frame1);
    grdEntry_->setBackColor_TextEntry(nv::kEditorBackColor);
    // The edit box starts hidden in the grid's top left corner.
    txtEditCell = add<ui::TextBox>("txtEditCell", 120, 450, 600, 285, Frame1);
    txtEditCell->setVisible(false);

    grdEntry_->KeyPress = [this](int16_t& k) { grdEntry_KeyPress(k); };
    grdEntry_->KeyDown = [this](int16_t& k, int16_t& s) { grdEntry_KeyDown(k, s); };
    grdEntry_->Change = [this] { grdEntry_Change(); };
    // Entering a cell clears the typed mark, so typing in one cell does not count for the next.
    grdEntry_->EnterCell = [this] { cellTyped_ = false; };
    grdEntry_->RowColChange = [this] { grdEntry_RowColChange(); };
}

void frmWithNormalValues::buildActionArea() {
    reagentPanel_->buildGrid(*this, 120, 6420, 9000, 2400);
    // The panel receives a function and not a number, because LastResultRow changes after this
    // point. Each call reads the current value.
    reagentPanel_->setResultRowCount([this] { return int(LastResultRow); });
    // Stands to the right of the reagent grid, which ends at 9120, and holds the key hints
    // together with the action buttons.
    fraAll = add<ui::Frame>("fraAll", 9240, 5940, 5880, 2900);
    fraAll->setBorderStyle(0);
    auto* hint3 =
        caption(*this, "Label2", 0, "To change Normal Value - click on the item the press", 60, 240, 3500, fraAll);
    auto* f3 = caption(*this, "Label2", 1, "F3", 60, 750, 600, fraAll);
    auto* hint4 =
        caption(*this, "Label2", 3, "To change Reagent Value - click on the item the press", 60, 1260, 3500, fraAll);
    auto* f4 = caption(*this, "Label2", 4, "F4", 60, 1770, 600, fraAll);
    for (ui::Label* l : {hint3, hint4}) {
        l->setWordWrap(true);
        // The hint texts are too long for one line, so they wrap and need more than the 255 the
        // caption helper gives.
        l->setHeight(480);
    }
    for (ui::Label* l : {f3, f4}) l->setFontBold(true);
    buildActionButtons(3800, 60, fraAll);
}

void frmWithNormalValues::SetupResultGrid() { nv::SetupResultGrid(*grdEntry_); }

void frmWithNormalValues::setupResultArea() { SetupResultGrid(); }

// The base class loads first, and the cursor is then placed in the SI result column. A hidden grid
// is left alone.
void frmWithNormalValues::Form_Load() {
    ResultFormFrame::Form_Load();
    if (grdEntry_->Visible()) grdEntry_->setCol(nv::col::SIResult);
}

void frmWithNormalValues::loadReagentChoices() { reagentPanel_->LoadReagentChoices(); }

// The caller gets a plain pointer to the panel; ownership stays with the form.
const ReagentSelection* frmWithNormalValues::reagents() const { return reagentPanel_.get(); }

// Rows are loaded first, then the method list is brought in line with them, and the booked reagent
// comes last. In between, the request's entry mode decides which result column can be edited.
void frmWithNormalValues::Fill_Results() {
    LoadNormalValueResults();
    SyncMethodCombo();
    if (ctx().intResult == nv::kConventionalEntry) {
        // In conventional entry the left heading takes the name CONVENTIONAL and the right one
        // goes blank. The other branch leaves the headings as buildResultArea set them.
        lblSI->setCaption(QStringLiteral("CONVENTIONAL"));
        lblConventional->setCaption(QString());
        grdEntry_->setEnableColumn(nv::col::SIResult, false);
        grdEntry_->setEnableColumn(nv::col::ConvResult, true);
    } else {
        // Exactly one of the two result columns is enabled in either branch, so a result is typed
        // in one unit system only. Both calls are needed, as the form may have been filled in the
        // other mode before.
        grdEntry_->setEnableColumn(nv::col::SIResult, true);
        grdEntry_->setEnableColumn(nv::col::ConvResult, false);
    }
    showBookedReagent();
}

void frmWithNormalValues::showBookedReagent() { reagentPanel_->ShowBookedReagent(); }

void frmWithNormalValues::txtMethod_KeyDown(int16_t& KeyCode, int16_t& /*Shift*/) {
    if (KeyCode != ui::vbKeyReturn) return;
    // The column is chosen before the focus moves, so the cursor is already in the right place on
    // arrival. If the grid cannot take the focus, the column is still set.
    grdEntry_->setCol(nv::col::ConvResult);
    if (grdEntry_->canFocus()) grdEntry_->SetFocus();
}

// Links the class name to its factory, so the form can be opened by that text. It must match the
// name passed to the base class.
void registerNormalValuesForm() {
    registerFormClass(QStringLiteral("frmWithNormalValues"), formFactory<frmWithNormalValues>());
}

}  // namespace lab
