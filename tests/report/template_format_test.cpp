// The template file format: what a laboratory writes, and the faults it is
// told about (with the file and the line).
#include "platform/report/template_parser.h"
#include "platform/vb/error.h"

#include <gtest/gtest.h>

using report::parseTemplate;

// One parse covers all the directives, so the borders between them are tested too: a query or a
// body has to stop exactly where the next part starts.
TEST(TemplateFormat, ReadsEveryPart) {
    const QString text = QStringLiteral(
        "# a comment\n"
        "@report Laboratory Result\n"
        "@page Letter landscape\n"
        "@margins 12.5\n"
        "@page-numbers off\n"
        "@text Company\n"
        "@parameter Address\n"
        "@parameter RequestNum text\n"
        "@parameter EntryMode number\n"
        "@table Results LABORATORY.dbo.tbLabResults\n"
        "SELECT Result FROM {table}\n"
        "  WHERE RequestNum = {?RequestNum}\n"
        "\n"
        "@table Everything Build_File..tbExams\n"
        "@format Results.ResultDate mm/dd/yyyy\n"
        "@subreport SI = LabPrint_SI.RPT\n"
        "@subreport ShortForm.rpt\n"
        "  @parameter RequestNum\n"
        "  @body\n"
        "<p>{{RequestNum}}</p>\n"
        "@end\n"
        "@body\n"
        "<h1>{{Company}}</h1>\n"
        "@end is body text here\n");
    const report::TemplateSpec spec = parseTemplate(text, "LabPrint_X.RPT");
    EXPECT_EQ(spec.title, "Laboratory Result");
    EXPECT_EQ(spec.page.size, "Letter");
    EXPECT_TRUE(spec.page.landscape);
    EXPECT_DOUBLE_EQ(spec.page.marginMm, 12.5);
    EXPECT_FALSE(spec.page.pageNumbers);
    EXPECT_EQ(spec.textObject, "Company");
    // Three, not four: the @parameter inside the embedded subreport belongs to that subreport. A
    // parameter without a type, like Address, reads as Text.
    ASSERT_EQ(spec.parameters.size(), 3);
    EXPECT_EQ(spec.parameters[0].name, "Address");
    EXPECT_EQ(spec.parameters[0].type, report::ParameterType::Text);
    EXPECT_EQ(spec.parameters[2].type, report::ParameterType::Number);
    ASSERT_EQ(spec.tables.size(), 2);
    EXPECT_EQ(spec.tables[0].location, "LABORATORY.dbo.tbLabResults");
    // The line break and the indent inside the query are kept, while the blank line before the
    // next directive is dropped.
    EXPECT_EQ(spec.tables[0].query, "SELECT Result FROM {table}\n  WHERE RequestNum = {?RequestNum}");
    // A @table with no query lines under it gets this default.
    EXPECT_EQ(spec.tables[1].query, "SELECT * FROM {table}");
    // Keys are stored in lower case, so a lookup has to use the lower-case form of
    // Results.ResultDate.
    EXPECT_EQ(spec.formats.value("results.resultdate"), "mm/dd/yyyy");
    // The form with "=" points a name at another file; the form without it opens a template of its
    // own that runs up to @end.
    ASSERT_EQ(spec.subreports.size(), 2);
    EXPECT_EQ(spec.subreports[0].file, "LabPrint_SI.RPT");
    ASSERT_TRUE(spec.subreports[1].embedded);
    EXPECT_EQ(spec.subreports[1].name, "ShortForm.rpt");
    EXPECT_EQ(spec.subreports[1].embedded->body, "<p>{{RequestNum}}</p>");
    // The main body runs to the end of the text, so a line starting with @end is plain content
    // here and the last newline stays. The embedded body above loses its last newline.
    EXPECT_EQ(spec.body, "<h1>{{Company}}</h1>\n@end is body text here\n");
}

// A carriage return left on a line would end up in the values, giving a name of "A\r" or a query
// of "SELECT 1\r".
TEST(TemplateFormat, WindowsLineEndingsRead) {
    const report::TemplateSpec spec =
        parseTemplate("@parameter A\r\n@table T LABORATORY.dbo.t\r\nSELECT 1\r\n@body\r\n<p/>\r\n", "x.RPT");
    EXPECT_EQ(spec.parameters[0].name, "A");
    EXPECT_EQ(spec.tables[0].query, "SELECT 1");
}

// A faulty template, the line the error must name, counted from 1, and a piece of the message that
// tells this fault from the others.
struct BadTemplate {
    const char* text;
    int line;
    const char* says;
};

class TemplateFaults : public ::testing::TestWithParam<BadTemplate> {};

TEST_P(TemplateFaults, NameTheFileAndLine) {
    const BadTemplate& c = GetParam();
    try {
        parseTemplate(QString::fromUtf8(c.text), "LabPrint_Bad.RPT");
        // FAIL records the failure and returns, so a template that parses without an error cannot
        // pass unnoticed.
        FAIL() << "accepted: " << c.text;
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_TRUE(e.description().contains(QStringLiteral("LabPrint_Bad.RPT, line %1:").arg(c.line)))
            << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.says))) << e.description().toStdString();
    }
}

// The line is where the faulty directive stands. For a repeated name that is the second use, which
// also shows that A and a count as the same name. For a missing @end it is the line that opened
// the subreport, 2 of 4, and not the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateFaults,
    ::testing::Values(BadTemplate{"@parameter A\n@tabel T x.y\n", 2, "unknown directive"},
                      BadTemplate{"SELECT 1\n", 1, "outside a @table"},
                      BadTemplate{"@parameter Request Num text\n", 1, "@parameter NAME"},
                      BadTemplate{"@parameter A money\n", 1, "unknown parameter type"},
                      BadTemplate{"@parameter A\n@parameter a\n", 2, "used twice"},
                      BadTemplate{"@parameter A-B\n", 1, "letters, digits"},
                      BadTemplate{"@table report x.y\n", 1, "reserved"},
                      BadTemplate{"@table T\n", 1, "@table NAME LOCATION"},
                      BadTemplate{"@page A5\n", 1, "@page"},
                      BadTemplate{"@margins wide\n", 1, "@margins"},
                      BadTemplate{"@parameter A\n@subreport SI\n@body\n<p/>\n", 2, "without @end"},
                      BadTemplate{"@subreport S = a.rpt\n@subreport s = b.rpt\n", 2, "declared twice"},
                      BadTemplate{"@end\n", 1, "@end without"}));
