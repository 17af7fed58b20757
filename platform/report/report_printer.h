#pragma once
// Printing: to the system's default printer; without a default to its only
// printer, or to the one the user picks in the print dialog when there are
// several; where no printer is set up, to a PDF file in the user's documents
// folder.
#include <QString>
#include <QStringList>

class QWidget;

namespace report {

class PagedDocument;

struct PrintOutcome {
    QString printer;         // the printer's name, or empty when written to a file
    QString pdfPath;         // the PDF file written instead, or empty
    bool cancelled = false;  // the user closed the print dialog: nothing printed
};

// Where a print goes, from the system's printers and its default (empty: none).
struct PrinterChoice {
    enum Kind { Printer, Ask, Pdf } kind = Pdf;
    QString printer;  // for Printer
};
PrinterChoice choosePrinter(const QStringList& printers, const QString& defaultPrinter);

// The folder a report goes to when no printer is set up: the documents
// folder (XDG_DOCUMENTS_DIR, usually ~/Documents) when it exists, else HOME.
QString pdfFallbackFolder();

// Prints every page. A printer that fails fails with vb::Error 482, a PDF
// that cannot be written with 75. The PDF is named `name` (empty: the
// document's title), then the time, so a day's printouts tell apart. The
// print dialog, when one is needed, opens over `parent`.
PrintOutcome printDocument(const PagedDocument& doc, const QString& name = {}, QWidget* parent = nullptr);

// Tests turn the system's printers off, so that a print always goes to a
// PDF file whatever the machine has set up.
void setSystemPrintersEnabled(bool on);

// A new file in `folder` for the report titled `title`: created empty and
// owner-only under a name no file had, so no other printout writes it. When
// the folder takes no file, the name is given uncreated (writing it fails).
QString freePdfPath(const QString& folder, const QString& title);

}  // namespace report
