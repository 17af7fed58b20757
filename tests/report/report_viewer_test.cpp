// The viewer control on its own: pages, navigation, zoom, and Print going
// to a PDF file where no printer is set up.
#include "platform/report/application.h"
#include "platform/report/paged_document.h"
#include "platform/report/report_printer.h"
#include "platform/report/report_viewer.h"
#include "tests/report/report_fixture.h"
#include "tests/support/test_env.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Exercises the viewer without the forms around it, on a listing long enough for several pages.
// The fixture opens the report, sets its title and hands it to the viewer; each test then calls
// viewReport, which lays out the pages, before it navigates, zooms or prints. System printers are
// switched off for the length of a test, so prints land in a PDF that this helper turns back into
// text.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class ReportViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("viewer") + "/reports";
        QString body = "@report Long Listing\n@parameter Title\n@body\n<h2>{{Title}}</h2>\n";
        // 150 rows give at least three pages, so there is a page that is neither first nor last.
        for (int i = 1; i <= 150; ++i) body += QStringLiteral("<p>Row %1 of the listing</p>\n").arg(i);
        reporttest::writeFile(root, "LabPrint_Long.RPT", body);
        report = report::Application(root).openReport("LabPrint_Long.RPT");
        report->parameterFields()[0]->addCurrentValue("Listing for R-1");
        viewer.resize(900, 700);
        viewer.show();
        viewer.setReportSource(report);
        report::setSystemPrintersEnabled(false);
    }
    void TearDown() override { report::setSystemPrintersEnabled(true); }

    QString root;
    report::ReportPtr report;
    // Declared after the report, so it is destroyed first, while the fixture still holds the
    // report it shows.
    report::ReportViewer viewer;
};

TEST_F(ReportViewerTest, PagesAndNavigation) {
    viewer.viewReport();
    const int pages = viewer.pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(viewer.currentPage(), 1);
    EXPECT_FALSE(viewer.action("actPreviousPage")->isEnabled());
    viewer.action("actNextPage")->trigger();
    EXPECT_EQ(viewer.currentPage(), 2);
    viewer.action("actLastPage")->trigger();
    EXPECT_EQ(viewer.currentPage(), pages);
    EXPECT_FALSE(viewer.action("actNextPage")->isEnabled());
    viewer.action("actPreviousPage")->trigger();
    EXPECT_EQ(viewer.currentPage(), pages - 1);
    viewer.action("actFirstPage")->trigger();
    EXPECT_EQ(viewer.currentPage(), 1);
    // A number past the end is brought back to the last page and raises no error.
    viewer.showPage(99);
    EXPECT_EQ(viewer.currentPage(), pages);
    EXPECT_TRUE(viewer.findChild<QLabel*>("statusLine")->text().contains(QStringLiteral("Total pages: %1").arg(pages)));
    EXPECT_EQ(viewer.findChild<QLabel*>("pageOf")->text(), QStringLiteral("of %1").arg(pages));
}

TEST_F(ReportViewerTest, Zoom) {
    viewer.viewReport();
    viewer.zoom(100);
    EXPECT_EQ(viewer.zoomPercent(), 100);
    viewer.action("actZoomIn")->trigger();
    EXPECT_EQ(viewer.zoomPercent(), 125);
    // From 125 two steps down pass 100 and end at 75.
    viewer.action("actZoomOut")->trigger();
    viewer.action("actZoomOut")->trigger();
    EXPECT_EQ(viewer.zoomPercent(), 75);
    viewer.zoom(1000);
    // Zoom is capped at 400 percent.
    EXPECT_EQ(viewer.zoomPercent(), 400);
    viewer.zoom(report::ReportViewer::ZoomWholePage);
    const int whole = viewer.zoomPercent();
    viewer.zoom(report::ReportViewer::ZoomPageWidth);
    EXPECT_GT(viewer.zoomPercent(), whole);  // the window is wider than a page is tall
}

TEST_F(ReportViewerTest, PrintWithoutPrinterWritesAPdfToTheDocumentsFolder) {
    viewer.viewReport();
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents folder the home folder takes the file.
    EXPECT_EQ(report::pdfFallbackFolder(), QDir::homePath());
    ASSERT_TRUE(QDir().mkpath(docs));
    // The folder is looked up on every call, so it changes as soon as the documents folder
    // appears.
    EXPECT_EQ(report::pdfFallbackFolder(), docs);

    const report::PrintOutcome out = viewer.printReport();
    // An empty printer name together with a PDF path means that the fallback was used.
    EXPECT_TRUE(out.printer.isEmpty());
    ASSERT_FALSE(out.pdfPath.isEmpty());
    EXPECT_EQ(QFileInfo(out.pdfPath).absolutePath(), docs);
    const QString text = pdfText(out.pdfPath);
    EXPECT_TRUE(text.contains("Listing for R-1"));
    EXPECT_TRUE(text.contains("Row 150 of the listing"));
    // A second print does not overwrite the first.
    EXPECT_NE(viewer.printReport().pdfPath, out.pdfPath);
}

TEST_F(ReportViewerTest, PrintButtonRaisesTheEventFirst) {
    viewer.viewReport();
    // Counts the PDF files in the fallback folder, so a print made in spite of the handler would
    // show as one more.
    const auto pdfs = [] { return QDir(report::pdfFallbackFolder()).entryList({"*.pdf"}).size(); };
    const auto before = pdfs();
    int raised = 0;
    // The signal passes a pointer to the viewer's own flag. The handler runs directly inside the
    // emit, so the viewer can read the answer as soon as the emit returns.
    QObject::connect(&viewer, &report::ReportViewer::printButtonClicked, [&](bool* useDefault) {
        ++raised;
        *useDefault = false;  // handled: the viewer prints nothing itself
    });
    viewer.printAction()->trigger();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(pdfs(), before);
}
