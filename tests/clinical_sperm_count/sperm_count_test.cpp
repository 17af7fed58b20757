// The sperm count form driven as a user would. Nothing in the dispatch opens
// it, so the tests open it as the entry object opens any result form.
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/result_entry.h"
#include "forms/clinical_microscopy/sperm_count/frm_sperm_count.h"
#include "platform/com/registry.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/report/report_recorder.h"
#include "platform/settings/settings.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/support/form_scenario.h"
#include "tests/support/open_by_name.h"

#include <QDate>

namespace {

using formtest::Modes;

// The cast is to a reference, so a visit that meets another form throws std::bad_cast instead of
// going on with a null pointer.
lab::frmSpermCount& spermForm(ui::Form& f) { return dynamic_cast<lab::frmSpermCount&>(f); }

// Box n of txtResult is saved in column n + 1, so these are boxes 0, 3, 5, 8 and 11, with the
// remarks in Result20. In SQL a Null operand makes the whole || chain Null, so a match also shows
// that none of the six columns is Null.
const char* const kSavedRow =
    "SELECT Result1 || '|' || Result4 || '|' || Result6 || '|' || Result9 || '|' || Result12 || '|' || Result20 "
    "FROM tbLabResultValues WHERE RequestNum = ?";
// A second summary row for the request would show up behind a '#', so an exact match also proves
// that there is just one.
const char* const kSummary = "SELECT group_concat(SummaryText, '#') FROM tbLabResultSummary WHERE RequestNum = ?";

class SpermCount : public formtest::FormScenarioTest {
protected:
    // The form has to be registered before openByClassName can find it by its name.
    static void SetUpTestSuite() {
        lab::registerSpermCountForm();
        prepareDemoDatabase();
    }
    QString area() const override { return QStringLiteral("clinical_sperm_count"); }

    // The entry object's steps for a request, with the form chosen by name.
    void openSpermCount(const QString& requestNum, const Modes& modes = {}) {
        openByClassName(QStringLiteral("frmSpermCount"), requestNum, modes);
    }
};

// The visits are scripted first and played while openSpermCount runs; the database is read once
// the forms are closed again.
TEST_F(SpermCount, ANewResultIsSavedWithItsSummaryVerifiedAndPrinted) {
    ui::TestOperator op;
    // The Enter in txtMethod moves the focus to the first result box, which is why WHITE can be
    // sent with keys() and no control name. Boxes 3, 5 and 11 are then addressed by index.
    op.on("frmSpermCount")
        .run([](ui::Form& f) {
            auto& form = spermForm(f);
            EXPECT_FALSE(form.control<ui::Frame>(QStringLiteral("Frame1"))->Visible());  // the header
            // The header is hidden but still filled, and its dates go into the saved result.
            EXPECT_EQ(form.header.dtSubmitted->dateTime().date(), QDate::currentDate());
            EXPECT_EQ(form.txtResult[0]->Text(), "");
            EXPECT_TRUE(form.header.txtMethod->hasFocus());
        })
        .type("txtMethod", "Manual count")
        .press("Enter")
        .keys("WHITE")
        .type("txtResult", 3, "3.0 ml")
        .type("txtResult", 5, "   ")  // blanks: saved, but not in the summary
        .type("txtResult", 11, " 5%")
        .type("rtfComments", "Abstinence of 4 days'")
        .picture(formtest::outputFolder("clinical_sperm_count") + "/sperm_count.png")
        .click("cmdPrint");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openSpermCount("570001");

    // Box 5 keeps its three blanks, box 8 was left alone and is stored as empty text, and box 11
    // keeps its leading blank. The apostrophe typed in the remarks is stored as a backtick.
    EXPECT_EQ(scalar(kSavedRow, {"570001"}), "WHITE|3.0 ml|   || 5%|Abstinence of 4 days`");
    // The blank Result6 is left out here although it was saved, and the leading blank of " 5%"
    // stands right after the equals sign.
    EXPECT_EQ(scalar(kSummary, {"570001"}), "Color=WHITE; Volume=3.0 ml; Amorphous Forms= 5%; "
                                            "Remarks: Abstinence of 4 days`; ");
    // Mode 0 is logged for a first save. The joined list would read "0,0" had the click saved
    // twice.
    EXPECT_EQ(scalar("SELECT group_concat(SaveMode) FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"570001"}), "0");
    // The hidden header: no sample number, the clock of the load.
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || Verified FROM tbLabLogbook WHERE RequestNum = ?", {"570001"}), "|1");
    // SQLite's 'now' is UTC, so 'localtime' is needed to compare with dates taken from the local
    // clock. The result is 1 only when both dates are today's.
    EXPECT_EQ(scalar("SELECT date(SampleSubmitted) = date('now', 'localtime') AND date(DateFinished) = "
                     "date('now', 'localtime') FROM tbLabResultHeader WHERE RequestNum = ?",
                     {"570001"}),
              "1");
    EXPECT_EQ(scalar("SELECT Method FROM tbLabResultHeader WHERE RequestNum = ?", {"570001"}), "Manual count");
    const auto reports = report::recorder::reports();
    // A fatal check, since the lines below read reports[0].
    ASSERT_EQ(reports.size(), 1);
    // The template name is compared in lower case, so its spelling in capitals does not matter.
    EXPECT_EQ(reports[0].templateName.toLower(), "labprint_spermcount.rpt");
    EXPECT_TRUE(reports[0].plainText.contains("3.0 ml")) << reports[0].plainText.toStdString();
}

// Opens a request that already has a result, changes one box and saves, so that what is carried
// over can be told from what is new.
TEST_F(SpermCount, ASavedResultReopensAndItsSaveReplacesTheSummary) {
    ui::TestOperator op;
    op.on("frmSpermCount")
        .run([](ui::Form& f) {
            auto& form = spermForm(f);
            EXPECT_EQ(form.txtResult[0]->Text(), "WHITE");
            EXPECT_EQ(form.txtResult[8]->Text(), "");  // a saved Null
            EXPECT_EQ(form.txtResult[11]->Text(), "5%");
            EXPECT_EQ(form.rtfComments->Text(), "Abstinence of 3 days.");
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-5702");
            EXPECT_EQ(form.header.txtMethod->Text(), "Manual count");  // the saved one, not the request's
            // The finished date comes from the saved header, whereas the LRA date, having no saved
            // value, falls back to today.
            EXPECT_EQ(form.header.dtFinishedDate->dateTime().date(), QDate(2024, 5, 5));
            EXPECT_EQ(form.header.dtLRADate->dateTime().date(), QDate::currentDate());  // a Null LRA time
        })
        .fill("txtResult", 8, "1%")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openSpermCount("570002", Modes{.editMode = true});

    // Only the fourth value differs from what was loaded: box 8, opened as empty text, now puts 1%
    // in Result9.
    EXPECT_EQ(scalar(kSavedRow, {"570002"}), "WHITE|3.0 ml|80 M/ml|1%|5%|Abstinence of 3 days.");
    // The summary is built again from the twelve boxes and not patched: the earlier one held just
    // the color and the remarks. Double Head is the ninth caption, so it shows the 1% filled into
    // box 8. No '#' appears, so the old row is gone.
    EXPECT_EQ(scalar(kSummary, {"570002"}),
              "Color=WHITE; Odor=Musty; Viscosity=Viscous; Volume=3.0 ml; Motility=60%; Total Cell Count=80 M/ml; "
              "Normal Cells=70%; Dead Cells=10%; Double Head=1%; Pin Head=2%; Long Tailed=1%; Amorphous Forms=5%; "
              "Remarks: Abstinence of 3 days.; ");
    // Mode 1 marks the save of a reopened result, where a first save logs 0.
    EXPECT_EQ(scalar("SELECT group_concat(SaveMode) FROM tbLabMicroscopySaveLog WHERE RequestNum = ?", {"570002"}), "1");
    // cmdSave leaves the request unverified, unlike cmdPrint and cmdVerify in the other tests.
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"570002"}), "0");
    EXPECT_EQ(scalar("SELECT AccessionNum || '|' || DateFinished FROM tbLabResultHeader WHERE RequestNum = ?",
                     {"570002"}),
              "S-24-5702|2024-05-05 09:45:00");  // the finished time is sent again
}

// Here cmdVerify both stores the result and marks it verified, so the logbook row must exist by
// the time the mark is set.
TEST_F(SpermCount, VerifyAndSaveVerifiesARequestItsSaveLogsFirst) {
    ui::TestOperator op;
    op.on("frmSpermCount")
        .type("txtResult", 0, "GRAY")
        .type("rtfComments", "first")
        .press("Enter")  // a line break in the remarks, not the next field
        .keys("second")
        .run([](ui::Form& f) { EXPECT_TRUE(spermForm(f).rtfComments->hasFocus()); })
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openSpermCount("570001", Modes{.verifyMode = true});

    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"570001"}), "1");
    // The rich text box may break lines with a carriage return and a line feed. Dropping char(13)
    // makes the comparison depend on the line feed alone.
    EXPECT_EQ(scalar("SELECT replace(Result20, char(13), '') FROM tbLabResultValues WHERE RequestNum = ?", {"570001"}),
              "first\nsecond");
}

// Request 570002 has a stored result and summary, so the test can see that a failing save brings
// back what it had replaced as well as adding nothing.
TEST_F(SpermCount, AFailingSaveStoresNothingKeepsTheSummaryAndTheForm) {
    // The trigger aborts the insert of the new summary. Whatever the save did before that,
    // removing the old summary and changing the values included, has to be undone with it.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_summary BEFORE INSERT ON tbLabResultSummary "
           "BEGIN SELECT RAISE(ABORT, 'the summary store refused the row'); END;");
    ui::TestOperator op;
    op.on("frmSpermCount")
        .fill("txtResult", 0, "RED")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            // These checks run after the failed save with the form still open: the typed RED and
            // an enabled button let the user try again, while the database still holds WHITE.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(spermForm(f).txtResult[0]->Text(), "RED");
            EXPECT_TRUE(spermForm(f).cmdVerify->Enabled());
            EXPECT_EQ(scalar(kSummary, {"570002"}), "Color=WHITE; Remarks: Abstinence of 3 days.; ");
            EXPECT_EQ(scalar("SELECT Result1 FROM tbLabResultValues WHERE RequestNum = ?", {"570002"}), "WHITE");
        })
        .click("cmdExam", 1);
    // The text stops at the bracket because the error's own words follow it. The answer must be
    // given before the form opens, as the message comes up during the visit.
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openSpermCount("570002", Modes{.editMode = true});

    // Ends the test here if the count is wrong, because the next line reads the first message.
    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    // The log entry belongs to the same unit of work as the values, so a refused save leaves no
    // trace in it.
    EXPECT_EQ(count("tbLabMicroscopySaveLog", "570002"), 0);
    // cmdVerify was clicked, but the mark must not be set when the save under it fails.
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"570002"}), "0");
}

}  // namespace
