/*
 * Reads the patient data of one request through a stored procedure, turns it into three lines of
 * text and shows them in a frameless band at the top of the primary screen. The caller reads first
 * and shows the band only when a row was found. The labels are made once, in the constructor, and
 * showFor rewrites all three, so one window can serve many requests in turn. Positions arrive in
 * twips and are converted to pixels just before the window is placed.
 */
#include "host/patient_header.h"

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/ui/units.h"
#include "platform/vb/conversions.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace host {

namespace {

constexpr int Gap = 60;              // twips between the header and the form
constexpr int MaxWidth = 15000;      // twips: about the widest result form
constexpr int MinHeight = 600;

// Null and Empty become an empty text before CStr, which raises an error on Null. Trimming makes a
// value of spaces count as missing, for orDash and for the choice of physician.
QString field(ado::Recordset& rs, const char* name) {
    const vb::Variant v = rs.Fields(QString::fromLatin1(name));
    return v.isNull() || v.isEmpty() ? QString() : vb::Trim(vb::CStr(v));
}

QString orDash(const QString& s) { return s.isEmpty() ? QStringLiteral("-") : s; }

}  // namespace

std::optional<PatientHeaderInfo> readPatientHeader(ado::Connection& connection, const QString& requestNum) {
    auto rs = connection.CallProcedure(QStringLiteral("Lab_Get_PatientInformation"), {vb::Variant(vb::Trim(requestNum))});
    // The order matters: State 0 is a closed recordset, on which asking for Eof is itself an
    // error.
    if (!rs || rs->State() == 0 || rs->Eof()) return std::nullopt;
    PatientHeaderInfo info;
    info.patientName = field(*rs, "PatientName");
    info.hospNum = field(*rs, "HospNum");
    info.age = field(*rs, "Age");
    info.sex = field(*rs, "Sex");
    info.room = field(*rs, "RoomID");
    info.requestNum = vb::Trim(requestNum);
    info.examName = field(*rs, "ExamName");
    // The requesting doctor; the request's physician where none is recorded.
    info.physician = field(*rs, "Doctor");
    if (info.physician.isEmpty()) info.physician = field(*rs, "Physician");
    rs->Close();
    return info;
}

QStringList headerLines(const PatientHeaderInfo& i) {
    // Age 45 and sex F give "45 y / F"; one alone stands without the slash, and with neither
    // orDash shows "-".
    QString ageSex = i.age.isEmpty() ? QString() : i.age + QStringLiteral(" y");
    if (!ageSex.isEmpty() && !i.sex.isEmpty()) ageSex += QStringLiteral(" / ");
    ageSex += i.sex;
    return {orDash(i.patientName),
            QStringLiteral("Hosp. No. %1      Age/Sex %2      Room %3").arg(orDash(i.hospNum), orDash(ageSex), orDash(i.room)),
            QStringLiteral("Request No. %1      %2      Requested by %3")
                .arg(orDash(i.requestNum), orDash(i.examName), orDash(i.physician))};
}

// A window of its own, without a parent. The flag and the attribute set below together leave the
// keyboard with the result form when the band appears.
PatientHeader::PatientHeader()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("patientHeader"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x12, 0x3D, 0x7A));  // the sign-off dialog's deep blue
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->setSpacing(3);
    // This stretch and the one after the labels centre the lines, whatever height showFor gives
    // the band.
    layout->addStretch(1);
    const double sizes[] = {1.5, 1.1, 1.1};
    for (int n = 0; n < 3; ++n) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("headerLine%1").arg(n + 1));
        // Without this QLabel guesses the format, and a name containing something like a tag would
        // be drawn as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setPalette(pal);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * sizes[n]);
        f.setBold(n == 0);
        l->setFont(f);
        layout->addWidget(l);
        lines_[n] = l;
    }
    layout->addStretch(1);
}

void PatientHeader::showFor(const PatientHeaderInfo& info, int formTop, int formLeft) {
    const QStringList text = headerLines(info);
    for (int n = 0; n < 3; ++n) lines_[n]->setText(text.value(n));
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    // The band between the top of the screen and the form, never over the form.
    const int left = std::max(0, ui::pixels(formLeft));
    // A form at 1560 twips gives (1560 - 60) / 15 = 100 pixels; with a 30-pixel bar along the top
    // of the screen the band is 70 high. MinHeight is the floor, 40 pixels.
    const int height = std::max(ui::pixels(MinHeight), ui::pixels(formTop - Gap) - screen.top());
    // With the form at pixel 100 on a screen 1024 wide, the band takes min(1000, 924) = 924. A
    // left edge beyond the screen makes this negative, hence the floor of 1 below.
    const int width = std::min(ui::pixels(MaxWidth), screen.width() - left);
    setGeometry(left, screen.top(), std::max(1, width), std::max(1, height));
    show();
}

QStringList PatientHeader::lines() const {
    QStringList out;
    for (const QLabel* l : lines_) out << l->text();
    return out;
}

}  // namespace host
