#pragma once
// Printing without asking the user: to the system's default printer, or,
// where no printer is set up, to a PDF file in the user's documents folder.
#include <QString>

namespace report {

class PagedDocument;

struct PrintOutcome {
    QString printer;  // the printer's name, or empty when written to a file
    QString pdfPath;  // the PDF file written instead, or empty
};

// The folder a report goes to when no printer is set up: the documents
// folder (XDG_DOCUMENTS_DIR, usually ~/Documents) when it exists, else HOME.
QString pdfFallbackFolder();

// Prints every page. A printer that fails fails with vb::Error 482, a PDF
// that cannot be written with 75. The PDF is named `name` (empty: the
// document's title), then the time, so a day's printouts tell apart.
PrintOutcome printDocument(const PagedDocument& doc, const QString& name = {});

// Tests turn the system's printers off, so that a print always goes to a
// PDF file whatever the machine has set up.
void setSystemPrintersEnabled(bool on);

// A new file in `folder` for the report titled `title`: created empty and
// owner-only under a name no file had, so no other printout writes it. When
// the folder takes no file, the name is given uncreated (writing it fails).
QString freePdfPath(const QString& folder, const QString& title);

}  // namespace report
