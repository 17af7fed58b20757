// The engine on its own: opening templates, parameter fields, sub-reports,
// tables bound by parameter, the Mustache body with shared pieces, pages.
#include "platform/report/application.h"
#include "platform/report/paged_document.h"
#include "platform/report/report_html.h"
#include "platform/vb/error.h"
#include "tests/report/report_fixture.h"
#include "tests/support/test_env.h"

#include <QProcess>
#include <gtest/gtest.h>

using reporttest::writeFile;

namespace {

// Writes templates into a fresh folder, opens them through Application, renders them to HTML and
// checks the result, with a fake reader standing where the database would be. The fixture gives
// each table a logon right after opening and fills parameter fields by position. Rendering then
// hands every query to the reader, which logs it and gets its rows from rowsFor, so a test can
// check both the SQL that was asked and the HTML that came out. Logon and values have to be set
// before renderHtml runs, since it reads them while rendering.
const char* DemoTemplate =
    "@report Demo Result\n"
    "@text Company\n"
    "@parameter Address\n"
    "@parameter RequestNum\n"
    "@parameter EntryMode number\n"
    "@table Request Patient_Data.dbo.tbRequest\n"
    "SELECT PatientName, RequestNum FROM {table} WHERE RequestNum = {?RequestNum}\n"
    "@table Results LABORATORY.dbo.tbLabResults\n"
    "SELECT ExamName, Result FROM {table}\n"
    " WHERE RequestNum = {?RequestNum} AND EntryMode = {?EntryMode}\n"
    "@subreport SI = LabPrint_Demo_SI.RPT\n"
    "@subreport Notes\n"
    "  @parameter Note\n"
    "  @body\n"
    "<p>Note: {{Note}}</p>\n"
    "@end\n"
    "@body\n"
    "{{> header}}\n"
    "{{#request}}<p>Patient: {{patientNAME}} ({{RequestNum}})</p>{{/request}}\n"
    "<table>{{#Results}}<tr><td>{{ExamName}}</td><td>{{Result}}</td></tr>{{/Results}}</table>\n"
    "{{^Results}}<p>No results</p>{{/Results}}\n"
    "{{#HAS.address}}<p>Address given</p>{{/HAS.address}}\n"
    "{{{subreport.SI}}}{{{subreport.Notes}}}\n";

// Has a RequestNum field of its own, which does not inherit the parent's value. With the parent at
// R-7 and this one left unset, the body prints "SI for : g/L".
const char* SiTemplate =
    "@parameter RequestNum\n"
    "@table Units LABORATORY.dbo.tbUnits\n"
    "SELECT Unit FROM {table} WHERE RequestNum = {?RequestNum}\n"
    "@body\n"
    "<p>SI for {{RequestNum}}: {{#Units}}{{Unit}} {{/Units}}</p>\n";

// Picks rows by the table name found in the SQL, which works because {table} has been replaced by
// the location before the reader is called. A query on another table gets an empty result.
report::TableRows rowsFor(const reporttest::AskedQuery& q) {
    // The request number is echoed from the bound arguments, so "(R-7)" in the page proves that
    // the value travelled through them. The "<b>" in the name makes missing escaping visible.
    if (q.sql.contains("tbRequest")) return {{"PatientName", "RequestNum"}, {{vb::Variant("DELA CRUZ, JUAN <b>"), q.args.value(0)}}};
    // The second row has a null result, which must come out as an empty cell and not drop the row.
    if (q.sql.contains("tbLabResults"))
        return {{"ExamName", "Result"}, {{vb::Variant("Hemoglobin"), vb::Variant(13.5)}, {vb::Variant("Hematocrit"), vb::Variant::null()}}};
    if (q.sql.contains("tbUnits")) return {{"Unit"}, {{vb::Variant("g/L")}}};
    return {};
}

}  // namespace

class ReportEngine : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("engine") + "/reports";
        writeFile(root, "LabPrint_Demo.RPT", DemoTemplate);
        writeFile(root, "LabPrint_Demo_SI.RPT", SiTemplate);
        writeFile(root, "shared/header.html", "<h1>{{Company}}</h1><p>{{Address}}</p>");
        reader.answer = rowsFor;
    }
    // Logs on before handing the report out, because rendering a table without a logon fails with
    // error 5. The test for that fault therefore calls Application directly.
    report::ReportPtr open(const QString& name = "LabPrint_Demo.RPT") {
        auto r = report::Application(root).openReport(root + "\\" + name, 1);
        logOnAll(*r);
        return r;
    }
    // Sub-reports keep their own table lists, so this descends into them. Otherwise the Units
    // table of SI would have no logon.
    static void logOnAll(report::Report& r) {
        for (auto& t : r.database().tables()) t->setLogOnInfo("/data", "LABORATORY", "lab", "pw");
        for (auto& s : r.subreports()) logOnAll(*s);
    }
    // Fills fields in template order and stops at the shorter of the two lists. One value for
    // three fields leaves the last two without a value, which the null test relies on.
    static void setFields(report::Report& r, std::initializer_list<vb::Variant> values) {
        auto it = values.begin();
        for (auto& f : r.parameterFields()) {
            if (it == values.end()) break;
            f->addCurrentValue(*it++);
        }
    }
    QString root;
    reporttest::FakeReader reader;
};

TEST_F(ReportEngine, OpensTheTemplateWithItsFieldsTablesAndSubreports) {
    auto r = open();
    EXPECT_EQ(r->fileName(), "LabPrint_Demo.RPT");
    // Address, RequestNum and EntryMode. Note belongs to the inline sub-report and is not counted
    // here, just as the Units table is missing from the two tables below.
    ASSERT_EQ(r->parameterFields().size(), 3u);
    EXPECT_EQ(r->parameterFields()[1]->name(), "RequestNum");
    ASSERT_EQ(r->database().tables().size(), 2u);
    EXPECT_EQ(r->database().tables()[0]->location(), "Patient_Data.dbo.tbRequest");
    // Sub-reports are found whatever the case of the name, while subreportName keeps the
    // template's spelling.
    EXPECT_EQ(r->openSubreport("si")->parameterFields().size(), 1u);
    EXPECT_EQ(r->openSubreport("NOTES")->subreportName(), "Notes");
}

TEST_F(ReportEngine, ParameterValuesAreBoundNeverSpliced) {
    auto r = open();
    const QString hostile = "REQ-1' OR '1'='1' --";
    // EntryMode is declared as a number, so the int16_t 2 is expected back as the double 2.0 in
    // the arguments.
    setFields(*r, {"Addr", hostile, int16_t(2)});
    r->openSubreport("SI")->parameterFields()[0]->addCurrentValue(hostile);
    const QString html = report::renderHtml(*r, reader);

    // Request, Results and Units ask once each; Notes has no table.
    ASSERT_EQ(reader.asked.size(), 3);
    for (const auto& q : reader.asked) {
        EXPECT_FALSE(q.sql.contains("REQ-1")) << q.sql.toStdString();
        // No brace may remain, which covers both the {table} and the {?Field} marks.
        EXPECT_FALSE(q.sql.contains("{")) << q.sql.toStdString();
    }
    EXPECT_EQ(reader.asked[0].sql, "SELECT PatientName, RequestNum FROM Patient_Data.dbo.tbRequest WHERE RequestNum = ?");
    EXPECT_EQ(reader.asked[0].args, (QList<vb::Variant>{vb::Variant(hostile)}));
    // Arguments follow the order of the marks in the query: RequestNum first, then EntryMode.
    EXPECT_EQ(reader.asked[1].args, (QList<vb::Variant>{vb::Variant(hostile), vb::Variant(2.0)}));
    EXPECT_EQ(reader.asked[1].logon.server, "/data");
    EXPECT_EQ(reader.asked[1].logon.database, "LABORATORY");
    // Shown as text, escaped, with the apostrophe intact.
    const report::PagedDocument doc(html, report::PageSpec{}, "Demo", root);
    EXPECT_TRUE(doc.plainText().contains("(" + hostile + ")")) << doc.plainText().toStdString();
}

TEST_F(ReportEngine, BodyShowsFieldsRowsSharedPiecesAndSubreports) {
    auto r = open();
    r->setText("GENERAL HOSPITAL");
    setFields(*r, {"12 Main St.", "R-7", 0});
    auto notes = r->openSubreport("Notes");
    notes->parameterFields()[0]->addCurrentValue("fasting");
    notes.reset();  // the caller's handle goes; the setting stays in the report
    const QString html = report::renderHtml(*r, reader);
    for (const char* part : {"<h1>GENERAL HOSPITAL</h1><p>12 Main St.</p>", "Patient: DELA CRUZ, JUAN &lt;b&gt; (R-7)",
                             "<td>Hemoglobin</td><td>13.5</td>", "<td>Hematocrit</td><td></td>", "Address given",
                             "SI for : g/L", "Note: fasting"})
        EXPECT_TRUE(html.contains(part)) << part << "\n" << html.toStdString();
    EXPECT_FALSE(html.contains("No results"));
}

TEST_F(ReportEngine, FieldsWithoutValueShowNothingAndBindNull) {
    auto r = open();
    setFields(*r, {"Addr"});
    report::renderHtml(*r, reader);
    // The query still runs with a null in the place of RequestNum, so the argument count keeps
    // matching the placeholders.
    EXPECT_TRUE(reader.asked[0].args[0].isNull());
    EXPECT_FALSE(r->parameterFields()[1]->hasCurrentValue());
}

TEST_F(ReportEngine, FaultsAreClearErrors) {
    struct Case {
        const char* what;
        std::function<void()> run;
        int number;
        const char* says;
    };
    // Each case opens a report of its own, so a fault in one cannot affect the next.
    const Case cases[] = {
        {"unknown sub-report", [&] { open()->openSubreport("Conversion"); }, 9, "no sub-report named \"Conversion\""},
        {"number field given text", [&] { open()->parameterFields()[2]->addCurrentValue("abc"); }, 13, ""},
        {"unsafe location", [&] { open()->database().tables()[0]->setLocation("LABORATORY.dbo.t; DROP TABLE x"); }, 5,
         "Invalid table location"},
        {"missing shared piece",
         [&] {
             writeFile(root, "LabPrint_P.RPT", "@body\n{{> signatures}}\n");
             report::renderHtml(*open("LabPrint_P.RPT"), reader);
         },
         5, "shared piece \"signatures\""},
        {"shared piece outside the folder",
         [&] {
             writeFile(root, "LabPrint_Q.RPT", "@body\n{{> ../LabPrint_Demo}}\n");
             report::renderHtml(*open("LabPrint_Q.RPT"), reader);
         },
         5, "shared piece"},
        {"table without logon",
         [&] { report::renderHtml(*report::Application(root).openReport("LabPrint_Demo.RPT"), reader); }, 5,
         "no database logon"},
        {"query names an unknown field",
         [&] {
             writeFile(root, "LabPrint_U.RPT", "@table T LABORATORY.dbo.t\nSELECT * FROM {table} WHERE a = {?Nope}\n@body\n");
             report::renderHtml(*open("LabPrint_U.RPT"), reader);
         },
         5, "\"Nope\""},
        {"missing sub-report file",
         [&] {
             // Opening alone must fail here, without any rendering, because sub-report files are
             // loaded together with their parent.
             writeFile(root, "LabPrint_S.RPT", "@subreport SI = LabPrint_None.RPT\n@body\n");
             open("LabPrint_S.RPT");
         },
         53, "LabPrint_None.RPT"},
        {"sub-report that includes itself",
         [&] {
             // The template names itself, so opening would recurse without end if the depth were
             // not limited.
             writeFile(root, "LabPrint_Loop.RPT", "@subreport Me = LabPrint_Loop.RPT\n@body\n");
             open("LabPrint_Loop.RPT");
         },
         5, "nested too deep"},
        {"open mode other than 1", [&] { report::Application(root).openReport("LabPrint_Demo.RPT", 0); }, 5, "open mode"},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            // ADD_FAILURE records the miss and lets the remaining cases run, where FAIL would
            // leave the test.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.what;
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.says))) << c.what << ": " << e.description().toStdString();
        }
    }
}

TEST_F(ReportEngine, PagesArePaintedIntoAPdfWithTheirText) {
    QString html = "<h1>Long report</h1>";
    // Enough paragraphs to overflow one page, so that page breaks and page numbers are exercised.
    for (int i = 1; i <= 120; ++i) html += QStringLiteral("<p>Line %1 of the results</p>").arg(i);
    report::PagedDocument doc(html, report::PageSpec{}, "Long report", root);
    EXPECT_GE(doc.pageCount(), 2);
    const QString pdf = root + "/long.pdf";
    ASSERT_TRUE(doc.writePdf(pdf));

    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Line 1 of the results"));
    EXPECT_TRUE(text.contains("Line 120 of the results"));
    // arg fills both %1 marks with the page count, so this looks for the footer of the last page,
    // such as "Page 3 of 3".
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(doc.pageCount()))) << text.toStdString();
    // pdftotext ends every page with a form feed, so their number equals the number of pages.
    EXPECT_EQ(text.count(QChar('\f')), doc.pageCount());
}
