#pragma once
// The laboratory module's patient header: while a result form is open, a
// band above it names the patient, the request and the examination, so a
// result is not entered for the wrong patient. It fills the space the
// form's default Top (2350 twips) leaves above the form.
//
//     host::PatientHeader header;
//     if (auto info = host::readPatientHeader(connection, "360002")) header.showFor(*info, top, left);
//     entry->invoke("Show_ResultEntry", args);   // the form, modal, under the header
//     header.hide();
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QLabel;

namespace ado {
class Connection;
}

namespace host {

// What the header shows of one request.
struct PatientHeaderInfo {
    QString patientName;
    QString hospNum;
    QString age;
    QString sex;
    QString room;
    QString requestNum;
    QString examName;
    QString physician;
};

// The request row as the entry object loads it ("Lab_Get_PatientInformation");
// no row: nothing.
std::optional<PatientHeaderInfo> readPatientHeader(ado::Connection& connection, const QString& requestNum);

// The header's three lines, as shown: the patient's name; hospital number,
// age and sex, room; request number, examination, requesting physician.
QStringList headerLines(const PatientHeaderInfo& info);

class PatientHeader : public QWidget {
public:
    PatientHeader();

    // Shows the header above a form placed at `formTop` and `formLeft` (twips),
    // within the band above it; it takes no focus from the form.
    void showFor(const PatientHeaderInfo& info, int formTop, int formLeft);

    QStringList lines() const;

private:
    QLabel* lines_[3] = {};
};

}  // namespace host
