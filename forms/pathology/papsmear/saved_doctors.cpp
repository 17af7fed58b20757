/*
 * Copies the reader, physician and resident of a saved report from its first row into the picker
 * text boxes, deciding for each pair separately whether to overwrite what is there.
 */
#include "forms/pathology/papsmear/saved_doctors.h"

#include "dialogs/dialog_queries.h"
#include "forms/pathology/doctor_pickers/doctor_pickers.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {

void showGroup(ui::TextBox* code, ui::TextBox* name, const QueryRows& saved, const char* codeColumn,
               const char* nameColumn) {
    // The code alone decides for both boxes: a Null ReaderID leaves the reader's name untouched as
    // well, so a code never stands beside another doctor's name.
    if (saved.value(0, QString::fromLatin1(codeColumn)).isNull()) return;
    code->setText(saved.text(0, QString::fromLatin1(codeColumn)));
    name->setText(saved.text(0, QString::fromLatin1(nameColumn)));
}

}  // namespace

void showSavedDoctors(DoctorPickers& doctors, const QueryRows& saved) {
    showGroup(doctors.txtDoctorID, doctors.txtDoctorName, saved, "ReaderID", "Reader");
    showGroup(doctors.txtPhysicianID, doctors.txtPhysician, saved, "PhysicianID", "Physician");
    showGroup(doctors.txtResidentID, doctors.txtResidentName, saved, "ResidentID", "Resident");
}

}  // namespace lab
