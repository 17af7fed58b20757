#pragma once
// The date and time picker ("MSComCtl2.DTPicker"). Value is a date-time (or
// Null when CheckBox is on and unticked). Format dtpCustom with CustomFormat
// "MM/dd/yyyy" shows 01/31/2024; "HH:mm:ss AM/PM" shows 02:05:09 PM (the
// forms' time pickers: a 12-hour clock with AM/PM). Values are put in as
// texts ("01/31/2024", "02:05 PM", "01/31/2024 02:05 PM") or date-times and
// kept as the date-time they read as (a time alone lies on the zero date);
// a text that is not a date fails with 13. Change is raised when Value
// changes, by the user or by code.
//
// The editor is made when the pointer first comes over the picker, or it is
// handed the focus or asked for its range: until then the picker draws its
// face itself (a form shows eight pickers and the technologist edits one or two).
#include "platform/ui/control.h"
#include "platform/vb/variant.h"

#include <QDateTime>
#include <QPointer>

class QDateTimeEdit;
class QCheckBox;

namespace ui {

class PickerFace;

inline constexpr int dtpLongDate = 0;
inline constexpr int dtpShortDate = 1;
inline constexpr int dtpTime = 2;
inline constexpr int dtpCustom = 3;

class DTPicker : public Control {
public:
    DTPicker();
    ~DTPicker() override;

    // The date-time, or Null when unticked.
    vb::Variant Value() const;
    // A date-time, a text that reads as one, or Null (unticks; 380 without CheckBox).
    void setValue(const vb::Variant& v);
    vb::DateTime dateTime() const;  // the shown value, ticked or not

    int Format() const { return format_; }
    void setFormat(int f);  // dtpLongDate, dtpShortDate, dtpTime, dtpCustom
    QString CustomFormat() const { return customFormat_; }
    void setCustomFormat(const QString& pattern);
    // The text shown ("01/31/2024").
    QString Text() const;

    bool CheckBox() const { return checkBox_; }
    void setCheckBox(bool on);
    bool UpDown() const { return upDown_; }
    void setUpDown(bool on);  // spin arrows instead of the calendar drop-down
    vb::Variant MinDate() const;
    void setMinDate(const vb::Variant& v);
    vb::Variant MaxDate() const;
    void setMaxDate(const vb::Variant& v);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    Event<> CloseUp;
    Event<> DropDown;

    QWidget* focusWidget() const override;

protected:
    void applyColors() override;

private:
    friend class PickerFace;
    QDateTimeEdit* edit() const;  // made on first use
    QString displayPattern() const;
    bool timeOnly() const;
    bool calendarDrop() const;
    void applyFormat();
    void ensureFormat() const;
    void onUserChange();
    QDateTime shown() const;
    QPointer<PickerFace> face_;
    mutable QDateTimeEdit* edit_ = nullptr;
    QCheckBox* tick_ = nullptr;
    QPointer<QDateTimeEdit> pending_;  // edit_, while it may call back
    // The value while there is no editor (as it would hold it, in UTC).
    QDateTime value_;
    int format_ = dtpShortDate;
    QString customFormat_;
    bool checkBox_ = false;
    bool upDown_ = false;
    double lastSerial_ = 0;
    bool lastNull_ = false;
    mutable bool formatPending_ = false;
};

// Qt's display pattern for one of the original's custom formats.
QString qtDisplayFormat(const QString& customFormat);

}  // namespace ui
