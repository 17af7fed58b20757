/*
 * Sends a laid-out report to a printer, or to a new PDF file when there is no printer to use.
 * printDocument gets the list of printers, lets choosePrinter decide between a printer, a dialog
 * and a file, and has printOn paint the pages for the first two. For a file, freePdfPath reserves
 * a name in the folder from pdfFallbackFolder before the document is written into it. The switch
 * for the system's printers is the only state kept between calls.
 */
#include "platform/report/report_printer.h"

#include "platform/report/paged_document.h"
#include "platform/vb/error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace report {

namespace {
constexpr int PrinterError = 482;
constexpr int PathFileAccess = 75;
// Atomic, so that setting it on one thread while another prints is no data race.
std::atomic<bool> systemPrinters{true};
}  // namespace

void setSystemPrintersEnabled(bool on) { systemPrinters = on; }

QString pdfFallbackFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that does not exist, hence the isDir() test.
    if (!docs.isEmpty() && QFileInfo(docs).isDir()) return docs;
    return QDir::homePath();
}

QString freePdfPath(const QString& folder, const QString& title) {
    QString base = title.trimmed();
    // Each run of other characters becomes one "_": "Lab/Print: A" gives "Lab_Print_ A". With "/"
    // and "." gone, a title cannot lead out of the folder.
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _-]+")), QStringLiteral("_"));
    if (base.isEmpty()) base = QStringLiteral("Report");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hhmmss"));
    const QDir dir(folder);
    // Claimed by creating it: another printout in the same second, in this
    // process or another, takes the next name instead of writing over this one.
    QString path = dir.filePath(QStringLiteral("%1 %2.pdf").arg(base, stamp));
    for (int n = 2;; ++n) {
        // O_EXCL makes the test for an existing file and its creation one step, so two processes
        // cannot both get the name.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) return path;  // the folder takes no file: writing it says so
        path = dir.filePath(QStringLiteral("%1 %2 (%3).pdf").arg(base, stamp).arg(n));
    }
}

// A listed default wins; without one, a sole printer is taken unasked and several lead to the
// dialog. Printers A and B with default C give Ask.
PrinterChoice choosePrinter(const QStringList& printers, const QString& defaultPrinter) {
    if (!defaultPrinter.isEmpty() && printers.contains(defaultPrinter)) return {PrinterChoice::Printer, defaultPrinter};
    if (printers.size() == 1) return {PrinterChoice::Printer, printers.first()};
    if (printers.size() > 1) return {PrinterChoice::Ask, {}};
    return {};
}

namespace {

PrintOutcome printOn(const PagedDocument& doc, QPrinter& printer) {
    printer.setFullPage(true);
    printer.setPageLayout(doc.pageLayout());
    printer.setDocName(doc.title());
    doc.paintAll(printer);
    // paintAll returns nothing, so a failure shows only in the printer's state afterwards.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw vb::Error(PrinterError, QStringLiteral("The printer %1 could not print the report").arg(printer.printerName()));
    return PrintOutcome{printer.printerName(), {}};
}

}  // namespace

PrintOutcome printDocument(const PagedDocument& doc, const QString& name, QWidget* parent) {
    const QStringList printers = systemPrinters ? QPrinterInfo::availablePrinterNames() : QStringList();
    const PrinterChoice choice =
        choosePrinter(printers, printers.isEmpty() ? QString() : QPrinterInfo::defaultPrinterName());
    if (choice.kind == PrinterChoice::Printer) {
        QPrinter printer(QPrinterInfo::printerInfo(choice.printer), QPrinter::HighResolution);
        return printOn(doc, printer);
    }
    if (choice.kind == PrinterChoice::Ask) {
        QPrinter printer(QPrinter::HighResolution);
        // Lets the dialog open with the report's paper; printOn sets it again, so the report's
        // layout holds whatever was chosen there.
        printer.setPageLayout(doc.pageLayout());
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Print"));
        // A file is what no printer gives; here the user picks a printer.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        // Every page is printed: a range chosen there would be ignored.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        // The third field marks the cancel, since printer and path are both empty.
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome{{}, {}, true};
        return printOn(doc, printer);
    }
    const QString path = freePdfPath(pdfFallbackFolder(), name.trimmed().isEmpty() ? doc.title() : name);
    // Writes over the empty file that freePdfPath created.
    if (!doc.writePdf(path))
        throw vb::Error(PathFileAccess, QStringLiteral("The report could not be written to %1").arg(path));
    return PrintOutcome{{}, path};
}

}  // namespace report
