#pragma once
// Fills a report's HTML body: its Mustache sections over the parameter
// fields, the text object, the rows of its tables and its sub-reports, and
// the shared pieces of reports/shared/ as partials.
#include "platform/report/report.h"

#include <QString>

namespace report {

class TableReader;

// Reads every table of the report (and of its sub-reports) with `reader`.
QString renderHtml(const Report& report, TableReader& reader);
// The same with a database reader made for this one render.
QString renderHtml(const Report& report);

// The key under which the body places a sub-report: the name with every
// character but letters, digits and "_" made "_" ("ShortForm.rpt" ->
// "ShortForm_rpt"); the body writes {{{subreport.ShortForm_rpt}}}.
QString subreportKey(const QString& name);

}  // namespace report
