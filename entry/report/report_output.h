#pragma once
// Report output for every result form: open a template as the thread's
// current report, prepare its sub-reports, and preview it (or print it at
// once). The current report lives in RequestContext.CurrentReport.
//
//     lab::OpenReport(lab::ReportFolder() + "\\LabPrint_Widal.RPT", "LABORATORY",
//                     {lab::ctx().Address1, lab::ctx().RequestNum});
//     lab::ShowReport(false, "Laboratory Result", false);  // returns when the preview closes
//     lab::PrintRequestReport("LabPrint_Widal.RPT", "Laboratory Result");  // the same two calls
#include "platform/vb/variant.h"

#include <QString>
#include <vector>

namespace lab {

using ReportParameters = std::vector<vb::Variant>;

// The templates' folder: the folder of the server's own file + "/reports".
QString ReportFolder();
// Tests point the server at a folder of their own; an empty text restores it.
void SetReportFolderForTesting(const QString& folder);

// Releases the current report, opens `path` (a template in the reports
// folder; "\" or "/") as the new one, gives it the company name, moves
// every table to `database` with the request's logon, and sets its
// parameter fields by position. Errors go to the caller; a failed open
// leaves no current report.
void OpenReport(const QString& path, const QString& database, const ReportParameters& params);

// The same for the current report's sub-report `name`; 91 without a
// current report.
void OpenSubreport(const QString& name, const QString& database, const ReportParameters& params);

// Previews the current report in the modal frmReportViewer (or, with
// directPrint, prints it without asking and releases it). 91 without a
// current report.
void ShowReport(bool showGroupTree, const QString& caption, bool directPrint);

// The forms' usual print: `templateFile` in the reports folder opened on
// LABORATORY with the address line and the request number, then previewed.
void PrintRequestReport(const QString& templateFile, const QString& caption);

}  // namespace lab
