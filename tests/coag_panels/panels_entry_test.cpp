// What each panel shows when a request is opened: the host's panel or the
// saved one, the header parts, the fixed normal ranges, a saved result.
#include "forms/coagulation_serology/normal_range/frm_normal_range.h"
#include "platform/controls/date_picker.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "platform/vb/datetime.h"
#include "tests/coag_panels/panels_fixture.h"

namespace {

using panels_test::Modes;
using panels_test::PanelsFormTest;
using panels_test::panelsForm;

QString picture(const char* name) { return panels_test::outputFolder() + "/" + name + ".png"; }

// Returns the index of the visible panel, or -1 when none is shown. The loop goes on after the
// first hit so that a second visible panel is reported; since EXPECT does not stop the test, the
// last one found is then returned.
int visiblePanel(lab::frmNormalRange& form) {
    int shown = -1;
    for (int k = 0; k < 12; ++k) {
        if (!form.fraSub[size_t(k)]->Visible()) continue;
        EXPECT_EQ(shown, -1) << "two panels visible";
        shown = k;
    }
    return shown;
}

class PanelsEntry : public PanelsFormTest {};

TEST_F(PanelsEntry, TheHostsPanelIsShownWithTheHeaderOnlyForPanelsZeroAndThree) {
    // Twelve is one past the last panel, so the form must still open but show no panel at all,
    // which visiblePanel gives as -1. Each pass makes its own operator, so no step is left over
    // for the next panel.
    for (int16_t panel = 0; panel <= 12; ++panel) {
        ui::TestOperator op;
        op.on("frmNormalRange")
            .run([panel](ui::Form& f) {
                auto& form = panelsForm(f);
                EXPECT_EQ(visiblePanel(form), panel == 12 ? -1 : panel);
                const bool headerOn = panel == 0 || panel == 3;
                EXPECT_EQ(form.header.txtAccNum->Visible(), headerOn) << panel;
                EXPECT_EQ(form.header.dtSubmitted->Visible(), headerOn);
                EXPECT_EQ(form.header.dtFinishedTime->Visible(), headerOn);
                EXPECT_EQ(f.control<ui::Label>("lblLabels", 30)->Visible(), headerOn);
                // The LRA pickers and the reported pair are always there.
                EXPECT_TRUE(form.header.dtLRADate->Visible());
                EXPECT_TRUE(form.header.dtReportTime->Visible());
            })
            .click("cmdExam", 1);
        openPanel("730009", panel);
        // All passes use the same request. Leaving through cmdExam must store nothing, because a
        // saved panel would take the place of the one asked for in the next pass.
        EXPECT_EQ(count("tbLabResultNormalRange", "730009"), 0);
    }
}

TEST_F(PanelsEntry, ANewCoombsTestShowsEmptyCombosAndLockedNegativeRanges) {
    ui::TestOperator op;
    op.on("frmNormalRange")
        .run([](ui::Form& f) {
            auto& form = panelsForm(f);
            EXPECT_EQ(visiblePanel(form), 1);
            EXPECT_EQ(form.cboDirect->Text(), "");
            EXPECT_EQ(form.cboIndirect->Text(), "");
            EXPECT_EQ(form.cboDirect->ListCount(), 2);
            EXPECT_EQ(form.cboDirect->List(1), "POSITIVE");
            // Boxes 15 and 17 hold the fixed normal values of the direct and indirect tests. They
            // are locked so that the user can't type over them.
            for (int normal : {15, 17}) {
                EXPECT_EQ(form.txtResult[size_t(normal)]->Text(), "NEGATIVE");
                EXPECT_TRUE(form.txtResult[size_t(normal)]->Locked());
            }
            EXPECT_FALSE(form.txtResult[14]->Visible());  // no patient line
            EXPECT_FALSE(f.control<ui::Label>("lblLabels", 36)->Visible());
            // The submitted date is set to today even though panel 1 hides the header parts.
            EXPECT_EQ(form.header.dtSubmitted->dateTime().date(), QDate::currentDate());
        })
        .picture(picture("coombs_panel"))
        .click("cmdExam", 1);
    openPanel("730002", 1);
}

TEST_F(PanelsEntry, ASavedThyroidPanelReplacesTheHostsPanelAndShowsTodaysClock) {
    ui::TestOperator op;
    op.on("frmNormalRange")
        .run([](ui::Form& f) {
            auto& form = panelsForm(f);
            // The host asks for panel 2, but the request was saved as panel 8, and the saved
            // number decides which panel is shown.
            EXPECT_EQ(visiblePanel(form), 8);
            // The header follows the host's panel 2: hidden.
            EXPECT_FALSE(form.header.txtAccNum->Visible());
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-7320");  // the saved one, which a save requires
            EXPECT_EQ(form.header.dtLRADate->dateTime().date(), QDate::currentDate());
            // Panel 8 owns boxes 11, 13, 20, 25, 27, 29 and 31. The five checked here include the
            // first and the last, so a shift in the loading order would show.
            EXPECT_EQ(form.txtResult[11]->Text(), "0.95");
            EXPECT_EQ(form.txtResult[13]->Text(), "1.4");
            EXPECT_EQ(form.txtResult[20]->Text(), "7.10");
            EXPECT_EQ(form.txtResult[29]->Text(), "2.10");
            EXPECT_EQ(form.txtResult[31]->Text(), "");  // a saved null
        })
        .picture(picture("thyroid_panel"))
        .click("cmdExam", 1);
    openPanel("730020", 2, Modes{.editMode = true});
    // The context was given 2 by the host and must read 8 now, so loading the saved result has
    // changed the shared value and not just the display.
    EXPECT_EQ(intResultAfter(), 8);  // the saved panel stays after the form closes
}

TEST_F(PanelsEntry, EnterMovesThroughTheResultsAndApostrophesStayAsTyped) {
    ui::TestOperator op;
    op.on("frmNormalRange")
        .type("txtAccNum", "S-24-7301")
        .type("txtResult", 1, "13.1")
        .press("Enter")
        .keys("12'5")
        .run([](ui::Form& f) {
            auto& form = panelsForm(f);
            // The second value is typed without naming a box, so it lands in box 2 only if Enter
            // in box 1 moved the focus there.
            EXPECT_TRUE(form.txtResult[2]->hasFocus());
            // The apostrophe must be neither doubled nor replaced on the form, although such a
            // character has a meaning in SQL text.
            EXPECT_EQ(form.txtResult[2]->Text(), "12'5");
        })
        .picture(picture("prothrombin_panel"))
        .click("cmdExam", 1);
    openPanel("730001", 0);
}

}  // namespace
