#pragma once
// A record of every report previewed or printed, for tests and for support:
// which template, with which parameter values, and the text it showed.
// Off unless started; started with a folder it also keeps a PDF of each.
#include "platform/vb/variant.h"

#include <QList>
#include <QString>

namespace report {

class PagedDocument;
class Report;

struct RecordedParameter {
    QString subreport;  // empty for the main report's own fields
    QString name;
    bool hasValue = false;
    vb::Variant value;
};

struct RecordedReport {
    QString action;        // "preview" or "print"
    QString templateName;  // the file name as found in the reports folder
    QString caption;       // the preview window's caption (empty for a print)
    QList<RecordedParameter> parameters;  // main report first, then each sub-report
    QStringList tableLocations;           // "Table=Location" after relocation, main report first
    QString plainText;     // the rendered text, page after page
    int pageCount = 0;
    QString pdfPath;       // the PDF kept by the recorder, when started with a folder
    QString printedTo;     // for a print: the printer, or the PDF file written instead

    // The value text of a field of the main report ("" when it has none).
    QString parameter(const QString& name, const QString& subreport = {}) const;
};

namespace recorder {

void start(const QString& pdfFolder = {});
void stop();
bool active();
void clear();
QList<RecordedReport> reports();

// Called where a report is shown or printed.
void record(const QString& action, const Report& report, const PagedDocument& doc, const QString& caption,
            const QString& printedTo = {});

}  // namespace recorder

}  // namespace report
