/*
 * Creates, fills, checks and reads the controls of a result form's header through one shared set
 * of control pointers. `build` and `buildRemarks` set those pointers, or the form sets them and
 * calls `wire`. The show methods put clock or saved values into the controls, the user edits them,
 * and `capture` reads the controls back into the RequestContext. The handlers installed here
 * capture `this`, so a ResultHeader must stay alive at the same address for as long as its
 * controls can raise events.
 */
#include "forms/frame/result_header.h"

#include "entry/request_context.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

// The cut-off form's arrangement: two columns of captioned fields.
constexpr int kRow = 405;
constexpr int kLabelWidth = 1700;
constexpr int kFieldHeight = 315;
constexpr int kDateWidth = 1350;
constexpr int kTimeWidth = 1500;
constexpr int kPairWidth = kDateWidth + 50 + kTimeWidth;
// The pair is 1350 + 50 + 1500 = 2900 wide, so the second column starts at 1700 + 2900 + 200 =
// 4800. Its fields begin at left + 6500 and end at left + 9400.
constexpr int kSecondColumn = kLabelWidth + kPairWidth + 200;
constexpr int kSecondLabelWidth = 1700;

// The captions are members of the label array lblLabels, as on every result form.
ui::Label* caption(ui::Form& form, int index, const QString& text, int left, int top, int width, ui::Container* in) {
    // A 255 high label set 30 lower sits centred beside a 315 high field: 30 + 255 + 30 = 315.
    auto* l = form.addArray<ui::Label>(QStringLiteral("lblLabels"), index, left, top + 30, width, 255, in);
    l->setCaption(text);
    return l;
}

// The picker pointers come in by reference, so the new controls land directly in the ResultHeader
// members that `build` passes. The 50 between the pickers is the gap counted in kPairWidth.
void pair(ui::Form& form, ui::DTPicker*& date, ui::DTPicker*& time, const QString& dateName,
          const QString& timeName, int left, int top, ui::Container* in) {
    date = form.add<ui::DTPicker>(dateName, left, top, kDateWidth, kFieldHeight, in);
    ResultHeader::asDatePicker(date);
    time = form.add<ui::DTPicker>(timeName, left + kDateWidth + 50, top, kTimeWidth, kFieldHeight, in);
    ResultHeader::asTimePicker(time);
}

// Has no null checks: `build` calls it after creating the label and both pickers.
void showPairVisible(ui::Label* label, ui::DTPicker* a, ui::DTPicker* b, bool on) {
    label->setVisible(on);
    a->setVisible(on);
    b->setVisible(on);
}

// Half a pair counts as no pair: with either picker missing the result is a default HeaderDateTime
// and neither picker is read.
HeaderDateTime pairValue(const ui::DTPicker* date, const ui::DTPicker* time) {
    if (!date || !time) return {};
    return HeaderDateTime{date->dateTime(), time->dateTime()};
}

}  // namespace

// The custom format takes effect only while the format type is dtpCustom, so both calls are
// needed.
void ResultHeader::asDatePicker(ui::DTPicker* p) {
    p->setFormat(ui::dtpCustom);
    p->setCustomFormat(QStringLiteral("MM/dd/yyyy"));
}

// Up-down arrows replace the drop-down calendar, which could pick a day but not a time.
void ResultHeader::asTimePicker(ui::DTPicker* p) {
    p->setFormat(ui::dtpCustom);
    p->setCustomFormat(QStringLiteral("HH:mm:ss AM/PM"));
    p->setUpDown(true);
}

// Creates its controls whatever `parts` says; the parts decide only what is visible. Afterwards
// every control pointer is set except the two that belong to `buildRemarks`.
int ResultHeader::build(ui::Form& form, const HeaderParts& parts, int left, int top, ui::Container* in,
                        const SampleNumberRule& rule) {
    const int l2 = left + kSecondColumn;
    const int f1 = left + kLabelWidth;
    const int f2 = l2 + kSecondLabelWidth;

    // Created in tab order: the sample number, then the pickers row by row, then the method.
    caption(form, 30, "Sample Number", left, top, kLabelWidth, in);
    txtAccNum = form.add<ui::TextBox>("txtAccNum", f1, top, kPairWidth, kFieldHeight, in);
    txtAccNum->setMaxLength(15);
    caption(form, 31, "Sample Submitted", l2, top, kSecondLabelWidth, in);
    pair(form, dtSubmitted, dtSubmittedTime, "dtSubmitted", "dtSubmittedTime", f2, top, in);

    auto* lblLra = caption(form, 32, "LRA Logbook Time", left, top + kRow, kLabelWidth, in);
    pair(form, dtLRADate, dtLRATime, "dtLRADate", "dtLRATime", f1, top + kRow, in);
    auto* lblFinished = caption(form, 9, "Time Finished", l2, top + kRow, kSecondLabelWidth, in);
    pair(form, dtFinishedDate, dtFinishedTime, "dtFinishedDate", "dtFinishedTime", f2, top + kRow, in);

    auto* lblMethod = caption(form, 33, "Method", left, top + 2 * kRow, kLabelWidth, in);
    txtMethod = form.add<ui::TextBox>("txtMethod", f1, top + 2 * kRow, kPairWidth, kFieldHeight, in);
    auto* lblReported = caption(form, 34, "Date \\ Time Reported", l2, top + 2 * kRow, kSecondLabelWidth, in);
    pair(form, dtReportDate, dtReportTime, "dtReportDate", "dtReportTime", f2, top + 2 * kRow, in);

    // Parts a form lacks stay on it hidden: they still carry their values into the save.
    showPairVisible(lblLra, dtLRADate, dtLRATime, parts.lraPickers);
    showPairVisible(lblFinished, dtFinishedDate, dtFinishedTime, parts.finishedPickers);
    showPairVisible(lblReported, dtReportDate, dtReportTime, parts.reportPickers);
    lblMethod->setVisible(parts.method);
    txtMethod->setVisible(parts.method);

    // Comes last because `wire` reaches only controls whose pointers are already set. If the
    // remarks box does not exist yet, `buildRemarks` installs the same focus handlers itself.
    wire(form, parts, rule);
    // Three rows of 405 make 1215; the remarks frame is not included.
    return 3 * kRow;
}

void ResultHeader::buildRemarks(ui::Form& form, const HeaderParts& parts, int left, int top, int width,
                                ui::Container* in) {
    // The frame is 360 higher than the box, 240 above it and 120 below. With the default height of
    // 945 the frame is 1305 high.
    fraRemarks = form.add<ui::Frame>("Frame2", left, top, width, parts.remarksHeight + 360, in);
    fraRemarks->setCaption("Note/Remarks");
    txtRemarks = form.add<ui::RichTextBox>("txtRemarks", 120, 240, width - 240, parts.remarksHeight, fraRemarks);
    const int height = parts.remarksHeight;
    // The height is captured by value because `parts` belongs to the caller and may be gone when
    // the box gets the focus.
    txtRemarks->GotFocus = [this, height] { txtRemarks->setHeight(height); };
    txtRemarks->LostFocus = [this, height] { txtRemarks->setHeight(height); };
    fraRemarks->setVisible(parts.remarks);
}

void ResultHeader::wire(ui::Form&, const HeaderParts& parts, const SampleNumberRule& rule) {
    // A form that places its own controls may leave some pointers null, hence the check on each
    // one.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             txtAccNum, dtSubmitted, dtSubmittedTime, dtLRADate, dtLRATime, dtFinishedDate, dtFinishedTime,
             txtMethod}) {
        if (c) c->setEnterMovesNext(true);
    }
    if (txtAccNum && rule.required) {
        // The rule is copied into the handler because the default argument is a temporary that
        // does not outlive the call. Setting Cancel keeps the focus in the box, and a text of
        // blanks is refused like an empty one.
        txtAccNum->Validate = [this, rule](bool& Cancel) {
            if (vb::Trim(txtAccNum->Text()).isEmpty()) {
                ui::MsgBox(rule.message, ui::vbInformation, rule.title);
                Cancel = true;
            }
        };
    }
    if (txtRemarks) {
        const int height = parts.remarksHeight;
        txtRemarks->GotFocus = [this, height] { txtRemarks->setHeight(height); };
        txtRemarks->LostFocus = [this, height] { txtRemarks->setHeight(height); };
    }
}

HeaderDateTime ResultHeader::submitted() const { return pairValue(dtSubmitted, dtSubmittedTime); }
HeaderDateTime ResultHeader::lra() const { return pairValue(dtLRADate, dtLRATime); }
HeaderDateTime ResultHeader::finished() const { return pairValue(dtFinishedDate, dtFinishedTime); }
HeaderDateTime ResultHeader::reported() const { return pairValue(dtReportDate, dtReportTime); }

// The value goes in as two texts, and the seconds are lost on the way: 14:05:37 reaches the time
// picker as 14:05, so a later `capture` cannot bring the 37 back.
void ResultHeader::showPairShort(ui::DTPicker* date, ui::DTPicker* time, vb::DateTime value) {
    if (date) date->setValue(HeaderDateTime::dateText(value));
    if (time) time->setValue(HeaderDateTime::shortTimeText(value));
}

void ResultHeader::showPair(ui::DTPicker* date, ui::DTPicker* time, vb::DateTime value) {
    if (date) date->setValue(HeaderDateTime::dateText(value));
    if (time) time->setValue(HeaderDateTime::timeText(value));
}

// All four pairs get the same clock value, hidden ones included, so they start out equal. The
// method box is left as it is.
void ResultHeader::showNew(vb::DateTime clock, const QString& remarks) {
    showPair(dtSubmitted, dtSubmittedTime, clock);
    showPair(dtLRADate, dtLRATime, clock);
    showPair(dtFinishedDate, dtFinishedTime, clock);
    showPair(dtReportDate, dtReportTime, clock);
    if (txtAccNum) txtAccNum->setText(QString());
    if (txtRemarks) txtRemarks->setText(remarks);
}

std::pair<ui::DTPicker*, ui::DTPicker*> ResultHeader::pairOf(SavedTime which) const {
    switch (which) {
    case SavedTime::Submitted: return {dtSubmitted, dtSubmittedTime};
    case SavedTime::Lra: return {dtLRADate, dtLRATime};
    case SavedTime::Finished: return {dtFinishedDate, dtFinishedTime};
    case SavedTime::Reported: return {dtReportDate, dtReportTime};
    }
    // Reached only by a value outside the enum; with two null pickers, showPair and showPairShort
    // do nothing.
    return {};
}

void ResultHeader::showSavedResult(const QueryRows* row, const std::vector<SavedPair>& pairs,
                                   std::optional<vb::DateTime> clock, ui::TextBox* method) {
    // The temporary SavedHeader lives until showSavedFrom returns. It points to `row` rather than
    // copying it.
    showSavedFrom(SavedHeader(row), pairs, clock, method);
}

void ResultHeader::showSavedFrom(const SavedHeader& saved, const std::vector<SavedPair>& pairs,
                                 std::optional<vb::DateTime> clock, ui::TextBox* method) {
    if (txtAccNum) txtAccNum->setText(saved.sampleNumber());
    for (const SavedPair& p : pairs) {
        const std::optional<vb::DateTime> value = saved.time(p.value);
        if (!value && !clock) continue;
        const vb::DateTime shown = value ? *value : *clock;
        // The date-time read and the pair that shows it can differ; without shownIn the value goes
        // to its own pair.
        const auto [date, time] = pairOf(p.shownIn.value_or(p.value));
        if (p.precision == PickerTime::Minutes)
            showPairShort(date, time, shown);
        else
            showPair(date, time, shown);
    }
    if (method) method->setText(saved.method());
}

// With no form row, the values come from the saved header or the logbook. Remarks are set here and
// not in showSavedFrom; without a saved header the box is emptied.
void ResultHeader::showSaved(vb::DateTime clock, ui::TextBox* method) {
    const SavedHeader saved;
    showSavedFrom(saved, everyPair(), clock, method);
    if (txtRemarks) txtRemarks->setText(saved.remarks());
}

// Reads what the controls hold now, so it must run after the user's edits and before anything that
// uses these context fields. A missing control leaves its field unchanged.
void ResultHeader::capture() const {
    RequestContext& c = ctx();
    if (txtRemarks) c.Remarks = txtRemarks->Text();
    if (dtSubmitted) c.SampleSubmitted = submitted().value();
    if (dtLRADate) c.LRATime = lra().value();
    if (dtFinishedDate) c.DateFinished = finished().value();
    // Visibility counts for this pair alone: `build` creates the report pickers even for forms
    // without them, and a hidden pair must not overwrite ResultDate. The other pairs are copied
    // even when hidden.
    if (dtReportDate && dtReportDate->Visible()) c.ResultDate = reported().value();
    if (txtAccNum) c.AccessionNum = txtAccNum->Text();
}

void ResultHeader::wireReportTimeChecks() {
    auto check = [this](ui::DTPicker* time, const QString& message) {
        if (!time) return;
        // The report pickers are looked up through `this` at each check, so the comparison uses
        // what they hold at that moment. Without a report pair the user may leave the field.
        time->Validate = [this, time, message](bool& Cancel) {
            if (!dtReportDate || !dtReportTime) return;
            const double reported = dtReportDate->dateTime().serial() + dtReportTime->dateTime().serial();
            if (time->dateTime().serial() == reported) {
                ui::MsgBox(message, ui::vbInformation, QStringLiteral("Message"));
                Cancel = true;
            }
        };
    };
    check(dtSubmittedTime, QStringLiteral("Please input the sample submitted time."));
    check(dtLRATime, QStringLiteral("Please input the time Recorded in LRA Logbook."));
}

// The Validate handler from `wire` runs only when the user leaves the box, so a box never entered
// is not caught there. This check can be made at any time.
bool ResultHeader::refuseEmptySampleNumber(const SampleNumberRule& rule) const {
    if (!rule.required || !txtAccNum || !vb::Trim(txtAccNum->Text()).isEmpty()) return false;
    ui::MsgBox(rule.message, ui::vbInformation, rule.title);
    // The refusal stands even when the box cannot take the focus; only the focus move is skipped.
    if (txtAccNum->canFocus()) txtAccNum->SetFocus();
    return true;
}

}  // namespace lab
