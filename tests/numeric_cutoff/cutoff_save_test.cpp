// The cut-off form driven as the laboratory's users do, from Show_ResultEntry
// to the closed report preview, and what the database holds afterwards.
#include "dialogs/reagent_panel.h"
#include "forms/numeric/cutoff/brastel.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/numeric_cutoff/cutoff_fixture.h"

#include <QFile>
#include <QImage>
#include <QProcess>

namespace {

using cutoff_test::CutOffFormTest;
using cutoff_test::Modes;

// The cast is to a reference, so a step that runs on another kind of form throws std::bad_cast
// instead of carrying on with a wrong pointer.
lab::frmWithCutOff& cutOffForm(ui::Form& f) { return dynamic_cast<lab::frmWithCutOff&>(f); }
lab::Brastel& grid(ui::Form& f) { return *cutOffForm(f).grdEntry; }

const QString kSaveFailedTitle = QStringLiteral("Save_Entries of Result Entry Class");

// Extracts the text of a printed report by running pdftotext, where "-" as output file sends the
// text to standard output and -layout keeps the columns in place. If the tool cannot be started or
// takes longer than 20 seconds the result is an empty string, so the caller's contains() checks
// fail rather than hang.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class CutOffSave : public CutOffFormTest {};

// The whole script is queued on the operator first, because openRequest comes back after the form,
// the sign-off dialog and the preview have been dealt with. A step added after that call would
// come too late; what follows it reads the final state.
TEST_F(CutOffSave, AClerksSaveLogsTheRequestWithoutVerifyingAndPrintsIt) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            auto& form = cutOffForm(f);
            EXPECT_FALSE(form.fraMedTech->Enabled());  // no medical-technologist buttons for a clerk
            EXPECT_FALSE(form.cmdVerify->canFocus());
            EXPECT_FALSE(form.cmdPrint->widget()->isEnabled());
            EXPECT_TRUE(form.cmdSave->Enabled());
            EXPECT_EQ(grid(f).TextMatrix(0, 4), "Index Value");
            // Row 0 is the heading, so two rows mean one examination. ASSERT inside a step leaves
            // that lambda and not the test, which keeps the cell checks below from reading a row
            // that is not there.
            ASSERT_EQ(grid(f).Rows(), 2);
            EXPECT_EQ(grid(f).TextMatrix(1, 0), "88");
            EXPECT_EQ(grid(f).TextMatrix(1, 3), "S/CO");  // a new request shows the unit
            EXPECT_EQ(grid(f).TextMatrix(1, 5), "360002");
        })
        .picture(cutoff_test::outputFolder() + "/clerk_index_layout.png")
        .type("txtAccNum", "S-24-0002")
        .clickCell("grdEntry", 1, 2)
        .keys("0.35")
        .press("Enter")  // the index examination interprets on Enter
        .run([](ui::Form& f) { EXPECT_EQ(grid(f).TextMatrix(1, 3), "NON - REACTIVE"); })
        .clickCell("grdEntry", 1, 4)
        .keys("1.00")
        .click("cmdSave");
    op.on("frmMedTech").close();  // closed without signing off: the preview still opens
    op.on("frmReportViewer").close();

    openRequest("360002", Modes{.clerk = true, .employeeCode = "CLK01", .employeeName = "DE GUZMAN, ROSE"});

    EXPECT_TRUE(op.messages().empty());
    // Several columns are joined with '|' so that one scalar compares them together. A Null in any
    // of them makes the joined value Null in SQLite, so a column left unset also fails the
    // comparison.
    EXPECT_EQ(scalar("SELECT LoggedBy || '|' || AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?",
                     {"360002"}),
              "CLK01|S-24-0002|0");
    // A save without verification leaves the request at "L"; the verified requests further down
    // end at "V".
    EXPECT_EQ(scalar("SELECT Status FROM tbLabRequest WHERE RequestNum = ?", {"360002"}), "L");
    // The grid columns do not match the table's names: column 2 (0.35) is stored as PatientValue,
    // the interpretation in column 3 as CutOffValue, and the 1.00 typed into column 4 as Result.
    // Queries on this table have to follow that order.
    EXPECT_EQ(scalar("SELECT ItemID || '|' || PatientValue || '|' || CutOffValue || '|' || Result || '|' || RowIndex "
                     "FROM tbLabCutOffResult WHERE RequestNum = ?",
                     {"360002"}),
              "88|0.35|NON - REACTIVE|1.00|1");
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Method FROM tbLabResultHeader WHERE RequestNum = ?", {"360002"}),
              "S-24-0002|Chemiluminescence");
    // Stock bookings carry the request number behind an "L". No reagent was chosen here, so there
    // must be none.
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = ?", {"L360002"}), "0");

    const auto reports = report::recorder::reports();
    // ASSERT rather than EXPECT, since reports[0] below would be out of range on an empty list.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_WithCutOff.RPT");
    EXPECT_EQ(reports[0].caption, "Laboratory Result");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "360002");
    EXPECT_EQ(reports[0].parameter("Address"), "123 Mabini Street, Riverside City");
    // Checked before the text is extracted: a missing file would also give an empty string, and
    // the failure would then seem to be about the report's contents.
    ASSERT_TRUE(QFile::exists(reports[0].pdfPath));
    const QString text = pdfText(reports[0].pdfPath);
    EXPECT_TRUE(text.contains("ANTI-HCV")) << text.toStdString();
    EXPECT_TRUE(text.contains("0.35")) << text.toStdString();
    EXPECT_TRUE(text.contains("NON - REACTIVE")) << text.toStdString();
    EXPECT_TRUE(text.contains("Index Value")) << text.toStdString();
}

// A clerk's Alt+V reached no button (Verify is disabled with its frame) and
// typed a "v" over the selected result; the disabled buttons looked usable.
TEST_F(CutOffSave, AClerksAltVTypesNothingAndTheMedTechButtonsLookDisabled) {
    // Pixels of a button's black text (its edges are greys).
    const auto darkPixels = [](ui::Control* c) {
        // Grabs the button as it is drawn and counts pixels with a grey value below 0x30 (48).
        // Black text at 0 counts; a mid grey of 128 does not, so a greyed caption adds nothing.
        // The comparison yields 0 or 1, which is added to n.
        const QImage img = c->widget()->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 0x30;
        return n;
    };
    ui::TestOperator op;
    // Going to column 4 and back reopens the editor on a finished entry with its text selected. In
    // that state a stray "v" would replace the whole 300 and not just add to it, which makes the
    // loss plain to see.
    op.on("frmWithCutOff")
        .type("txtAccNum", "S-24-0002")
        .clickCell("grdEntry", 1, 2)
        .keys("300")
        .clickCell("grdEntry", 1, 4)
        .clickCell("grdEntry", 1, 2)  // the result selected in its editor
        .press("Alt+V")
        .run([&](ui::Form& f) {
            auto& form = cutOffForm(f);
            // Text() reads the current cell and TextMatrix the addressed one; both must still hold
            // the number after the key press.
            EXPECT_EQ(grid(f).Text(), "300");
            EXPECT_EQ(grid(f).TextMatrix(1, 2), "300");
            // Save is enabled and serves as the control: its count above zero shows that the
            // threshold does pick up live button text, without which the two zeros below would
            // prove nothing.
            EXPECT_GT(darkPixels(form.cmdSave), 0);
            EXPECT_EQ(darkPixels(form.cmdVerify), 0);
            EXPECT_EQ(darkPixels(form.cmdPrint), 0);
        })
        .picture(cutoff_test::outputFolder() + "/clerk_med_tech_disabled.png")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("360002", Modes{.clerk = true, .employeeCode = "CLK01", .employeeName = "DE GUZMAN, ROSE"});

    EXPECT_TRUE(op.messages().empty());
    // The value is followed into the table as well, so a change made between the key press and the
    // save would also show.
    EXPECT_EQ(scalar("SELECT PatientValue FROM tbLabCutOffResult WHERE RequestNum = ?", {"360002"}), "300");
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"360002"}), "0");
    ASSERT_EQ(report::recorder::reports().size(), 1);
}

// Neither request has to be in the logbook beforehand: verify mode is on, the save logs both and
// then verifies them because Verify was clicked. The sign-off dialog is closed unfinished, which
// does not undo the verification.
TEST_F(CutOffSave, VerifyAndSaveInVerifyModeVerifiesRequestsItLogsItself) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            // Two requests of one charge in one grid, each with its own number.
            ASSERT_EQ(grid(f).Rows(), 3);
            EXPECT_EQ(grid(f).TextMatrix(1, 5), "360006");
            EXPECT_EQ(grid(f).TextMatrix(2, 5), "360007");
            EXPECT_TRUE(cutOffForm(f).fraMedTech->Enabled());
        })
        .type("txtAccNum", "S-24-0006")
        .clickCell("grdEntry", 1, 2)
        .keys("400")
        .clickCell("grdEntry", 2, 2)
        .keys("12.5")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("360006", Modes{.verifyMode = true});

    // Only 360006 was opened, but 360007 shares its grid, so the save has to log, verify and store
    // each row under the number in its own column 5.
    for (const char* request : {"360006", "360007"}) {
        EXPECT_EQ(scalar("SELECT Verified || '|' || VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?", {request}),
                  "1|MT001")
            << request;
        EXPECT_EQ(scalar("SELECT Status FROM tbLabRequest WHERE RequestNum = ?", {request}), "V") << request;
        EXPECT_EQ(count("tbLabCutOffResult", request), 1) << request;
    }
    EXPECT_EQ(scalar("SELECT PatientValue FROM tbLabCutOffResult WHERE RequestNum = ?", {"360007"}), "12.5");
}

TEST_F(CutOffSave, AFailingStatementStoresNothingAndKeepsTheFormOpenWithItsEntries) {
    // The database refuses the second row of the save.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_seven BEFORE INSERT ON tbLabCutOffResult WHEN NEW.PatientValue = '7' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .type("txtAccNum", "S-24-0001")
        .clickCell("grdEntry", 1, 2)
        .keys("0.5")
        .clickCell("grdEntry", 2, 2)
        .keys("7")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            // Still open, with what was typed, and the buttons back.
            auto& form = cutOffForm(f);
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-0001");
            EXPECT_EQ(grid(f).TextMatrix(1, 2), "0.5");
            EXPECT_EQ(grid(f).TextMatrix(2, 2), "7");
            EXPECT_TRUE(form.cmdVerify->Enabled());
            EXPECT_TRUE(form.cmdSave->Enabled());
            EXPECT_EQ(f.MousePointer(), ui::vbDefault);
            // Logbook, result rows and header are all looked at while the form is still open,
            // before the corrected save could fill them.
            EXPECT_EQ(count("tbLabLogbook", "360001"), 0);
            EXPECT_EQ(count("tbLabCutOffResult", "360001"), 0);
            EXPECT_EQ(count("tbLabResultHeader", "360001"), 0);
            EXPECT_TRUE(report::recorder::reports().isEmpty());
        })
        .clickCell("grdEntry", 2, 2)
        .keys("0.8")  // the user corrects the value and saves again
        .click("cmdVerify");
    // The answer is given just the start of the prompt, as the rest is the database's own text.
    // One answer and one visit to each later dialog are queued: the first save must stop before
    // sign-off, and the second must raise no message.
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("360001");

    ASSERT_EQ(op.messages().size(), 1u);
    const ui::MsgBoxRecord& m = op.messages().front();
    EXPECT_TRUE(m.prompt.startsWith("Data was not saved! Error: [")) << m.prompt.toStdString();
    EXPECT_TRUE(m.prompt.contains("the result store refused the row")) << m.prompt.toStdString();
    EXPECT_TRUE(m.prompt.endsWith("]"));
    EXPECT_EQ(m.title, kSaveFailedTitle);
    EXPECT_EQ(m.icon, ui::vbCritical);
    // The second save went through whole.
    EXPECT_EQ(count("tbLabCutOffResult", "360001"), 8);
    // The correction from 7 to 0.8 is interpreted afresh, and its NEGATIVE is what CutOffValue
    // holds for row 2.
    EXPECT_EQ(scalar("SELECT PatientValue || '|' || CutOffValue FROM tbLabCutOffResult WHERE RequestNum = ? AND RowIndex = 2",
                     {"360001"}),
              "0.8|NEGATIVE");
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"360001"}), "1");
}

TEST_F(CutOffSave, AReagentIsBookedOnceNotAgainOnAReSave) {
    const QString kit = QStringLiteral("ANTI-HCV CHEMILUMINESCENCE KIT");
    {
        // Each session has its own operator in its own block, so the first script is gone before
        // the second one is queued.
        ui::TestOperator op;
        op.on("frmWithCutOff")
            .type("txtAccNum", "S-24-0102")
            .choose("cboReagent", kit)
            .run([](ui::Form& f) {
                const auto* panel = cutOffForm(f).reagentPanel.get();
                ASSERT_NE(panel, nullptr);
                EXPECT_EQ(panel->ChosenReagentCode(), "R360");
            })
            .picture(cutoff_test::outputFolder() + "/reagent_chosen.png")
            .clickCell("grdEntry", 1, 2)
            .keys("2.10")
            .press("Enter")
            .click("cmdPrint");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest("360002");
    }
    // The inner query puts the bookings in StockCardID order before they are joined, which gives
    // the text a fixed sequence. The same query runs after both saves: a further booking would add
    // a third part, and a changed one would alter its figures.
    const char* bookings =
        "SELECT group_concat(Arg04 || ':' || Arg08 || ':' || Arg10, ',') FROM "
        "(SELECT * FROM Inventory..tbStockCard WHERE Arg03 = 'L360002' ORDER BY StockCardID)";
    // One kit books two items, I3601 and I3602, each as its own stock-card row.
    EXPECT_EQ(scalar(bookings), "I3601:1.0:310.0,I3602:2.0:13.0");
    // The print button verifies after the results (verify mode off).
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"360002"}), "1");
    // Arg01 and Arg02 are joined without a separator, so "CSMR360" covers both. LIMIT 1 has no
    // ordering here, so columns that differ between the two bookings, such as Arg04, do not belong
    // in this check.
    EXPECT_EQ(scalar("SELECT Arg01 || Arg02 || '|' || Arg07 || '|' || Arg11 || '|' || Arg16 FROM Inventory..tbStockCard "
                     "WHERE Arg03 = 'L360002' LIMIT 1"),
              "CSMR360|CH360002|MT001|LAB-SERO");
    {
        ui::TestOperator op;
        op.on("frmWithCutOff")
            .run([kit](ui::Form& f) {
                // The booked reagent shows, and can no longer be changed.
                ui::ComboBox* combo = f.control<ui::ComboBox>("cboReagent");
                EXPECT_EQ(combo->Text(), kit);
                EXPECT_FALSE(combo->Enabled());
                // The saved result comes back as it was typed, "2.10" and not 2.1.
                EXPECT_EQ(grid(f).TextMatrix(1, 2), "2.10");
            })
            .clickCell("grdEntry", 1, 2)
            .keys("2.30")
            .click("cmdVerify");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest("360002", Modes{.editMode = true});
    }
    // The second save ran with the reagent still showing in the box, yet the bookings must read
    // exactly as before.
    EXPECT_EQ(scalar(bookings), "I3601:1.0:310.0,I3602:2.0:13.0");
    EXPECT_EQ(count("tbLabCutOffResult", "360002"), 1);  // the re-save replaced the row
    EXPECT_EQ(scalar("SELECT PatientValue FROM tbLabCutOffResult WHERE RequestNum = ?", {"360002"}), "2.30");
    EXPECT_EQ(count("tbLabLogbook", "360002"), 1);
}

TEST_F(CutOffSave, AnEmptySampleNumberIsRefusedWhenTheSaveStarts) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .type("txtAccNum", "S-1")
        .clickCell("grdEntry", 1, 2)
        .keys("0.2")
        .focus("txtAccNum")
        .press("Ctrl+A")
        .press("Backspace")
        .click("cmdSave")
        .run([this](ui::Form& f) {
            EXPECT_TRUE(f.isShown());
            // The focus matters to the script too: the keys("S-2") that follows names no control
            // and lands wherever the focus is.
            EXPECT_TRUE(cutOffForm(f).header.txtAccNum->hasFocus());
            EXPECT_TRUE(cutOffForm(f).cmdSave->Enabled());
            EXPECT_EQ(count("tbLabLogbook", "360002"), 0);
        })
        .keys("S-2")
        .click("cmdSave");
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("360002");

    // Exactly one message: the second save, with S-2 filled in, must not ask again.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(op.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(scalar("SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = ?", {"360002"}), "S-2");
}

// Request 360002 has no saved header, so edit mode finds nothing to load and the form has to fall
// back to the values of a new entry.
TEST_F(CutOffSave, EditModeWithoutASavedHeaderShowsANewResult) {
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            auto& h = cutOffForm(f).header;
            EXPECT_EQ(h.submitted().date.date(), QDate::currentDate());  // the clock, never the zero date
            EXPECT_EQ(h.finished().date.date(), QDate::currentDate());
            EXPECT_EQ(h.txtAccNum->Text(), "");
        })
        .click("cmdExam", 1);  // leaving needs no sample number
    openRequest("360002", Modes{.editMode = true});
}

TEST_F(CutOffSave, ExitClosesTheFormAndSavesNothing) {
    ui::TestOperator op;
    // Button 1 of the cmdExam array leaves the form. No answer is queued, as leaving with typed
    // entries is expected to ask nothing.
    op.on("frmWithCutOff").type("txtAccNum", "S-9").clickCell("grdEntry", 1, 2).keys("1.2").click("cmdExam", 1);

    openRequest("360002");

    EXPECT_EQ(count("tbLabLogbook", "360002"), 0);
    EXPECT_EQ(count("tbLabCutOffResult", "360002"), 0);
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

}  // namespace
