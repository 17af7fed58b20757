/*
 * Keeps one process-wide list of the reports shown or printed, guarded by a single mutex. Between
 * start and stop, record copies a report's parameters, table locations and text into a new entry,
 * and reports hands out a copy of the list. Stopping or starting again keeps the entries; clear
 * alone empties the list.
 */
#include "platform/report/report_recorder.h"

#include "platform/report/paged_document.h"
#include "platform/report/report.h"
#include "platform/report/report_printer.h"
#include "platform/vb/conversions.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace report {

QString RecordedReport::parameter(const QString& name, const QString& subreport) const {
    // The first field matching both names, ignoring case, decides: when it has no value or a null
    // one the result is "", and no later match is tried.
    for (const RecordedParameter& p : parameters)
        if (p.subreport.compare(subreport, Qt::CaseInsensitive) == 0 && p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p.hasValue && !p.value.isNull() ? vb::CStr(p.value) : QString();
    return {};
}

namespace recorder {

namespace {

struct State {
    QMutex mutex;
    bool active = false;
    QString pdfFolder;
    QList<RecordedReport> reports;
};

State& state() {
    static State s;
    return s;
}

void addFields(RecordedReport& rec, const Report& r, const QString& sub) {
    for (const auto& f : r.parameterFields())
        rec.parameters.append(RecordedParameter{sub, f->name(), f->hasCurrentValue(), f->value()});
    // A main report's table reads "Orders=Db..Orders"; one in the sub-report ShortForm reads
    // "ShortForm/Orders=Db..Orders".
    for (const auto& t : r.database().tables())
        rec.tableLocations.append((sub.isEmpty() ? QString() : sub + QLatin1Char('/')) + t->name() + QLatin1Char('=') +
                                  t->location());
}

}  // namespace

void start(const QString& pdfFolder) {
    QMutexLocker lock(&state().mutex);
    state().active = true;
    state().pdfFolder = pdfFolder;
    if (!pdfFolder.isEmpty()) QDir().mkpath(pdfFolder);
}

void stop() {
    QMutexLocker lock(&state().mutex);
    state().active = false;
}

bool active() {
    QMutexLocker lock(&state().mutex);
    return state().active;
}

void clear() {
    QMutexLocker lock(&state().mutex);
    state().reports.clear();
}

QList<RecordedReport> reports() {
    QMutexLocker lock(&state().mutex);
    return state().reports;
}

void record(const QString& action, const Report& report, const PagedDocument& doc, const QString& caption,
            const QString& printedTo) {
    // The lock is held to the end, through the PDF writing, so numbering and appending stay in
    // step. QMutex is not recursive: calling active() or reports() from here would deadlock.
    QMutexLocker lock(&state().mutex);
    if (!state().active) return;
    RecordedReport rec;
    rec.action = action;
    rec.templateName = report.fileName();
    rec.caption = caption;
    addFields(rec, report, {});
    for (const ReportPtr& sub : report.subreports()) addFields(rec, *sub, sub->subreportName());
    rec.plainText = doc.plainText();
    rec.pageCount = doc.pageCount();
    rec.printedTo = printedTo;
    if (!state().pdfFolder.isEmpty()) {
        // The number in front is the entry's place in the list, so the third report's file starts
        // with "3 ". A failed write leaves pdfPath empty, and the entry is still kept.
        const QString path = freePdfPath(state().pdfFolder, QStringLiteral("%1 %2").arg(state().reports.size() + 1).arg(doc.title()));
        if (doc.writePdf(path)) rec.pdfPath = path;
    }
    state().reports.append(rec);
}

}  // namespace recorder

}  // namespace report
