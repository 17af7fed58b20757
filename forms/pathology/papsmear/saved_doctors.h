#pragma once
// The doctors a saved Pap smear report was saved with. Form_Load fills the
// doctor groups from the request; a reopened report shows the codes and
// names its row holds instead, so that a save of the untouched report
// stores the same doctors again. A row without doctor columns (Null codes)
// keeps the request's.
namespace lab {

class DoctorPickers;
struct QueryRows;

// Reads ReaderID/Reader, PhysicianID/Physician and ResidentID/Resident of the first row.
void showSavedDoctors(DoctorPickers& doctors, const QueryRows& saved);

}  // namespace lab
