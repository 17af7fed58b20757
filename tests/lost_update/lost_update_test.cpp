// Two technologists on one request: the second save, made in a form opened
// before the first save, is refused in plain words and stores nothing; a
// form opened after that save saves; a form's own second save goes through.
#include "dialogs/dialog_queries.h"
#include "platform/ui/command_button.h"
#include "platform/ui/text_box.h"
#include "tests/data_safety/safety_fixture.h"
#include "tests/lost_update/other_workstation.h"

#include <QRegularExpression>

namespace {

const QString Request = QStringLiteral("360002");
const QString Refusal = QStringLiteral(
    R"(^This result was saved by OCAMPO, MARK DAVID at \d\d/\d\d/\d{4} \d\d:\d\d [AP]M after you opened it\. )"
    R"(Your entries are kept; close the form and open the request again to see that save\.$)");

class LostUpdate : public safety_test::SafetyTest {
protected:
    // Another workstation's save with its own sample number in the logbook and the result header.
    void savedElsewhere(const QString& sample) {
        const vb::DateTime at = vb::DateTime::fromDateTime(2024, 4, 2, 9, 0);
        ASSERT_TRUE(lost_update::saveElsewhere(folder_, Request, sample, [&] {
            lab::executeProcedure("Lab_SaveResultHeaderRow", {Request, at, at, QString(), sample, QString(), at});
        }));
    }
    QString stored(const QString& table) const {
        return scalar("SELECT AccessionNum FROM " + table + " WHERE RequestNum = ?", {Request});
    }
    // The form opened before the other save: that save comes in, Save is
    // refused, the form keeps what was typed, and the user exits.
    void queueRefusedSave(ui::TestOperator& op) {
        safety_test::typeResult(op.on("frmWithCutOff"), "S-MINE")
            .run([&](ui::Form&) { savedElsewhere("S-OTHER"); })
            .click("cmdSave")
            .run([](ui::Form& f) {
                auto& form = dynamic_cast<lab::frmWithCutOff&>(f);
                EXPECT_TRUE(f.isShown());
                EXPECT_EQ(form.header.txtAccNum->Text(), "S-MINE");
                EXPECT_TRUE(form.cmdSave->Enabled());
                EXPECT_TRUE(form.cmdVerify->Enabled());
            })
            .click("cmdExam", 1);
        op.answer(ui::vbOK, "This result was saved by OCAMPO, MARK DAVID");
    }
};

TEST_F(LostUpdate, ASaveSinceTheFormOpenedRefusesTheSecondAndNothingOfItIsStored) {
    ui::TestOperator op;
    queueRefusedSave(op);
    openRequest(Request);

    ASSERT_EQ(op.messages().size(), 1u);
    const QString prompt = op.messages()[0].prompt;
    EXPECT_TRUE(QRegularExpression(Refusal).match(prompt).hasMatch()) << prompt.toStdString();
    EXPECT_EQ(op.messages()[0].icon, ui::vbExclamation);
    EXPECT_EQ(op.messages()[0].title, "Save_Entries of Result Entry Class");
    for (const auto& shown : op.shownForms()) {  // no sign-off, no report
        EXPECT_NE(shown.name, "frmMedTech");
        EXPECT_NE(shown.name, "frmReportViewer");
    }
    EXPECT_EQ(stored("tbLabLogbook"), "S-OTHER");
    EXPECT_EQ(stored("tbLabResultHeader"), "S-OTHER");
    EXPECT_EQ(scalar("SELECT SavedBy FROM tbLabResultHeader WHERE RequestNum = ?", {Request}), "MT002");
    EXPECT_EQ(scalar("SELECT count(*) FROM tbLabCutOffResult WHERE RequestNum = ?", {Request}), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L360002'"), "0");
    EXPECT_EQ(scalar("SELECT SaveCount || ' ' || SavedBy FROM tbLabSaveStamp WHERE RequestNum = ?", {Request}),
              "1 MT002");
}

TEST_F(LostUpdate, OpenedAgainAfterTheRefusalTheFormSaves) {
    {
        ui::TestOperator op;
        queueRefusedSave(op);
        openRequest(Request);
    }
    ui::TestOperator op;
    op.on("frmWithCutOff")
        .fill("txtAccNum", "S-MINE")  // in place of the other save's number, which the form shows
        .clickCell("grdEntry", 1, 2)
        .keys("0.35")
        .press("Enter")
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest(Request, {.editMode = true});

    EXPECT_TRUE(op.messages().empty());
    EXPECT_EQ(stored("tbLabResultHeader"), "S-MINE");
    EXPECT_EQ(scalar("SELECT SavedBy FROM tbLabResultHeader WHERE RequestNum = ?", {Request}), "MT001");
    EXPECT_EQ(scalar("SELECT SaveCount || ' ' || SavedBy FROM tbLabSaveStamp WHERE RequestNum = ?", {Request}),
              "2 MT001");
}

TEST_F(LostUpdate, AFormsOwnSecondSaveIsNotRefused) {
    ui::TestOperator op;
    safety_test::typeResult(op.on("frmWithCutOff"), "S-MINE")
        .run([](ui::Form& f) { EXPECT_TRUE(f.call("Save_Entries").toBool()); })  // Save, the form still open
        .click("cmdVerify");                                                      // then Verify & Save
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest(Request);

    EXPECT_TRUE(op.messages().empty());
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {Request}), "1");
    EXPECT_EQ(scalar("SELECT SaveCount || ' ' || SavedBy FROM tbLabSaveStamp WHERE RequestNum = ?", {Request}),
              "2 MT001");
}

}  // namespace
