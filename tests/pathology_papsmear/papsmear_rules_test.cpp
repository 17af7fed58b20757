// The Bethesda form's click and Enter rules as a user meets them: dependent
// choices open under their parent, a hidden target's tab comes forward, a
// disabled target takes no focus, and what the screen keeps but the parent
// no longer covers is stored as its filler.
#include "forms/pathology/papsmear/frm_papsmear.h"
#include "platform/controls/tab_control.h"
#include "platform/ui/check_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/option_button.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/pathology_papsmear/papsmear_fixture.h"

namespace {

using paptest::PapSmearTest;
using paptest::setFixedTimes;

lab::frmPapsmear& pap(ui::Form& f) { return dynamic_cast<lab::frmPapsmear&>(f); }
QString focused(ui::Form& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : QString(); }

class PapsmearRules : public PapSmearTest {
protected:
    // Opens a new report through the chooser, runs the user's steps, then saves.
    void enter(const std::function<void(ui::Visit&)>& steps) {
        ui::TestOperator op;
        op.on("frmBethesda").click("cmdUse");
        ui::Visit& visit = op.on("frmPapsmear").run(setFixedTimes);
        steps(visit);
        visit.click("cmdSave");
        op.on("frmReportViewer").close();
        openRequest("820001");
    }
    QString saved(const char* column) const {
        return scalar(QStringLiteral("SELECT %1 FROM tbLabPapsmearResult WHERE RequestNum = ?").arg(column),
                      {"820001"});
    }
};

TEST_F(PapsmearRules, BenignChangesOpenUnderTheirCategoryAndAreStoredAsFillerUnderAnother) {
    enter([](ui::Visit& v) {
        v.click("optGeneral", 1)
            .run([](ui::Form& f) {
                auto& p = pap(f);
                EXPECT_TRUE(p.fraC[0]->Enabled() && p.fraBCCinfection->Enabled() && p.chkBCCreactive[0]->Enabled());
                EXPECT_FALSE(p.fraC[1]->Enabled());
                EXPECT_FALSE(p.txtBCCother->Enabled());
            })
            .press("Enter")  // to the first infection, on the next tab
            .run([](ui::Form& f) {
                EXPECT_EQ(pap(f).sstbPapSmear->Tab(), 1);
                EXPECT_EQ(focused(f), "chkBCCinfection");
            })
            .click("chkBCCinfection", 4)
            .run([](ui::Form& f) { EXPECT_TRUE(pap(f).txtBCCother->Enabled()); })
            .type("txtBCCother", "Actinomyces")
            .click("chkBCCreactive", 1)
            .clickTab("sstbPapSmear", 0)
            .click("optGeneral", 2)
            .run([](ui::Form& f) {
                auto& p = pap(f);
                EXPECT_FALSE(p.fraC[0]->Enabled());
                EXPECT_EQ(p.chkBCCinfection[4]->Value(), 1);  // disabled, not cleared
                EXPECT_TRUE(p.fraC[1]->Enabled() && p.optSquamos[1]->Enabled());
            })
            .press("Enter")
            .run([](ui::Form& f) { EXPECT_EQ(focused(f), "optSquamos"); })
            .click("optSquamos", 1);
    });
    EXPECT_EQ(saved("Generalcategory"), "0|0|1|0|0|0|0|0||0|0|0|0|0||||0|1");
}

TEST_F(PapsmearRules, AdequacyEnterKeysFollowTheReasonsAndSkipATargetThatCannotTakeTheFocus) {
    enter([](ui::Visit& v) {
        v.click("optCondition", 1)
            .run([](ui::Form& f) { EXPECT_TRUE(pap(f).chkUnsatisfactory[0]->Enabled()); })
            .press("Enter")  // the reason's box is closed while benign changes are not chosen
            .run([](ui::Form& f) {
                EXPECT_EQ(pap(f).sstbPapSmear->Tab(), 0);
                EXPECT_EQ(focused(f), "optCondition");
            })
            .click("optCondition", 2)
            .press("Enter")
            .run([](ui::Form& f) { EXPECT_EQ(focused(f), "chkUnsatisfactory"); })
            .press("Enter")  // no reason ticked yet: nothing
            .run([](ui::Form& f) { EXPECT_EQ(focused(f), "chkUnsatisfactory"); })
            .click("chkUnsatisfactory", 0)
            .click("chkUnsatisfactory", 3)
            .press("Enter")
            .run([](ui::Form& f) {
                EXPECT_EQ(focused(f), "optGeneral");
                EXPECT_EQ(f.ActiveControl()->Index(), 0);
            });
    });
    EXPECT_EQ(saved("SpAdequacy"), "0|0||1|1|0|0|1|0");
}

TEST_F(PapsmearRules, SquamousChoicesOpenUnderTheirBoxAndAreDroppedWithIt) {
    enter([](ui::Visit& v) {
        v.clickTab("sstbPapSmear", 2)
            .run([](ui::Form& f) { EXPECT_FALSE(pap(f).optLowgrade[0]->Enabled()); })
            .click("chkSquamous", 0)
            .click("optLowgrade", 1)
            .click("chkSquamous", 1)
            .click("optHighgrade", 2)
            .click("chkSquamous", 1)  // unticked again: its choice stays on screen, disabled
            .run([](ui::Form& f) {
                EXPECT_FALSE(pap(f).optHighgrade[2]->Enabled());
                EXPECT_TRUE(pap(f).optHighgrade[2]->Value());
            })
            .click("chkSquamous", 6)
            .type("txtNonemn", "Lymphoma");
    });
    EXPECT_EQ(saved("Squamous"), "1|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|Lymphoma");
}

TEST_F(PapsmearRules, HormonalReasonsAndProportionsFollowTheirChoices) {
    enter([](ui::Visit& v) {
        v.clickTab("sstbPapSmear", 3)
            .click("chkHormonal")
            .run([](ui::Form& f) { EXPECT_TRUE(pap(f).fraMaturation->Enabled()); })
            .click("optHormonal", 2)
            .run([](ui::Form& f) {
                auto& p = pap(f);
                EXPECT_TRUE(p.fraDueTo->Enabled() && p.chkhormonaleva[0]->Enabled());
                EXPECT_FALSE(p.fraMaturation->Enabled());  // also with its box ticked
            })
            .click("chkHormonal")
            .click("chkHormonal")
            .run([](ui::Form& f) { EXPECT_TRUE(pap(f).fraMaturation->Enabled()); })
            .click("chkhormonaleva", 1)
            .type("txtInflammation", "marked")
            .type("txtparabais", "10")
            .type("txtIntermediates", "20")
            .type("txtsuperficials", "70")
            .click("chkMaturation")
            .click("chkMaturation")  // unticked: no hormonal choice is left, the reasons frame stays
            .run([](ui::Form& f) {
                auto& p = pap(f);
                for (auto* o : p.optHormonal) EXPECT_FALSE(o->Value());
                EXPECT_TRUE(p.fraDueTo->Enabled());
            });
    });
    // No hormonal choice: the reasons are stored as their filler; the proportions stay.
    EXPECT_EQ(saved("HormoneEval"), "0||0|0|0|0|0||0|0||1|10|20|70");
}

// Alt+2 on a new report shows a screen whose choices are all closed: the
// focus stays on the tabs, and a stray Enter there verifies nothing.
TEST_F(PapsmearRules, AStrayEnterOnTheClosedSecondScreenVerifiesNothing) {
    ui::TestOperator op;
    op.on("frmBethesda").click("cmdUse");
    op.on("frmPapsmear")
        .run(setFixedTimes)
        .press("Alt+2")
        .run([](ui::Form& f) {
            auto& p = pap(f);
            EXPECT_EQ(p.sstbPapSmear->Tab(), 1);
            EXPECT_FALSE(p.fraC[0]->Enabled() || p.fraC[1]->Enabled());
            EXPECT_EQ(focused(f), "sstbPapSmear");
        })
        .picture(paptest::picture("papsmear_screen2_disabled"))
        .press("Enter")
        .run([this](ui::Form& f) {
            EXPECT_TRUE(f.isShown());
            EXPECT_EQ(focused(f), "sstbPapSmear");
            EXPECT_EQ(count("tbLabLogbook", "820001"), 0);
        })
        .click("cmdExam", 1);
    openRequest("820001");
    EXPECT_TRUE(op.messages().empty());
    EXPECT_EQ(count("tbLabPapsmearResult", "820001"), 0);
}

}  // namespace
