#include "entry/report/report_output.h"

#include "entry/report/frm_report_viewer.h"
#include "entry/request_context.h"
#include "entry/shared_forms.h"
#include "platform/com/apartment.h"
#include "platform/report/application.h"
#include "platform/report/paged_document.h"
#include "platform/report/report_printer.h"
#include "platform/report/report_recorder.h"
#include "platform/report/table_reader.h"
#include "platform/ui/constants.h"
#include "platform/vb/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <limits>

namespace lab {

namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

// The file this code was loaded from: the server library, or the program
// it is linked into.
QString ownFileFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ReportFolder), &info) != 0 && info.dli_fname && *info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

// Steps 1 and 4 to 6: the company text, every table to `database` with the
// request's logon, the fields by position.
void prepare(report::Report& r, const QString& database, const ReportParameters& params) {
    if (params.size() > size_t(std::numeric_limits<int16_t>::max()) + 1) throw vb::Error::of(vb::err::Overflow);
    const int upper = int(params.size()) - 1;
    const RequestContext& c = ctx();

    r.setText(c.Company);
    for (auto& table : r.database().tables()) {
        const QString old = table->location();
        const qsizetype dot = old.indexOf(QLatin1Char('.'));
        if (dot < 0)
            throw vb::Error(vb::err::InvalidProcedureCall,
                            QStringLiteral("Invalid procedure call or argument: the table %1 of the report %2 has the "
                                           "location \"%3\", which names no database")
                                .arg(table->name(), r.fileName(), old));
        table->setLocation(database + old.mid(dot));
        table->setLogOnInfo(c.Server, database, c.User, c.Password);
    }
    if (upper >= 0) {
        int i = 0;
        for (auto& field : r.parameterFields()) {
            if (i > upper) break;
            field->addCurrentValue(params[size_t(i)]);
            ++i;
        }
    }
}

// A printout that becomes a file is named by its report and request
// ("Ana Profile 360001"), so a day's PDFs tell apart.
QString printNameOf(const report::Report& r, const QString& requestNum) {
    QString name = QFileInfo(r.fileName()).completeBaseName();
    if (name.startsWith(QLatin1String("LabPrint_"), Qt::CaseInsensitive)) name = name.mid(9);
    const QString request = requestNum.trimmed();
    return request.isEmpty() ? name : name + QLatin1Char(' ') + request;
}

// The preview window, kept for the thread's next print once it is closed:
// building it costs more than reading the report. A preview opened while
// the kept one is on show gets a window of its own.
struct KeptPreview {
    std::shared_ptr<frmReportViewer> form;
};
using KeptPreviewState = com::ApartmentState<KeptPreview>;

void releaseKeptPreview() {
    if (KeptPreviewState::exists()) KeptPreviewState::reset();
}

std::shared_ptr<frmReportViewer> previewWindow() {
    std::shared_ptr<frmReportViewer>& kept = KeptPreviewState::current().form;
    if (kept && kept->isLoaded()) return std::make_shared<frmReportViewer>();
    if (!kept) {
        kept = std::make_shared<frmReportViewer>();
        releaseAsTheApplicationEnds(releaseKeptPreview);
    }
    return kept;
}

report::ReportPtr currentReport() {
    report::ReportPtr r = ctx().CurrentReport;
    if (!r) throw vb::Error(vb::err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set: no report is open"));
    return r;
}

}  // namespace

QString ReportFolder() {
    const QString base = folderOverride().isEmpty() ? ownFileFolder() + QStringLiteral("/reports") : folderOverride();
    return QDir::cleanPath(base);
}

void SetReportFolderForTesting(const QString& folder) { folderOverride() = folder; }

void OpenReport(const QString& path, const QString& database, const ReportParameters& params) {
    RequestContext& c = ctx();
    c.CurrentReport.reset();
    // The report reads through the entry object's own connection where its logon is the same.
    report::shareThreadConnection(c.Connection);
    const report::Application app(ReportFolder());
    report::ReportPtr r = app.openReport(path, 1);
    c.CurrentReport = r;
    r->setPrintName(printNameOf(*r, c.RequestNum));
    try {
        prepare(*r, database, params);
    } catch (...) {
        // A half-prepared report is of no use to anyone.
        c.CurrentReport.reset();
        throw;
    }
}

void OpenSubreport(const QString& name, const QString& database, const ReportParameters& params) {
    report::ReportPtr sub = currentReport()->openSubreport(name);
    prepare(*sub, database, params);
}

void ShowReport(bool showGroupTree, const QString& caption, bool directPrint) {
    report::ReportPtr r = currentReport();
    if (directPrint) {
        r->setDisplayProgressDialog(false);
        const auto doc = r->render();
        const report::PrintOutcome out = report::printDocument(*doc, r->printName());
        if (!out.cancelled)
            report::recorder::record(QStringLiteral("print"), *r, *doc, caption,
                                     out.printer.isEmpty() ? out.pdfPath : out.printer);
        ctx().CurrentReport.reset();
        return;
    }
    auto viewer = previewWindow();
    viewer->setShowGroupTree(showGroupTree);
    viewer->Load();  // setting the caption loads the window: the report is read and laid out now
    viewer->setCaption(caption);
    viewer->setDirectPrint(directPrint);
    report::ReportViewer& v = viewer->crViewer1->viewer();
    v.zoom(report::ReportViewer::ZoomPageWidth);
    v.showPage(1);  // at the top, wherever the last print was left
    if (v.document()) report::recorder::record(QStringLiteral("preview"), *r, *v.document(), caption);
    viewer->Show(ui::vbModal);
    viewer.reset();
}

void PrintRequestReport(const QString& templateFile, const QString& caption) {
    const RequestContext& c = ctx();
    OpenReport(ReportFolder() + QStringLiteral("\\") + templateFile, QStringLiteral("LABORATORY"),
               {c.Address1, c.RequestNum});
    ShowReport(false, caption, false);
}

}  // namespace lab
