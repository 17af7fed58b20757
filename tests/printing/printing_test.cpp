// Ctrl+P in the preview of a saved cut-off result, with the printers of a
// CUPS scheduler of the test's own: the default printer; without a default
// the only printer, or the one the user picks in the print dialog when there
// are several; a PDF file ("No printer is set up") only when there is none.
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/report/report_printer.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/test_operator.h"
#include "tests/printing/cups_scheduler.h"
#include "tests/support/form_scenario.h"

#include <QComboBox>
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryFile>

namespace {

using printtest::Queue;

TEST(PrinterChoice, TheDefaultThenTheOnlyOneThenTheUsersPickThenAFile) {
    using K = report::PrinterChoice::Kind;
    const struct {
        QStringList printers;
        QString defaultPrinter;
        K kind;
        QString printer;
    } cases[] = {
        {{}, {}, K::Pdf, {}},
        {{"alpha"}, {}, K::Printer, "alpha"},
        {{"alpha", "beta"}, {}, K::Ask, {}},
        {{"alpha", "beta"}, "beta", K::Printer, "beta"},
        {{"alpha", "beta"}, "gone", K::Ask, {}},  // a default that is no longer there
    };
    for (const auto& c : cases) {
        const report::PrinterChoice got = report::choosePrinter(c.printers, c.defaultPrinter);
        EXPECT_EQ(got.kind, c.kind) << c.printers.join(",").toStdString();
        EXPECT_EQ(got.printer, c.printer) << c.printers.join(",").toStdString();
    }
}

QString pdfText(const QByteArray& pdf) {
    QTemporaryFile file;
    if (!file.open()) return {};
    file.write(pdf);
    file.flush();
    QProcess p;
    p.start("pdftotext", {"-layout", file.fileName(), "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct PrintCase {
    const char* name;
    std::vector<Queue> queues;
    QString pick;     // the printer chosen in the print dialog; "" no dialog; "-" the dialog cancelled
    QString printer;  // where the job must arrive; "" none
    bool pdf = false; // the report written as a PDF file instead
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class Printing : public formtest::FormScenarioTest, public ::testing::WithParamInterface<PrintCase> {
protected:
    static void SetUpTestSuite() {
        lab::registerCutOffForm();
        prepareDemoDatabase();
    }
    QString area() const override { return QStringLiteral("printing"); }
    void SetUp() override {
        const QString missing = printtest::CupsScheduler::missing();
        if (!missing.isEmpty()) GTEST_SKIP() << "no CUPS scheduler can run here: " << missing.toStdString();
        FormScenarioTest::SetUp();
        static printtest::CupsScheduler scheduler;  // one CUPS_SERVER for the whole process
        cups = &scheduler;
        ASSERT_TRUE(cups->start(GetParam().queues)) << cups->error().toStdString();
    }
    void TearDown() override {
        if (cups) cups->stop();
        FormScenarioTest::TearDown();
    }
    printtest::CupsScheduler* cups = nullptr;
};

TEST_P(Printing, CtrlPInThePreviewPrintsWhereTheQueuesSay) {
    const PrintCase& c = GetParam();
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .type("txtAccNum", "S-24-0001")
        .clickCell("grdEntry", 1, 2)
        .keys("1.41")
        .click("cmdSave");
    op.on("frmMedTech").close();
    ui::Visit& preview = op.on("frmReportViewer").press("Ctrl+P");
    QStringList offered;
    if (!c.pick.isEmpty()) {
        op.onDialog("QPrintDialog", [&c, &offered](QDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>("printers");
            if (!printers) {
                ADD_FAILURE() << "the print dialog has no printer list";
                dialog.reject();
                return;
            }
            for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
            // The report prints whole: no page range is offered to be ignored.
            EXPECT_FALSE(static_cast<QPrintDialog&>(dialog).testOption(QAbstractPrintDialog::PrintPageRange));
            if (c.pick == "-") {
                dialog.reject();
                return;
            }
            printers->setCurrentIndex(printers->findText(c.pick));
            dialog.accept();
        });
    }
    if (c.pick == "-") preview.press("Escape");  // the preview stays open: the user closes it
    if (c.pdf) op.answer(ui::vbOK, "No printer is set up");

    openRequest("360001");

    if (!c.pick.isEmpty()) {
        QStringList names;
        for (const Queue& q : c.queues) names << q.name;
        EXPECT_EQ(offered, names);
    }
    for (const Queue& q : c.queues) {
        if (q.name == c.printer) {
            const QString text = pdfText(cups->waitForJob(q.name, 20000));
            EXPECT_TRUE(text.contains("S-24-0001") && text.contains("360001")) << q.name.toStdString() << ":\n"
                                                                              << text.toStdString();
        } else {
            EXPECT_TRUE(cups->received(q.name).isEmpty()) << q.name.toStdString();
        }
    }
    const auto reports = report::recorder::reports();
    const bool printed = !c.printer.isEmpty() || c.pdf;
    ASSERT_EQ(reports.size(), printed ? 2u : 1u);
    if (printed) {
        EXPECT_EQ(reports[1].action, "print");
        if (c.pdf)
            EXPECT_TRUE(reports[1].printedTo.endsWith(".pdf")) << reports[1].printedTo.toStdString();
        else
            EXPECT_EQ(reports[1].printedTo, c.printer);
    }
    EXPECT_EQ(op.messages().size(), c.pdf ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Queues, Printing,
    ::testing::Values(PrintCase{"NoPrinterWritesAPdf", {}, "", "", true},
                      PrintCase{"TheOnlyPrinterWithoutADefault", {{"alpha"}}, "", "alpha"},
                      PrintCase{"TheDefaultAmongSeveral", {{"alpha"}, {"beta", true}}, "", "beta"},
                      PrintCase{"SeveralWithoutADefaultTheUserPicks", {{"alpha"}, {"beta"}}, "beta", "beta"},
                      PrintCase{"SeveralWithoutADefaultTheUserCancels", {{"alpha"}, {"beta"}}, "-", ""}),
    [](const ::testing::TestParamInfo<PrintCase>& p) { return std::string(p.param.name); });

}  // namespace
