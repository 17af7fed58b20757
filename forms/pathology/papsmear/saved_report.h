#pragma once
// What both Pap smear forms show alike of their report: the report time of
// a new report, and the times and doctors of a saved one.
//
// The doctors: Form_Load fills the doctor groups from the request; a
// reopened report shows the codes and names its row holds instead, so that
// a save of the untouched report stores the same doctors again. A row
// without doctor columns (Null codes) keeps the request's.
namespace lab {

class DoctorPickers;
struct QueryRows;
struct ResultHeader;

// The report pair of a new report: the server's clock ("Select getdate() as DateToday").
void showNewReportTime(ResultHeader& header);
// The report pair from "ResultDate", the submitted pair from "samplesubmitted"
// and the LRA pair from "lratime" of the first row; a date the row lacks
// keeps what its pair shows.
void showSavedTimes(ResultHeader& header, const QueryRows& saved);
// ReaderID/Reader, PhysicianID/Physician and ResidentID/Resident of the first row.
void showSavedDoctors(DoctorPickers& doctors, const QueryRows& saved);

}  // namespace lab
