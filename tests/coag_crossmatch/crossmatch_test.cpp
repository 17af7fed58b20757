// The crossmatching form driven from Show_ResultEntry to the closed
// preview, and what the database holds afterwards.
#include "dialogs/reagent_grid.h"
#include "dialogs/reagent_panel.h"
#include "forms/coagulation_serology/crossmatching/frm_crossmatching.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/forms_check_box.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/coag_crossmatch/coag_fixture.h"

#include <QRegularExpression>

namespace {

using coagtest::CoagFormTest;
using formtest::Modes;

// Throws on any form but the crossmatching one, so the checks inside a step never run against the
// wrong window.
lab::frmCrossmatching& xm(ui::Form& f) { return dynamic_cast<lab::frmCrossmatching&>(f); }

const QString kPickerDate = QStringLiteral(R"(^\d\d/\d\d/\d{4} \d\d:\d\d (AM|PM)$)");

class Crossmatch : public CoagFormTest {
protected:
    // This hides the inherited static function, so the call has to be passed on; otherwise the
    // forms would not be registered for this suite.
    static void SetUpTestSuite() { CoagFormTest::SetUpTestSuite(); }

    QString savedRow(const QString& request) const {
        // Thirteen columns are returned. First come the six result boxes, then Result13, the three
        // phase flags, the method, the remarks and the blood type text. Result14 and Result15 are
        // left out and are queried separately by the tests that need them.
        return rows("SELECT Result1, Result2, Result3, Result4, Result5, Result6, Result13, Result16, Result17, "
                    "Result18, Result19, Result20, Result21 FROM tbLabResultValues WHERE RequestNum = ?",
                    {request});
    }

    // A crossmatch entered in full on the first tab.
    static void enterCrossmatch(ui::Visit& v) {
        // These calls only add steps to the visit; they run later, inside openRequest, so a caller
        // can append its own steps afterwards. The order matters because focus is checked on the
        // way: Enter in box 4 must lead to the component combo, and Enter there to box 2. The
        // result boxes and remarks are typed in lower case to show that the form turns them into
        // capitals.
        v.type("txtAccNum", "BB-24-0001")
            .type("txtMethod", "Tube, three phases")
            .choose("cboABOGroup", "AB")
            .choose("cboRhGroup", "NEGATIVE")
            .type("txtResult", 4, "ab neg")
            .press("Enter")
            .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), xm(f).cboComponent); })
            .choose("cboComponent", "Packed RBC")
            .press("Enter")
            .run([](ui::Form& f) {
                EXPECT_EQ(f.ActiveControl(), xm(f).txtResult[2]);  // passes over the component's box
                // The script never types into box 3. It takes the text of the component combo,
                // which is why Packed RBC keeps its mixed case when saved as Result4.
                EXPECT_EQ(xm(f).txtResult[3]->Text(), "Packed RBC");
            })
            .type("txtResult", 2, "250 ml")
            .type("txtResult", 1, "dn-7781")
            .type("txtResult", 0, "compatible")
            .type("txtResult", 5, "red cross")
            .type("rtfRemarks", "no reaction")
            .run([](ui::Form& f) {
                // Just one phase is ticked, and it is the middle flag. The saved row must then
                // read 0, 1, 0, which would reveal flags written in the wrong order.
                xm(f).chkAlbumin->setValue(true);  // the phase boxes sit on the locked tab
            });
    }
};

TEST_F(Crossmatch, ANewCrossmatchIsVerifiedSavedSignedOffAndPrinted) {
    // The expected text is read from the patient record instead of being written out, so the test
    // does not depend on the demo patient's blood type. The step below captures it by reference,
    // which works because the step runs inside openRequest while this variable still exists.
    const QString bloodType =
        scalar("SELECT p.BloodType FROM tbLabRequest r JOIN Patient_Data..tbPatient p ON p.HospNum = r.HospNum "
               "WHERE r.RequestNum = ?",
               {"720001"});
    ui::TestOperator op;
    ui::Visit& v = op.on("frmCrossmatching").run([&](ui::Form& f) {
        auto& form = xm(f);
        EXPECT_FALSE(form.typingOnly());
        EXPECT_TRUE(form.fraCrossmatch1->Visible());
        EXPECT_FALSE(form.SSTab1->TabEnabled(1));
        // A new crossmatch shows the patient's recorded blood type although both group combos are
        // still empty. Once AB and NEGATIVE are chosen, the text built from the combos replaces
        // it, as the later step checks.
        EXPECT_EQ(form.txtBloodType->Text(), bloodType);
        EXPECT_EQ(form.cboABOGroup->Text(), "");
        EXPECT_EQ(form.cboComponent->Text(), "");
        EXPECT_EQ(form.header.txtAccNum->Text(), "");
        // The extraction date and the expiration time start out equal to the report date and time,
        // so they are compared with those pickers and not with a clock read by the test.
        EXPECT_EQ(form.DTextractionDate->Text(), form.header.dtReportDate->Text());
        EXPECT_EQ(form.dtExpirationTime->Text(), form.header.dtReportTime->Text());
        EXPECT_FALSE(form.header.dtSubmitted->Visible());
    });
    enterCrossmatch(v);
    v.run([](ui::Form& f) { EXPECT_EQ(xm(f).txtBloodType->Text(), "\"AB\" Rh: NEGATIVE"); })
        .picture(coagtest::pictures() + "/crossmatching.png")
        .click("cmdPrint");
    op.on("frmMedTech").close();  // closed without signing off: the printout still follows
    op.on("frmReportViewer").close();

    openRequest("720001");

    EXPECT_TRUE(op.messages().empty());
    // Dn-7781 becomes DN-7781 and ab neg becomes AB NEG, while the method and the component keep
    // their case. The empty field after RED CROSS is Result13, followed by the flags 0, 1, 0 with
    // albumin in the middle.
    EXPECT_EQ(savedRow("720001"),
              "COMPATIBLE|DN-7781|250 ML|Packed RBC|AB NEG|RED CROSS||0|1|0|Tube, three phases|NO REACTION|"
              "\"AB\" Rh: NEGATIVE");
    // The script clicks only cmdPrint, yet the request ends up verified. The typing-only test
    // saves through cmdSave and finds 0 here.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified || '|' || LoggedBy FROM tbLabLogbook WHERE RequestNum = ?",
                     {"720001"}),
              "BB-24-0001|1|MT001");
    // The extraction pickers were left at their starting values, so only the form of the text can
    // be checked. Date and time are stored together in this one column.
    EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d (AM|PM)$)")
                    .match(scalar("SELECT Result14 FROM tbLabResultValues WHERE RequestNum = ?", {"720001"}))
                    .hasMatch());
    EXPECT_EQ(count("tbLabResultLastEdit", "720001"), 0);  // logged by this save: no last-edit stamp
    EXPECT_EQ(scalar("SELECT AccessionNum FROM tbLabResultHeader WHERE RequestNum = ?", {"720001"}), "BB-24-0001");
    // The submitted date is hidden on this form, but the header row must still receive a value for
    // it.
    EXPECT_NE(scalar("SELECT SampleSubmitted FROM tbLabResultHeader WHERE RequestNum = ?", {"720001"}), "");

    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_Crossmatch.RPT");
    EXPECT_EQ(reports[0].caption, "Crossmatching Result");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "720001");
    EXPECT_TRUE(reports[0].plainText.contains("COMPATIBLE"));
}

TEST_F(Crossmatch, ATypingOnlyRequestShowsTheBloodTypeAloneAndSendsEveryValue) {
    ui::TestOperator op;
    op.on("frmCrossmatching")
        .run([](ui::Form& f) {
            auto& form = xm(f);
            EXPECT_TRUE(form.typingOnly());
            EXPECT_TRUE(form.fraSub0->Visible());
            EXPECT_FALSE(form.fraCrossmatch1->Visible());
            EXPECT_FALSE(form.fraCrossmatch0->Visible());
            EXPECT_FALSE(form.SSTab1->TabEnabled(1));
        })
        .picture(coagtest::pictures() + "/typing_only.png")
        .type("txtAccNum", "BB-24-0002")
        .choose("cboRhGroup", "POSITIVE")
        .choose("cboABOGroup", "O")
        .click("cmdSave");
    op.on("frmMedTech").close();  // Save signs off but never prints

    openRequest("720002");

    EXPECT_TRUE(op.messages().empty());
    EXPECT_TRUE(report::recorder::reports().isEmpty());
    // The hidden boxes are sent too: seven empty texts, three flags as 0 and not as empty, then an
    // empty method and empty remarks. Rh was chosen before the group, yet the group comes first,
    // so the text is built from both combos whatever the order of choice.
    EXPECT_EQ(savedRow("720002"), "|||||||0|0|0|||\"O\" Rh: POSITIVE");
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"720002"}), "0");
    // The script enters nothing for this column, so the test asks only that a value is present.
    EXPECT_NE(scalar("SELECT Result15 FROM tbLabResultValues WHERE RequestNum = ?", {"720002"}), "");
}

TEST_F(Crossmatch, AReopenedCrossmatchShowsTheSavedDetailsAndTheResaveIsStamped) {
    {
        // The first sitting has a scope of its own, so its operator, script and messages are gone
        // before the second operator is made. The ASSERT at the end of the block leaves the whole
        // test if the first save went wrong, as the second sitting needs its row.
        ui::TestOperator op;
        ui::Visit& v = op.on("frmCrossmatching");
        enterCrossmatch(v);
        v.run([](ui::Form& f) {
             // A fixed past date and time are used so that a reopened form showing the current
             // clock instead of the saved value would be noticed.
             xm(f).DTextractionDate->setValue("03/04/2024");
             xm(f).DTextractionTime->setValue("09:15 AM");
         })
            .click("cmdSave");
        op.on("frmMedTech").close();
        openRequest("720001");
        ASSERT_TRUE(op.messages().empty());
    }
    ui::TestOperator op;
    op.on("frmCrossmatching")
        .run([](ui::Form& f) {
            auto& form = xm(f);
            EXPECT_EQ(form.header.txtAccNum->Text(), "BB-24-0001");
            EXPECT_EQ(form.txtResult[0]->Text(), "COMPATIBLE");
            EXPECT_EQ(form.cboComponent->Text(), "Packed RBC");
            EXPECT_EQ(form.cboABOGroup->Text(), "");  // the groups are never read back
            EXPECT_EQ(form.rtfRemarks->Text(), "NO REACTION");
            EXPECT_EQ(form.DTextractionDate->Text(), "03/04/2024");
            EXPECT_TRUE(form.chkAlbumin->checked());
            EXPECT_FALSE(form.chkSalin->checked());
            EXPECT_EQ(form.header.txtMethod->Text(), "Tube, three phases");
        })
        .fill("txtResult", 0, "incompatible")
        .click("cmdVerify");
    op.on("frmMedTech").close();

    // Only edit mode is set here, so the verification checked below comes from the cmdVerify
    // button and not from the mode of the request.
    openRequest("720001", Modes{.editMode = true});

    EXPECT_TRUE(op.messages().empty());
    EXPECT_TRUE(report::recorder::reports().isEmpty());  // Verify & Save does not print
    // The new result replaces the old text as a whole. Result14 still holds the time of the first
    // sitting, so the reopened pickers carried 03/04/2024 09:15 AM through the second save
    // unchanged.
    EXPECT_EQ(scalar("SELECT Result1 || '|' || Result14 FROM tbLabResultValues WHERE RequestNum = ?", {"720001"}),
              "INCOMPATIBLE|03/04/2024 09:15 AM");
    // The request was already in the logbook when this save ran, so the save leaves a last-edit
    // stamp. A first save leaves none, as the new crossmatch test checks.
    EXPECT_EQ(scalar("SELECT EditedBy FROM tbLabResultLastEdit WHERE RequestNum = ?", {"720001"}), "MT001");
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"720001"}), "1");
}

TEST_F(Crossmatch, AReopenedTypingOnlyResultKeepsItsDetailsDisabledAndVerifyModeDoesNotVerify) {
    {
        ui::TestOperator op;
        // Only the group is chosen, which is enough for a typing-only save once the sample number
        // is filled in.
        op.on("frmCrossmatching").type("txtAccNum", "BB-24-0002").choose("cboABOGroup", "B").click("cmdSave");
        op.on("frmMedTech").close();
        openRequest("720002");
        ASSERT_TRUE(op.messages().empty());
    }
    ui::TestOperator op;
    op.on("frmCrossmatching")
        .run([](ui::Form& f) {
            auto& form = xm(f);
            // The request was saved as typing only, so its crossmatch details stay out of use on
            // reopening, although a row with values for them exists.
            EXPECT_FALSE(form.DTextractionDate->Enabled());
            EXPECT_FALSE(form.dtExpirationTime->Enabled());
            EXPECT_FALSE(form.chkSalin->Enabled());
            EXPECT_FALSE(form.chkGlobulin->checked());
            EXPECT_EQ(form.header.txtAccNum->Text(), "BB-24-0002");
        })
        .click("cmdSave");
    op.on("frmMedTech").close();

    openRequest("720002", Modes{.verifyMode = true, .editMode = true});

    EXPECT_TRUE(op.messages().empty());
    // The three flags are joined into one text. Disabled boxes must again be saved as 0, since an
    // empty flag would shorten the text and a Null would make all of it Null.
    EXPECT_EQ(scalar("SELECT Result16 || Result17 || Result18 FROM tbLabResultValues WHERE RequestNum = ?", {"720002"}),
              "000");
    // Verify mode alone does not verify this request when it is saved through cmdSave.
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"720002"}), "0");
    // Two saves have run, but only the second one found the request logged, hence exactly one
    // stamp.
    EXPECT_EQ(count("tbLabResultLastEdit", "720002"), 1);
}

TEST_F(Crossmatch, AFailedSaveStoresNothingAndKeepsTheFormOpen) {
    // The insert of the result values is made to fail, while the logbook and the result header are
    // not touched by the trigger. The counts at the end therefore show whether anything written to
    // those two tables survives a failure in the third.
    rawSql("LABORATORY",
           "CREATE TRIGGER failCrossmatch BEFORE INSERT ON tbLabResultValues "
           "BEGIN SELECT RAISE(ABORT, 'disk quota exceeded'); END;");
    ui::TestOperator op;
    ui::Visit& v = op.on("frmCrossmatching");
    enterCrossmatch(v);
    v.click("cmdPrint")
        .run([](ui::Form& f) {
            auto& form = xm(f);
            EXPECT_TRUE(form.Visible());
            // The button must be usable again after the failed save, otherwise the user could not
            // try once more with the entries still on the form.
            EXPECT_TRUE(form.cmdSave->Enabled());
            EXPECT_EQ(form.txtResult[0]->Text(), "COMPATIBLE");
        })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openRequest("720001");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, coagtest::kSaveFailedTitle);
    // The wording of the database error has to reach the user inside the prompt, not just the
    // general sentence.
    EXPECT_TRUE(op.messages()[0].prompt.contains("disk quota exceeded"));
    EXPECT_EQ(count("tbLabLogbook", "720001"), 0);
    EXPECT_EQ(count("tbLabResultHeader", "720001"), 0);
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

TEST_F(Crossmatch, AnEmptySampleNumberStopsTheSave) {
    ui::TestOperator op;
    // Leaving the empty box for the button is refused before anything is saved.
    op.on("frmCrossmatching").click("cmdSave").click("cmdExam", 1);
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");

    openRequest("720001");

    // There are two clicks but one message: saving with the empty box is refused, while leaving
    // through cmdExam must pass without a second refusal.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(count("tbLabLogbook", "720001"), 0);
}

TEST_F(Crossmatch, TheReagentIsBookedOnceAndShownBookedOnReopening) {
    {
        ui::TestOperator op;
        op.on("frmCrossmatching")
            .run([](ui::Form& f) { EXPECT_TRUE(xm(f).reagentPanel->controls().cboReagent->Visible()); })
            .type("txtAccNum", "BB-24-0003")
            .choose("cboReagent", "APTT REAGENT KIT")
            .click("cmdSave");
        op.on("frmMedTech").close();
        openRequest("720003");
        ASSERT_TRUE(op.messages().empty());
        // The stock card refers to the request by its number with an L in front. One booking of
        // this kit makes two rows, and that count is the baseline for the second sitting.
        EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = ?", {"L720003"}), "2");
    }
    ui::TestOperator op;
    op.on("frmCrossmatching")
        .run([](ui::Form& f) {
            const lab::ReagentPanelControls& rp = xm(f).reagentPanel->controls();
            EXPECT_EQ(rp.cboReagent->Text(), "APTT REAGENT KIT");
            // A booked reagent is shown but can't be changed, so the second save has no new choice
            // to book.
            EXPECT_FALSE(rp.cboReagent->Enabled());
            EXPECT_EQ(rp.grdReagent->CellText(1, 1), "I0001");
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    openRequest("720003", Modes{.editMode = true});
    EXPECT_TRUE(op.messages().empty());
    // The count must still be 2 after the second save; a repeated booking would add rows under the
    // same reference.
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = ?", {"L720003"}), "2");
}

}  // namespace
