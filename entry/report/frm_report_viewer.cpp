/*
 * Shows the thread's current report in a preview window and prints it on request. The report is
 * taken from ctx().CurrentReport while the form loads, so it must be set before then. Escape and a
 * completed print both end in Unload, which lets go of the report; the form object itself can be
 * loaded again with another one.
 */
#include "entry/report/frm_report_viewer.h"

#include "entry/request_context.h"
#include "platform/report/paged_document.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/constants.h"
#include "platform/ui/msgbox.h"

#include <QAction>

namespace lab {

frmReportViewer::frmReportViewer() : Form(QStringLiteral("frmReportViewer")) {
    setCaption(QStringLiteral("View Report"));
    setBorderStyle(ui::vbSizable);
    setClientSize(11880, 8280);  // the size it comes back to from maximized
    setWindowState(ui::vbMaximized);
    crViewer1 = add<ViewerControl>(QStringLiteral("crViewer1"), 0, 0, 11880, 8280);
    crViewer1->PrintButtonClicked = [this](bool& UseDefault) { crViewer1_PrintButtonClicked(UseDefault); };
    // The viewer has the focus and no use for Escape: the window takes it.
    crViewer1->KeyDown = [this](int16_t& KeyCode, int16_t& Shift) { Form_KeyDown(KeyCode, Shift); };
    addProperty(QStringLiteral("ShowGroupTree"), nullptr, [this](const vb::Variant& v) { setShowGroupTree(v.toBool()); });
    addProperty(QStringLiteral("DirectPrint"), nullptr, [this](const vb::Variant& v) { setDirectPrint(v.toBool()); });
}

void frmReportViewer::setShowGroupTree(bool on) {
    showGroupTree_ = on;
    if (isLoaded()) crViewer1->viewer().setDisplayGroupTree(on);
}

void frmReportViewer::Form_Load() {
    report::ReportViewer& v = crViewer1->viewer();
    // The source has to be in place before viewReport() below. ShowReport calls Load() and then
    // uses the viewer's document before the window is shown, so the viewing belongs here and not
    // in a later event.
    v.setReportSource(ctx().CurrentReport);
    v.zoom(report::ReportViewer::ZoomPageWidth);
    v.setDisplayGroupTree(false);
    v.setDisplayTabs(false);
    v.viewReport();
}

void frmReportViewer::Form_Resize() { crViewer1->Move(0, 0, ScaleWidth(), ScaleHeight()); }

void frmReportViewer::Form_KeyDown(int16_t& KeyCode, int16_t& Shift) {
    if (KeyCode == ui::vbKeyEscape) Unload();
}

void frmReportViewer::crViewer1_PrintButtonClicked(bool& UseDefault) {
    UseDefault = false;  // printed here, once
    // Three outcomes: a cancelled dialog leaves the window open, a PDF path shows the message and
    // then closes it, and a real printer closes it without a message.
    const report::PrintOutcome out = crViewer1->viewer().printReport();
    if (out.cancelled) return;  // the print dialog closed: the preview stays
    if (!out.pdfPath.isEmpty())
        ui::MsgBox(QStringLiteral("No printer is set up. The report was saved as a PDF file:\n%1").arg(out.pdfPath),
                   ui::vbInformation, QStringLiteral("Print"));
    Unload();
}

void frmReportViewer::pressPrintButton() { crViewer1->viewer().printAction()->trigger(); }

QString frmReportViewer::shownText() const {
    const auto doc = crViewer1->viewer().document();
    return doc ? doc->plainText() : QString();
}

void frmReportViewer::Form_Unload(int16_t& Cancel) {
    // previewWindow() keeps the closed form for the thread's next print, so a source left here
    // would hold the old report in memory. The context's pointer is a second reference and is
    // dropped too.
    crViewer1->viewer().setReportSource(nullptr);
    ctx().CurrentReport.reset();
}

}  // namespace lab
