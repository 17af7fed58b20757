#include "forms/pathology/papsmear/saved_report.h"

#include "dialogs/dialog_queries.h"
#include "forms/frame/result_header.h"
#include "forms/pathology/doctor_pickers/doctor_pickers.h"
#include "platform/controls/date_picker.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

void showGroup(ui::TextBox* code, ui::TextBox* name, const QueryRows& saved, const char* codeColumn,
               const char* nameColumn) {
    if (saved.value(0, QString::fromLatin1(codeColumn)).isNull()) return;
    code->setText(saved.text(0, QString::fromLatin1(codeColumn)));
    name->setText(saved.text(0, QString::fromLatin1(nameColumn)));
}

vb::DateTime savedOrShown(const QueryRows& saved, const char* column, const ui::DTPicker* shown) {
    return HeaderDateTime::savedOr(saved.value(0, QString::fromLatin1(column)), shown->dateTime());
}

}  // namespace

void showNewReportTime(ResultHeader& header) {
    const QueryRows today = runQuery(QStringLiteral("Select getdate() as DateToday"));
    ResultHeader::showPairShort(header.dtReportDate, header.dtReportTime,
                                vb::CDate(today.value(0, QStringLiteral("DateToday"))));
}

void showSavedTimes(ResultHeader& header, const QueryRows& saved) {
    ResultHeader::showPairShort(header.dtReportDate, header.dtReportTime,
                                savedOrShown(saved, "ResultDate", header.dtReportDate));
    ResultHeader::showPair(header.dtSubmitted, header.dtSubmittedTime,
                           savedOrShown(saved, "samplesubmitted", header.dtSubmitted));
    ResultHeader::showPair(header.dtLRADate, header.dtLRATime, savedOrShown(saved, "lratime", header.dtLRADate));
}

void showSavedDoctors(DoctorPickers& doctors, const QueryRows& saved) {
    showGroup(doctors.txtDoctorID, doctors.txtDoctorName, saved, "ReaderID", "Reader");
    showGroup(doctors.txtPhysicianID, doctors.txtPhysician, saved, "PhysicianID", "Physician");
    showGroup(doctors.txtResidentID, doctors.txtResidentName, saved, "ResidentID", "Resident");
}

}  // namespace lab
