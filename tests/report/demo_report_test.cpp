// The shipped test template over the embedded demo database: a cut-off
// request that has been saved and signed off, previewed as a result form
// would, its PDF read back as text.
#include "database/lab_database.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "platform/ado/connection.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/test_operator.h"
#include "platform/vb/error.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using lab::ctx;

namespace {

// Previews the saved request 360010 with a template, as a result form would,
// the report reading from the data folder; the recorded PDF's path, or empty.
QString printRequest360010(const QString& base, const QString& data, const QString& templateFile) {
    lab::SetReportFolderForTesting({});
    auto& c = ctx();
    c.Company = "RIVERSIDE GENERAL HOSPITAL";
    c.Address1 = "123 Mabini Street, Riverside City";
    c.Server = data;
    c.User.clear();
    c.Password.clear();
    report::recorder::clear();
    report::recorder::start(base + "/recorded");
    ui::TestOperator op;
    op.on("frmReportViewer").press("Escape");
    lab::OpenReport(lab::ReportFolder() + "\\" + templateFile, "LABORATORY", {c.Address1, "360010"});
    lab::ShowReport(false, "Laboratory Result", false);
    report::recorder::stop();
    const auto recorded = report::recorder::reports();
    return recorded.size() == 1 ? recorded[0].pdfPath : QString();
}

QString pdfText(const QString& pdfPath) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdfPath, "-"});
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(DemoReport, PrintsTheSavedRequestFromTheDemoDatabase) {
    const QString base = testenv::freshDir("demo-report");
    labdb::createDatabase(base + "/data", true);
    const QString pdfPath = printRequest360010(base, base + "/data", "LabPrint_Test.RPT");
    ASSERT_FALSE(pdfPath.isEmpty());
    // Kept beside the test programs, to be looked at.
    QDir().mkpath(testenv::binDir() + "/test-pictures");
    QFile::remove(testenv::binDir() + "/test-pictures/demo_report.pdf");
    QFile::copy(pdfPath, testenv::binDir() + "/test-pictures/demo_report.pdf");
    const QString pdf = pdfText(pdfPath);
    for (const char* part : {"RIVERSIDE GENERAL HOSPITAL", "123 Mabini Street", "DELA CRUZ, JUAN SANTOS", "360010",
                             "ANTI-HCV", "0.42", "NON - REACTIVE", "1.00", "S-24-3610", "04/01/2024 03:30 PM",
                             "Specimen slightly hemolyzed.", "MARK OCAMPO, RMT", "0051877"})
        EXPECT_TRUE(pdf.contains(part)) << part << "\n" << pdf.toStdString();
}

// A print reads through the thread's own connection (the entry object's)
// when the report's logon names the same database: nothing is opened again,
// and it sees what that connection sees.
TEST(DemoReport, ReadsThroughTheThreadsOwnConnection) {
    const QString base = testenv::freshDir("demo-report-shared");
    const QString data = QDir(base + "/data").absolutePath();
    labdb::createDatabase(data, true);
    lab::SetReportFolderForTesting({});
    auto& c = ctx();
    c.Company = "RIVERSIDE GENERAL HOSPITAL";
    c.Address1 = "123 Mabini Street, Riverside City";
    c.Server = data;
    c.User.clear();
    c.Password.clear();
    c.Connection = std::make_shared<ado::Connection>();
    c.Connection->Open(labdb::connectionString(data));
    c.Connection->BeginTrans();
    c.Connection->Execute("UPDATE tbLabResultHeader SET AccessionNum = 'S-NOT-YET-COMMITTED' WHERE RequestNum = '360010'");
    report::recorder::clear();
    report::recorder::start({});

    ui::TestOperator op;
    op.on("frmReportViewer").press("Escape");
    lab::OpenReport(lab::ReportFolder() + "\\LabPrint_Test.RPT", "LABORATORY", {c.Address1, "360010"});
    lab::ShowReport(false, "Laboratory Result", false);
    report::recorder::stop();
    c.Connection->RollbackTrans();
    c.Connection->Close();
    c.Connection.reset();

    const auto recorded = report::recorder::reports();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_TRUE(recorded[0].plainText.contains("S-NOT-YET-COMMITTED")) << recorded[0].plainText.toStdString();
}

// Every template shipped in the reports folder opens: its directives, its
// sub-report files and its table locations are sound.
TEST(DemoReport, EveryShippedTemplateOpens) {
    lab::SetReportFolderForTesting({});
    const QStringList files = QDir(lab::ReportFolder()).entryList({"*.rpt"}, QDir::Files);
    ASSERT_TRUE(files.contains("LabPrint_Test.RPT") && files.contains("LabPrint_Ana Profile.rpt")) << files.join(", ").toStdString();
    for (const QString& f : files) {
        try {
            lab::OpenReport(lab::ReportFolder() + "\\" + f, "LABORATORY", {});
            EXPECT_TRUE(ctx().CurrentReport) << f.toStdString();
        } catch (const vb::Error& e) {
            ADD_FAILURE() << f.toStdString() << ": " << e.description().toStdString();
        }
    }
    ctx().CurrentReport.reset();
}

// The sample line of the result reports keeps "Method:" beside its method,
// also when the method is long.
TEST(DemoReport, TheSampleLineKeepsTheMethodWithItsCaption) {
    const QString base = testenv::freshDir("demo-report-method");
    const QString data = QDir(base + "/data").absolutePath();
    labdb::createDatabase(data, true);
    const QString method = "Enzyme-linked immunosorbent assay, fourth generation";
    {
        ado::Connection conn;
        conn.Open(labdb::connectionString(data));
        conn.Execute("UPDATE tbLabResultHeader SET Method = ? WHERE RequestNum = '360010'", {method});
    }
    const QString pdfPath = printRequest360010(base, data, "LabPrint_WithCutOff.RPT");
    ASSERT_FALSE(pdfPath.isEmpty());
    const QStringList lines = pdfText(pdfPath).split('\n');
    const auto line = [&lines](const QString& part) {
        for (const QString& l : lines)
            if (l.contains(part)) return l.simplified();
        return QString();
    };
    EXPECT_EQ(line("Method:"), "Method: " + method) << lines.join('\n').toStdString();
    EXPECT_TRUE(line("Sample No.:").contains("Finished: 04/01/2024 03:20 PM")) << lines.join('\n').toStdString();
}
