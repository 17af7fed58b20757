// The bacteriology form driven as the laboratory's users do, from
// Show_ResultEntry to the closed report preview: a new report with marks,
// reopened results and their untouched re-saves, the report choice, and the
// saves that must not happen or fail.
#include "platform/controls/date_picker.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/tab_control.h"
#include "platform/report/report_recorder.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/microbiology_bacteriology/bacteriology_fixture.h"

#include <QImage>

namespace {

using micro_test::BacteriologyTest;
using micro_test::markOf;
using micro_test::micro;
using micro_test::Modes;
using micro_test::panel;
using micro_test::rowOf;

// Computed when called and formatted by the same helper as the pickers' values, so both sides of a
// comparison have the same date format.
QString today() { return lab::HeaderDateTime::dateText(vb::DateTime::now()); }

// The keys of the rows of group 1 (Staphylococcus/Enterococcus) in grid order.
const QString kStaphKeys =
    "3A01,3A02,3A03,3A04,3A05,4A01,4A02,3B01,3B02,3B03,3B04,4B01,4B02,3C01,3C02,3C03,4C01,4C02,4C03,4C04,3U01,"
    "3U02,4U01,4U02,4U03";

class BacteriologyEntry : public BacteriologyTest {};

TEST_F(BacteriologyEntry, ANewReportWithMarksInTwoAntibioticGroupsIsLoggedVerifiedStoredAndPrinted) {
    // The steps are registered on the operator first and run on the forms that openRequest brings
    // up. The expectations after openRequest read what those steps left in the database, the
    // messages and the report recorder.
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .run([](ui::Form& f) {
            auto& m = micro(f);
            EXPECT_EQ(m.SSTab1->Tab(), 0);
            EXPECT_TRUE(m.Option1[0]->Value());
            for (ui::OptionButton* o : m.Option1) EXPECT_TRUE(o->Enabled());
            EXPECT_EQ(m.lblHeading1[2]->Caption(), "Enterobacteriaceae");
            EXPECT_EQ(panel(f, 1).TextMatrix(1, 2), "Ampicillin");
            // Column 0 holds the row key that is saved as RowKey. It has no width, so the user
            // sees the name in column 2 but not the key.
            EXPECT_EQ(panel(f, 1).ColWidth(0), 0);
            EXPECT_EQ(panel(f, 1).ColWidth(2), 3670);
            EXPECT_EQ(m.header.txtAccNum->Text(), "");
            for (ui::DTPicker* p : {m.header.dtSubmitted, m.header.dtLRADate, m.header.dtFinishedDate,
                                    m.header.dtReportDate})
                EXPECT_EQ(lab::HeaderDateTime::dateText(p->dateTime()), today());
            // Zero means that no panel has been chosen for an added antibiotic; Command6 later
            // sets it to 5, the C1 grid.
            EXPECT_EQ(m.TargetPanel, 0);
            m.header.dtSubmitted->setValue("07/05/2024");
            m.header.dtSubmittedTime->setValue("07:50:00 AM");
            m.header.dtFinishedDate->setValue("07/07/2024");
            m.header.dtFinishedTime->setValue("02:15:00 PM");
        })
        .type("txtAccNum", "MB-24-0101")
        .click("chkSpecimen", 3)
        .click("chkTest", 0)
        .click("chkTest", 1)
        .type("txtSite", "  Right antecubital vein ")
        .type("txtReport", "Gram-positive cocci in clusters; it's a preliminary finding.")
        .clickTab("SSTab1", 2)
        .click("Option1", 1)
        .run([](ui::Form& f) {
            // Choosing a group reloads the panels: row 1 of A1 was Ampicillin for the first group
            // and is Oxacillin now.
            EXPECT_EQ(micro(f).lblHeading2[0]->Caption(), "Enterococcus spp.");
            EXPECT_EQ(panel(f, 1).TextMatrix(1, 2), "Oxacillin");
        })
        .click("Check1", 3)
        .click("Check1", 10)
        .type("txtOthers", "Catheter tip")
        .type("txtIsolate", "Staphylococcus aureus")
        .clickCell("grdGroupA1", 2, 8)  // Penicillin R
        .clickCell("grdGroupA1", 3, 6)  // Erythromycin S
        .press("Alt+C")  // "Group &C"
        .run([](ui::Form& f) { EXPECT_EQ(micro(f).SSTab2->Tab(), 2); })
        .clickCell("grdGroupC1", 1, 7)  // Ciprofloxacin I
        .click("Command6")              // add to C1
        .type("txtAntibiotics", "fos")
        .click("cmdSelectAnti")
        .run([](ui::Form& f) {
            // C1 has a heading and three standard rows, so the added antibiotic becomes row 4. Its
            // key is "00" followed by the code FOS, and columns 3 and 4 keep the panel number and
            // letter it was added under. The lower-case "fos" was enough to find it.
            ui::FlexGrid& c1 = panel(f, 5);
            ASSERT_EQ(c1.Rows(), 5);
            EXPECT_EQ(c1.TextMatrix(4, 0), "00FOS");
            EXPECT_EQ(c1.TextMatrix(4, 3), "5");
            EXPECT_EQ(c1.TextMatrix(4, 4), "C");
            EXPECT_EQ(micro(f).TargetPanel, 5);
            EXPECT_FALSE(micro(f).antibioticList.visible());
        })
        .clickCell("grdGroupC1", 4, 6)  // Fosfomycin S
        .picture(micro_test::picture("bacteriology_new_report"))
        .click("cmdPrint");
    // Saving leads on to these two forms. They need scripts of their own, registered before
    // openRequest, so that the run can get past them.
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("620001", Modes{.verifyMode = true});

    EXPECT_TRUE(op.messages().empty());
    // The finished time is the logbook's second date-time; "Verify" verifies a request this save logged.
    EXPECT_EQ(rows("SELECT AccessionNum, strftime('%Y-%m-%d %H:%M', SampleSubmitted), "
                   "strftime('%Y-%m-%d %H:%M', LRATime), Verified FROM tbLabLogbook WHERE RequestNum = ?",
                   {"620001"}),
              "MB-24-0101|2024-07-05 07:50|2024-07-07 14:15|1");
    // Rows are numbered panel by panel in grid order. The added row is therefore expected right
    // after 3C03, the last standard row of C1, and before 4C01, the first of C2.
    QString keys = kStaphKeys;
    keys.replace("3C03,", "3C03,00FOS,");
    EXPECT_EQ(scalar("SELECT group_concat(RowKey) FROM (SELECT RowKey FROM tbLABResultMicrobiology "
                     "WHERE RequestNum = ? ORDER BY RowNum)",
                     {"620001"}),
              keys);
    // Cell columns 6, 7 and 8 end up in ResultS, ResultI and ResultR, so the click on row 2,
    // column 8 of A1 gives 3A02 its mark in the last field. SQL's || yields null when one operand
    // is null, so this filter finds marked rows only because the unmarked columns hold empty
    // texts.
    EXPECT_EQ(rows("SELECT RowKey, ResultS, ResultI, ResultR FROM tbLABResultMicrobiology WHERE RequestNum = ? "
                   "AND ResultS || ResultI || ResultR <> '' ORDER BY RowNum",
                   {"620001"}),
              "3A02|||ü;3A03|ü||;3C01||ü|;00FOS|ü||");
    // Every row carries the whole report, texts trimmed, apostrophes as typed.
    EXPECT_EQ(rows("SELECT DISTINCT Culture, Isolate, FormType, PreSpecimen, PreTest, PreSite, PreReport, "
                   "FinalSpecimen, FinalReport, Others FROM tbLABResultMicrobiology WHERE RequestNum = ?",
                   {"620001"}),
              "310|Staphylococcus aureus|1|3|01|Right antecubital vein|Gram-positive cocci in clusters; it's a "
              "preliminary finding.|||Catheter tip");
    // The added antibiotic is also kept in a table of its own, with its panel number and letter.
    // The result rows compared above show the key 00FOS, but not which panel it belongs to.
    EXPECT_EQ(rows("SELECT RowKey, Code, Antibiotic, Target, Letter FROM tbLABResultMicrobiologyAdd "
                   "WHERE RequestNum = ?",
                   {"620001"}),
              "00FOS|FOS|Fosfomycin|5|C");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_Microbiology.rpt");
    EXPECT_EQ(reports[0].caption, "Microbiology");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "620001");
    EXPECT_TRUE(reports[0].plainText.contains("Fosfomycin")) << reports[0].plainText.toStdString();
    EXPECT_TRUE(reports[0].plainText.contains("Staphylococcus aureus")) << reports[0].plainText.toStdString();
}

TEST_F(BacteriologyEntry, AMarkedResultWhoseFirstRowIsUnmarkedReopensLockedAndAnUntouchedReSaveStoresTheSameRows) {
    // Taken before the form opens and compared after the save. savedRows leaves out the row number
    // and time, so that two saves of the same content can compare equal.
    const QString before = savedRows("620002");
    // Without this, a request with no rows would pass the final comparison as empty against empty.
    ASSERT_FALSE(before.isEmpty());
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .run([](ui::Form& f) {
            auto& m = micro(f);
            EXPECT_EQ(m.header.txtAccNum->Text(), "MB-24-0002");
            EXPECT_EQ(lab::HeaderDateTime::dateText(m.header.dtSubmitted->dateTime()), "07/01/2024");
            EXPECT_EQ(lab::HeaderDateTime::dateText(m.header.dtFinishedDate->dateTime()), "07/03/2024");
            EXPECT_EQ(lab::HeaderDateTime::shortTimeText(m.header.dtFinishedTime->dateTime()), "03:30 PM");
            // This picker shows the current date even on a reopened result. The saved second
            // date-time of the logbook comes back in the finished pickers checked above.
            EXPECT_EQ(lab::HeaderDateTime::dateText(m.header.dtLRADate->dateTime()), today());
            // The first saved row carries no mark; a later one does: the group is locked.
            EXPECT_TRUE(m.Option1[1]->Value());
            EXPECT_FALSE(m.Option1[0]->Enabled());
            EXPECT_TRUE(m.Option1[1]->Enabled());
            EXPECT_FALSE(m.Option1[2]->Enabled());
            EXPECT_EQ(m.lblHeading1[3]->Caption(), "Staphylococcus spp.");
            ui::FlexGrid& a1 = panel(f, 1);
            EXPECT_EQ(a1.TextMatrix(1, 2), "Oxacillin");
            EXPECT_EQ(markOf(a1, 1), "");
            EXPECT_EQ(markOf(a1, rowOf(a1, "Penicillin")), "R");
            // Panels are numbered 1 to 8 as A1, A2, B1, B2, C1, C2, U1, U2, so 5 is C1.
            EXPECT_EQ(markOf(panel(f, 5), rowOf(panel(f, 5), "Ciprofloxacin")), "I");
            // The added antibiotic comes back under its own panel and letter.
            ui::FlexGrid& u2 = panel(f, 8);
            // The U2 grid has a heading and the three standard rows 4U01 to 4U03, so the added one
            // must be row 4. The check on panel 7 makes sure it did not land in U1 instead.
            ASSERT_EQ(rowOf(u2, "Fosfomycin"), 4);
            EXPECT_EQ(markOf(u2, 4), "S");
            EXPECT_EQ(rowOf(panel(f, 7), "Fosfomycin"), -1);
            // The mark cells are drawn red in the symbol font.
            a1.setRow(2);
            a1.setCol(8);
            // The Cell properties describe the current cell, so the row and column must be set
            // first. Row 2, column 8 is Penicillin's R mark.
            EXPECT_EQ(a1.CellFontName(), "WINGDINGS");
            EXPECT_EQ(a1.CellFontSize(), 12);
            // Colours are stored with red in the lowest byte, so 255 is pure red.
            EXPECT_EQ(a1.CellForeColor(), 255u);
            // Ticked boxes are saved as their indexes run together; 3 and 10 became "310" in the
            // test above. Reading it back must take 10 as one box and not as 1 and 0, which is why
            // box 1 is checked to be clear.
            for (int i : {0, 3, 10}) EXPECT_EQ(m.Check1[size_t(i)]->Value(), 1) << i;
            EXPECT_EQ(m.Check1[1]->Value(), 0);
            EXPECT_EQ(m.chkSpecimen[3]->Value(), 1);
            EXPECT_EQ(m.chkTest[0]->Value(), 1);
            EXPECT_EQ(m.chkTest[1]->Value(), 1);
            EXPECT_EQ(m.txtOthers->Text(), "Blood, central line tip");
            EXPECT_EQ(m.txtIsolate->Text(), "Staphylococcus aureus");
            EXPECT_EQ(m.txtSite->Text(), "Left antecubital vein");
        })
        .picture(micro_test::picture("bacteriology_reopened"))
        .clickTab("SSTab1", 2)
        .run([](ui::Form& f) {
            // The locked groups look so: no black of an enabled caption.
            const auto darkPixels = [](ui::Control* c) {
                // Renders the option button as drawn and counts pixels with a grey value below 48.
                // An enabled caption must have some and a disabled one none, which Enabled() alone
                // would not show.
                const QImage img = c->widget()->grab().toImage();
                int n = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 0x30;
                return n;
            };
            auto& m = micro(f);
            EXPECT_GT(darkPixels(m.Option1[1]), 0);
            EXPECT_EQ(darkPixels(m.Option1[0]), 0);
            EXPECT_EQ(darkPixels(m.Option1[2]), 0);
        })
        .picture(micro_test::picture("bacteriology_locked_group"))
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("620002", Modes{.editMode = true});

    EXPECT_TRUE(op.messages().empty());
    EXPECT_EQ(savedRows("620002"), before);
    // Still one row after the second save: the save has to replace the added antibiotics and the
    // logbook entry, not append to them.
    EXPECT_EQ(count("tbLABResultMicrobiologyAdd", "620002"), 1);
    EXPECT_EQ(count("tbLabLogbook", "620002"), 1);
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_Microbiology.rpt");
}

TEST_F(BacteriologyEntry, AnUnmarkedResultReopensWithItsOwnGroupFreeToChangeAndReSavesTheSameRows) {
    const QString before = savedRows("620003");
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .run([](ui::Form& f) {
            auto& m = micro(f);
            // No row of this result has a mark, so nothing ties it to its group and the other
            // groups stay selectable. Compare the marked result above, where two of the three are
            // disabled.
            for (ui::OptionButton* o : m.Option1) EXPECT_TRUE(o->Enabled());
            EXPECT_TRUE(m.Option1[1]->Value());  // the saved group, not "Enterics"
            EXPECT_EQ(panel(f, 1).TextMatrix(1, 2), "Oxacillin");
            EXPECT_EQ(m.Check1[2]->Value(), 1);
            EXPECT_EQ(m.chkSpecimen[1]->Value(), 1);
            EXPECT_EQ(m.chkSpecimen[6]->Value(), 1);
            EXPECT_EQ(m.txtTestOther->Text(), "Colony count");
        })
        .picture(micro_test::picture("bacteriology_preliminary"))
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("620003", Modes{.editMode = true});

    EXPECT_EQ(savedRows("620003"), before);
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    // The template tells which report the save chose. This result has a preliminary text and no
    // marks, so the preliminary report is expected instead of the one with the antibiotic table.
    EXPECT_EQ(reports[0].templateName, "LabPrint_PreMicro.rpt");
    EXPECT_EQ(reports[0].parameter("RequestNum"), "620003");
    EXPECT_EQ(reports[0].parameter("Mode"), "2");
    EXPECT_TRUE(reports[0].plainText.contains("colony count pending")) << reports[0].plainText.toStdString();
}

TEST_F(BacteriologyEntry, EverySavedDemoResultReopenedAndSavedUntouchedStoresTheSameRows) {
    for (const char* request : {"620002", "620003", "620004", "620005"}) {
        const QString before = savedRows(request);
        // Added antibiotics are in a table of their own, so they are compared separately from the
        // result rows.
        const QString added = rows("SELECT RowKey, Target, Letter FROM tbLABResultMicrobiologyAdd WHERE RequestNum = ?",
                                   {request});
        // A new operator for each request keeps the scripts and messages of one round out of the
        // next.
        ui::TestOperator op;
        op.on("frmMicrobiology").click("cmdSave");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest(request, Modes{.clerk = true, .editMode = true});
        EXPECT_TRUE(op.messages().empty()) << request;
        EXPECT_EQ(savedRows(request), before) << request;
        EXPECT_EQ(rows("SELECT RowKey, Target, Letter FROM tbLABResultMicrobiologyAdd WHERE RequestNum = ?",
                       {request}),
                  added)
            << request;
    }
}

TEST_F(BacteriologyEntry, AResultWithOnlyAFinalReportPrintsTheFinalReport) {
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .run([](ui::Form& f) {
            // This result has a final text and its specimen box, with no growth to report, which
            // should lead to the final report template below.
            EXPECT_EQ(micro(f).txtFinalReport->Text(), "No growth after 48 hours of incubation.");
            EXPECT_EQ(micro(f).chkSFinal[1]->Value(), 1);
        })
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("620004", Modes{.editMode = true});

    // cmdVerify saves and also marks the logbook entry as verified, although the form was opened
    // in edit mode and not in verify mode.
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"620004"}), "1");
    const auto reports = report::recorder::reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].templateName, "LabPrint_FinalMicro.rpt");
    EXPECT_EQ(reports[0].parameter("Mode"), "2");
    EXPECT_TRUE(reports[0].plainText.contains("No growth after 48 hours")) << reports[0].plainText.toStdString();
}

TEST_F(BacteriologyEntry, ASaveWithEmptyPanelGridsIsRefusedBeforeAnythingIsDeleted) {
    // Removes the standard panels that a newly chosen group is filled from. The reopened result
    // still shows Oxacillin because its grids are filled from its own saved rows, so the grids
    // become empty only after another group is chosen. Request 620003 is used since, having no
    // marks, it allows that change.
    execute("DELETE FROM tbLab_BuildMicroPanel");
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .run([](ui::Form& f) { EXPECT_EQ(panel(f, 1).TextMatrix(1, 2), "Oxacillin"); })  // the saved rows
        .clickTab("SSTab1", 2)
        .click("Option1", 2)  // standard Streptococcus panels: none left
        .type("txtIsolate", "Streptococcus pyogenes")
        .click("cmdVerify")
        .run([this](ui::Form& f) {
            // The refusal must leave the user where he was: the form still open, the typed isolate
            // kept and the button usable again.
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(micro(f).txtIsolate->Text(), "Streptococcus pyogenes");
            EXPECT_TRUE(micro(f).cmdVerify->Enabled());
            // Counted while the form is still open. The 25 rows are the full
            // Staphylococcus/Enterococcus list, so the refusal came before the old rows were
            // touched. The report texts are stored on the antibiotic rows, and with empty grids a
            // save would have nowhere to put them.
            EXPECT_EQ(count("tbLABResultMicrobiology", "620003"), 25);
        })
        .click("cmdExam", 1);
    // Answers the refusal when it appears. The answer must be registered before openRequest, as
    // the message comes up while the form is running.
    op.answer(ui::vbOK, "No antibiotic panel row holds the report");

    openRequest("620003", Modes{.editMode = true});

    ASSERT_EQ(op.messages().size(), 1u);
    EXPECT_EQ(op.messages()[0].icon, ui::vbExclamation);
    EXPECT_EQ(count("tbLABResultMicrobiology", "620003"), 25);
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = ?", {"620003"}), "0");
    EXPECT_TRUE(report::recorder::reports().isEmpty());
}

TEST_F(BacteriologyEntry, AFailingSaveKeepsTheFormAndTheEarlierRows) {
    const QString before = savedRows("620002");
    // The trigger refuses 3C01, the 14th key in grid order, so the save fails after it has already
    // removed the old rows and written some new ones. A failure on the first row would not show
    // that such partial work is undone.
    rawSql("LABORATORY",
           "CREATE TRIGGER refuse_micro BEFORE INSERT ON tbLABResultMicrobiology WHEN NEW.RowKey = '3C01' "
           "BEGIN SELECT RAISE(ABORT, 'the result store refused the row'); END;");
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .clickTab("SSTab1", 2)
        .fill("txtIsolate", "Staphylococcus epidermidis")
        .click("cmdSave")
        .run([this](ui::Form& f) {
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(micro(f).txtIsolate->Text(), "Staphylococcus epidermidis");
            // The button must be usable again so that the user can retry, and no report may be
            // printed for a result that was not stored.
            EXPECT_TRUE(micro(f).cmdSave->Enabled());
            EXPECT_TRUE(report::recorder::reports().isEmpty());
        })
        .click("cmdExam", 1);
    op.answer(ui::vbOK, "Data was not saved! Error: [");

    openRequest("620002", Modes{.editMode = true});

    ASSERT_EQ(op.messages().size(), 1u);
    // The database's own message has to reach the user inside the form's text, since that is what
    // tells him why the save failed.
    EXPECT_TRUE(op.messages()[0].prompt.contains("the result store refused the row"));
    EXPECT_EQ(op.messages()[0].title, micro_test::kSaveFailedTitle);
    EXPECT_EQ(op.messages()[0].icon, ui::vbCritical);
    // Both the deletion and the rows written before the failure must have been rolled back for
    // this to match.
    EXPECT_EQ(savedRows("620002"), before);
}

TEST_F(BacteriologyEntry, MarksFollowClicksAndAnotherGroupDropsThemButNotTheAddedRows) {
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .clickTab("SSTab1", 2)
        .clickCell("grdGroupA1", 1, 8)
        .clickCell("grdGroupA1", 1, 8)
        .run([](ui::Form& f) { EXPECT_EQ(markOf(panel(f, 1), 1), ""); })
        .clickCell("grdGroupA1", 1, 8)
        .clickCell("grdGroupA1", 1, 6)
        .clickCell("grdGroupA1", 2, 2)  // the name column: nothing
        .run([](ui::Form& f) {
            // A second click on the same cell cleared the mark, as checked above. A click on
            // another mark column of the row moves it: R in column 8, then S in column 6, leaves S
            // alone.
            EXPECT_EQ(markOf(panel(f, 1), 1), "S");
            EXPECT_EQ(markOf(panel(f, 1), 2), "");
        })
        .click("Command2")
        .type("txtAntibiotics", "VANCO")
        .click("cmdSelectAnti")
        .click("Command2")
        .type("txtAntibiotics", "vanco")
        .click("cmdSelectAnti")
        .run([](ui::Form& f) {
            // A2 starts with a heading and three rows, so two additions make six. The same
            // antibiotic added twice gives two rows with the same key, neither refused nor merged,
            // and the search ignores case.
            ui::FlexGrid& a2 = panel(f, 2);
            ASSERT_EQ(a2.Rows(), 6);
            EXPECT_EQ(a2.TextMatrix(4, 0), "00VAN");
            EXPECT_EQ(a2.TextMatrix(5, 0), "00VAN");
        })
        .click("Option1", 2)
        .click("Option1", 0)
        .run([](ui::Form& f) {
            // Choosing another group and coming back reloads the standard panels: the mark is gone
            // and A2 is back to four rows. The list of additions in grdAdd is kept, with a heading
            // and two entries.
            EXPECT_EQ(markOf(panel(f, 1), 1), "");
            EXPECT_EQ(panel(f, 2).Rows(), 4);
            EXPECT_EQ(micro(f).grdAdd->Rows(), 3);
        })
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("620001", Modes{.clerk = true});

    // The result rows are saved from the panel grids, which no longer show the two additions, so
    // no 00VAN row is expected here. The additions table, checked below, still gets both from the
    // kept list.
    EXPECT_EQ(scalar("SELECT count(*) FROM tbLABResultMicrobiology WHERE RequestNum = ? AND RowKey = '00VAN'",
                     {"620001"}),
              "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM tbLABResultMicrobiology WHERE RequestNum = ? AND "
                     "ResultS || ResultI || ResultR <> ''",
                     {"620001"}),
              "0");
    EXPECT_EQ(rows("SELECT RowKey, Target, Letter FROM tbLABResultMicrobiologyAdd WHERE RequestNum = ?",
                   {"620001"}),
              "00VAN|2|A;00VAN|2|A");
    ASSERT_EQ(report::recorder::reports().size(), 1);
    // With no marks and no report texts entered, the save falls to the preliminary report.
    EXPECT_EQ(report::recorder::reports()[0].templateName, "LabPrint_PreMicro.rpt");
}

TEST_F(BacteriologyEntry, AnAntibioticAddedToAnEmptyPanelComesBackUnderItsPanel) {
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .clickTab("SSTab1", 2)
        .click("Option1", 2)
        .clickTab("SSTab2", 3)
        .run([](ui::Form& f) { EXPECT_EQ(panel(f, 8).Rows(), 1); })  // no standard urine list
        .click("Command7")
        .type("txtAntibiotics", "Nitro")
        .click("cmdSelectAnti")
        .clickCell("grdGroupU2", 1, 8)
        .click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    // A second script for the same form serves its second opening, so the order of the scripts
    // must follow that of the two openRequest calls below.
    op.on("frmMicrobiology").run([](ui::Form& f) {
        EXPECT_TRUE(micro(f).Option1[2]->Value());
        // The one mark, on an added antibiotic, is enough to lock the group, just as a mark on a
        // standard row does.
        EXPECT_FALSE(micro(f).Option1[0]->Enabled());
        ui::FlexGrid& u2 = panel(f, 8);
        // One row is the heading and the other the added antibiotic. The panel has no standard
        // rows for this group, so its place can come only from the panel number saved with it. The
        // checks on panels 6 and 7 make sure it did not slip into a neighbouring grid.
        ASSERT_EQ(u2.Rows(), 2);
        EXPECT_EQ(u2.TextMatrix(1, 2), "Nitrofurantoin");
        EXPECT_EQ(markOf(u2, 1), "R");
        EXPECT_EQ(panel(f, 7).Rows(), 1);
        EXPECT_EQ(rowOf(panel(f, 6), "Nitrofurantoin"), -1);
    }).click("cmdExam", 1);

    // The first opening saves the new result and the second, in edit mode, reads it back; the
    // second script depends on what the first stored.
    openRequest("620001", Modes{.clerk = true});
    openRequest("620001", Modes{.clerk = true, .editMode = true});
}

TEST_F(BacteriologyEntry, ASavedHeaderWithNullTimesStillOpens) {
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .run([](ui::Form& f) {
            auto& m = micro(f);
            EXPECT_EQ(m.header.txtAccNum->Text(), "MB-24-0005");
            EXPECT_EQ(lab::HeaderDateTime::dateText(m.header.dtSubmitted->dateTime()), "07/03/2024");
            // With no saved finished time, the picker keeps the current date it has on a new
            // report. The submitted date is present in the saved header and must still be shown.
            EXPECT_EQ(lab::HeaderDateTime::dateText(m.header.dtFinishedDate->dateTime()), today());
            EXPECT_TRUE(m.Option1[0]->Value());
            EXPECT_FALSE(m.Option1[1]->Enabled());
            EXPECT_EQ(m.Check1[9]->Value(), 1);
        })
        .click("cmdExam", 1);

    // Opening must neither throw nor put up a message, as either would keep the user from a result
    // that is otherwise complete.
    EXPECT_NO_THROW(openRequest("620005", Modes{.editMode = true}));
    EXPECT_TRUE(op.messages().empty());
}

TEST_F(BacteriologyEntry, TheDispatchOpensTheFormForJAndOne) {
    ui::TestOperator op;
    op.on("frmMicrobiology")
        .run([](ui::Form& f) {
            // The pointer form of the cast gives null for another form type, so the expectation
            // can report it; the reference cast in micro() would throw instead.
            EXPECT_NE(dynamic_cast<lab::frmMicrobiology*>(&f), nullptr);
            EXPECT_EQ(micro(f).SSTab1->TabCaption(2), "Final Report With Growth");
        })
        .click("cmdExam", 1);
    openRequest("100031");
    // The form was opened and left without a save, so the request must still have no result rows.
    EXPECT_EQ(count("tbLABResultMicrobiology", "100031"), 0);
}

}  // namespace
