#include "platform/controls/date_picker.h"

#include "platform/ui/boundary.h"
#include "platform/ui/detail/registry.h"
#include "platform/vb/conversions.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <ctime>
#include <functional>

namespace ui {

namespace {

// The edit holds the value as its fields read (a date-time has no zone), in
// UTC: local time would be converted again on every change, and with TZ
// unset each conversion re-reads the zone file.
QDateTime toEdit(vb::DateTime d) { return QDateTime(d.date(), d.time(), Qt::UTC); }
vb::DateTime fromEdit(const QDateTime& d) { return vb::DateTime::fromQDateTime(d); }

// While TZ is unset, glibc looks the zone file up again on every local-time
// conversion (the clock, the calendar's days); naming that same file in TZ
// makes it read the file once. Done once, when the first picker is made.
void pinTimeZone() {
    static const bool pinned = [] {
        if (!qEnvironmentVariableIsEmpty("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime"))) return false;
        qputenv("TZ", ":/etc/localtime");
        tzset();
        return true;
    }();
    (void)pinned;
}

// The edit applies its picker's pending display pattern before it is first
// shown, painted or handed input, or sized in a window on screen, so the
// patterns set while a form is built (each setter would parse one) are parsed
// once. A later pattern asks its layout again, as setting it always did.
class PatternEdit : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;
    std::function<void()> beforeUse;

    QSize sizeHint() const override {
        if (window()->isVisible()) use();
        return QDateTimeEdit::sizeHint();
    }
    QSize minimumSizeHint() const override {
        if (window()->isVisible()) use();
        return QDateTimeEdit::minimumSizeHint();
    }

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Paint:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::FocusIn: use(); break;
        default: break;
        }
        return QDateTimeEdit::event(e);
    }

private:
    void use() const {
        if (beforeUse) beforeUse();
    }
};

}  // namespace

QString qtDisplayFormat(const QString& f) {
    const bool ampm = f.contains(QStringLiteral("AM/PM"), Qt::CaseInsensitive) || f.contains(QStringLiteral("tt")) ||
                      f.contains(u't');
    QString out;
    QString literal;
    const auto flush = [&] {
        if (literal.isEmpty()) return;
        QString q = literal;
        q.replace(u'\'', QStringLiteral("''"));
        out += u'\'' + q + u'\'';
        literal.clear();
    };
    for (int i = 0; i < f.size();) {
        const QChar c = f.at(i);
        int run = 1;
        while (i + run < f.size() && f.at(i + run) == c) ++run;
        if (f.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            flush();
            out += f.at(i).isLower() ? QStringLiteral("ap") : QStringLiteral("AP");
            i += 5;
            continue;
        }
        if (c == u'\'') {
            const int end = f.indexOf(u'\'', i + 1);
            literal += f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
            i = end < 0 ? int(f.size()) : end + 1;
            continue;
        }
        QString token;
        switch (c.unicode()) {
        case 'd': token = QString(std::min(run, 4), u'd'); break;
        case 'M': token = QString(std::min(run, 4), u'M'); break;
        case 'y': token = run >= 3 ? QStringLiteral("yyyy") : run == 2 ? QStringLiteral("yy") : QStringLiteral("yy"); break;
        case 'H': token = ampm ? QString(std::min(run, 2), u'h') : QString(std::min(run, 2), u'H'); break;
        case 'h': token = QString(std::min(run, 2), u'h'); break;
        case 'm': token = QString(std::min(run, 2), u'm'); break;
        case 's': token = QString(std::min(run, 2), u's'); break;
        case 't': token = QStringLiteral("AP"); break;
        default: break;
        }
        if (token.isEmpty()) {
            literal += f.mid(i, run);
        } else {
            flush();
            out += token;
        }
        i += run;
    }
    flush();
    if (out.contains(u'h') && !out.contains(QStringLiteral("AP"), Qt::CaseInsensitive) && f.contains(u'h'))
        out += QStringLiteral(" AP");
    return out;
}

DTPicker::DTPicker() : Control(QStringLiteral("DTPicker")) {
    pinTimeZone();
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
    auto* outer = new QWidget;
    // Its parts are made in the font the control gets: attaching it then
    // finds nothing to pass on to them.
    outer->setFont(detail::defaultFont());
    auto* lay = new QHBoxLayout(outer);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    tick_ = new QCheckBox(outer);
    tick_->setChecked(true);
    tick_->setVisible(false);
    tick_->setFocusPolicy(Qt::NoFocus);
    auto* edit = new PatternEdit(outer);
    edit_ = edit;
    edit_->setTimeSpec(Qt::UTC);
    edit_->setMinimumDateTime(QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC));
    edit_->setMaximumDateTime(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    edit_->setCalendarPopup(true);
    edit_->setDateTime(toEdit(vb::DateTime::now()));
    edit_->setFocusPolicy(Qt::StrongFocus);
    lay->addWidget(tick_);
    lay->addWidget(edit_, 1);
    outer->setFocusProxy(edit_);
    attach(outer);
    adopt(edit_);
    adopt(tick_);
    lastSerial_ = fromEdit(edit_->dateTime()).serial();
    formatPending_ = true;
    edit->beforeUse = [this] { ensureFormat(); };
    pending_ = edit;
    QObject::connect(edit_, &QDateTimeEdit::dateTimeChanged, edit_, [this] { onUserChange(); });
    QObject::connect(tick_, &QCheckBox::clicked, tick_, [this](bool on) {
        edit_->setEnabled(on);
        onUserChange();
        guarded([this] { Click(); });
    });

    addProperty("Value", [this] { return Value(); }, [this](const vb::Variant& v) { setValue(v); });
    addProperty("CustomFormat", [this] { return vb::Variant(customFormat_); },
                [this](const vb::Variant& v) { setCustomFormat(v.toString()); });
    addProperty("Format", [this] { return vb::Variant(int32_t(format_)); },
                [this](const vb::Variant& v) { setFormat(v.toLong()); });
    addProperty("Year", [this] { return vb::Variant(int16_t(Year())); });
    addProperty("Month", [this] { return vb::Variant(int16_t(Month())); });
    addProperty("Day", [this] { return vb::Variant(int16_t(Day())); });
    addProperty("Hour", [this] { return vb::Variant(int16_t(Hour())); });
    addProperty("Minute", [this] { return vb::Variant(int16_t(Minute())); });
    addProperty("Second", [this] { return vb::Variant(int16_t(Second())); });
    addProperty("CheckBox", [this] { return vb::Variant(checkBox_); },
                [this](const vb::Variant& v) { setCheckBox(v.toBool()); });
}

// The edit may outlive the picker (its form keeps the widgets): it gets its
// pattern now and must not call back.
DTPicker::~DTPicker() {
    if (!pending_) return;
    ensureFormat();
    static_cast<PatternEdit*>(pending_.data())->beforeUse = nullptr;
}

QWidget* DTPicker::focusWidget() const {
    ensureFormat();
    return edit_;
}

void DTPicker::applyColors() {
    QPalette p = edit_->palette();
    p.setColor(QPalette::Base, toQColor(BackColor()));
    p.setColor(QPalette::Text, toQColor(ForeColor()));
    edit_->setPalette(p);
}

void DTPicker::applyFormat() {
    formatPending_ = true;
    // Until the edit is sized or shown nothing shows the pattern: it is applied then, or on the first read.
    if (edit_->isVisible()) ensureFormat();
}

void DTPicker::ensureFormat() const {
    if (!formatPending_) return;
    formatPending_ = false;
    QString display;
    switch (format_) {
    case dtpLongDate: display = QStringLiteral("dddd, MMMM dd, yyyy"); break;
    case dtpTime: display = QStringLiteral("h:mm:ss AP"); break;
    case dtpCustom: display = qtDisplayFormat(customFormat_.isEmpty() ? QStringLiteral("M/d/yyyy") : customFormat_); break;
    default: display = QStringLiteral("M/d/yyyy"); break;
    }
    // Setting the pattern parses it and lays the sections out again: only when it changes.
    if (display != edit_->displayFormat()) {
        edit_->blockSignals(true);
        const QDateTime keep = edit_->dateTime();
        edit_->setDisplayFormat(display);
        edit_->setDateTime(keep);
        edit_->blockSignals(false);
    }
    const bool timeOnly = !display.contains(u'd') && !display.contains(u'M') && !display.contains(u'y');
    edit_->setCalendarPopup(!upDown_ && !timeOnly);
    edit_->setButtonSymbols(upDown_ || timeOnly ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}

vb::DateTime DTPicker::dateTime() const {
    ensureFormat();
    return fromEdit(edit_->dateTime());
}

vb::Variant DTPicker::Value() const {
    if (checkBox_ && !tick_->isChecked()) return vb::Variant::null();
    return vb::Variant(dateTime());
}

void DTPicker::setValue(const vb::Variant& v) {
    if (v.isNull()) {
        if (!checkBox_) throw vb::Error(380, QStringLiteral("Invalid property value"));
        if (!tick_->isChecked()) return;
        tick_->setChecked(false);
        edit_->setEnabled(false);
        lastNull_ = true;
        Change();
        return;
    }
    const vb::DateTime d = vb::CDate(v);
    ensureFormat();
    const bool wasNull = checkBox_ && !tick_->isChecked();
    edit_->blockSignals(true);
    edit_->setDateTime(toEdit(d));
    edit_->blockSignals(false);
    if (wasNull) {
        tick_->setChecked(true);
        edit_->setEnabled(true);
    }
    const double now = dateTime().serial();
    if (now != lastSerial_ || wasNull) {
        lastSerial_ = now;
        lastNull_ = false;
        Change();
    }
}

void DTPicker::onUserChange() {
    ensureFormat();
    const double now = dateTime().serial();
    const bool isNull = checkBox_ && !tick_->isChecked();
    if (now == lastSerial_ && isNull == lastNull_) return;
    lastSerial_ = now;
    lastNull_ = isNull;
    guarded([this] { Change(); });
}

void DTPicker::setFormat(int f) {
    format_ = f;
    applyFormat();
}

void DTPicker::setCustomFormat(const QString& pattern) {
    customFormat_ = pattern;
    applyFormat();
}

QString DTPicker::Text() const {
    ensureFormat();
    return edit_->text();
}

void DTPicker::setCheckBox(bool on) {
    checkBox_ = on;
    tick_->setVisible(on);
    if (!on) {
        tick_->setChecked(true);
        edit_->setEnabled(true);
    }
}

void DTPicker::setUpDown(bool on) {
    upDown_ = on;
    applyFormat();
}

vb::Variant DTPicker::MinDate() const {
    ensureFormat();
    return vb::Variant(fromEdit(edit_->minimumDateTime()));
}
void DTPicker::setMinDate(const vb::Variant& v) {
    ensureFormat();
    edit_->setMinimumDateTime(toEdit(vb::CDate(v)));
}
vb::Variant DTPicker::MaxDate() const {
    ensureFormat();
    return vb::Variant(fromEdit(edit_->maximumDateTime()));
}
void DTPicker::setMaxDate(const vb::Variant& v) {
    ensureFormat();
    edit_->setMaximumDateTime(toEdit(vb::CDate(v)));
}

int DTPicker::Year() const {
    ensureFormat();
    return edit_->date().year();
}
int DTPicker::Month() const {
    ensureFormat();
    return edit_->date().month();
}
int DTPicker::Day() const {
    ensureFormat();
    return edit_->date().day();
}
int DTPicker::Hour() const {
    ensureFormat();
    return edit_->time().hour();
}
int DTPicker::Minute() const {
    ensureFormat();
    return edit_->time().minute();
}
int DTPicker::Second() const {
    ensureFormat();
    return edit_->time().second();
}

}  // namespace ui
