// Report output as the result forms use it: OpenReport, OpenSubreport and
// ShowReport on the thread's current report, the preview window driven by
// the scripted operator, the data read from a database of the test's own.
#include "entry/report/frm_report_viewer.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "platform/report/paged_document.h"
#include "platform/report/report.h"
#include "platform/report/report_printer.h"
#include "platform/report/report_viewer.h"
#include "platform/report/report_recorder.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/picture.h"
#include "platform/ui/test_operator.h"
#include "platform/vb/error.h"
#include "tests/report/report_fixture.h"
#include "tests/report/sqlite_fixture.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using lab::ctx;
using reporttest::writeFile;

namespace {

// Runs the calls of the result forms from template to printed PDF against a small database.
// OpenReport puts a report into the thread's context, OpenSubreport fills a part of that same
// report, and ShowReport previews or prints it and then lets it go. The preview blocks until it is
// closed, so the operator's steps are scripted before ShowReport is called. The recorder notes
// each preview and print, and the tests read the outcome from there or from the PDF itself. The
// context, the reports folder, the recorder and the printer switch are shared between tests, so
// the fixture sets them before each test.
const char* FixtureTemplate = R"(# The fixture's result report.
@report Laboratory Result
@text Company
@parameter Address
@parameter RequestNum
@parameter EntryMode

@table Request Patient_Data.dbo.tbFixRequest
SELECT r.RequestNum, p.PatientName, r.HospNum, p.Age, p.Sex, r.ExamName, r.RequestDate
  FROM {table} r JOIN Patient_Data..tbFixPatient p ON p.HospNum = r.HospNum
 WHERE r.RequestNum = {?RequestNum}

@table Results Build_File.dbo.tbFixResult
SELECT Test, Result, Unit, NormalValue FROM {table} WHERE RequestNum = {?RequestNum} ORDER BY RowNum

@table SignOff Elsewhere..tbFixSignOff
SELECT MedTech, License, Pathologist FROM {table} WHERE RequestNum = {?RequestNum}

@subreport Remarks
  @parameter RequestNum
  @parameter Note
  @body
<p>Remarks for {{RequestNum}}: {{Note}}</p>
@end

@body
<html><body>
{{> hospital_header}}
{{> patient_block}}
<table width="100%" cellpadding="3">
<tr><th align="left">Examination</th><th align="left">Result</th><th align="left">Unit</th><th align="left">Normal values</th></tr>
{{#Results}}<tr><td>{{Test}}</td><td>{{Result}}</td><td>{{Unit}}</td><td>{{NormalValue}}</td></tr>{{/Results}}
</table>
{{^Results}}<p>No results.</p>{{/Results}}
<p>Entry mode {{EntryMode}}</p>
{{{subreport.Remarks}}}
{{> signatures}}
</body></html>
)";

// Lets pdftotext write to standard output and returns what it printed. If the tool is absent or
// takes over 30 seconds, the text comes back empty or cut short, and the callers' contains checks
// fail with it.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Copies the shared pieces that ship beside the server, so the fixture template is tested with the
// real header, patient block and signatures. QFile::copy does not overwrite, which is no matter in
// a fresh folder.
void copyShared(const QString& to) {
    const QDir from(testenv::binDir() + "/reports/shared");
    QDir().mkpath(to + "/shared");
    for (const QString& f : from.entryList(QDir::Files)) QFile::copy(from.filePath(f), to + "/shared/" + f);
}

}  // namespace

class ReportOutput : public ::testing::Test {
protected:
    void SetUp() override {
        const QString base = testenv::freshDir("output");
        reports = base + "/reports";
        writeFile(reports, "LabPrint_Fixture.RPT", FixtureTemplate);
        // Three untyped fields printed between bars, for checking how values are matched to fields
        // by position.
        writeFile(reports, "LabPrint_Plain.RPT", "@parameter A\n@parameter B\n@parameter C\n@body\n<p>{{A}}|{{B}}|{{C}}</p>\n");
        // Lies one level above the reports folder. The file really exists, so the refusal in the
        // folder test comes from where it is and not from its absence.
        writeFile(base, "secret.RPT", "@body\n<p>not a report of ours</p>\n");
        copyShared(reports);
        lab::SetReportFolderForTesting(reports);
        data = reporttest::makeLabFixture(base + "/data");

        auto& c = ctx();
        c.Company = "SORVANE GENERAL HOSPITAL";
        c.Address1 = "12 Rizal Avenue, Quezon City";
        // The fixture's data string serves as the server name, and tables are expected to carry it
        // in their logon.
        c.Server = data;
        c.User = "labuser";
        c.Password = "s3cret";
        // The context outlives a single test, so a report left by an earlier one has to go before
        // this one starts.
        c.CurrentReport.reset();
        // Tests count records from zero and pick them by index, so earlier recordings must be gone
        // before recording starts.
        report::recorder::clear();
        report::recorder::start(base + "/recorded");
        // With system printers off, a print ends in a PDF file that the test can open, whatever
        // machine it runs on.
        report::setSystemPrintersEnabled(false);
    }
    // Undoes the process-wide settings, so tests outside this fixture find printers enabled and
    // the default reports folder.
    void TearDown() override {
        report::recorder::stop();
        report::setSystemPrintersEnabled(true);
        lab::SetReportFolderForTesting({});
        ctx().CurrentReport.reset();
    }
    // Joins with a backslash as the forms do, so each test also covers the conversion of such
    // paths.
    QString path(const QString& name) const { return reports + "\\" + name; }
    // Returns the number of the vb::Error thrown, or 0 when nothing was thrown. Other exception
    // types pass through and fail the test.
    static int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::Error& e) {
            return e.number();
        }
        return 0;
    }

    QString reports, data;
};

TEST_F(ReportOutput, ParametersGoByPosition) {
    struct Case {
        lab::ReportParameters params;
        const char* values;  // "A|B|C" as the fields hold them, "-" for none
    };
    // The template has three fields. Four values fill them and "four" is dropped; one value leaves
    // two fields unset. A null counts as a value, so it shows as "null" and not as "-".
    const Case cases[] = {
        {{"one"}, "one|-|-"},
        {{"one", "two", "three", "four"}, "one|two|three"},
        {{}, "-|-|-"},
        {{vb::Variant::null(), int16_t(2)}, "null|2|-"},
    };
    for (const Case& c : cases) {
        lab::OpenReport(path("LabPrint_Plain.RPT"), "LABORATORY", c.params);
        QStringList got;
        for (const auto& f : ctx().CurrentReport->parameterFields())
            got << (!f->hasCurrentValue() ? "-" : f->value().isNull() ? "null" : f->value().toString());
        EXPECT_EQ(got.join('|'), c.values);
        // A surplus value must not be piled onto the last field as a second current value.
        for (const auto& f : ctx().CurrentReport->parameterFields()) EXPECT_LE(f->currentValues().size(), 1);
    }
}

TEST_F(ReportOutput, ASecondOpenReleasesTheFirstBeforeOpening) {
    lab::OpenReport(path("LabPrint_Plain.RPT"), "LABORATORY", {"a"});
    // A weak pointer does not keep the report alive, so expired() tells whether the last owner has
    // let go of it.
    std::weak_ptr<report::Report> first = ctx().CurrentReport;
    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {"a"});
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(ctx().CurrentReport->fileName(), "LabPrint_Fixture.RPT");

    // Released even when the second file is not there.
    first = ctx().CurrentReport;
    // Error 53 is file not found. The old report is gone by then and no new one takes its place,
    // so the context ends up empty.
    EXPECT_EQ(errorOf([&] { lab::OpenReport(path("LabPrint_Nothing.RPT"), "LABORATORY", {}); }), 53);
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(ctx().CurrentReport);
}

TEST_F(ReportOutput, EveryTableMovesToTheGivenDatabaseWithTheLogon) {
    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "100001"});
    QStringList locations;
    for (const auto& t : ctx().CurrentReport->database().tables()) {
        locations << t->location();
        EXPECT_EQ(t->logOnInfo().server, data);
        EXPECT_EQ(t->logOnInfo().database, "LABORATORY");
        EXPECT_EQ(t->logOnInfo().user, "labuser");
        EXPECT_EQ(t->logOnInfo().password, "s3cret");
    }
    // Only the database part is replaced: Patient_Data.dbo.tbFixRequest becomes
    // LABORATORY.dbo.tbFixRequest, and Elsewhere..tbFixSignOff keeps its empty owner. The patient
    // table joined inside the first query is not a location of its own and so is not listed.
    EXPECT_EQ(locations, (QStringList{"LABORATORY.dbo.tbFixRequest", "LABORATORY.dbo.tbFixResult", "LABORATORY..tbFixSignOff"}));
    EXPECT_EQ(ctx().CurrentReport->text(), "SORVANE GENERAL HOSPITAL");
}

// A bare table name has no database part to replace, so OpenReport refuses it and names the table
// in the error.
TEST_F(ReportOutput, ALocationWithoutADotFailsWithInvalidArgument) {
    writeFile(reports, "LabPrint_NoDot.RPT", "@table T tbFixResult\n@body\n");
    try {
        lab::OpenReport(path("LabPrint_NoDot.RPT"), "LABORATORY", {});
        // Reached only when OpenReport did not throw; FAIL then leaves the test.
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_TRUE(e.description().contains("tbFixResult"));
        // The logon password is in the context at this point and must not reach a message that
        // users can see.
        EXPECT_FALSE(e.description().contains("s3cret"));
    }
    EXPECT_FALSE(ctx().CurrentReport);  // no half-prepared report stays behind
}

TEST_F(ReportOutput, SubreportsNeedACurrentReport) {
    // Error 91 is the classic "object variable not set", raised here because no report is open.
    EXPECT_EQ(errorOf([] { lab::OpenSubreport("Remarks", "LABORATORY", {"100001"}); }), 91);
    EXPECT_EQ(errorOf([] { lab::ShowReport(false, "Laboratory Result", false); }), 91);

    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "100001"});
    // Kept only to compare identity: opening a sub-report must leave the parent as the current
    // report.
    const report::Report* current = ctx().CurrentReport.get();
    lab::OpenSubreport("REMARKS", "LABORATORY", {"100001", "haemolysed sample"});
    EXPECT_EQ(ctx().CurrentReport.get(), current);
    // A second handle to the same sub-report sees the values set through OpenSubreport, since they
    // are stored in the report and not in the handle. The lookup again ignores case.
    const auto sub = ctx().CurrentReport->openSubreport("Remarks");
    EXPECT_EQ(sub->parameterFields()[1]->value().toString(), "haemolysed sample");
    EXPECT_EQ(sub->text(), "SORVANE GENERAL HOSPITAL");
    // The template has only Remarks, so another name gives error 9, subscript out of range.
    EXPECT_EQ(errorOf([] { lab::OpenSubreport("SI", "LABORATORY", {"100001"}); }), 9);
}

TEST_F(ReportOutput, PreviewShowsTheRequestAndClosingReleasesTheReport) {
    ui::TestOperator op;
    QString shownText;
    // The steps run in this order while ShowReport waits: check the window, take a picture, then
    // close it with Escape. Without the last step the preview would stay open.
    op.on("frmReportViewer")
        .run([&](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "Laboratory Result");
            EXPECT_EQ(f.WindowState(), ui::vbMaximized);
            shownText = static_cast<lab::frmReportViewer&>(f).shownText();
            // The report has to stay current while the window is up, and is released only after
            // closing.
            EXPECT_TRUE(ctx().CurrentReport);
        })
        .picture(testenv::binDir() + "/test-pictures/report_preview.png")
        .press("Escape");
    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "100001", "0"});
    lab::OpenSubreport("Remarks", "LABORATORY", {"100001", "fasting sample"});
    // Taken before ShowReport because the context no longer holds the report afterwards.
    std::weak_ptr<report::Report> shown = ctx().CurrentReport;
    lab::ShowReport(false, "Laboratory Result", false);

    EXPECT_FALSE(ctx().CurrentReport);
    EXPECT_TRUE(shown.expired());
    for (const char* part : {"SORVANE GENERAL HOSPITAL", "12 Rizal Avenue", "DELA CRUZ, JUAN P.", "100001",
                             "Hemoglobin", "138", "0.41", "x10^9/L", "MARIA SANTOS, RMT", "JOSE REYES, M.D.",
                             "Remarks for 100001: fasting sample", "03/05/2024"})
        EXPECT_TRUE(shownText.contains(part)) << part << "\n" << shownText.toStdString();

    const auto recorded = report::recorder::reports();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].action, "preview");
    EXPECT_EQ(recorded[0].templateName, "LabPrint_Fixture.RPT");
    EXPECT_EQ(recorded[0].caption, "Laboratory Result");
    EXPECT_EQ(recorded[0].parameter("RequestNum"), "100001");
    // The second argument names the sub-report whose field is wanted; without it the main report's
    // fields are searched.
    EXPECT_EQ(recorded[0].parameter("Note", "Remarks"), "fasting sample");

    // The PDF holds what the preview showed.
    const QString pdf = pdfText(recorded[0].pdfPath);
    for (const char* part : {"DELA CRUZ, JUAN P.", "100001", "Hemoglobin", "138", "120 - 160", "Hematocrit", "0.41"})
        EXPECT_TRUE(pdf.contains(part)) << part << "\n" << pdf.toStdString();
    // The PDF is a file that gets passed on, so the logon password must not be in it.
    EXPECT_FALSE(pdf.contains("s3cret"));
}

// The preview window is kept for the next print; the next print shows its
// own report from the top, at the width of the page, with its own caption.
TEST_F(ReportOutput, TheNextPreviewShowsOnlyItsOwnReportFromTheTop) {
    ui::TestOperator op;
    int firstZoom = 0;
    // Two scripts for the same form are used in turn, this one for the first preview and the next
    // one for the second.
    op.on("frmReportViewer")
        .run([&](ui::Form& f) {
            auto& v = static_cast<lab::frmReportViewer&>(f).crViewer1->viewer();
            // The zoom a new preview starts with, kept as the value that the second preview must
            // return to.
            firstZoom = v.zoomPercent();
            v.zoom(300);  // the user zooms in and scrolls down
            // Leaves the kept window zoomed and scrolled, so anything not reset would show in the
            // second preview.
            v.findChild<QScrollArea*>("pageArea")->verticalScrollBar()->setValue(400);
        })
        .press("Escape");
    op.on("frmReportViewer")
        .run([&](ui::Form& f) {
            auto& form = static_cast<lab::frmReportViewer&>(f);
            auto& v = form.crViewer1->viewer();
            EXPECT_EQ(f.Caption(), "Typhoid Result");
            // Must be the starting zoom again and not the 300 left by the first preview.
            EXPECT_EQ(v.zoomPercent(), firstZoom);
            EXPECT_EQ(v.currentPage(), 1);
            EXPECT_EQ(v.findChild<QScrollArea*>("pageArea")->verticalScrollBar()->value(), 0);
            EXPECT_TRUE(form.shownText().contains("O'BRIEN, ANNE"));
            EXPECT_FALSE(form.shownText().contains("DELA CRUZ"));
        })
        .press("Escape");
    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "100001", "0"});
    lab::ShowReport(false, "Laboratory Result", false);
    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "R'1--", "0"});
    lab::ShowReport(false, "Typhoid Result", false);
    EXPECT_FALSE(ctx().CurrentReport);
    EXPECT_EQ(report::recorder::reports().size(), 2);
}

// Pasted into the SQL, the apostrophe in R'1-- would end the string and the dashes would turn the
// rest into a comment. Bound as a value, it finds exactly the request of that number.
TEST_F(ReportOutput, ValuesWithApostrophesAndCommentMarksAreBound) {
    ui::TestOperator op;
    op.on("frmReportViewer").press("Escape");
    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "R'1--"});
    lab::ShowReport(false, "Laboratory Result", false);
    const auto recorded = report::recorder::reports();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_TRUE(recorded[0].plainText.contains("O'BRIEN, ANNE"));
    EXPECT_TRUE(recorded[0].plainText.contains("1:160"));
    EXPECT_FALSE(recorded[0].plainText.contains("Hemoglobin"));  // no other request's rows
}

TEST_F(ReportOutput, TheViewersPrintPrintsAndCloses) {
    ui::TestOperator op;
    // No Escape follows, so the test also shows that printing closes the window by itself;
    // otherwise ShowReport would not return.
    op.on("frmReportViewer").run([](ui::Form& f) { static_cast<lab::frmReportViewer&>(f).pressPrintButton(); });
    // The message about the PDF comes up while ShowReport is still running, so its answer has to
    // be scripted beforehand.
    op.answer(ui::vbOK, "saved as a PDF file");
    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "100001"});
    lab::ShowReport(false, "Laboratory Result", false);

    EXPECT_FALSE(ctx().CurrentReport);
    const auto recorded = report::recorder::reports();
    // The preview is recorded first and the print second, so index 1 is the print.
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded[1].action, "print");
    const QString printed = recorded[1].printedTo;
    EXPECT_EQ(QFileInfo(printed).absolutePath(), report::pdfFallbackFolder());
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_TRUE(op.messages()[0].prompt.contains(printed));
    EXPECT_EQ(op.messages()[0].title, "Print");
    EXPECT_TRUE(pdfText(printed).contains("DELA CRUZ, JUAN P."));
}

TEST_F(ReportOutput, DirectPrintShowsNothingAndReleasesTheReport) {
    ui::TestOperator op;  // a window would wait for the operator and fail the test
    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "100001"});
    // The last argument true prints straight away, without a preview.
    lab::ShowReport(false, "Laboratory Result", true);
    EXPECT_FALSE(ctx().CurrentReport);
    EXPECT_TRUE(op.shownForms().empty());
    const auto recorded = report::recorder::reports();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].action, "print");
    EXPECT_TRUE(QFileInfo::exists(recorded[0].printedTo));
}

TEST_F(ReportOutput, AMissingTemplateFailsThePrintClearlyAndNothingElse) {
    try {
        // ReportFolder returns the test folder set in SetUp, which holds no template of this name.
        lab::OpenReport(lab::ReportFolder() + "\\LabPrint_Widal.RPT", "LABORATORY", {ctx().Address1, "100001"});
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_TRUE(e.description().contains("LabPrint_Widal.RPT"));
    }
    EXPECT_FALSE(ctx().CurrentReport);
    EXPECT_TRUE(report::recorder::reports().isEmpty());

    // The next print works as if nothing had happened.
    ui::TestOperator op;
    op.on("frmReportViewer").press("Escape");
    lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "100001"});
    lab::ShowReport(false, "Laboratory Result", false);
    EXPECT_EQ(report::recorder::reports().size(), 1);
}

TEST_F(ReportOutput, AQueryThatFailsStopsThePrintBeforeAnyWindow) {
    writeFile(reports, "LabPrint_BadQuery.RPT",
              "@parameter RequestNum\n@table T LABORATORY.dbo.tbNoSuchTable\n@body\n<p>{{#T}}x{{/T}}</p>\n");
    ui::TestOperator op;
    // Opening succeeds although the table does not exist; the database is asked only when the
    // report is shown.
    lab::OpenReport(path("LabPrint_BadQuery.RPT"), "LABORATORY", {"100001"});
    try {
        lab::ShowReport(false, "Laboratory Result", false);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().contains("tbNoSuchTable", Qt::CaseInsensitive)) << e.description().toStdString();
        EXPECT_FALSE(e.description().contains("s3cret"));
    }
    // The data is read before the window is created, so a failing query leaves neither an empty
    // preview nor a record.
    EXPECT_TRUE(op.shownForms().empty());
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

TEST_F(ReportOutput, TemplatesComeFromTheReportsFolderOnly) {
    const QString outside = QFileInfo(reports).absolutePath() + "/secret.RPT";
    // A step upwards, an absolute path to an existing file and a system file must all give error
    // 75, path access error, and not 53.
    EXPECT_EQ(errorOf([&] { lab::OpenReport(reports + "\\..\\secret.RPT", "LABORATORY", {}); }), 75);
    EXPECT_EQ(errorOf([&] { lab::OpenReport(outside, "LABORATORY", {}); }), 75);
    EXPECT_EQ(errorOf([&] { lab::OpenReport("/etc/hostname", "LABORATORY", {}); }), 75);
    EXPECT_FALSE(ctx().CurrentReport);
    // As the forms spell it, whatever the case of the file.
    lab::OpenReport(reports + "\\LABPRINT_fixture.rpt", "LABORATORY", {});
    // The name is reported as the file has it on disk, not as the caller typed it.
    EXPECT_EQ(ctx().CurrentReport->fileName(), "LabPrint_Fixture.RPT");
}

// Uses no fixture and clears the folder setting itself, so it does not depend on which test ran
// before.
TEST(ReportFolder, IsTheReportsFolderBesideTheServer) {
    lab::SetReportFolderForTesting({});
    EXPECT_EQ(lab::ReportFolder(), testenv::binDir() + "/reports");
    EXPECT_TRUE(QFileInfo(lab::ReportFolder() + "/shared/hospital_header.html").isFile());
}

TEST_F(ReportOutput, APdfPrintoutIsNamedByReportRequestAndTime) {
    // A day's printouts without a printer must tell apart in the documents folder.
    const QRegularExpression stamp(" \\d{4}-\\d\\d-\\d\\d \\d{6}( \\(\\d+\\))?\\.pdf$");
    QStringList names;
    // The first number has blanks around it, as a padded column gives it, and must appear trimmed
    // in the file name. The last two are equal to force a clash of names.
    for (const char* request : {" 100001 ", "100002", "100002"}) {
        ctx().RequestNum = QString::fromLatin1(request);
        // The file name takes its request number from the context, not from the report's
        // parameter, so both are set.
        lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, ctx().RequestNum.trimmed()});
        lab::ShowReport(false, "Laboratory Result", true);
        names << QFileInfo(report::recorder::reports().last().printedTo).fileName();
    }
    ASSERT_EQ(names.size(), 3);
    // LabPrint_Fixture.RPT gives "Fixture": the prefix and the extension are left out of the
    // printout's name.
    EXPECT_TRUE(names[0].startsWith("Fixture 100001 ")) << names[0].toStdString();
    EXPECT_TRUE(names[1].startsWith("Fixture 100002 ")) << names[1].toStdString();
    for (const QString& n : names) EXPECT_TRUE(stamp.match(n).hasMatch()) << n.toStdString();
    // Both prints can fall within the same second, where the time alone would not keep them apart.
    EXPECT_NE(names[1], names[2]);  // the same request printed twice keeps both files
    EXPECT_EQ(QFileInfo(report::recorder::reports().last().printedTo).absolutePath(), report::pdfFallbackFolder());
}

TEST_F(ReportOutput, ThePreviewsKeysWorkWhereverTheFocusIs) {
    ctx().RequestNum = "100001";
    ui::TestOperator op;
    op.on("frmReportViewer")
        .run([](ui::Form& f) {
            auto& v = static_cast<lab::frmReportViewer&>(f).crViewer1->viewer();
            // A fixed start makes the steps predictable: 100 goes up to 125, then two steps down
            // pass 100 and end at 75.
            v.zoom(100);
            EXPECT_EQ(v.printAction()->toolTip(), "Print the report (Ctrl+P)");
            EXPECT_EQ(v.action("actZoomIn")->toolTip(), "Zoom in (Ctrl++)");
            // The page number box of the toolbar holds the focus now, not the page area.
            auto* pageBox = v.findChild<QWidget*>("pageBox");
            // With the focus in an input box, the keys work only if they belong to the whole
            // window and not just to the page area.
            pageBox->setFocus();
            EXPECT_TRUE(pageBox->hasFocus());
        })
        .press("Ctrl++")
        .run([](ui::Form& f) { EXPECT_EQ(static_cast<lab::frmReportViewer&>(f).crViewer1->viewer().zoomPercent(), 125); })
        .press("Ctrl+-")
        .press("Ctrl+-")
        .run([](ui::Form& f) { EXPECT_EQ(static_cast<lab::frmReportViewer&>(f).crViewer1->viewer().zoomPercent(), 75); })
        .press("Alt+P");
    op.answer(ui::vbOK, "saved as a PDF file");
    // The second showing prints with Ctrl+P, where the first used Alt+P. Each print closes its
    // window and brings one message, hence one answer for each.
    op.on("frmReportViewer").press("Ctrl+P");
    op.answer(ui::vbOK, "saved as a PDF file");
    for (int i = 0; i < 2; ++i) {
        lab::OpenReport(path("LabPrint_Fixture.RPT"), "LABORATORY", {ctx().Address1, "100001"});
        lab::ShowReport(false, "Laboratory Result", false);
    }
    const auto recorded = report::recorder::reports();
    // Each round records a preview and then a print, so the prints are at index 1 and 3.
    ASSERT_EQ(recorded.size(), 4);
    EXPECT_EQ(recorded[1].action, "print");
    EXPECT_EQ(recorded[3].action, "print");
}
