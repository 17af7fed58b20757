// The technologist, doctor and instrument lists: what they list, what a pick
// hands back, what a close keeps, and search texts that hold quotes.
#include "dialogs/doctor_search.h"
#include "dialogs/instrument_search.h"
#include "dialogs/med_tech_list.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/test_operator.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "tests/vb/error_matchers.h"

#include <gtest/gtest.h>

namespace {

using dialogs_test::DialogsDatabaseTest;

// Each test queues its operator steps first and shows the list afterwards, because
// Show(ui::vbModal) returns only when the list has closed. The outcome is then read from the same
// shared() instance, which keeps its values from one show to the next.
class Pickers : public DialogsDatabaseTest {
protected:
    static ui::FlexGrid& grid(ui::Form& f, const char* name) { return *f.control<ui::FlexGrid>(QString::fromLatin1(name)); }
    void showTechnologists(const QString& search) {
        lab::frmListMedTech& list = lab::frmListMedTech::shared();
        list.setSearchText(search);
        list.Show(ui::vbModal);
    }
    // The kind is passed as text, "True" for pathologists and "False" for doctors. Both settings
    // go in before Show so that the list opens with them.
    void showDoctors(const QString& kind, const QString& search) {
        lab::frmSearchPatho& list = lab::frmSearchPatho::shared();
        list.setIsPathologist(kind);
        list.setSearchText(search);
        list.Show(ui::vbModal);
    }
    // Joins every procedure's name and source length, sorted by name, so that two calls can be
    // compared as plain strings. It sees a procedure added, dropped, renamed or changed in length,
    // but it does not compare the source text itself.
    QString procedureFingerprint() {
        return scalar("SELECT group_concat(name || length(source), ',') FROM (SELECT * FROM sorvane_procedures ORDER BY name)");
    }
};

TEST_F(Pickers, TechnologistPickReadsIdNameAndLicence) {
    ui::TestOperator op;
    op.on("frmListMedTech")
        .run([](ui::Form& f) {
            ui::FlexGrid& g = grid(f, "grdDispWindow");
            // A failed ASSERT leaves this lambda only, not the test body.
            ASSERT_EQ(g.Rows(), 3);  // LIM and LIMCACO under the header row
            EXPECT_EQ(g.Cols(), 6);
            EXPECT_EQ(g.TextMatrix(0, 5), "License#");
            EXPECT_EQ(g.ColWidth(2), 2200);
        })
        .dblClickCell("grdDispWindow", 2, 2);
    // The double click goes to row 2, the second person under the header, so the pick has to be
    // LIMCACO and not LIM.
    showTechnologists("LIM");
    const lab::frmListMedTech& list = lab::frmListMedTech::shared();
    EXPECT_TRUE(list.Picked());
    EXPECT_EQ(list.MedTechID(), "MT203");
    // The blank at the end belongs to the expected name: nothing follows the first name, and the
    // text is compared untrimmed.
    EXPECT_EQ(list.MedTech(), "LIMCACO, RENATO ");
    EXPECT_EQ(list.MedTechLicense(), "0059001");
}

TEST_F(Pickers, CancellingTheTechnologistListKeepsThePreviousPick) {
    ui::TestOperator op;
    // The three visits are used up in this order, one for each show below: left by the button, a
    // pick in row 1, then the close box.
    op.on("frmListMedTech").click("cmdSearch");
    op.on("frmListMedTech").dblClickCell("grdDispWindow", 1, 1);
    op.on("frmListMedTech").close();
    lab::frmListMedTech& list = lab::frmListMedTech::shared();

    showTechnologists("");  // the thread's first use, cancelled
    EXPECT_FALSE(list.Picked());
    EXPECT_EQ(list.MedTechID(), "");
    EXPECT_EQ(list.MedTech(), "");

    showTechnologists("OCAMPO");
    EXPECT_EQ(list.MedTechID(), "MT002");

    showTechnologists("DIZON");  // the close box
    // Picked speaks of the last show only, while the id and name outlive it. A caller must
    // therefore test Picked before taking MedTechID as a fresh choice.
    EXPECT_FALSE(list.Picked());
    EXPECT_EQ(list.MedTechID(), "MT002");
    EXPECT_EQ(list.MedTech(), "OCAMPO, MARK DAVID");
}

TEST_F(Pickers, AnEmptyTechnologistListShowsItsHeadersAndPicksNobody) {
    ui::TestOperator op;
    op.on("frmListMedTech")
        .run([](ui::Form& f) {
            ui::FlexGrid& g = grid(f, "grdDispWindow");
            EXPECT_EQ(g.TextMatrix(0, 1), "EmployeeID");
            // Row 1 can be read although nobody was found. Its cells are blank, and the double
            // click on it must leave the list open, which the next step checks.
            EXPECT_EQ(g.TextMatrix(1, 1), "");
        })
        .dblClickCell("grdDispWindow", 1, 1)
        .run([](ui::Form& f) { EXPECT_TRUE(f.isShown()); })
        .focus("txtSearchStr")
        .press("Ctrl+A")
        .keys("DIZ")
        .press("Enter")  // a second search from the list's own box
        .dblClickCell("grdDispWindow", 1, 1);
    // This text serves only the opening search. The pick comes from the second search, for "DIZ",
    // typed in the list itself.
    showTechnologists("NOBODY");
    EXPECT_EQ(lab::frmListMedTech::shared().MedTechID(), "MT003");
}

TEST_F(Pickers, SearchTextsWithQuotesAreBoundAndFindThePerson) {
    // Taken before the first search, so that the last line of the test can show that no search
    // text altered the stored procedures.
    const QString before = procedureFingerprint();
    ui::TestOperator op;
    op.on("frmListMedTech").run([](ui::Form& f) { EXPECT_EQ(grid(f, "grdDispWindow").TextMatrix(1, 2), "O'CONNOR"); }).close();
    // This visit belongs to the second show. A blank first row means that the whole text was
    // compared as a name and matched nobody.
    op.on("frmListMedTech").run([](ui::Form& f) { EXPECT_EQ(grid(f, "grdDispWindow").TextMatrix(1, 1), ""); }).close();
    op.on("frmListMedTech").close();
    op.on("frmSearchPatho").run([](ui::Form& f) { EXPECT_EQ(grid(f, "grdResults").TextMatrix(1, 2), "D'SOUZA"); }).close();

    showTechnologists("O'CON");
    showTechnologists("x' OR '1'='1");                        // spliced, this would list everyone
    showTechnologists("'; DELETE FROM Build_File..tbCoMedTech; --");
    showDoctors("True", "D'S");

    // All six technologists are still there after the text holding a DELETE; had it run as a
    // statement, the count would be 0.
    EXPECT_EQ(scalar("SELECT count(*) FROM Build_File..tbCoMedTech"), "6");
    EXPECT_EQ(procedureFingerprint(), before);
}

TEST_F(Pickers, DoctorListCodeIsUntrimmedAndASearchFindingNobodyKeepsTheRows) {
    // The code is stored with a blank at its end, so that a trim anywhere between table and result
    // would show.
    exec("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialty, IsPathologist) "
         "VALUES ('D301 ', 'RAMIREZ', 'TERESA', 'GO', 'Pathology', 1)");
    ui::TestOperator op;
    op.on("frmSearchPatho")
        .run([](ui::Form& f) {
            // The header row and the one doctor found.
            EXPECT_EQ(grid(f, "grdResults").Rows(), 2);
            EXPECT_EQ(grid(f, "grdResults").ColWidth(0), 1000);
        })
        .type("txtSearch", "NOBODY")
        .press("Enter")
        .run([](ui::Form& f) { EXPECT_EQ(grid(f, "grdResults").TextMatrix(1, 2), "RAMIREZ"); })
        .click("cmdSelect");
    // The operator then searches for NOBODY inside the list. The RAMIREZ row stays, and cmdSelect
    // picks it without a click on any row.
    showDoctors("True", "RAMIR");
    const lab::frmSearchPatho& list = lab::frmSearchPatho::shared();
    EXPECT_EQ(list.ResultCode().toString(), "D301 ");
    // The result text puts "PF: " before the last name, a comma, then the first and middle names.
    EXPECT_EQ(list.ResultText().toString(), "PF: RAMIREZ, TERESA GO");
}

TEST_F(Pickers, DoctorsOrPathologistsByTheKindFlag) {
    ui::TestOperator op;
    op.on("frmSearchPatho")
        .run([](ui::Form& f) {
            ASSERT_EQ(grid(f, "grdResults").Rows(), 2);  // only ANTONIO D'SOUZA is a pathologist
            EXPECT_EQ(grid(f, "grdResults").TextMatrix(1, 2), "D'SOUZA");
        })
        .close();
    op.on("frmSearchPatho")
        .run([](ui::Form& f) {
            ASSERT_EQ(grid(f, "grdResults").Rows(), 3);
            EXPECT_EQ(grid(f, "grdResults").TextMatrix(1, 2), "AQUINO");
        })
        .close();
    showDoctors("True", "A");
    showDoctors("False", "A");
    // The setter converts its text to a Boolean; a word that is neither raises error 13, Visual
    // Basic's type mismatch.
    EXPECT_VB_ERROR(lab::frmSearchPatho::shared().setIsPathologist("maybe"), 13);
}

TEST_F(Pickers, InstrumentPickTrimsTheIdAndKeepsItOverAClose) {
    ui::TestOperator op;
    op.on("frmSearchInstrument").click("cmdClose");
    op.on("frmSearchInstrument")
        .run([](ui::Form& f) {
            ui::FlexGrid& g = grid(f, "grdInstrument");
            EXPECT_EQ(g.FixedCols(), 1);
            // The grid shows the id as stored, with its two trailing blanks; the trim is seen only
            // in InstrumentID after the pick.
            EXPECT_EQ(g.TextMatrix(3, 1), "CHEM-A  ");
            // A width of 0 keeps the column in the grid but out of sight.
            EXPECT_EQ(g.ColWidth(2), 0);
        })
        .picture(dialogs_test::pictureFolder() + "/instrument_list.png")
        .dblClickCell("grdInstrument", 3, 1);
    op.on("frmSearchInstrument").close();
    lab::frmSearchInstrument& list = lab::frmSearchInstrument::shared();

    // Pads the stored id before the first show, because the list has to read the padded value for
    // the trim to be tested.
    exec("UPDATE tbLabInstrumentName SET InstrumentID = 'CHEM-A  ' WHERE InstrumentID = 'CHEM-A'");
    list.Show(ui::vbModal);
    EXPECT_EQ(list.InstrumentID(), "");  // nothing picked yet
    list.Show(ui::vbModal);
    EXPECT_EQ(list.InstrumentID(), "CHEM-A");
    EXPECT_EQ(list.InstrumentName(), "CHEMISTRY ANALYZER A");
    EXPECT_EQ(list.ReagentCode(), "R004");
    // The third visit closes the list without a pick, and the id of the second show must still be
    // there.
    list.Show(ui::vbModal);
    EXPECT_EQ(list.InstrumentID(), "CHEM-A");
}

}  // namespace
