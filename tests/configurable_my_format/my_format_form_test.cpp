// The layout-text form opened from Show_ResultEntry: the screen built from
// the demo layouts, a malformed layout, and closing without saving.
#include "entry/request_context.h"
#include "forms/configurable/my_format/frm_my_format.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/configurable_my_format/my_format_fixture.h"

#include <QStringList>

namespace {

using my_format_test::MyFormatFormTest;
using my_format_test::pictureFolder;

QString picture(const char* name) { return pictureFolder() + "/" + name + ".png"; }

// "caption@left,top" of every visible member of a label array.
QStringList shownLabels(const ui::Form& f, const char* array) {
    // Hidden members are left out, so the expected lists show what a user sees and not how many
    // controls are loaded.
    QStringList out;
    for (ui::Control* c : f.controlArray(QString::fromLatin1(array)))
        if (c->Visible())
            out << QStringLiteral("%1@%2,%3").arg(dynamic_cast<ui::Label*>(c)->Caption()).arg(c->Left()).arg(c->Top());
    return out;
}

QStringList shownBoxes(const ui::Form& f, const char* array) {
    QStringList out;
    for (ui::Control* c : f.controlArray(QString::fromLatin1(array)))
        if (c->Visible()) out << QStringLiteral("%1,%2").arg(c->Left()).arg(c->Top());
    return out;
}

// Goes through all five tabs of the control and returns the captions of the visible ones in tab
// order, so an empty list means that no tab is shown.
QStringList visibleTabs(const ui::Form& f) {
    auto* tabs = f.control<ui::TabControl>(QStringLiteral("tabResult"));
    QStringList out;
    for (int c = 0; c < 5; ++c)
        if (tabs->TabVisible(c)) out << tabs->TabCaption(c);
    return out;
}


class MyFormatForm : public MyFormatFormTest {
protected:
    // Adds the row counts of the header and logbook tables. Counts cannot be negative, so a sum of
    // 0 proves that both are empty for the request. The number is bound twice, once for each
    // subquery.
    int rowsFor(const QString& requestNum) const {
        return scalar("SELECT (SELECT count(*) FROM tbLabResultHeader WHERE RequestNum = ?) + "
                      "(SELECT count(*) FROM tbLabLogbook WHERE RequestNum = ?)",
                      {requestNum, requestNum})
            .toInt();
    }
};

TEST_F(MyFormatForm, LabelledRowsOnTwoTabsAndExitSavesNothing) {
    ui::TestOperator op;
    op.on("frmMyFormat")
        .run([](ui::Form& f) {
            EXPECT_EQ(visibleTabs(f), QStringList({"Results", "Interpretation"}));
            // The titles stand at the left edges of their columns: labels at 60, results at 2790
            // and normal values at 6570. The rows below start at 510 and are 365 apart, so the
            // fourth is at 510 + 3 * 365 = 1605.
            EXPECT_EQ(shownLabels(f, "lblTitle"),
                      QStringList({"Examination@60,150", "Result@2790,150", "Normal Values@6570,150"}));
            EXPECT_EQ(shownLabels(f, "lblResult"), QStringList({"Total protein@60,510", "Albumin@60,875",
                                                                "Globulin@60,1240", "A/G ratio@60,1605"}));
            EXPECT_EQ(shownBoxes(f, "txtResult"), QStringList({"2790,510", "2790,875", "2790,1240", "2790,1605"}));
            EXPECT_EQ(shownBoxes(f, "txtResultNValue"),
                      QStringList({"6570,510", "6570,875", "6570,1240", "6570,1605"}));
            // The second tab starts its rows again at 510; they do not continue from the first
            // tab's.
            EXPECT_EQ(shownLabels(f, "lblResultT2"), QStringList({"Interpretation@60,510", "Comment@60,875"}));
            EXPECT_FALSE(f.control<ui::Frame>("fmResultLong")->Visible());
            // No clerk restriction: the med-tech frame stays enabled for a clerk.
            EXPECT_TRUE(f.control<ui::Frame>("fraMedTech")->Enabled());
            // No save exists for this form: its save buttons are disabled, Exit is not.
            for (const char* button : {"cmdSave", "cmdVerify", "cmdPrint"})
                EXPECT_FALSE(f.control<ui::CommandButton>(button)->Enabled()) << button;
            EXPECT_TRUE(f.controlArray("cmdExam")[0]->Enabled());
        })
        .type("txtResult", 0, "6.8")
        .type("txtResult", 1, "4.1")
        .picture(picture("labelled_rows_tab1"))
        .clickTab("tabResult", 1)
        .type("txtResultT2", 0, "Within normal limits")
        .picture(picture("labelled_rows_tab2"))
        .click("cmdExam", 0);

    openRequest("100049");

    // Two tabs were typed into, yet leaving raises no question about unsaved entries.
    EXPECT_TRUE(op.messages().empty());
    ASSERT_EQ(op.shownForms().size(), 1u);
    EXPECT_EQ(op.shownForms()[0].name, "frmMyFormat");
    EXPECT_TRUE(op.shownForms()[0].modal);
    EXPECT_EQ(rowsFor("100049"), 0);
}

TEST_F(MyFormatForm, LongTextInTwoColumns) {
    ui::TestOperator op;
    op.on("frmMyFormat")
        .run([](ui::Form& f) {
            // A long-text layout uses a frame of its own, so the tabs and the short text box frame
            // are both out of sight.
            EXPECT_TRUE(visibleTabs(f).isEmpty());
            EXPECT_TRUE(f.control<ui::Frame>("fmResultLong")->Visible());
            EXPECT_FALSE(f.control<ui::Frame>("fmeResultTextbox")->Visible());
            // Three rows fill the left column, 1250 apart, and the fourth starts again at the top,
            // 5000 further right. The sixth label has no caption but is still visible, and its box
            // is shown too.
            EXPECT_EQ(shownLabels(f, "lblLResult"),
                      QStringList({"Clinical data@60,0", "Gross description@60,1250", "Microscopic findings@60,2500",
                                   "Cellularity@5060,0", "Impression@5060,1250", "@5060,2500"}));
            // Each box stands 2490 to the right of its label: 60 and 2550 in the first column,
            // 5060 and 7550 in the second.
            EXPECT_EQ(shownBoxes(f, "txtLResult"),
                      QStringList({"2550,0", "2550,1250", "2550,2500", "7550,0", "7550,1250", "7550,2500"}));
        })
        .type("txtLResult", 0, "Anaemia under work-up")
        .picture(picture("long_text"))
        .click("cmdExam", 0);

    openRequest("490001");

    EXPECT_TRUE(op.messages().empty());
    EXPECT_EQ(rowsFor("490001"), 0);
}

TEST_F(MyFormatForm, AMalformedLayoutIsNamedAndTheFormStillCloses) {
    ui::TestOperator op;
    // The expected message is queued before the form opens, because it comes up on its own while
    // the layout is being read and not in reply to a click.
    op.answer(ui::vbOK, "name 6 tabs");
    op.on("frmMyFormat")
        .run([](ui::Form& f) {
            // The main frame is hidden, the text box array still has its single member and the tab
            // count is 0, so nothing of the refused layout was built.
            EXPECT_FALSE(f.control<ui::Frame>("fmeMain")->Visible());
            EXPECT_EQ(f.controlArray("txtResult").size(), 1u);
            EXPECT_EQ(dynamic_cast<lab::frmMyFormat&>(f).layout().TabCount, 0);
        })
        .picture(picture("malformed_layout"))
        .click("cmdExam", 0);

    openRequest("490002");

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].title, lab::frmMyFormat::layoutErrorTitle());
    EXPECT_EQ(op.messages()[0].icon, ui::vbExclamation);
    // The whole text is compared: the form names the examination and then repeats the parser's
    // description, including the item that caused it.
    EXPECT_EQ(op.messages()[0].prompt,
              "The result layout of examination 4902 cannot be shown: The tab titles \"<TABTITLE>/One/Two/Three/Four/"
              "Five/Six\" name 6 tabs; the screen has 5 tabs only.");
}

TEST_F(MyFormatForm, TooManyRowsAreNamedToo) {
    // The 90 labels stay below the 101 that the parser accepts in a section, so this refusal is
    // about the rows the screen can hold and not about the layout language.
    QString text = QStringLiteral("<FRAME-TEXT>|<TAB>|\n^|");
    for (int i = 1; i <= 90; ++i) text += QStringLiteral("Row %1|<NL>|").arg(i);
    execute("UPDATE tbLab_BuildMyFormat SET ResultFormat = ? WHERE ResultCode = '1149'", {text});
    ui::TestOperator op;
    op.answer(ui::vbOK, "first tab of the layout has 90 rows");
    op.on("frmMyFormat").click("cmdExam", 0);

    openRequest("100049");

    EXPECT_EQ(op.messages().size(), 1u);
}

TEST_F(MyFormatForm, WithoutALayoutEveryTabIsHidden) {
    // 490003 has no layout row; a Null text reads as empty.
    for (const char* request : {"490003", "100049"}) {
        // For 490003 this changes nothing it would read, as that request has no layout row. For
        // 100049 it empties the text, and both must end in the same blank screen without a
        // message.
        execute("UPDATE tbLab_BuildMyFormat SET ResultFormat = NULL WHERE ResultCode = '1149'");
        ui::TestOperator op;
        op.on("frmMyFormat")
            .run([](ui::Form& f) {
                EXPECT_TRUE(visibleTabs(f).isEmpty());
                // One member in each of the two arrays, so no further boxes were loaded.
                EXPECT_EQ(f.controlArray("txtResult").size() + f.controlArray("txtLResult").size(), 2u);
            })
            .close();
        openRequest(request);
        EXPECT_TRUE(op.messages().empty()) << request;
    }
}

TEST_F(MyFormatForm, OnlyTheFirstLayoutRowOfACodeCounts) {
    // The two rows share a code but ask for different screens, short rows in the first and long
    // text in the second, so the label shown tells which one was used.
    execute("INSERT INTO tbLab_BuildMyFormat (ResultCode, ResultFormat) VALUES ('4903', ?), ('4903', ?)",
            {QStringLiteral("<frame-text>|<tab>|^|First|<nl>|"), QStringLiteral("<FRAME-TEXTLONG>|^|Second|")});
    ui::TestOperator op;
    // The tags are in lower case here, and First still lands on the first row position.
    op.on("frmMyFormat")
        .run([](ui::Form& f) { EXPECT_EQ(shownLabels(f, "lblResult"), QStringList({"First@60,510"})); })
        .click("cmdExam", 0);
    openRequest("490003");
}

TEST_F(MyFormatForm, FillResultsReloadsTheSavedHeaderButShowsNothingOfIt) {
    // The saved row is written before the form opens, since it is read during opening.
    execute("INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, EntryMode, Remarks, "
            "AccessionNum, Method, DateFinished, SavedBy, SavedAt) VALUES ('490001', '2024-04-02 09:45:00', "
            "'2024-04-02 09:40:00', '2024-04-02 10:30:00', 1, 'Seen', 'S-49-0001', 'MICROSCOPY', "
            "'2024-04-02 10:20:00', 'MT001', '2024-04-02 10:30:00')");
    ui::TestOperator op;
    op.on("frmMyFormat")
        .run([](ui::Form& f) {
            // The accession number reaches the shared request context, while the form's own boxes
            // stay empty. Code that needs the saved header must therefore take it from the context
            // and not from the controls.
            EXPECT_EQ(lab::ctx().AccessionNum, "S-49-0001");
            EXPECT_EQ(f.control<ui::TextBox>("txtAccNum")->Text(), "");
            EXPECT_EQ(f.control<ui::TextBox>("txtLResult", 0)->Text(), "");
        })
        .click("cmdExam", 0);
    openRequest("490001");
    EXPECT_TRUE(op.messages().empty());
}

}  // namespace
