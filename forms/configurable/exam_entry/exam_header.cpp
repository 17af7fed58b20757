/*
 * Builds the header band of a result form and later fills it for the current request.
 * buildExamHeader creates the controls, stores their pointers in the ResultHeader and then wires
 * them, so it has to run before fillExamHeader, which writes through the same pointers. Filling
 * takes one of two paths, depending on whether the request already has a logbook row.
 */
#include "forms/configurable/exam_entry/exam_header.h"

#include "dialogs/dialog_queries.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {

// The columns must fit the band: the right pickers end at 6600 + 1400 + 40 + 1500 = 9540 of 10035,
// and the third row ends at 880 + 315 = 1195 of 1245. The left fields end at 4850, 200 before the
// right labels.
constexpr int kBandWidth = 10035;
constexpr int kBandHeight = 1245;
constexpr int kRow1 = 180, kRow2 = 530, kRow3 = 880;
constexpr int kLeftLabel = 120, kLeftField = 1150, kLeftFieldWidth = 3700;
constexpr int kRightLabel = 5050, kRightField = 6600;
constexpr int kDateWidth = 1400, kTimeWidth = 1500, kHeight = 315;
constexpr int kRemarksHeight = 315, kRemarksFocusHeight = 2000;

// Label and field take the same row constant; the 30 added here centres the 255 high label on the
// 315 high field.
ui::Label* caption(ui::Form& form, ui::Container* in, int index, const char* text, int left, int top) {
    auto* l = form.addArray<ui::Label>(QStringLiteral("lblLabels"), index, left, top + 30, 1500, 255, in);
    l->setCaption(QString::fromLatin1(text));
    return l;
}

// The pickers come back through pointer references, so the header's own members are set by the
// call. The time picker starts 40 after the date picker, at 6600 + 1400 + 40 = 8040.
void pickerPair(ui::Form& form, ui::Container* in, ui::DTPicker*& date, ui::DTPicker*& time, const char* dateName,
                const char* timeName, int top) {
    date = form.add<ui::DTPicker>(QString::fromLatin1(dateName), kRightField, top, kDateWidth, kHeight, in);
    ResultHeader::asDatePicker(date);
    time = form.add<ui::DTPicker>(QString::fromLatin1(timeName), kRightField + kDateWidth + 40, top, kTimeWidth,
                                  kHeight, in);
    ResultHeader::asTimePicker(time);
}

}  // namespace

ExamHeaderBand buildExamHeader(ui::Form& form, ResultHeader& header, const HeaderParts& parts,
                               const SampleNumberRule& rule, bool upperCaseRemarks) {
    ExamHeaderBand band;
    band.fraAdditional = form.add<ui::Frame>("fraAdditional", 0, 0, kBandWidth, kBandHeight);
    ui::Container* in = band.fraAdditional;

    // Created in tab order: sample number, submitted, finished, method, remarks.
    caption(form, in, 30, "Sample Number", kRightLabel, kRow1);
    // As wide as a date and time pair with its gap, 2940, so the right edges line up.
    header.txtAccNum = form.add<ui::TextBox>("txtAccNum", kRightField, kRow1, kDateWidth + 40 + kTimeWidth, kHeight, in);
    header.txtAccNum->setMaxLength(15);
    caption(form, in, 31, "Sample Submitted", kRightLabel, kRow2);
    pickerPair(form, in, header.dtSubmitted, header.dtSubmittedTime, "dtSubmitted", "dtSubmittedTime", kRow2);
    caption(form, in, 9, "Time Finished", kRightLabel, kRow3);
    pickerPair(form, in, header.dtFinishedDate, header.dtFinishedTime, "dtFinishedDate", "dtFinishedTime", kRow3);

    band.lblMethod = caption(form, in, 4, "Method", kLeftLabel, kRow1);
    header.txtMethod = form.add<ui::TextBox>("txtMethod", kLeftField, kRow1, kLeftFieldWidth, kHeight, in);
    auto* lblRemarks = form.add<ui::Label>("lblRemarks", kLeftLabel, kRow2 + 30, 1000, 255, in);
    lblRemarks->setCaption("Remarks");
    // On the form, not in the band: while it has the focus it grows over the grid.
    header.txtRemarks = form.add<ui::RichTextBox>("txtRemarks", kLeftField, kRow2, kLeftFieldWidth, kRemarksHeight);

    // Hidden, label included; the save still sends its value.
    auto* lblLra = caption(form, in, 32, "LRA Logbook Time", kLeftLabel, kRow3);
    header.dtLRADate = form.add<ui::DTPicker>("dtLRADate", kLeftField, kRow3, kDateWidth, kHeight, in);
    ResultHeader::asDatePicker(header.dtLRADate);
    header.dtLRATime = form.add<ui::DTPicker>("dtLRATime", kLeftField + kDateWidth + 40, kRow3, kTimeWidth, kHeight, in);
    ResultHeader::asTimePicker(header.dtLRATime);
    lblLra->setVisible(false);
    header.dtLRADate->setVisible(false);
    header.dtLRATime->setVisible(false);

    // Wiring comes after the last control is created, when the header's pointers have been set.
    header.wire(form, parts, rule);
    ui::RichTextBox* remarks = header.txtRemarks;
    // The handlers run after this function has returned, so they hold a copy of the control's
    // pointer and no reference to a local. Raising the box keeps the grown part in front of its
    // neighbours.
    remarks->GotFocus = [remarks] {
        remarks->setHeight(kRemarksFocusHeight);
        remarks->widget()->raise();
    };
    remarks->LostFocus = [remarks] { remarks->setHeight(kRemarksHeight); };
    if (upperCaseRemarks) {
        remarks->KeyPress = [](int16_t& KeyAscii) {
            // The key is changed in place through the reference. Plain a to z are affected, so q
            // (113) becomes Q (81), while digits, signs and accented letters pass as typed.
            if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii = int16_t(KeyAscii - 'a' + 'A');
        };
    }
    return band;
}

void fillExamHeader(ResultHeader& header) {
    const RequestContext& c = ctx();
    // One matching row is enough to count as logged; its contents are not looked at here.
    const bool logged =
        !runQuery(QStringLiteral("SELECT RequestNum FROM Laboratory..tbLabLogbook WHERE RequestNum = ?"),
                  {c.RequestNum})
             .isEmpty();
    if (!logged) {
        // Each picker pair from its own reading of the server's clock.
        ResultHeader::showPair(header.dtSubmitted, header.dtSubmittedTime, GetServerDate());
        ResultHeader::showPair(header.dtLRADate, header.dtLRATime, GetServerDate());
        ResultHeader::showPair(header.dtFinishedDate, header.dtFinishedTime, GetServerDate());
        header.txtAccNum->setText(QString());
        header.txtMethod->setText(QString());
        header.txtRemarks->setText(QString());
    } else {
        // A reopened result shows its saved header, remarks and method included.
        header.showSaved(GetServerDate(), header.txtMethod);
    }
}

}  // namespace lab
