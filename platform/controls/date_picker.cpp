#include "platform/controls/date_picker.h"

#include "platform/ui/boundary.h"
#include "platform/ui/detail/focus.h"
#include "platform/ui/detail/registry.h"
#include "platform/vb/conversions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <algorithm>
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

const QDateTime EditMin(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);
const QDateTime EditMax(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);

}  // namespace

// The picker's own widget. Until the editor is made it draws what the editor
// would show. The editor is made when the pointer comes over it or the focus
// is sent to the picker, and then covers it; a press that comes first makes
// it and goes on to the part under the pointer, with the rest of its click.
class PickerFace : public QWidget {
public:
    explicit PickerFace(DTPicker* owner) : owner_(owner) {}
    DTPicker* owner_;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Enter && owner_) owner_->edit();
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        if (!owner_ || owner_->edit_) return;
        const bool drop = owner_->calendarDrop();
        QRect field;
        const QPixmap pm = chrome(drop, field);
        QPainter p(this);
        p.drawPixmap(0, 0, pm);
        // The editor's line fills its field with the base colour, enabled or
        // not, and puts its text two pixels in, centred.
        p.fillRect(field, palette().brush(QPalette::Base));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        p.drawText(field.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, owner_->Text());
    }
    void mousePressEvent(QMouseEvent* e) override { pass(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { pass(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { pass(e); }
    void mouseMoveEvent(QMouseEvent* e) override { pass(e); }

private:
    // The frame and buttons, drawn once for each size, kind and look and then
    // reused: a form's pickers are alike.
    QPixmap chrome(bool drop, QRect& field) const {
        const QPalette& pal = palette();
        const QPalette::ColorGroup g = isEnabled() ? QPalette::Active : QPalette::Disabled;
        QString key = QStringLiteral("picker %1 %2x%3 %4 %5").arg(drop).arg(width()).arg(height()).arg(int(g)).arg(
            devicePixelRatioF());
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::ButtonText,
                                      QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow})
            key += u' ' + QString::number(pal.color(g, r).rgba(), 16);
        QStyleOptionComboBox combo;
        QStyleOptionSpinBox spin;
        QStyleOptionComplex* o = drop ? static_cast<QStyleOptionComplex*>(&combo) : &spin;
        o->initFrom(this);
        if (drop) {
            combo.editable = true;
            combo.frame = true;
            combo.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
            field = style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField, this);
        } else {
            spin.frame = true;
            spin.buttonSymbols = QAbstractSpinBox::UpDownArrows;
            spin.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            spin.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp |
                               QStyle::SC_SpinBoxDown;
            field = style()->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField, this);
        }
        QPixmap pm;
        if (QPixmapCache::find(key, &pm)) return pm;
        const qreal dpr = devicePixelRatioF();
        pm = QPixmap(size() * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(pal.color(g, QPalette::Window));
        QPainter p(&pm);
        style()->drawComplexControl(drop ? QStyle::CC_ComboBox : QStyle::CC_SpinBox, o, &p, this);
        p.end();
        QPixmapCache::insert(key, pm);
        return pm;
    }

    void pass(QMouseEvent* e) {
        if (!owner_) return;
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            target_ = nullptr;
            if (!owner_->edit_) {
                QWidget* editor = owner_->edit();
                editor->setFocus(Qt::MouseFocusReason);
                // The field left kept the focus (its Validate cancelled): the click goes nowhere.
                if (detail::takeCancelledPress(editor)) return;
            }
            target_ = childAt(e->position().toPoint());
        }
        if (!target_) return;
        QMouseEvent copy(e->type(), target_->mapFrom(this, e->position()), e->scenePosition(), e->globalPosition(),
                         e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
        copy.setTimestamp(e->timestamp());  // the same click to the form's own handling
        QApplication::sendEvent(target_, &copy);
        if (e->type() == QEvent::MouseButtonRelease && !e->buttons()) target_ = nullptr;
    }
    QPointer<QWidget> target_;
};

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
    face_ = new PickerFace(this);
    value_ = toEdit(vb::DateTime::now());
    lastSerial_ = fromEdit(value_).serial();
    attach(face_);

    addProperty(QStringLiteral("Value"), [this] { return Value(); }, [this](const vb::Variant& v) { setValue(v); });
    addProperty(QStringLiteral("CustomFormat"), [this] { return vb::Variant(customFormat_); },
                [this](const vb::Variant& v) { setCustomFormat(v.toString()); });
    addProperty(QStringLiteral("Format"), [this] { return vb::Variant(int32_t(format_)); },
                [this](const vb::Variant& v) { setFormat(v.toLong()); });
    addProperty(QStringLiteral("Year"), [this] { return vb::Variant(int16_t(Year())); });
    addProperty(QStringLiteral("Month"), [this] { return vb::Variant(int16_t(Month())); });
    addProperty(QStringLiteral("Day"), [this] { return vb::Variant(int16_t(Day())); });
    addProperty(QStringLiteral("Hour"), [this] { return vb::Variant(int16_t(Hour())); });
    addProperty(QStringLiteral("Minute"), [this] { return vb::Variant(int16_t(Minute())); });
    addProperty(QStringLiteral("Second"), [this] { return vb::Variant(int16_t(Second())); });
    addProperty(QStringLiteral("CheckBox"), [this] { return vb::Variant(checkBox_); },
                [this](const vb::Variant& v) { setCheckBox(v.toBool()); });
}

// The edit may outlive the picker (its form keeps the widgets): it gets its
// pattern now and must not call back.
DTPicker::~DTPicker() {
    if (face_) face_->owner_ = nullptr;
    if (!pending_) return;
    ensureFormat();
    static_cast<PatternEdit*>(pending_.data())->beforeUse = nullptr;
}

QDateTimeEdit* DTPicker::edit() const {
    if (edit_) return edit_;
    auto* self = const_cast<DTPicker*>(this);
    auto* lay = new QHBoxLayout(face_);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    self->tick_ = new QCheckBox(face_);
    tick_->setChecked(true);
    tick_->setVisible(false);
    tick_->setFocusPolicy(Qt::NoFocus);
    auto* e = new PatternEdit(face_);
    edit_ = e;
    e->setTimeSpec(Qt::UTC);
    e->setMinimumDateTime(EditMin);
    e->setMaximumDateTime(EditMax);
    e->setCalendarPopup(true);
    e->setFocusPolicy(Qt::StrongFocus);
    // The whole height of the control, as its face (a spin box would keep its own).
    e->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    lay->addWidget(tick_);
    lay->addWidget(e, 1);
    lay->activate();
    self->adopt(e);
    self->adopt(tick_);
    formatPending_ = true;
    e->beforeUse = [this] { ensureFormat(); };
    self->pending_ = e;
    QObject::connect(e, &QDateTimeEdit::dateTimeChanged, e, [self] { self->onUserChange(); });
    QObject::connect(tick_, &QCheckBox::clicked, tick_, [self](bool on) {
        self->edit_->setEnabled(on);
        self->onUserChange();
        guarded([self] { self->Click(); });
    });
    // The pattern first: a time-only one lets the value lie on any day.
    ensureFormat();
    e->blockSignals(true);
    e->setDateTime(value_);
    e->blockSignals(false);
    face_->setFocusProxy(e);
    if (face_->isVisible()) e->show();
    return e;
}

QWidget* DTPicker::focusWidget() const {
    edit();
    ensureFormat();
    return edit_;
}

void DTPicker::applyColors() {
    // On the picker's own widget: the editor, made later, takes them from it.
    QPalette p = face_->palette();
    setRoleColor(p, QPalette::Base, BackColor());
    setRoleColor(p, QPalette::Text, ForeColor());
    face_->setPalette(p);
}

QString DTPicker::displayPattern() const {
    switch (format_) {
    case dtpLongDate: return QStringLiteral("dddd, MMMM dd, yyyy");
    case dtpTime: return QStringLiteral("h:mm:ss AP");
    case dtpCustom: return qtDisplayFormat(customFormat_.isEmpty() ? QStringLiteral("M/d/yyyy") : customFormat_);
    default: return QStringLiteral("M/d/yyyy");
    }
}

bool DTPicker::timeOnly() const {
    const QString display = displayPattern();
    return !display.contains(u'd') && !display.contains(u'M') && !display.contains(u'y');
}

bool DTPicker::calendarDrop() const { return !upDown_ && !timeOnly(); }

QDateTime DTPicker::shown() const {
    if (!edit_) return value_;
    ensureFormat();
    return edit_->dateTime();
}

void DTPicker::applyFormat() {
    if (!edit_) {
        face_->update();
        return;
    }
    formatPending_ = true;
    // Until the edit is sized or shown nothing shows the pattern: it is applied then, or on the first read.
    if (edit_->isVisible()) ensureFormat();
}

void DTPicker::ensureFormat() const {
    if (!edit_ || !formatPending_) return;
    formatPending_ = false;
    const QString display = displayPattern();
    // Setting the pattern parses it and lays the sections out again: only when it changes.
    if (display != edit_->displayFormat()) {
        edit_->blockSignals(true);
        const QDateTime keep = edit_->dateTime();
        edit_->setDisplayFormat(display);
        edit_->setDateTime(keep);
        edit_->blockSignals(false);
    }
    const bool drop = calendarDrop();
    edit_->setCalendarPopup(drop);
    edit_->setButtonSymbols(drop ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
}

vb::DateTime DTPicker::dateTime() const { return fromEdit(shown()); }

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
    bool wasNull = false;
    if (!edit_) {
        // As the editor would: kept within its range, which a time-only
        // pattern moves to the value's own day.
        value_ = timeOnly() ? toEdit(d) : std::clamp(toEdit(d), EditMin, EditMax);
        face_->update();
    } else {
        ensureFormat();
        wasNull = checkBox_ && !tick_->isChecked();
        edit_->blockSignals(true);
        edit_->setDateTime(toEdit(d));
        edit_->blockSignals(false);
        if (wasNull) {
            tick_->setChecked(true);
            edit_->setEnabled(true);
        }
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
    if (!edit_) return QLocale().toString(value_, displayPattern());
    ensureFormat();
    return edit_->text();
}

void DTPicker::setCheckBox(bool on) {
    if (!on && !edit_) {
        checkBox_ = false;
        return;
    }
    edit();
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

// The range as the editor keeps it (a time-only pattern holds it to the value's day).
vb::Variant DTPicker::MinDate() const {
    edit();
    ensureFormat();
    return vb::Variant(fromEdit(edit_->minimumDateTime()));
}
void DTPicker::setMinDate(const vb::Variant& v) {
    edit();
    ensureFormat();
    edit_->setMinimumDateTime(toEdit(vb::CDate(v)));
}
vb::Variant DTPicker::MaxDate() const {
    edit();
    ensureFormat();
    return vb::Variant(fromEdit(edit_->maximumDateTime()));
}
void DTPicker::setMaxDate(const vb::Variant& v) {
    edit();
    ensureFormat();
    edit_->setMaximumDateTime(toEdit(vb::CDate(v)));
}

int DTPicker::Year() const { return shown().date().year(); }
int DTPicker::Month() const { return shown().date().month(); }
int DTPicker::Day() const { return shown().date().day(); }
int DTPicker::Hour() const { return shown().time().hour(); }
int DTPicker::Minute() const { return shown().time().minute(); }
int DTPicker::Second() const { return shown().time().second(); }

}  // namespace ui
