/*
 * Lets the operator enter the remarks of a result with its dates, sample number and method, and
 * hands them back through the shared request context. Form_Load fills the controls from that
 * context when a result is edited or verified, and takes the dates from the server's clock
 * otherwise. finish checks the sample number, joins each date and time picker pair and writes the
 * context, while back writes only a flag. The technologist's name is looked up directly or picked
 * in the technologist list.
 */
#include "dialogs/remarks_dialog.h"

#include "dialogs/dialog_pictures.h"
#include "dialogs/dialog_queries.h"
#include "dialogs/med_tech_list.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/flat_button.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

const QString DateFormat = QStringLiteral("mm/dd/yyyy");
const QString TimeFormat = QStringLiteral("HH:mm:ss AM/PM");
// Has no seconds, so times formatted with it are cut to the minute.
const QString ShortTimeFormat = QStringLiteral("HH:mm AM/PM");

// Time pickers get up-down buttons, date pickers do not. Enter moves on from both, so a pair can
// be filled from the keyboard.
ui::DTPicker* addPicker(ui::Form& form, const QString& name, bool time, int left, int top, ui::Frame* in) {
    auto* p = form.add<ui::DTPicker>(name, left, top, time ? 1500 : 1400, 315, in);
    p->setFormat(ui::dtpCustom);
    p->setCustomFormat(time ? QStringLiteral("HH:mm:ss AM/PM") : QStringLiteral("MM/dd/yyyy"));
    if (time) p->setUpDown(true);
    p->setEnterMovesNext(true);
    return p;
}

// A picker pair as one date-time: the date's "mm/dd/yyyy", a blank and the time's "HH:mm AM/PM".
vb::DateTime pairValue(const ui::DTPicker& date, const ui::DTPicker& time) {
    // Each picker supplies only its own half: the time picker's date and the date picker's time
    // are discarded. Seconds go too, so 14:45:30 is returned as 14:45:00.
    return vb::CDate(vb::Variant(vb::Format(vb::Variant(date.dateTime()), DateFormat) + QStringLiteral(" ") +
                                 vb::Format(vb::Variant(time.dateTime()), ShortTimeFormat)));
}

// A saved header date, or the server's clock where the request has none.
vb::DateTime savedOr(vb::DateTime saved, vb::DateTime clock) { return saved.isZero() ? clock : saved; }

}  // namespace

frmRemarksInput::frmRemarksInput() : Form(QStringLiteral("frmRemarksInput")) {
    setCaption(QStringLiteral("Remarks"));
    setBorderStyle(ui::vbFixedSingle);
    // Without a control box the operator leaves through Finish or Back, so RemarksFinished is set
    // either way.
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(ui::vbStartUpScreen);
    // Lets Form_KeyPress see each character before the focused box does. Without it a typed
    // apostrophe would reach the texts unchanged.
    setKeyPreview(true);
    setClientSize(9960, 4620);

    imgUsers = add<ui::Image>(QStringLiteral("imgUsers"), 150, 90, 600, 600);
    imgUsers->setPicture(usersPicture(40));
    lblRequestTitle = add<ui::Label>(QStringLiteral("lblRequestTitle"), 840, 180, 6000, 450);
    lblRequestTitle->setCaption(QStringLiteral("Additional Remarks"));
    lblRequestTitle->setFontSize(14);
    lblRequestTitle->setFontBold(true);

    Frame1 = add<ui::Frame>(QStringLiteral("Frame1"), 120, 780, 4800, 3120);
    auto* lblMedTech = addArray<ui::Label>(QStringLiteral("Label1"), 0, 150, 360, 1000, 255, Frame1);
    lblMedTech->setCaption(QStringLiteral("Med. Tech."));
    txtMedTech = add<ui::TextBox>(QStringLiteral("txtMedTech"), 1200, 315, 3000, 315, Frame1);
    cmdMedTech = add<ui::CommandButton>(QStringLiteral("cmdMedTech"), 4230, 315, 420, 315, Frame1);
    cmdMedTech->setCaption(QStringLiteral("..."));
    txtRemarks = add<ui::TextBox>(QStringLiteral("txtRemarks"), 150, 780, 4500, 1680, Frame1);
    txtRemarks->setMultiLine(true);
    txtRemarks->setScrollBars(2);
    auto* lblDate = addArray<ui::Label>(QStringLiteral("Label1"), 1, 150, 2640, 600, 255, Frame1);
    lblDate->setCaption(QStringLiteral("Date :"));
    dtReportDate = addPicker(*this, QStringLiteral("dtReportDate"), false, 1200, 2600, Frame1);
    dtReportTime = addPicker(*this, QStringLiteral("dtReportTime"), true, 2700, 2600, Frame1);

    Frame2 = add<ui::Frame>(QStringLiteral("Frame2"), 5040, 780, 4800, 3120);
    // Each label's top is 45 more than that of its input: 360 beside 315, 900 beside 855. Moving
    // one means moving the other.
    const struct {
        int index;
        const char* caption;
        int top;
    } labels[] = {{30, "Accession Number", 360},  {31, "Sample Submitted", 900}, {32, "LRA Logbook Time", 1440},
                  {33, "Time Finished", 1980},    {34, "Method", 2520}};
    for (const auto& l : labels) {
        auto* lbl = addArray<ui::Label>(QStringLiteral("lblLabels"), l.index, 150, l.top, 1480, 255, Frame2);
        lbl->setCaption(QString::fromLatin1(l.caption));
    }
    txtAccNum = add<ui::TextBox>(QStringLiteral("txtAccNum"), 1680, 315, 2940, 315, Frame2);
    txtAccNum->setEnterMovesNext(true);
    dtSubmitted = addPicker(*this, QStringLiteral("dtSubmitted"), false, 1680, 855, Frame2);
    dtSubmittedTime = addPicker(*this, QStringLiteral("dtSubmittedTime"), true, 3120, 855, Frame2);
    dtLRADate = addPicker(*this, QStringLiteral("dtLRADate"), false, 1680, 1395, Frame2);
    dtLRATime = addPicker(*this, QStringLiteral("dtLRATime"), true, 3120, 1395, Frame2);
    dtFinishedDate = addPicker(*this, QStringLiteral("dtFinishedDate"), false, 1680, 1935, Frame2);
    dtFinishedTime = addPicker(*this, QStringLiteral("dtFinishedTime"), true, 3120, 1935, Frame2);
    txtMethod = add<ui::TextBox>(QStringLiteral("txtMethod"), 1680, 2475, 2940, 315, Frame2);
    txtMethod->setEnterMovesNext(true);

    cmdFinish0_ = addArray<ui::FlatButton>(QStringLiteral("cmdFinish"), 0, 6960, 4020, 1380, 450);
    cmdFinish0_->setCaption(QStringLiteral("&Finish"));
    cmdFinish1_ = addArray<ui::FlatButton>(QStringLiteral("cmdFinish"), 1, 8460, 4020, 1380, 450);
    cmdFinish1_->setCaption(QStringLiteral("&Back"));
    // Going back never needs a sample number: the dialog has no close box.
    cmdFinish1_->setCausesValidation(false);

    cmdFinish0_->Click = [this] { finish(); };
    cmdFinish1_->Click = [this] { back(); };
    cmdMedTech->Click = [this] { searchMedTech(); };
    txtMedTech->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            // Zeroing the key consumes Enter, so the box does not process it after the search.
            KeyAscii = 0;
            searchMedTech();
        }
    };
    txtAccNum->Validate = [this](bool& Cancel) {
        // Cancel keeps the focus in the box, so the operator cannot tab on without a sample
        // number.
        if (sampleNumberMissing()) Cancel = true;
    };
    auto sameAsReport = [this](const ui::DTPicker& p) {
        return p.dateTime().serial() == dtReportDate->dateTime().serial() + dtReportTime->dateTime().serial();
    };
    dtSubmittedTime->Validate = [this, sameAsReport](bool& Cancel) {
        if (sameAsReport(*dtSubmittedTime)) {
            ui::MsgBox(QStringLiteral("Please input the sample submitted time."), ui::vbInformation,
                       QStringLiteral("Message"));
            Cancel = true;
        }
    };
    dtLRATime->Validate = [this, sameAsReport](bool& Cancel) {
        if (sameAsReport(*dtLRATime)) {
            ui::MsgBox(QStringLiteral("Please input the time Recorded in LRA Logbook."), ui::vbInformation,
                       QStringLiteral("Message"));
            Cancel = true;
        }
    };
}

void frmRemarksInput::Form_Load() {
    const RequestContext& c = ctx();
    if (c.EditMode || c.VerifyMode) {
        // A request without a saved header shows the clock, never the zero date.
        const bool anyMissing =
            c.ResultDate.isZero() || c.SampleSubmitted.isZero() || c.LRATime.isZero() || c.DateFinished.isZero();
        // The server is asked once at most, so the missing dates share one instant. With all four
        // saved the call is skipped and clock is not used.
        const vb::DateTime clock = anyMissing ? GetServerDate() : vb::DateTime();
        const vb::DateTime report = savedOr(c.ResultDate, clock);
        dtReportDate->setValue(vb::Format(vb::Variant(report), DateFormat));
        // The report time is set without its seconds, while the three other pairs use TimeFormat
        // and keep them until finish joins the pairs.
        dtReportTime->setValue(vb::Format(vb::Variant(report), ShortTimeFormat));
        const struct {
            ui::DTPicker* date;
            ui::DTPicker* time;
            vb::DateTime value;
        } pairs[] = {{dtSubmitted, dtSubmittedTime, savedOr(c.SampleSubmitted, clock)},
                     {dtLRADate, dtLRATime, savedOr(c.LRATime, clock)},
                     {dtFinishedDate, dtFinishedTime, savedOr(c.DateFinished, clock)}};
        // Both pickers of a pair are set from one value, so they show the date and the time of the
        // same moment.
        for (const auto& p : pairs) {
            p.date->setValue(vb::Format(vb::Variant(p.value), DateFormat));
            p.time->setValue(vb::Format(vb::Variant(p.value), TimeFormat));
        }
        txtRemarks->setText(c.Remarks);
        txtMedTech->setText(c.EmployeeName);
        txtAccNum->setText(c.AccessionNum);
        txtMethod->setText(c.ResultMethod);
        return;
    }
    // A new result starts all four pairs at the present server time. The clock is read again for
    // each picker, so the seconds may differ between them.
    for (ui::DTPicker* d : {dtReportDate, dtSubmitted, dtLRADate, dtFinishedDate})
        d->setValue(vb::Format(vb::Variant(GetServerDate()), DateFormat));
    for (ui::DTPicker* t : {dtReportTime, dtSubmittedTime, dtLRATime, dtFinishedTime})
        t->setValue(vb::Format(vb::Variant(GetServerDate()), TimeFormat));
    txtRemarks->setText(QString());
    txtAccNum->setText(QString());
}

void frmRemarksInput::Form_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 39) KeyAscii = 96;  // the apostrophe becomes a back-tick
}

bool frmRemarksInput::sampleNumberMissing() {
    // Blanks alone count as missing. The message is shown here, so the callers only need to react
    // to the result.
    if (!vb::Trim(txtAccNum->Text()).isEmpty()) return false;
    ui::MsgBox(QStringLiteral("You have to fill-in the SAMPLE NUMBER first."), ui::vbInformation,
               QStringLiteral("Incomplete Data"));
    return true;
}

void frmRemarksInput::finish() {
    // The sample number is mandatory also when the box was never entered.
    if (sampleNumberMissing()) {
        // Returns the operator to the box; the dialog stays open and the context is untouched.
        if (txtAccNum->canFocus()) txtAccNum->SetFocus();
        return;
    }
    RequestContext& c = ctx();
    // False here means the dialog was completed, and back() sets true. Code that reads the flag
    // has to take it in that sense.
    c.RemarksFinished = false;
    c.Remarks = txtRemarks->Text();
    // The context takes whole date-times to the minute, so a saved value with seconds loses them
    // even if the operator changed nothing.
    c.ResultDate = pairValue(*dtReportDate, *dtReportTime);
    c.SampleSubmitted = pairValue(*dtSubmitted, *dtSubmittedTime);
    c.LRATime = pairValue(*dtLRADate, *dtLRATime);
    c.DateFinished = pairValue(*dtFinishedDate, *dtFinishedTime);
    c.AccessionNum = txtAccNum->Text();
    c.ResultMethod = txtMethod->Text();
    Unload();
}

void frmRemarksInput::back() {
    // The context's remarks, dates and texts keep the values they had before the dialog, whatever
    // was typed.
    ctx().RemarksFinished = true;
    Unload();
}

void frmRemarksInput::searchMedTech() {
    const QString text = txtMedTech->Text();
    // A typed name is resolved directly when the search finds someone; an empty box or no match
    // opens the list.
    if (!text.isEmpty()) {
        const QueryRows rows = runProcedure(QStringLiteral("sp_listsearchmedtech"), {int32_t(0), text});
        if (!rows.isEmpty()) {
            // The first match is taken without asking, even among several. It reads "LIM,ANA
            // REYES" with no blank after the comma, unlike "LIM, ANA REYES" from the list.
            txtMedTech->setText(rows.text(0, QStringLiteral("LastName")) + QStringLiteral(",") +
                                rows.text(0, QStringLiteral("Firstname")) + QStringLiteral(" ") +
                                rows.text(0, QStringLiteral("MiddleName")));
            return;
        }
    }
    frmListMedTech& list = frmListMedTech::shared();
    // The list starts with the same text, so after a search without a match the operator can
    // correct it there.
    list.setSearchText(text);
    list.Show(ui::vbModal, this);
    // The pick made in the list is shown (the technologist's id is not kept).
    if (list.Picked()) txtMedTech->setText(list.MedTech());
}

}  // namespace lab
