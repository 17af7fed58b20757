// A grid bound to a result set, as the pick lists show a procedure's rows.
#include "platform/ado/recordset.h"
#include "platform/controls/flex_grid.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

TEST(FlexGridBinding, ResultSetFillsFromTheFirstNonFixedColumnAndNullIsEmpty) {
    ado::ResultData data;
    data.hasResultSet = true;
    data.columns = std::make_shared<ado::Columns>(QStringList{"EmployeeID", "LastName", "License#"});
    data.rows.push_back({vb::Variant("E01 "), vb::Variant("Reyes"), vb::Variant::null()});
    data.rows.push_back({vb::Variant("E02"), vb::Variant("Santos"), vb::Variant(int32_t(4411))});
    ado::Recordset rs(data);
    auto f = std::make_shared<ui::Form>("frmListMedTech");
    auto* g = f->add<ui::FlexGrid>("grdDispWindow", 0, 0, 6000, 3000);
    g->bind(rs);
    EXPECT_EQ(g->Cols(), 4);  // the fixed column stays in front
    EXPECT_EQ(g->TextMatrix(0, 1), "EmployeeID");
    EXPECT_EQ(g->TextMatrix(1, 1), "E01 ");
    EXPECT_EQ(g->TextMatrix(1, 3), "");
    EXPECT_EQ(g->TextMatrix(2, 3), "4411");
    g->setFixedCols(0);
    g->bind(rs);
    EXPECT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(2, 0), "E02");
}
