// The urinalysis form driven as the laboratory's users do, from
// Show_ResultEntry to the closed report preview, and what the database holds.
#include "dialogs/reagent_panel.h"
#include "forms/clinical_microscopy/fenlow/fenlow.h"
#include "forms/clinical_microscopy/urinalysis/frm_urinalysis.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/clinical_urinalysis/urinalysis_fixture.h"

#include <QFile>
#include <QProcess>

namespace {

using urinalysis_test::ClinicalFormTest;
using urinalysis_test::Modes;

// A form of another type makes the cast throw, which fails the test at the step where it happens.
lab::frmUrinalysis& urinalysis(ui::Form& f) { return dynamic_cast<lab::frmUrinalysis&>(f); }

// Gives the text of a report file. If pdftotext cannot be started or takes longer than 20 seconds
// the result is empty, so the caller's search for a word fails instead of hanging.
QString pdfText(const QString& pdf) {
    QProcess p;
    // "-layout" keeps words in their places on the page, and the last "-" sends the text to
    // standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Column 20 is skipped by this form and stays Null, which would turn the whole joined text into
// Null; ifnull shows it as '-'. Result21 and Result25 are therefore xCbo 19 and 23, and the
// remarks are in Result26.
const char* kFindings =
    "SELECT Result1 || '|' || Result2 || '|' || Result4 || '|' || Result19 || '|' || ifnull(Result20, '-') || '|' || "
    "Result21 || '|' || Result25 || '|' || Result26 FROM tbLabResultValues WHERE RequestNum = ?";

class Urinalysis : public ClinicalFormTest {};

// The captions as the form gives them, shown whole (their " :" not cut off).
TEST_F(Urinalysis, TheHeaderCaptionsShowTheirColons) {
    ui::TestOperator op;
    op.on("frmUrinalysis")
        .run([](ui::Form& f) {
            // Pairs of a label's index and the caption it must carry, blanks included.
            for (const auto& [index, caption] : {std::pair{19, "Machine/Reagent used :"}, std::pair{33, "Method: "}}) {
                auto* label = f.control<ui::Label>("lblLabels", index);
                EXPECT_EQ(label->Caption(), caption);
                const QWidget* w = label->widget();
                // The width is measured in the label's own font. The caption is trimmed first,
                // since a closing blank that falls outside the label cuts nothing off.
                EXPECT_LE(w->fontMetrics().horizontalAdvance(QString(caption).trimmed()), w->width()) << caption;
            }
        })
        .click("cmdExam", 1);
    openRequest("510001");
}

// Runs the print button's whole path: save, verification, sign-off and the printed report.
TEST_F(Urinalysis, ANewResultPrintedFromVerifySaveAndPrint) {
    ui::TestOperator op;
    // xCbo 19 lies on the second tab, so the visit turns to that tab before filling it.
    op.on("frmUrinalysis")
        .run([](ui::Form& f) {
            auto& form = urinalysis(f);
            EXPECT_EQ(form.sstbMain->Tab(), 0);
            // Combos the visit does not touch are saved with such defaults, which is where 1.015
            // in the stored row comes from.
            EXPECT_EQ(form.xCbo[0]->ListValue(), "Yellow");  // the field's default
            EXPECT_EQ(form.xCbo[3]->ListValue(), "1.015");
            EXPECT_FALSE(form.header.dtSubmitted->Visible());
            EXPECT_FALSE(form.header.dtLRADate->Visible());
            EXPECT_FALSE(form.header.dtFinishedDate->Visible());
            EXPECT_TRUE(form.header.txtAccNum->hasFocus());
        })
        .picture(urinalysis_test::outputFolder() + "/urinalysis_new.png")
        .type("txtAccNum", "U-24-0001")
        .fill("xCbo", 0, "Straw")
        .clickTab("sstbMain", 1)
        .fill("xCbo", 19, "Few")
        .type("rtfComments", "Seen by O'Neil")
        .click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("510001");

    EXPECT_TRUE(op.messages().empty());
    // Straw, Few and the remarks were entered; the other findings are defaults. xCbo 3 gives
    // Result4 and xCbo 18 gives Result19, but xCbo 19 gives Result21. The apostrophe in the
    // remarks becomes a backtick.
    EXPECT_EQ(scalar(kFindings, {"510001"}), "Straw|Clear|1.015|None|-|Few|None|Seen by O`Neil");
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {"510001"}),
              "U-24-0001|1");
    // An empty text could also mean that there is no row, so the count on the next line is needed
    // to prove that an empty summary was stored.
    EXPECT_EQ(rows("SELECT SummaryText FROM tbLabResultSummary WHERE RequestNum = ?", {"510001"}), "");
    EXPECT_EQ(count("tbLabResultSummary", "510001"), 1);
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_Urinalysis.RPT");
    EXPECT_EQ(reports[0].caption, "");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "510001");
    // Checked before the text is extracted, so that a missing file is not mistaken for a report
    // with the wrong words.
    ASSERT_TRUE(QFile::exists(reports[0].pdfPath));
    // Reads the words from the finished PDF, which shows that the values reached the page and not
    // only the report's parameters.
    const QString text = pdfText(reports[0].pdfPath);
    EXPECT_TRUE(text.contains("URINALYSIS")) << text.toStdString();
    EXPECT_TRUE(text.contains("Straw")) << text.toStdString();
    EXPECT_TRUE(text.contains("Seen by O`Neil")) << text.toStdString();
}

// The first visit chooses and books a reagent; the second saves the same request again and must
// book nothing more.
TEST_F(Urinalysis, AReagentIsBookedOnceAndShownDisabledWhenReopened) {
    // Stock rows of a request carry its number behind an L in Arg03.
    const char* bookings = "SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L510001'";
    {
        ui::TestOperator op;
        op.on("frmUrinalysis")
            .type("txtAccNum", "U-24-0005")
            .choose("cboReagent", "URINE REAGENT STRIP")
            .run([](ui::Form& f) { EXPECT_EQ(urinalysis(f).reagentPanel->ChosenReagentCode(), "R002"); })
            .click("cmdSave");
        op.on("frmMedTech").close();
        openRequest("510001");
    }
    // The number of rows is kept and not fixed in the test: it must differ from 0 now and be the
    // same after the second save.
    const QString booked = scalar(bookings);
    EXPECT_NE(booked, "0");
    ui::TestOperator op;
    op.on("frmUrinalysis")
        .run([](ui::Form& f) {
            auto* combo = urinalysis(f).reagentPanel->controls().cboReagent;
            // The combo stays in view to show what was used, but disabled, so the choice cannot be
            // changed and booked again.
            EXPECT_FALSE(combo->Enabled());
            EXPECT_TRUE(combo->Visible());
        })
        .click("cmdVerify");
    op.on("frmMedTech").close();
    // Edit mode is what loads the saved result, with its reagent, into the form.
    openRequest("510001", Modes{.editMode = true});
    EXPECT_EQ(scalar(bookings), booked);
}

TEST_F(Urinalysis, SaveAndVerifyAndSaveNeverPrint) {
    // Both passes save the same request, first with cmdSave and then with cmdVerify. No visit to
    // the report viewer is scripted, since no preview should open.
    for (const char* button : {"cmdSave", "cmdVerify"}) {
        ui::TestOperator op;
        op.on("frmUrinalysis").type("txtAccNum", "U-24-0002").click(button);
        op.on("frmMedTech").close();
        openRequest("510001");
        EXPECT_TRUE(report::recorder::reports().isEmpty()) << button;
    }
    // The mark comes from the second pass, which used cmdVerify.
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"510001"}), "1");
    // Every save replaces the stored summary by one empty one.
    EXPECT_EQ(count("tbLabResultSummary", "510001"), 1);
}

// Nothing is changed between opening and saving, so a difference in the database afterwards would
// be a loss on the way through the form.
TEST_F(Urinalysis, AReopenedResultShowsItsValuesAndAReSaveKeepsThem) {
    ui::TestOperator op;
    op.on("frmUrinalysis")
        .run([](ui::Form& f) {
            auto& form = urinalysis(f);
            EXPECT_EQ(form.xCbo[0]->ListValue(), "Amber");
            EXPECT_EQ(form.xCbo[18]->ListValue(), "Few");   // column 19
            EXPECT_EQ(form.xCbo[19]->ListValue(), "Rare");  // column 21: 20 is skipped
            EXPECT_EQ(form.rtfComments->Text(), "Suggest urine culture.");
            EXPECT_EQ(form.header.txtAccNum->Text(), "U-24-0102");
            EXPECT_EQ(form.header.txtMethod->Text(), "Reagent strip and microscopy");
            // The control shows the day only; the time of day is checked in the database after the
            // save.
            EXPECT_EQ(form.header.dtFinishedDate->Text(), "05/06/2024");
        })
        .picture(urinalysis_test::outputFolder() + "/urinalysis_reopened.png")
        .click("cmdSave");
    op.on("frmMedTech").close();

    openRequest("510002", Modes{.editMode = true});

    EXPECT_TRUE(op.messages().empty());
    // Few and Rare stand on either side of the skipped column, so a wrong shift on loading or
    // saving would show here.
    EXPECT_EQ(scalar(kFindings, {"510002"}), "Amber|Turbid|1.025|Few|-|Rare|None|Suggest urine culture.");
    // The saved times, 09:55 and 08:45, have to come back through the form's date and time boxes
    // and not be replaced by the clock.
    EXPECT_EQ(scalar("SELECT Method || '|' || DateFinished || '|' || SampleSubmitted FROM tbLabResultHeader "
                     "WHERE RequestNum = ?",
                     {"510002"}),
              "Reagent strip and microscopy|2024-05-06 09:55:00|2024-05-06 08:45:00");
    // This time is kept as text in the form "5/6/2024 8:50:00 AM", unlike the header's dates, so
    // its exact spelling is compared.
    EXPECT_EQ(scalar("SELECT LRATime FROM tbLabLogbook WHERE RequestNum = ?", {"510002"}), "5/6/2024 8:50:00 AM");
}

// xCbo 13 is the last finding on the first tab and xCbo 14 the first on the second, so Enter has
// to turn the tab before it can move the focus.
TEST_F(Urinalysis, EnterOnTheLastFindingOfTheFirstScreenGoesOnToTheSecond) {
    ui::TestOperator op;
    op.on("frmUrinalysis")
        .type("txtAccNum", "U-24-0004")
        .focus("xCbo", 0)
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_TRUE(urinalysis(f).xCbo[1]->hasFocus()); })
        .run([](ui::Form& f) { urinalysis(f).xCbo[13]->SetFocus(); })
        .press("Enter")
        .run([](ui::Form& f) {
            auto& form = urinalysis(f);
            // The tab is checked along with the focus: a control on a hidden tab would be of no
            // use to the user.
            EXPECT_EQ(form.sstbMain->Tab(), 1);
            EXPECT_TRUE(form.xCbo[14]->hasFocus());
            // Jumps to the last finding, from which the next Enter must reach the remarks.
            form.xCbo[23]->SetFocus();
        })
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_TRUE(urinalysis(f).rtfComments->hasFocus()); })
        .click("cmdExam", 1);

    openRequest("510001");
    // The visit leaves through cmdExam, and moving between the fields must not have saved
    // anything.
    EXPECT_EQ(count("tbLabResultValues", "510001"), 0);
}

// The same open form fails once and then succeeds, which shows that a refused save leaves it fit
// for another.
TEST_F(Urinalysis, AFailedSaveStoresNothingAndKeepsTheForm) {
    // The trigger refuses only rows whose first result is Red, so the later save with Amber
    // passes.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_urine BEFORE INSERT ON tbLabResultValues WHEN NEW.Result1 = 'Red' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    ui::TestOperator op;
    op.on("frmUrinalysis")
        .type("txtAccNum", "U-24-0003")
        .fill("xCbo", 0, "Red")
        .click("cmdPrint")
        .run([this](ui::Form& f) {
            // Runs between the refused save and the corrected one. The summary, logbook and header
            // are counted because the save writes to them too, and no part of it may stay.
            auto& form = urinalysis(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.xCbo[0]->ListValue(), "Red");
            EXPECT_TRUE(form.cmdPrint->Enabled());
            EXPECT_EQ(count("tbLabLogbook", "510001"), 0);
            EXPECT_EQ(count("tbLabResultSummary", "510001"), 0);
            EXPECT_EQ(count("tbLabResultHeader", "510001"), 0);
        })
        .fill("xCbo", 0, "Amber")
        .click("cmdSave");
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    // The technologist dialog is scripted once, as only the second save gets as far as needing it.
    op.on("frmMedTech").close();

    openRequest("510001");

    // One message for two saves: the second went through without one.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages().front().title, "Save_Entries of Result Entry Class");
    // The database's own reason is passed on to the user inside the message.
    EXPECT_TRUE(op.messages().front().prompt.contains("the result store refused the row"));
    EXPECT_EQ(scalar("SELECT Result1 FROM tbLabResultValues WHERE RequestNum = ?", {"510001"}), "Amber");
    // The print click failed before printing, and cmdSave does not print in this form.
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

// The sample number is checked before anything is written, and the focus goes to the box that has
// to be filled.
TEST_F(Urinalysis, ASaveWithoutASampleNumberIsRefused) {
    ui::TestOperator op;
    op.on("frmUrinalysis")
        .click("cmdSave")
        .run([this](ui::Form& f) {
            EXPECT_TRUE(f.isShown());
            EXPECT_TRUE(urinalysis(f).header.txtAccNum->hasFocus());
            EXPECT_EQ(count("tbLabResultValues", "510001"), 0);
        })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");

    openRequest("510001");
    // Guards front() below, which may not be called when there is no message.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages().front().title, "Incomplete Data");
    EXPECT_EQ(count("tbLabLogbook", "510001"), 0);
}

}  // namespace
