#pragma once
// What both Pap smear forms show alike of their report: the report time of
// a new report, and the times of a saved one (its doctors: DoctorPickers::showSaved).
namespace lab {

struct QueryRows;
struct ResultHeader;

// The report pair of a new report: the server's clock.
void showNewReportTime(ResultHeader& header);
// The report pair from "ResultDate", the submitted pair from "samplesubmitted"
// and the LRA pair from "lratime" of the first row; a date the row lacks
// keeps what its pair shows.
void showSavedTimes(ResultHeader& header, const QueryRows& saved);

}  // namespace lab
