// The clotting-time form driven from Show_ResultEntry to the closed preview,
// and what the database holds afterwards.
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "forms/coagulation_serology/aptt/frm_aptt.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/coag_aptt/aptt_fixture.h"

#include <QRegularExpression>

namespace {

using aptttest::ApttFormTest;
using formtest::Modes;

// A reference cast throws std::bad_cast when a step runs on some other form, so the checks cannot
// read controls of the wrong type.
lab::frmAPTT& aptt(ui::Form& f) { return dynamic_cast<lab::frmAPTT&>(f); }

class Aptt : public ApttFormTest {
protected:
    // This static hides the inherited one, so the base has to be called here; without the call the
    // forms would not be registered nor the database prepared for this suite.
    static void SetUpTestSuite() { ApttFormTest::SetUpTestSuite(); }

    // A first save of request 710001 through "&Save", with the reagent chosen.
    void saveFirstAptt() {
        // The visits are scripted first and openRequest comes last, because the script plays while
        // that call has the forms open. The order of the visits follows the program: result form,
        // sign-off, report preview.
        ui::TestOperator op;
        op.on("frmAPTT")
            .type("txtAccNum", "CG-24-0001")
            .type("txtResult", 1, "34.5")
            .type("txtResult", 2, "31.0")
            .choose("cboReagent", "APTT REAGENT KIT")
            .click("cmdSave");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest("710001");
        // A fatal assertion in a helper ends only the helper; the calling test would still go on
        // with its own steps.
        ASSERT_TRUE(op.messages().empty());
    }
};

// Request 710001 opens in the layout that offers a reagent and hides boxes 3 and 4. The apostrophe
// typed into box 0 has to reach the tables unchanged, which would fail if the text were pasted
// unescaped into an SQL literal.
TEST_F(Aptt, ANewApttIsSavedSignedOffAndPrinted) {
    ui::TestOperator op;
    op.on("frmAPTT")
        .run([](ui::Form& f) {
            auto& form = aptt(f);
            EXPECT_FALSE(form.timeInrActivity());
            EXPECT_EQ(form.Label3[0]->Caption(), "TIME");
            EXPECT_TRUE(form.Label4->Visible());
            EXPECT_FALSE(form.txtResult[3]->Visible());
            EXPECT_FALSE(form.txtResult[4]->Visible());
            EXPECT_FALSE(form.txtResult[5]->Visible());  // only examination 207 has the mixing row
            EXPECT_FALSE(form.Label3[5]->Visible());
            EXPECT_TRUE(form.reagentPanel->controls().cboReagent->Visible());
            EXPECT_EQ(form.header.txtAccNum->Text(), "");
            EXPECT_EQ(form.txtResult[0]->Text(), "");
            // Every picker shows the server's clock to the minute.
            EXPECT_TRUE(QRegularExpression(aptttest::kPickerDate).match(form.header.dtSubmitted->Text()).hasMatch());
            // The pickers are compared with each other, so the test does not need to know the
            // current time.
            EXPECT_EQ(form.header.dtSubmitted->Text(), form.header.dtReportDate->Text());
            EXPECT_EQ(form.header.dtLRATime->Text(), form.header.dtFinishedTime->Text());
            // The match is on zero seconds followed by the space before AM or PM, as in 07:45:00
            // AM.
            EXPECT_TRUE(form.header.dtFinishedTime->Text().contains(":00 "));
        })
        .type("txtAccNum", "CG-24-0001")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), aptt(f).header.dtSubmitted); })
        .type("txtResult", 0, "O'Brien clot")
        .type("txtResult", 1, "34.5")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), aptt(f).txtResult[2]); })
        .type("txtResult", 2, "31.0 sec")
        .type("rtfComments", "repeat advised")
        .choose("cboReagent", "APTT REAGENT KIT")
        .picture(aptttest::pictures() + "/aptt.png")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();  // "&Save" prints too

    openRequest("710001");

    EXPECT_TRUE(op.messages().empty());
    // Box n is stored in column Result(n+1): box 1 holds 34.5 and lands in Result2. Boxes 3 to 5
    // are hidden here, so Result4 to Result6 stay empty and leave the run of separators. The
    // comments go to Result7 and are stored in capitals although they were typed in small letters.
    EXPECT_EQ(savedValues("710001", "Result1, Result2, Result3, Result4, Result5, Result6, Result7"),
              "O'Brien clot|34.5|31.0 sec||||REPEAT ADVISED");
    // Box 0 is stored twice, as Result1 and as the header's method.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Method FROM tbLabResultHeader WHERE RequestNum = ?", {"710001"}),
              "CG-24-0001|O'Brien clot");
    // A first save through "&Save" logs the request but leaves it unverified.
    EXPECT_EQ(verified("710001"), "0");
    EXPECT_EQ(count("tbLabResultLastEdit", "710001"), 0);  // logged by this save: no stamp
    // The one kit chosen books two stock card rows for this request.
    EXPECT_EQ(stockCardRows("710001"), "2");
    const auto reports = report::recorder::reports();
    // Fatal on purpose: the lines below index the first report, which must exist.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_APTT.RPT");
    EXPECT_EQ(reports[0].caption, "APTT Result");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "710001");
    EXPECT_TRUE(reports[0].plainText.contains("34.5"));
}

// Request 710002 opens in the other layout, with boxes 3 and 4 shown and no reagent to choose.
// "cmdVerify" has to log, save and verify in one go, since the request has no logbook row
// beforehand.
TEST_F(Aptt, TheTimeInrAndActivityLayoutVerifiesAfterTheSave) {
    ui::TestOperator op;
    op.on("frmAPTT")
        .run([](ui::Form& f) {
            auto& form = aptt(f);
            EXPECT_TRUE(form.timeInrActivity());
            EXPECT_FALSE(form.Label4->Visible());
            EXPECT_TRUE(form.txtResult[3]->Visible());
            EXPECT_TRUE(form.txtResult[4]->Visible());
            // Box 4 has its own place in this layout, so its position is checked as well as its
            // visibility.
            EXPECT_EQ(form.txtResult[4]->Left(), 3180);
            EXPECT_EQ(form.txtResult[4]->Top(), 1740);
            EXPECT_FALSE(form.reagentPanel->controls().cboReagent->Visible());
            EXPECT_EQ(form.Label3[0]->Caption(), "Time");
        })
        .picture(aptttest::pictures() + "/prothrombin_time.png")
        .type("txtAccNum", "CG-24-0002")
        .type("txtResult", 1, "13.2")
        .type("txtResult", 2, "12.0")
        .type("txtResult", 3, "1.10")
        .type("txtResult", 4, "88")
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("710002");

    EXPECT_TRUE(op.messages().empty());
    // The same shift by one applies here: boxes 1 to 4 are read back from Result2 to Result5.
    EXPECT_EQ(savedValues("710002", "Result2, Result3, Result4, Result5"), "13.2|12.0|1.10|88");
    EXPECT_EQ(verified("710002"), "1");  // logged in the same save, verified after it
    // The reagent list is hidden, nothing could be chosen, and so nothing is booked.
    EXPECT_EQ(stockCardRows("710002"), "0");
}

// The mixing row depends on two things, the examination code and the layout. The first opening has
// both as needed; the second changes only the layout and expects the row to be gone.
TEST_F(Aptt, ExaminationTwoHundredSevenAddsTheMixingRow) {
    ui::TestOperator op;
    op.on("frmAPTT")
        .run([](ui::Form& f) {
            EXPECT_TRUE(aptt(f).txtResult[5]->Visible());
            EXPECT_TRUE(aptt(f).Label3[5]->Visible());
        })
        .type("txtAccNum", "CG-24-0003")
        .type("txtResult", 5, "33.0")
        .click("cmdExam", 1);
    openRequest("710003");
    EXPECT_EQ(count("tbLabLogbook", "710003"), 0);  // Exit saves nothing
    EXPECT_TRUE(report::recorder::reports().isEmpty());

    // The same examination in the prothrombin-style layout has no mixing row.
    execute("UPDATE Build_File..tbCoLabExam SET ValueType = '1' WHERE Code = '207'");
    ui::TestOperator op2;
    op2.on("frmAPTT")
        .run([](ui::Form& f) { EXPECT_FALSE(aptt(f).txtResult[5]->Visible()); })
        .click("cmdExam", 1);
    openRequest("710003");
}

// The first save leaves a logged, unverified request. Reopening it in edit mode must show the
// stored values, and saving again must write the last-edit stamp that the first save did not.
TEST_F(Aptt, AReopenedResultShowsTheSavedValuesAndTheResaveIsStamped) {
    saveFirstAptt();
    ui::TestOperator op;
    op.on("frmAPTT")
        .run([](ui::Form& f) {
            auto& form = aptt(f);
            EXPECT_EQ(form.header.txtAccNum->Text(), "CG-24-0001");
            EXPECT_EQ(form.txtResult[1]->Text(), "34.5");
            EXPECT_EQ(form.txtResult[0]->Text(), "");  // the saved method: none was typed
            const lab::ReagentPanelControls& rp = form.reagentPanel->controls();
            EXPECT_EQ(rp.cboReagent->Text(), "APTT REAGENT KIT");
            // The booked reagent is shown but locked, so a resave cannot choose another one.
            EXPECT_FALSE(rp.cboReagent->Enabled());
            EXPECT_EQ(rp.grdReagent->CellText(1, 1), "I0001");
        })
        .fill("txtResult", 1, "36.0")
        .click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("710001", Modes{.editMode = true});

    EXPECT_TRUE(op.messages().empty());
    // The leading separator is the empty Result1. The new 36.0 stands alone in Result2, so it
    // replaced the earlier 34.5.
    EXPECT_EQ(savedValues("710001", "Result1, Result2"), "|36.0");
    EXPECT_EQ(scalar("SELECT EditedBy FROM tbLabResultLastEdit WHERE RequestNum = ?", {"710001"}), "MT001");
    // The resave went through "cmdPrint", and the request, unverified after its first save, is
    // verified now.
    EXPECT_EQ(verified("710001"), "1");
    EXPECT_EQ(stockCardRows("710001"), "2");  // booked once
}

// The request is already in the logbook when the form opens in verify mode, so even "&Save", which
// otherwise leaves a request unverified, ends with it verified.
TEST_F(Aptt, InVerifyModeALoggedRequestIsVerifiedBeforeTheSaveWhicheverButton) {
    saveFirstAptt();
    ui::TestOperator op;
    op.on("frmAPTT").click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("710001", Modes{.verifyMode = true});
    EXPECT_TRUE(op.messages().empty());
    EXPECT_EQ(verified("710001"), "1");
}

TEST_F(Aptt, AFailedSaveStoresNothingAndKeepsTheFormOpen) {
    // The trigger aborts the insert of the values row, which makes the save fail inside the
    // database while the form's own checks all pass.
    rawSql("LABORATORY",
           "CREATE TRIGGER failAptt BEFORE INSERT ON tbLabResultValues "
           "BEGIN SELECT RAISE(ABORT, 'disk quota exceeded'); END;");
    ui::TestOperator op;
    op.on("frmAPTT")
        .type("txtAccNum", "CG-24-0001")
        .type("txtResult", 1, "34.5")
        .choose("cboReagent", "APTT REAGENT KIT")
        .click("cmdVerify")
        .run([](ui::Form& f) {
            auto& form = aptt(f);
            EXPECT_TRUE(form.Visible());
            EXPECT_TRUE(form.cmdSave->Enabled());
            EXPECT_EQ(form.txtResult[1]->Text(), "34.5");
        })
        .click("cmdExam", 1);
    // Only the fixed beginning of the prompt is given, because the database's error text follows
    // it. The closing click on Exit is needed since the failed save leaves the form open.
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openRequest("710001");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, aptttest::kSaveFailedTitle);
    EXPECT_TRUE(op.messages()[0].prompt.contains("disk quota exceeded"));
    // No logbook, header or stock card row may remain, although only the insert into the values
    // table was made to fail. A partly stored save would show up in one of these counts.
    EXPECT_EQ(count("tbLabLogbook", "710001"), 0);
    EXPECT_EQ(count("tbLabResultHeader", "710001"), 0);
    EXPECT_EQ(stockCardRows("710001"), "0");
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

// The empty number is refused twice, on Enter and on "&Save". Each refusal raises its own message
// box, so two answers are queued. Focus must stay in the box after the first.
TEST_F(Aptt, AnEmptySampleNumberCannotBeLeftNorSaved) {
    ui::TestOperator op;
    op.on("frmAPTT")
        .focus("txtAccNum")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), aptt(f).header.txtAccNum); })
        .run([](ui::Form& f) { EXPECT_EQ(aptt(f).header.txtAccNum->MaxLength(), 15); })
        .click("cmdSave")
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");

    openRequest("710001");

    ASSERT_EQ(op.messages().size(), 2u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(count("tbLabLogbook", "710001"), 0);
}

}  // namespace

namespace {

// The picker text the three forms send, as the database keeps it.
TEST_F(ApttFormTest, PickerTextsBecomeStoredDateTimes) {
    struct Case {
        const char* text;
        const char* stored;
    };
    // The 12 o'clock hour is the edge: 12:05 AM becomes 00:05 and 12:30 PM stays 12:30, while
    // 01:15 PM gains twelve hours and becomes 13:15. An empty text, or a date without leading
    // zeros and time, has no stored form, written here as an empty string.
    const Case cases[] = {{"12/27/2026 12:05 AM", "2026-12-27 00:05:00"},
                          {"12/27/2026 12:30 PM", "2026-12-27 12:30:00"},
                          {"03/04/2024 01:15 PM", "2024-03-04 13:15:00"},
                          {"03/04/2024 11:59 AM", "2024-03-04 11:59:00"},
                          {"", ""},
                          {"3/4/2024", ""}};
    // A NULL from the function is turned into 'none', and an empty expected text is mapped to the
    // same word, so both sides stay comparable.
    for (const Case& c : cases)
        // Prefixed, so that the text is compared and not read back as a date.
        EXPECT_EQ(scalar("SELECT 'at ' || ifnull(dbo.fn_ApttPickerDateTime(?), 'none')", {QString::fromLatin1(c.text)}),
                  QStringLiteral("at ") + (*c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("none")))
            << c.text;
}

// Here nothing was logged before the form opened in verify mode, so there is no row to verify
// until this save has written one. The request must still end up verified, without any message.
TEST_F(ApttFormTest, VerifyAndSaveInVerifyModeVerifiesARequestLoggedByThisSave) {
    ui::TestOperator op;
    op.on("frmAPTT").type("txtAccNum", "CG-24-0002").type("txtResult", 1, "13.2").click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("710002", formtest::Modes{.verifyMode = true});
    EXPECT_TRUE(op.messages().empty());
    EXPECT_EQ(verified("710002"), "1");
}

}  // namespace
