// The ANA panel form driven from Show_ResultEntry to the closed preview,
// and what the database holds afterwards.
#include "forms/coagulation_serology/ana_panel/frm_ana_panel.h"
#include "platform/controls/date_picker.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/command_button.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/coag_crossmatch/coag_fixture.h"

namespace {

using coagtest::CoagFormTest;
using formtest::Modes;

// The cast is to a reference, so a script that meets some other form throws std::bad_cast instead
// of going on with a null pointer.
lab::frmANAPanel& ana(ui::Form& f) { return dynamic_cast<lab::frmANAPanel&>(f); }

// The columns stand in field order: field 0 is NSubstrate, field 7 Sci70Result and field 14
// LEPrep. The expected row text relies on this order, so a column moved here shifts the values it
// is compared with.
const QString kPanelColumns = QStringLiteral(
    "SELECT NSubstrate, NResult, NPattern, NTiter, DSubstrate, DResult, DTiter, Sci70Result, JO1Result, SSAResult, "
    "SSBResult, SmResult, RNPResult, Others, LEPrep FROM tbLabANAPanel WHERE RequestNum = ?");

class AnaPanel : public CoagFormTest {};

TEST(AnaPanelRules, FieldsMapToTheirColumnsAndInitialTexts) {
    struct Case {
        int field;
        const char* column;
        const char* initial;
    };
    // Only the two substrate fields, 0 and 4, start with a text among these cases. Field 15 is one
    // past the last field and must give an empty column name and an empty text rather than fail.
    const Case cases[] = {{0, "NSubstrate", "HEP-2 CELLS"}, {3, "NTiter", ""}, {4, "DSubstrate", "Crithidia luciliae"},
                          {7, "Sci70Result", ""},           {13, "Others", ""}, {14, "LEPrep", ""},
                          {15, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(lab::anaPanelColumn(c.field).toStdString(), c.column) << c.field;
        EXPECT_EQ(lab::anaPanelInitialText(c.field).toStdString(), c.initial) << c.field;
    }
}

TEST_F(AnaPanel, ANewPanelIsSavedTrimmedLoggedSignedOffAndPrinted) {
    ui::TestOperator op;
    op.on("frmANAPanel")
        .run([](ui::Form& f) {
            auto& form = ana(f);
            EXPECT_EQ(form.txtResult[0]->Text(), "HEP-2 CELLS");
            EXPECT_EQ(form.txtResult[4]->Text(), "Crithidia luciliae");
            EXPECT_EQ(form.txtResult[1]->Text(), "");
            EXPECT_FALSE(form.header.txtAccNum->Visible());
            EXPECT_FALSE(form.header.dtSubmitted->Visible());
            EXPECT_TRUE(form.header.dtLRADate->Visible());
            // What the user sets in the visible pickers is never saved.
            form.header.dtLRADate->setValue("01/02/2020");
            form.header.dtReportDate->setValue("01/02/2020");
        })
        .type("txtResult", 1, "  POSITIVE  ")
        .type("txtResult", 2, "Speckled")
        .type("txtResult", 3, "1:320")
        .type("txtResult", 13, "anti-centromere: neg")
        .picture(coagtest::pictures() + "/ana_panel.png")
        .click("cmdSave");
    // The script for every window has to be in place before openRequest, because the windows are
    // answered while that call runs.
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();  // Save prints too

    openRequest("720021");

    EXPECT_TRUE(op.messages().empty());
    // Field 1 was typed with two blanks on each side and comes back without them, while the case
    // of Speckled is kept. The nine bars after the second substrate enclose the eight untouched
    // fields 5 to 12, and the last bar is followed by the empty LEPrep.
    EXPECT_EQ(rows(kPanelColumns, {"720021"}),
              "HEP-2 CELLS|POSITIVE|Speckled|1:320|Crithidia luciliae|||||||||anti-centromere: neg|");
    // The expected text reads: empty accession number, not verified, both times equal, current
    // year. The pickers were set to 2020, so a stored picker date would show up in the year. In
    // SQL a Null joined with || makes the whole text Null, so AccessionNum must be an empty text
    // here.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified || '|' || (SampleSubmitted = LRATime) || '|' || "
                     "substr(LRATime, 1, 4) FROM tbLabLogbook WHERE RequestNum = ?",
                     {"720021"}),
              "|0|1|" + QString::number(QDate::currentDate().year()));

    const auto reports = report::recorder::reports();
    // This has to be an ASSERT, since the lines below index the first report and would read past
    // an empty list.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "ANAPanel.rpt");
    EXPECT_EQ(reports[0].caption, "ANA PANEL");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "720021");
    EXPECT_TRUE(reports[0].plainText.contains("Speckled"));
}

TEST_F(AnaPanel, AReopenedPanelShowsItsValuesAndVerifyInVerifyModeComesFirst) {
    // Only the panel's own table is seeded. The Null substrate separates a saved empty field from
    // a panel never saved, which would show HEP-2 CELLS.
    execute("INSERT INTO tbLabANAPanel (RequestNum, NSubstrate, NResult) VALUES (?, NULL, ?)", {"720021", "NEGATIVE"});
    ui::TestOperator op;
    op.on("frmANAPanel")
        .run([](ui::Form& f) {
            EXPECT_EQ(ana(f).txtResult[0]->Text(), "");  // a saved Null replaces the initial text
            EXPECT_EQ(ana(f).txtResult[1]->Text(), "NEGATIVE");
        })
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("720021", Modes{.verifyMode = true});

    EXPECT_TRUE(op.messages().empty());
    // Verify & Save verifies: the request logged by this save is verified after its statement.
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"720021"}), "1");
    EXPECT_EQ(scalar("SELECT NResult FROM tbLabANAPanel WHERE RequestNum = ?", {"720021"}), "NEGATIVE");
}

TEST_F(AnaPanel, AFailedSaveIsReportedRolledBackAndKeepsTheForm) {
    // The trigger lets the form accept its input and fails only at the insert. In SQLite,
    // RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so logbook
    // rows written earlier would remain unless the save itself rolls back.
    rawSql("LABORATORY",
           "CREATE TRIGGER failAna BEFORE INSERT ON tbLabANAPanel BEGIN SELECT RAISE(ABORT, 'panel locked'); END;");
    ui::TestOperator op;
    op.on("frmANAPanel")
        .type("txtResult", 1, "POSITIVE")
        .click("cmdPrint")
        .run([](ui::Form& f) {
            // This step runs after the failed save, so it proves that the form is still open, with
            // its button usable for another try and the typed result intact.
            EXPECT_TRUE(ana(f).cmdPrint->Enabled());
            EXPECT_EQ(ana(f).txtResult[1]->Text(), "POSITIVE");
        })
        .click("cmdExam", 1);
    // Only the fixed start of the prompt is given, because the text after the bracket comes from
    // the database error.
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openRequest("720021");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, coagtest::kSaveFailedTitle);
    EXPECT_EQ(count("tbLabLogbook", "720021"), 0);
    // The save was started by cmdPrint, so an empty recorder shows that the printout depends on a
    // successful save.
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

}  // namespace
