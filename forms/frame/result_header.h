#pragma once
// The header block of a result form: sample number, the picker pairs
// "Sample Submitted", "LRA Logbook Time", "Time Finished" (and, on forms that
// have it, "Date \ Time Reported"), the method and the remarks box.
//
// A form either lets `build` lay the block out (the cut-off form's
// arrangement, in a frame of the form or on the form itself) or places the
// controls itself, fills the pointers and calls `wire`. Either way the
// controls carry the names every form shares (txtAccNum, dtSubmitted,
// dtSubmittedTime, dtLRADate, dtLRATime, dtFinishedDate, dtFinishedTime,
// dtReportDate, dtReportTime, txtMethod, txtRemarks).
#include "forms/frame/header_datetime.h"
#include "forms/frame/saved_header.h"

#include <QString>
#include <optional>
#include <vector>

namespace ui {
class Container;
class Control;
class DTPicker;
class Form;
class Frame;
class Label;
class RichTextBox;
class TextBox;
}  // namespace ui

namespace lab {

struct HeaderParts {
    bool lraPickers = true;
    bool finishedPickers = true;
    bool reportPickers = false;  // "Date \ Time Reported"
    bool method = true;
    bool remarks = true;
    int remarksHeight = 945;     // twips; the box keeps it when it gains or loses the focus
};

// Where a new result's pickers take their value from.
enum class NewResultClock { Workstation, Server };

// The mandatory sample number: the message, its title and icon.
struct SampleNumberRule {
    bool required = true;  // a form without the check leaves it off
    QString message = QStringLiteral("You have to fill-in the SAMPLE NUMBER first.");
    QString title = QStringLiteral("Incomplete Data");
};

struct ResultHeader {
    ui::TextBox* txtAccNum = nullptr;
    ui::DTPicker* dtSubmitted = nullptr;
    ui::DTPicker* dtSubmittedTime = nullptr;
    ui::DTPicker* dtLRADate = nullptr;
    ui::DTPicker* dtLRATime = nullptr;
    ui::DTPicker* dtFinishedDate = nullptr;
    ui::DTPicker* dtFinishedTime = nullptr;
    ui::DTPicker* dtReportDate = nullptr;
    ui::DTPicker* dtReportTime = nullptr;
    ui::TextBox* txtMethod = nullptr;
    ui::RichTextBox* txtRemarks = nullptr;  // inside the frame "Note/Remarks"
    ui::Frame* fraRemarks = nullptr;

    // Lays the fields out at (left, top) of `in` (nullptr: the form), the
    // cut-off form's arrangement, and wires them. Returns the height used (twips).
    int build(ui::Form& form, const HeaderParts& parts, int left, int top, ui::Container* in = nullptr,
              const SampleNumberRule& rule = {});
    // The remarks box in its frame "Note/Remarks" (Frame2), `height` high.
    void buildRemarks(ui::Form& form, const HeaderParts& parts, int left, int top, int width,
                      ui::Container* in = nullptr);

    // Keys and checks: Enter moves on from the sample number, the method and
    // the pickers; leaving an empty sample number is refused; the remarks box
    // keeps its height. Call after placing the controls yourself.
    void wire(ui::Form& form, const HeaderParts& parts, const SampleNumberRule& rule = {});

    // The checks of the forms that have the "Date \ Time Reported" pair:
    // leaving dtSubmittedTime (dtLRATime) while its value equals the value of
    // dtReportDate plus the value of dtReportTime is refused with "Please input
    // the sample submitted time." ("Please input the time Recorded in LRA
    // Logbook."), titled "Message".
    void wireReportTimeChecks();

    // The pair's value as the save sends it.
    HeaderDateTime submitted() const;
    HeaderDateTime lra() const;
    HeaderDateTime finished() const;
    HeaderDateTime reported() const;

    // A new result: every picker the clock's value, sample number and remarks as given.
    void showNew(vb::DateTime clock, const QString& remarks);
    // The request's saved header: sample number, remarks, every pair (a pair
    // without a saved value shows `clock`) and, given its box, the method.
    void showSaved(vb::DateTime clock, ui::TextBox* method = nullptr);
    // A reopened result (saved_header.h): the sample number and each pair
    // from the form's saved row `row` (nullptr: the saved header alone); a
    // pair with no saved value shows `clock`, or keeps what it shows without
    // one; `method` (nullptr: none) shows the saved method.
    void showSavedResult(const QueryRows* row, const std::vector<SavedPair>& pairs,
                         std::optional<vb::DateTime> clock, ui::TextBox* method);
    // The same from a saved header already read.
    void showSavedFrom(const SavedHeader& saved, const std::vector<SavedPair>& pairs,
                       std::optional<vb::DateTime> clock, ui::TextBox* method);
    // The pickers of one of the header's pairs (nullptr where the form has none).
    std::pair<ui::DTPicker*, ui::DTPicker*> pairOf(SavedTime which) const;
    // Copies the header into the RequestContext: Remarks, SampleSubmitted,
    // LRATime, DateFinished (and ResultDate when the form has the report
    // pair), AccessionNum as typed.
    void capture() const;

    // True when the sample number is empty after trimming blanks: the rule's
    // message is shown and the focus goes to the box.
    bool refuseEmptySampleNumber(const SampleNumberRule& rule = {}) const;

    // Puts a date-time into a picker pair: the date picker as "mm/dd/yyyy",
    // the time picker as "HH:mm:ss AM/PM".
    static void showPair(ui::DTPicker* date, ui::DTPicker* time, vb::DateTime value);
    // The same with the time to the minute ("HH:mm AM/PM"); a missing picker is skipped.
    static void showPairShort(ui::DTPicker* date, ui::DTPicker* time, vb::DateTime value);
    // A picker with the shared display formats.
    static void asDatePicker(ui::DTPicker* p);
    static void asTimePicker(ui::DTPicker* p);
};

}  // namespace lab
