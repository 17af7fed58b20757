// The body-fluid form driven as the laboratory's users do, from
// Show_ResultEntry to the closed report preview, and what the database holds.
#include "forms/clinical_microscopy/body_fluid/frm_body_fluid.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/clinical_fecalysis/microscopy_fixture.h"

namespace {

using microscopy_test::Modes;

// Casting to a reference throws std::bad_cast when another form is shown, so a wrong form cannot
// go on as a null pointer.
lab::frmBodyFluid& bodyFluid(ui::Form& f) { return dynamic_cast<lab::frmBodyFluid&>(f); }

// Puts ten columns into one text so that a single comparison covers the row. Result20 holds the
// remarks. In SQL a Null joined with || makes the whole text Null, so this suits rows in which all
// ten columns are filled.
const char* const kResultsSql =
    "SELECT Result1 || '|' || Result2 || '|' || Result3 || '|' || Result4 || '|' || Result5 || '|' || Result6 || '|' "
    "|| Result7 || '|' || Result8 || '|' || Result9 || '|' || Result20 FROM tbLabResultValues WHERE RequestNum = ?";

class BodyFluid : public microscopy_test::MicroscopyFormTest {
protected:
    // A saved header date-time as stored ("T" between date and time, so it stays text).
    QString isoText(const QString& column, const QString& request) const {
        // A column name cannot be bound as a parameter, so it is put into the text, while the
        // request number is bound. "2024-05-04 12:30:00" comes back as "2024-05-04T12:30:00".
        return scalar(QStringLiteral("SELECT replace(%1, ' ', 'T') FROM tbLabResultHeader WHERE RequestNum = ?").arg(column),
                      {request});
    }
};

// Covers the full path of a new request: entries typed, cmdVerify clicked, then the result,
// header, logbook and save log rows and the printed report compared with what was typed.
TEST_F(BodyFluid, ANewResultIsLoggedSavedVerifiedAndPrinted) {
    // The steps for a form are set down first and are carried out once openRequest shows that
    // form, so everything has to be scripted before that call.
    ui::TestOperator op;
    op.on("frmBodyFluid")
        .run([](ui::Form& f) {
            auto& form = bodyFluid(f);
            // A new result: the server's clock, everything else empty.
            EXPECT_EQ(form.header.dtSubmitted->Text(), microscopy_test::todayText());
            EXPECT_EQ(form.header.dtFinishedDate->Text(), microscopy_test::todayText());
            EXPECT_EQ(form.header.dtFinishedTime->Second(), 0);  // to the minute
            EXPECT_FALSE(form.header.dtLRADate->Visible());
            EXPECT_EQ(form.header.txtAccNum->Text(), "");
            EXPECT_EQ(form.header.txtMethod->Text(), "");
            for (auto* box : form.txtResult) EXPECT_EQ(box->Text(), "");
            // The default modes are not a clerk's, so the med-tech buttons can be used; the
            // clerk's test further down expects the opposite.
            EXPECT_TRUE(form.fraMedTech->Enabled());
        })
        .type("txtAccNum", "B-24-0021")
        .type("txtMethod", "Manual count")
        .type("txtResult", 0, "4 mL")
        .type("txtResult", 1, "Slightly turbid")
        .type("txtResult", 2, "850 /uL")
        .type("txtResult", 3, "40 /uL")
        .type("txtResult", 4, "70%")
        .type("txtResult", 5, "30%")
        .type("txtResult", 6, "No AFB seen")
        .type("txtResult", 7, "No organism seen")
        .type("txtResult", 8, "Negative")
        .type("txtRemarks", "Patient's sample clotted")  // no key preview: the apostrophe stays
        .picture(microscopy_test::outputFolder() + "/body_fluid_new.png")
        .click("cmdVerify");
    // Verifying goes on to the med-tech form and the report preview, and the script closes both.
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("520021");

    EXPECT_TRUE(op.messages().empty());
    // The order follows kResultsSql, so the last part is the remark. The same remark is also
    // expected in the header's Remarks column below.
    EXPECT_EQ(scalar(kResultsSql, {"520021"}),
              "4 mL|Slightly turbid|850 /uL|40 /uL|70%|30%|No AFB seen|No organism seen|Negative|"
              "Patient's sample clotted");
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Method || '|' || Remarks FROM tbLabResultHeader WHERE RequestNum = ?",
                     {"520021"}),
              "B-24-0021|Manual count|Patient's sample clotted");
    // The sample number typed on the form must reach the logbook as well, together with the
    // verified mark and the user who verified.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified || '|' || VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?",
                     {"520021"}),
              "B-24-0021|1|MT001");
    // Save mode 0 marks the first save of a request; saving one that already has results gives 1,
    // as the next test shows.
    EXPECT_EQ(rows("SELECT Procedure_, SaveMode FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"520021"}),
              "Lab_Save_BodyFluids|0");
    // The finished time is saved to the minute.
    EXPECT_TRUE(isoText("DateFinished", "520021").endsWith(":00"));

    const auto reports = report::recorder::reports();
    // Stops the test here if the count is wrong, since the lines below read the first report.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_BodyFluid.RPT");
    EXPECT_EQ(reports[0].caption, "");
    EXPECT_EQ(reports[0].parameter("Address"), "123 Mabini Street, Riverside City");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "520021");
    EXPECT_TRUE(reports[0].plainText.contains("Slightly turbid")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("B-24-0021")) << reports[0].plainText.toStdString();
}

// Request 520022 comes with saved rows, so the form must show these and not the clock or empty
// boxes. The save then changes one result and must leave the rest of the header as it was.
TEST_F(BodyFluid, ASavedRequestReopensAndASecondSaveSendsModeOne) {
    ui::TestOperator op;
    op.on("frmBodyFluid")
        .run([](ui::Form& f) {
            auto& form = bodyFluid(f);
            const char* expected[] = {"5 mL", "Turbid", "1,200 /uL", "300 /uL", "80%", "20%",
                                      "Negative", "Gram-positive cocci", "Negative"};
            // Runs over all result boxes of the form, so `expected` needs one entry for each of
            // the kResults boxes.
            for (int i = 0; i < lab::frmBodyFluid::kResults; ++i)
                EXPECT_EQ(form.txtResult[size_t(i)]->Text(), expected[i]) << i;
            EXPECT_EQ(form.header.txtRemarks->Text(), "Clot noted");
            EXPECT_EQ(form.header.txtAccNum->Text(), "B-24-0022");
            EXPECT_EQ(form.header.txtMethod->Text(), "Manual count");  // the saved method, not the request's
            EXPECT_EQ(form.header.dtSubmitted->Text(), "05/04/2024");
            EXPECT_EQ(form.header.dtSubmittedTime->Text(), "10:40:00 AM");
            EXPECT_EQ(form.header.dtReportTime->Text(), "01:20:00 PM");
            EXPECT_EQ(form.header.dtFinishedTime->Text(), "12:30:00 PM");
            EXPECT_EQ(form.header.dtLRATime->Text(), "10:45:00 AM");
        })
        .fill("txtResult", 1, "Cloudy")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();  // every button prints

    openRequest("520022", Modes{.editMode = true});

    EXPECT_TRUE(op.messages().empty());
    // The boxes count from 0 and the columns from 1, so the text entered in box 1 is found in
    // Result2. "Cloudy" has replaced the saved "Turbid".
    EXPECT_EQ(scalar("SELECT Result2 FROM tbLabResultValues WHERE RequestNum = ?", {"520022"}), "Cloudy");
    EXPECT_EQ(rows("SELECT SaveMode FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"520022"}), "1");
    // The second save must reuse the logbook row and not add another.
    EXPECT_EQ(count("tbLabLogbook", "520022"), 1);
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"520022"}), "0");  // a clerk's save
    // Still the finished time that was loaded, 12:30 PM; saving again must not put the clock in
    // its place.
    EXPECT_EQ(isoText("DateFinished", "520022"), "2024-05-04T12:30:00");
    EXPECT_EQ(report::recorder::reports().size(), 1);
}

// Request 520023 has a result row but no saved header, so the form has to fill the gaps itself,
// and what it shows is also what the save stores.
TEST_F(BodyFluid, ASavedRowWithoutAnLraTimeShowsAndSavesTheClock) {
    ui::TestOperator op;
    op.on("frmBodyFluid")
        .run([](ui::Form& f) {
            auto& form = bodyFluid(f);
            EXPECT_EQ(form.header.dtLRADate->Text(), microscopy_test::todayText());
            EXPECT_EQ(form.header.dtLRATime->Second(), 0);
            EXPECT_EQ(form.txtResult[2]->Text(), "");  // a Null result shows empty
            EXPECT_EQ(form.header.txtAccNum->Text(), "B-24-0023");
            // No saved header: the finished pickers show the clock, not the zero date.
            EXPECT_EQ(form.header.dtFinishedDate->Text(), microscopy_test::todayText());
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("520023");

    // Only the date is compared, because the time of day depends on when the test runs.
    EXPECT_TRUE(isoText("LRATime", "520023").startsWith(QDate::currentDate().toString("yyyy-MM-dd")));
}

// The trigger lets the save fail at the result row when the first result is "bad". The other
// tables must then be empty too, which shows that the save is undone as a whole and not just the
// refused row.
TEST_F(BodyFluid, AFailingSaveStoresNothingAndKeepsTheEntries) {
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_fluid BEFORE INSERT ON tbLabResultValues WHEN NEW.Result1 = 'bad' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    ui::TestOperator op;
    // The answer is set up before the message appears, and it gives only the fixed start of the
    // text, as the database's own error follows the bracket.
    op.answer(ui::vbOK, "Data was not saved! Error: [");
    op.on("frmBodyFluid")
        .type("txtAccNum", "B-24-0021")
        .type("txtResult", 0, "bad")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            auto& form = bodyFluid(f);
            // After the failure the form must stay open with the entry in place and the button
            // enabled, so that the user can correct it and try again.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(form.txtResult[0]->Text(), "bad");
            EXPECT_TRUE(form.cmdVerify->Enabled());
            // Checked while the form is still open, straight after the failed save and before the
            // click that leaves the form.
            EXPECT_EQ(count("tbLabLogbook", "520021"), 0);
            EXPECT_EQ(count("tbLabResultHeader", "520021"), 0);
            EXPECT_EQ(count("tbLabMicroscopySaveLog", "520021"), 0);
        })
        .click("cmdExam", 1);

    openRequest("520021");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    EXPECT_EQ(op.messages()[0].icon, ui::vbCritical);
    // A save that failed must not print.
    EXPECT_TRUE(report::recorder::reports().isEmpty());
    EXPECT_EQ(count("tbLabResultValues", "520021"), 0);
}

// The sample number is left empty, so the save has to stop with a message before anything is
// written. The request is opened in clerk mode, where the frame with the med-tech buttons is
// disabled.
TEST_F(BodyFluid, AnEmptySampleNumberStopsTheSaveAndAClerkHasNoMedTechButtons) {
    ui::TestOperator op;
    op.answer(ui::vbOK, "You have to fill-in the SAMPLE NUMBER first.");
    op.on("frmBodyFluid")
        .run([](ui::Form& f) { EXPECT_FALSE(bodyFluid(f).fraMedTech->Enabled()); })
        .click("cmdSave")
        .run([this](ui::Form& f) {
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(count("tbLabResultValues", "520021"), 0);
        })
        .click("cmdExam", 1);

    openRequest("520021", Modes{.clerk = true});

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Incomplete Data");
    EXPECT_EQ(count("tbLabLogbook", "520021"), 0);
}

// Follows the focus through f.ActiveControl() after each Enter. Box 1 is the appearance box, and
// from there the focus jumps to cmdSave and skips the remaining result boxes.
TEST_F(BodyFluid, EnterInTheAppearanceBoxMovesToTheSaveButton) {
    ui::TestOperator op;
    op.on("frmBodyFluid")
        .type("txtAccNum", "B-24-0021")
        .press("Enter")  // a filled sample number goes on to the submitted time
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), bodyFluid(f).header.dtSubmittedTime); })
        .type("txtResult", 1, "Clear")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(f.ActiveControl(), bodyFluid(f).cmdSave); })
        .click("cmdExam", 1);

    openRequest("520021");

    // Enter only moved the focus to the save button and did not press it, so nothing may be
    // stored.
    EXPECT_EQ(count("tbLabResultValues", "520021"), 0);
}

// Uses the same request and the same cmdSave as the edit-mode test, where the logbook kept
// Verified at 0. In verify mode that button must set it to 1 and enter the user.
TEST_F(BodyFluid, InVerifyModeEvenTheClerksButtonVerifiesALoggedRequestBeforeSaving) {
    ui::TestOperator op;
    op.on("frmBodyFluid").click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("520022", Modes{.verifyMode = true});

    EXPECT_EQ(scalar("SELECT Verified || '|' || VerifiedBy FROM tbLabLogbook WHERE RequestNum = ?", {"520022"}),
              "1|MT001");
    // The request already had results, so this save also goes out with mode 1.
    EXPECT_EQ(rows("SELECT SaveMode FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"520022"}), "1");
}

}  // namespace
