// Request numbers are compared without regard to case, as the laboratory's
// server compares them: a number with letters, opened in another case, finds
// its request row, its saved header and rows, and a re-save replaces them.
#include "forms/numeric/cutoff/brastel.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/ui/test_operator.h"
#include "platform/ui/text_box.h"
#include "tests/numeric_cutoff/cutoff_fixture.h"

namespace {

using cutoff_test::CutOffFormTest;
using cutoff_test::Modes;

class RequestNumberCase : public CutOffFormTest {};

TEST_F(RequestNumberCase, ANumberWithLettersIsFoundInAnotherCase) {
    // The saved demo request 360010 under a number with letters.
    for (const char* table : {"tbLabRequest", "tbLabLogbook", "tbLabResultHeader", "tbLabCutOffResult"})
        execute(QStringLiteral("UPDATE %1 SET RequestNum = 'CO-3610A' WHERE RequestNum = '360010'").arg(table));

    ui::TestOperator op;
    op.on("frmWithCutOff")
        .run([](ui::Form& f) {
            auto& form = dynamic_cast<lab::frmWithCutOff&>(f);
            EXPECT_EQ(form.header.txtAccNum->Text(), "S-24-3610");
            EXPECT_EQ(form.grdEntry->TextMatrix(1, 0), "88");
            EXPECT_EQ(form.grdEntry->TextMatrix(1, 2), "0.42");
        })
        .click("cmdVerify");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();

    openRequest("co-3610a", Modes{.editMode = true});

    EXPECT_TRUE(op.messages().empty());
    // One row each: the re-save replaced the saved rows instead of adding rows in the other case.
    for (const char* table : {"tbLabLogbook", "tbLabResultHeader", "tbLabCutOffResult"})
        EXPECT_EQ(count(table, "CO-3610A"), 1) << table;
    EXPECT_EQ(scalar("SELECT Verified FROM tbLabLogbook WHERE RequestNum = 'CO-3610A'"), "1");
}

}  // namespace
