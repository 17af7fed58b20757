/*
 * Builds a three-page result form, fills it from the saved request or from the list of active
 * antibiotics, and writes the grid and fields back to the database. The pages create the header's
 * controls, so they are built before header.wire and wireKeys connect them. Fill_Results binds one
 * table to grdTable, FormatAntibioticGrid prepares it, and saveStatements later reads the codes
 * out of the same grid. Hidden controls take part as well: the organism boxes and the finished and
 * LRA pickers carry their values into the save. The decisions on codes and zones come from
 * cs_grid_rules.
 */
#include "forms/microbiology/cs/frm_cs.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_grid.h"
#include "entry/form_registry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/microbiology/cs/cs_grid_rules.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/flat_button.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/option_button.h"
#include "platform/ui/send_keys.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

constexpr int kFormWidth = 13260;
constexpr int kFormHeight = 8160;
constexpr int kTabWidth = 10860;
constexpr int kTabHeight = 7920;
constexpr int kField = 315;
constexpr int kButtonsLeft = 11160;

FrameOptions csOptions() {
    FrameOptions o;
    // The LRA and finished pickers exist all the same: buildResultsPage creates them itself and
    // hides them, and the save reads them.
    o.header.lraPickers = false;
    o.header.finishedPickers = false;
    o.header.reportPickers = true;
    o.header.remarks = false;
    o.clock = NewResultClock::Server;
    o.loadSavedHeader = false;  // the form reads its own result row
    o.save.reagentBooking = false;  // the reagent grid is never filled
    return o;
}

ui::Label* label(ui::Form& f, const char* name, const QString& caption, int left, int top, int width,
                 ui::Container* in) {
    auto* l = f.add<ui::Label>(QString::fromLatin1(name), left, top, width, 255, in);
    l->setCaption(caption);
    return l;
}

ui::Label* labelAt(ui::Form& f, const char* name, int index, const QString& caption, int left, int top, int width,
                   ui::Container* in) {
    auto* l = f.addArray<ui::Label>(QString::fromLatin1(name), index, left, top, width, 255, in);
    l->setCaption(caption);
    return l;
}

// Returns the text box, not the frame around it. The box's position counts from the frame: 120 is
// left free at the left, right and bottom and 270 at the top for the caption, so a frame of 4500
// by 1050 holds a box of 4260 by 660.
ui::RichTextBox* boxInFrame(ui::Form& f, const char* frameName, const QString& caption, const char* boxName,
                            int left, int top, int width, int height, ui::Container* in) {
    auto* fra = f.add<ui::Frame>(QString::fromLatin1(frameName), left, top, width, height, in);
    fra->setCaption(caption);
    return f.add<ui::RichTextBox>(QString::fromLatin1(boxName), 120, 270, width - 240, height - 390, fra);
}

}  // namespace

frmCS::frmCS() : ResultFormFrame(QStringLiteral("frmCS"), csOptions()) { buildControls(); }

frmCS::~frmCS() = default;

// The order of steps matters: the pages and the buttons assign the pointers that header.wire,
// wireKeys and the tab order then use. A control created in a later step would still be null when
// its handler is attached.
void frmCS::buildControls() {
    setCaption("C & S Test");
    setClientSize(kFormWidth, kFormHeight);
    sstbCS = add<ui::TabControl>("sstbCS", 120, 120, kTabWidth, kTabHeight);
    sstbCS->setTabs(3);
    sstbCS->setTabsPerRow(3);
    sstbCS->setTabCaption(0, "&Results");
    sstbCS->setTabCaption(1, "&List of Antibiotics");
    sstbCS->setTabCaption(2, "Remarks");
    buildResultsPage(sstbCS->Page(0));
    buildAntibioticPage(sstbCS->Page(1));
    buildRemarksPage(sstbCS->Page(2));
    buildOutside();
    header.wire(*this, frameOptions().header, frameOptions().sampleNumber);
    wireKeys();

    // The tab order of the original screen.
    ui::Control* order[] = {header.txtAccNum, header.dtSubmitted, header.dtFinishedDate, header.dtFinishedTime,
                            header.dtSubmittedTime, header.txtMethod, rtfSpecimen, dtInoculation, rtfMicroscopy,
                            rtfOrganism, txtOrg[0], txtOrg[1], txtOrg[2], txtOrg[3], header.dtLRADate,
                            header.dtLRATime, txtInput, grdTable, controls("cmdSave"), controls("cmdExam", 1), header.dtReportDate,
                            header.dtReportTime, rtfAdditional, controls("cmdNext", 0), controls("cmdNext", 1),
                            cmdVerify, cmdPrint, txtAntibiotic};
    // The tab index follows the position in the array, so inserting a control shifts those after
    // it. A null entry would crash the loop, which is why the flat buttons are looked up by name.
    int index = 0;
    for (ui::Control* c : order) c->setTabIndex(index++);
}

void frmCS::buildResultsPage(ui::Container* page) {
    ResultHeader& h = header;
    label(*this, "lblAccNum", "Sample Number", 240, 540, 1500, page);
    h.txtAccNum = add<ui::TextBox>("txtAccNum", 1800, 500, 2400, kField, page);
    h.txtAccNum->setMaxLength(15);
    label(*this, "lblSubmitted", "Sample Submitted", 4500, 540, 1500, page);
    h.dtSubmitted = add<ui::DTPicker>("dtSubmitted", 6000, 500, 1400, kField, page);
    h.dtSubmittedTime = add<ui::DTPicker>("dtSubmittedTime", 7450, 500, 1700, kField, page);
    label(*this, "lblMethod", "Method", 240, 945, 1500, page);
    h.txtMethod = add<ui::TextBox>("txtMethod", 1800, 905, 2400, kField, page);

    // Kept hidden: they still carry their values into the save.
    auto* lblLra = label(*this, "lblLRA", "LRA Logbook Time", 4500, 945, 1500, page);
    h.dtLRADate = add<ui::DTPicker>("dtLRADate", 6000, 905, 1400, kField, page);
    h.dtLRATime = add<ui::DTPicker>("dtLRATime", 7450, 905, 1700, kField, page);
    auto* lblFinished = label(*this, "lblFinished", "Time Finished", 4500, 945, 1500, page);
    h.dtFinishedDate = add<ui::DTPicker>("dtFinishedDate", 6000, 905, 1400, kField, page);
    h.dtFinishedTime = add<ui::DTPicker>("dtFinishedTime", 7450, 905, 1700, kField, page);
    for (ui::Control* c : std::initializer_list<ui::Control*>{lblLra, h.dtLRADate, h.dtLRATime, lblFinished,
                                                               h.dtFinishedDate, h.dtFinishedTime})
        c->setVisible(false);

    rtfSpecimen = boxInFrame(*this, "fraSpecimen", "S&pecimen / Site", "rtfSpecimen", 240, 1350, 4500, 1050, page);
    label(*this, "lblInoculation", "Date of &Inoculation :", 4950, 1410, 1800, page);
    dtInoculation = add<ui::DTPicker>("dtInoculation", 6800, 1370, 1500, kField, page);
    rtfMicroscopy = boxInFrame(*this, "fraMicroscopy", "&Microscopy", "rtfMicroscopy", 240, 2500, 4500, 1900, page);
    rtfOrganism = boxInFrame(*this, "fraOrganism", "ORGANISM ISOLATED", "rtfOrganism", 4950, 1850, 5670, 2550, page);

    auto* fraReported = add<ui::Frame>("fraReported", 240, 4550, 4500, 750, page);
    fraReported->setCaption("&Date / Time Reported");
    h.dtReportDate = add<ui::DTPicker>("dtReportDate", 120, 300, 1500, kField, fraReported);
    h.dtReportTime = add<ui::DTPicker>("dtReportTime", 1700, 300, 1800, kField, fraReported);

    for (ui::DTPicker* p : {h.dtSubmitted, h.dtLRADate, h.dtFinishedDate, h.dtReportDate, dtInoculation})
        ResultHeader::asDatePicker(p);
    for (ui::DTPicker* p : {h.dtSubmittedTime, h.dtLRATime, h.dtFinishedTime, h.dtReportTime})
        ResultHeader::asTimePicker(p);

    auto* fraCodes = add<ui::Frame>("fraCommonCodes", 4950, 4550, 5670, 1900, page);
    fraCodes->setCaption("Common Codes");
    const char* keys[] = {" F4     F5", " F6     F7", " F8"};
    for (int i = 0; i < 3; ++i) labelAt(*this, "lblKeys", i, keys[i], 120, 300 + i * 600, 900, fraCodes);
    // Label i belongs to key F4 + i: i = 0 is lblF4 with the 48-hour line, i = 4 is lblF8 with the
    // 21-day line. Form_KeyDown appends the caption of this label, so changing a caption changes
    // what the key writes.
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("lblF%1").arg(i + 4);
        lblF[i] = add<ui::Label>(name, 1050, 300 + i * 300, 3450, 255, fraCodes);
        lblF[i]->setCaption(cs::noGrowthLine(int16_t(ui::vbKeyF4 + i)));
    }

    // The index does not follow the page order: button 1 sits here and opens the antibiotic page,
    // button 0 sits there and opens the remarks.
    auto* next = addArray<ui::FlatButton>("cmdNext", 1, 9200, 6950, 1300, 450, page);
    next->setCaption("&Next");

    auto* fraOrgs = add<ui::Frame>("fraOrganisms", 240, 5450, 4500, 1300, page);
    fraOrgs->setCaption("&Organisms");
    for (int i = 0; i < 4; ++i) {
        labelAt(*this, "lblOrg", i, QStringLiteral("&%1").arg(i + 1), 120 + (i % 2) * 2200, 330 + (i / 2) * 420, 250,
              fraOrgs);
        txtOrg[i] = addArray<ui::TextBox>("txtOrg", i, 400 + (i % 2) * 2200, 300 + (i / 2) * 420, 1800, kField,
                                          fraOrgs);
    }
    // Out of sight but still in use: loadSavedFields fills these boxes and saveStatements sends
    // them back, so the stored values survive a new save.
    fraOrgs->setVisible(false);

    fraFinalResult = add<ui::Frame>("fraFinalResult", 240, 6850, 3000, 650, page);
    fraFinalResult->setCaption("&Final Result?");
    // Fill_Results sets these buttons even though their frame is hidden; index 0 is yes, index 1
    // is no.
    optFinal[0] = addArray<ui::OptionButton>("optFinal", 0, 200, 280, 1100, 255, fraFinalResult);
    optFinal[0]->setCaption("&Yes");
    optFinal[1] = addArray<ui::OptionButton>("optFinal", 1, 1500, 280, 1100, 255, fraFinalResult);
    optFinal[1]->setCaption("&No");
    fraFinalResult->setVisible(false);
}

void frmCS::buildAntibioticPage(ui::Container* page) {
    auto* fraSearch = add<ui::Frame>("fraSearch", 240, 450, 10380, 700, page);
    fraSearch->setCaption("Search Antibiotics");
    txtAntibiotic = add<ui::TextBox>("txtAntibiotic", 120, 270, 4200, kField, fraSearch);
    label(*this, "lblPress", "Press", 4550, 310, 600, fraSearch);
    auto* f3 = label(*this, "lblF3", " F3", 5150, 310, 450, fraSearch);
    f3->setFontBold(true);
    label(*this, "lblToSearch", "to search for Antibiotic", 5650, 310, 2600, fraSearch);

    auto* fraList = add<ui::Frame>("fraList", 240, 1250, 10380, 5050, page);
    fraList->setCaption("Lis&t of Antibiotics");
    grdTable = add<ui::FlexGrid>("grdTable", 120, 270, 10140, 4650, fraList);
    grdTable->setFixedCols(1);
    grdTable->setFixedRows(1);
    grdTable->setRows(1);
    // One editor serves the entire grid. It shares fraList with the grid, so both are placed in
    // the same coordinates and the box can be laid over a cell; it starts hidden and is no tab
    // stop.
    txtInput = add<ui::TextBox>("txtInput", 0, 0, 600, 240, fraList);
    txtInput->setBackColor(0xC0FFFF);
    txtInput->setFontBold(true);
    txtInput->setTabStop(false);
    txtInput->setVisible(false);
    txtInput->ZOrder(0);

    auto* next = addArray<ui::FlatButton>("cmdNext", 0, 9200, 6950, 1300, 450, page);
    next->setCaption("&Next");

    auto* fraLegend = add<ui::Frame>("fraCodes", 240, 6400, 7700, 1350, page);
    fraLegend->setCaption("&Codes");
    const char* letters[][2] = {{"S", " - Sensitive"}, {"I ", " - Intermediate"}, {"R", " - Resistant"}};
    for (int i = 0; i < 3; ++i) {
        auto* l = labelAt(*this, "lblCode", i, letters[i][0], 200 + i * 2300, 300, 300, fraLegend);
        l->setFontBold(true);
        labelAt(*this, "lblCodeText", i, letters[i][1], 500 + i * 2300, 300, 1800, fraLegend);
    }
    label(*this, "lblAsterisk", "Codes with asterisk (   )  sign - Antibiotics that are not to be released.", 200,
          750, 7300, fraLegend);
    // The asterisk is a label of its own because bold applies to a whole label. It lies over the
    // blank between the brackets of the sentence above, so a change to that text needs a new left
    // position here.
    auto* star = label(*this, "lblStar", "*", 1730, 750, 110, fraLegend);
    star->setFontBold(true);
}

void frmCS::buildRemarksPage(ui::Container* page) {
    rtfAdditional = boxInFrame(*this, "fraRemarks", "Remarks", "rtfAdditional", 240, 450, 10380, 7200, page);
}

void frmCS::buildOutside() {
    fraMedTech = add<ui::Frame>("fraMedTech", kButtonsLeft, 600, 1900, 1380);
    fraMedTech->setCaption("For Med Tech");
    cmdVerify = add<ui::CommandButton>("cmdVerify", 120, 300, 1660, 450, fraMedTech);
    cmdVerify->setCaption("&Verify && Save");
    cmdPrint = add<ui::CommandButton>("cmdPrint", 120, 810, 1660, 450, fraMedTech);
    cmdPrint->setCaption("Verify, Save && &Print ");
    auto* save = add<ui::FlatButton>("cmdSave", kButtonsLeft + 120, 2100, 1660, 450);
    save->setCaption("&Save");
    save->setToolTipText("For Clerk");
    auto* exitButton = addArray<ui::FlatButton>("cmdExam", 1, kButtonsLeft + 120, 2670, 1660, 450);
    exitButton->setCaption("E&xit");
    wireActionButtons(save, cmdVerify, cmdPrint, exitButton);
    cmdSave = nullptr;  // the flat button is reached by name
    cmdExit = nullptr;

    // Placed as on the original screen, never filled nor read.
    auto* fraReagent = add<ui::Frame>("frmReagent", kButtonsLeft, 3300, 1900, 1500);
    fraReagent->setCaption("Reagent List");
    add<Wendrik>("grdReagent", 60, 240, 1780, 1180, fraReagent);
    fraReagent->setEnabled(false);
    auto* help = add<ui::Image>("imgHelp", kButtonsLeft + 700, 7300, 480, 480);
    help->setToolTipText("Help Document");
}

void frmCS::wireKeys() {
    ResultHeader& h = header;
    dtInoculation->setEnterMovesNext(true);
    auto enterTabs = [](int16_t& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) ui::SendKeys("{TAB}");
    };
    rtfSpecimen->KeyPress = enterTabs;
    // The built-in Enter handling is switched off because enterTabs takes its place; with both
    // active one Enter could move two fields.
    h.txtAccNum->setEnterMovesNext(false);
    h.txtAccNum->KeyPress = enterTabs;

    // The sample is submitted before the result is reported.
    auto sameAsReported = [this](ui::DTPicker* date, ui::DTPicker* time) {
        // A serial counts days, with the time of day as its fraction, so 45000 for the date plus
        // 0.5 for the time is noon of day 45000. Both sides are added in the same way and compared
        // as exact doubles.
        const double reported = header.dtReportDate->dateTime().serial() + header.dtReportTime->dateTime().serial();
        return date->dateTime().serial() + time->dateTime().serial() == reported;
    };
    // Setting Cancel keeps the focus in the picker until the time differs from the reported one.
    // Equal values are the only case refused; which moment comes first is not compared.
    h.dtSubmittedTime->Validate = [this, sameAsReported](bool& Cancel) {
        if (sameAsReported(header.dtSubmitted, header.dtSubmittedTime)) {
            ui::MsgBox("Please input the sample submitted time.", ui::vbInformation, "Message");
            Cancel = true;
        }
    };
    h.dtLRATime->Validate = [this, sameAsReported](bool& Cancel) {
        if (sameAsReported(header.dtLRADate, header.dtLRATime)) {
            ui::MsgBox("Please input the time Recorded in LRA Logbook.", ui::vbInformation, "Message");
            Cancel = true;
        }
    };

    grdTable->Click = [this] { grdTable_EnterCell(); };
    grdTable->GotFocus = [this] { grdTable_EnterCell(); };
    // Changing the current cell in code raises these two events as well. While movingCell_ is set
    // they are ignored, so a programmed move does not run the leave and enter handlers; Click and
    // GotFocus have no such guard.
    grdTable->EnterCell = [this] { if (!movingCell_) grdTable_EnterCell(); };
    grdTable->LeaveCell = [this] { if (!movingCell_) grdTable_LeaveCell(); };
    grdTable->Scroll = [this] { grdTable_Scroll(); };
    grdTable->Validate = [this](bool& Cancel) { grdTable_Validate(Cancel); };
    txtInput->Change = [this] { txtInput_Change(); };
    txtInput->KeyPress = [this](int16_t& k) { txtInput_KeyPress(k); };
    txtInput->KeyDown = [this](int16_t& k, int16_t& s) { txtInput_KeyDown(k, s); };
    txtInput->GotFocus = [] { SelectActiveText(); };
    txtInput->Validate = [this](bool& Cancel) { txtInput_Validate(Cancel); };
    txtInput->LostFocus = [this] { txtInput_LostFocus(); };
    txtAntibiotic->Change = [this] { txtAntibiotic_Change(); };
    txtAntibiotic->KeyDown = [this](int16_t& k, int16_t& s) { txtAntibiotic_KeyDown(k, s); };
    sstbCS->TabClick = [this](int16_t previous) { sstbCS_Click(previous); };
    controls("cmdNext", 1)->Click = [this] { sstbCS->setTab(1); };
    controls("cmdNext", 0)->Click = [this] { sstbCS->setTab(2); };
}

// --- loading

void frmCS::Form_Load() {
    ResultFormFrame::Form_Load();  // SetMedTechFrame, the server clock in the header pickers
    // In edit mode the report pickers keep what they already hold; a new request starts at the
    // current time of the workstation, whereas the dates below come from the server.
    if (!ctx().EditMode) {
        const vb::DateTime now = vb::DateTime::now();
        header.dtReportDate->setValue(now);
        header.dtReportTime->setValue(now);
    }
    sstbCS->setTab(0);
    // From here on the values are set in both modes and replace what the pickers hold, so saved
    // dates show only if they are loaded after this.
    dtInoculation->setValue(GetServerDate());
    const vb::DateTime finished = GetServerDate();
    header.dtFinishedDate->setValue(vb::Format(finished, "mm/dd/yyyy"));
    header.dtFinishedTime->setValue(vb::Format(finished, "HH:mm AM/PM"));
}

// The existence of a result row, not EditMode, decides the path: without one the grid starts from
// the active antibiotics and the result counts as not final; with one the codes and fields are
// read back.
void frmCS::Fill_Results() {
    const RequestContext& c = ctx();
    const QueryRows saved =
        runQuery(QStringLiteral("SELECT FinalResult FROM Laboratory..tbLabResultCS WHERE RequestNum = ?"),
                 {c.RequestNum});
    if (saved.isEmpty()) {
        const QueryRows list = runQuery(
            QStringLiteral("Select Code,Description from Build_File..tbCoAntibiotic Where Status = 'A' order by description"));
        if (!list.isEmpty()) grdTable->bind(list.toGridTable());
        optFinal[1]->setValue(true);
    } else {
        const QString finalResult = saved.text(0, QStringLiteral("FinalResult"));
        // Anything but N or an empty value counts as final: an empty text gives N, Y gives Y, and
        // another letter gives Y too. The result goes to the procedure and also selects the option
        // button.
        const QString letter = finalResult == QLatin1String("N") || finalResult.isEmpty() ? QStringLiteral("N")
                                                                                           : QStringLiteral("Y");
        const QueryRows codes = runProcedure(QStringLiteral("Laboratory..Lab_Get_CSCodes"), {c.RequestNum, letter});
        if (!codes.isEmpty()) grdTable->bind(codes.toGridTable());
        optFinal[letter == QLatin1String("N") ? 1 : 0]->setValue(true);
        loadSavedFields();
    }
    if (optFinal[0]->Value()) fraFinalResult->setEnabled(false);
    // Comes last so that it works on whichever table was bound above.
    FormatAntibioticGrid();
}

void frmCS::loadSavedFields() {
    const QueryRows r = runProcedure(QStringLiteral("Laboratory..Lab_Get_CSResults"), {ctx().RequestNum});
    if (r.isEmpty()) return;
    auto text = [&r](const char* field) { return r.text(0, QString::fromLatin1(field)); };
    const vb::Variant inoculated = r.value(0, QStringLiteral("InoculationDate"));
    if (!inoculated.isNull()) dtInoculation->setValue(vb::Format(inoculated, "mm/dd/yyyy"));
    rtfOrganism->setText(text("Organism"));
    rtfSpecimen->setText(text("Specimen"));
    rtfAdditional->setText(text("Additional"));
    // A date the row lacks keeps what the pair shows.
    header.showSavedResult(&r, everyPair(), std::nullopt, header.txtMethod);
    rtfMicroscopy->setText(text("Microscopy"));
    for (int i = 0; i < 4; ++i) txtOrg[i]->setText(r.text(0, QStringLiteral("Org%1").arg(i + 1)));
}

// --- keys

void frmCS::Form_KeyDown(int16_t& KeyCode, int16_t&) {
    if (KeyCode < ui::vbKeyF4 || KeyCode > ui::vbKeyF8) return;
    // The line break is added even when the box is empty, so the first line added then stands on
    // the second row. F8 is cleared and goes no further; F4 to F7 stay in KeyCode and pass on.
    rtfOrganism->setText(rtfOrganism->Text() + QStringLiteral("\r\n") + lblF[KeyCode - ui::vbKeyF4]->Caption());
    if (KeyCode == ui::vbKeyF8) KeyCode = 0;
}

// --- saving and printing

bool frmCS::validateBeforeSave() {
    // A blank sample number has to be typed on the first page, so that page is brought forward
    // before the shared check runs. The floating editor is hidden first, so it is not left open on
    // a page that is no longer shown.
    if (vb::Trim(header.txtAccNum->Text()).isEmpty() && sstbCS->Tab() != 0) {
        hideEditor();
        sstbCS->setTab(0);
    }
    return ResultFormFrame::validateBeforeSave();
}

void frmCS::saveStatements(const QString& requestNum, int saveMode) {
    // Mode 1 clears the stored codes before the loop writes the present ones. Blank cells are
    // never sent, so without this step a code erased in the grid would stay stored.
    if (saveMode == 1) executeProcedure(QStringLiteral("Laboratory..Lab_Delete_CSCodes"), {requestNum});
    const int cols = grdTable->Cols();
    // The header of a code column is the organism name sent with each of its rows, and the zone
    // comes from the column to its right. With codes in column 3 the zone is read from column 4; a
    // code column at the right edge gets an empty zone.
    for (int col = cs::kFirstOrganismCol; col < cols; ++col) {
        const QString organism = grdTable->TextMatrix(0, col);
        if (cs::isZoneHeader(organism)) continue;
        for (int row = 1; row < grdTable->Rows(); ++row) {
            const QString code = grdTable->TextMatrix(row, col);
            if (code.isEmpty()) continue;
            const QString zone = col + 1 < cols ? grdTable->TextMatrix(row, col + 1) : QString();
            executeProcedure(QStringLiteral("Laboratory..Lab_Save_CSCodes"),
                             {requestNum, grdTable->TextMatrix(row, cs::kCodeCol), code, organism, zone});
        }
    }
    // The values go by position, so their order must match the parameters of the procedure; the
    // two empty texts hold places 7 and 8.
    const ResultHeader& h = header;
    // Value 8 is the remarks of the request on screen: this form keeps none, so it sends none.
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_CSResult"),
                     {QString::number(saveMode), requestNum, h.reported().text(), rtfSpecimen->Text(),
                      rtfOrganism->Text(), HeaderDateTime::dateText(dtInoculation->dateTime()), QString(), QString(),
                      rtfAdditional->Text(), h.txtAccNum->Text(), h.submitted().value(), h.lra().value(),
                      rtfMicroscopy->Text(), txtOrg[0]->Text(), txtOrg[1]->Text(), txtOrg[2]->Text(),
                      txtOrg[3]->Text(), h.txtMethod->Text(), h.finished().text()});
}

// No report handle is passed between the three calls, so they depend on their order: the main
// report is opened, its Antibiotic subreport gets the request number, and then the result is
// shown.
void frmCS::PrintCSReport() {
    const RequestContext& c = ctx();
    setMousePointer(ui::vbHourglass);
    OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_CS.RPT"), QStringLiteral("LABORATORY"),
               {c.RequestNum, c.Address1, c.Company});
    OpenSubreport(QStringLiteral("Antibiotic"), QStringLiteral("LABORATORY"), {c.RequestNum});
    ShowReport(false, QStringLiteral("Kirby - Bauer Method"), false);
    setMousePointer(ui::vbDefault);
}

void registerCSForm() {
    registerFormClass(QStringLiteral("frmCS"), formFactory<frmCS>());
}

// Runs during static initialization and registers the same factory as registerCSForm. A linker may
// leave an object file out of a static library when nothing refers to it; calling that function
// gives it a reference.
static const FormClassRegistration registration("frmCS", formFactory<frmCS>());

}  // namespace lab
