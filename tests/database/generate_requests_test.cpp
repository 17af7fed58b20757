/*
 * Generates requests in two runs on a private copy of the demo database, then reads them back
 * through the procedures the loaders use.
 */
#include "database/lab_database.h"
#include "tests/database/demo_database.h"

#include <gtest/gtest.h>

TEST(GenerateRequests, AddsOpenableRequestsAndContinuesTheNumbering) {
    const QString folder = dbtest::demoCopy("generated");
    labdb::generateRequests(folder, 300);
    labdb::generateRequests(folder, 10);
    auto conn = dbtest::open(folder);
    // 300 and 10 make 310 only if the second run starts at G0000301 instead of repeating numbers.
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM tbLabRequest WHERE RequestNum LIKE 'G%'")->Fields(0), vb::Variant(310));
    for (const char* request : {"G0000001", "G0000300", "G0000310"}) {
        auto rs = conn->CallProcedure("Lab_Get_PatientInformation", {request});
        ASSERT_EQ(rs->RecordCount(), 1) << request;
        EXPECT_FALSE(rs->Fields("FormType").toString().isEmpty());
    }
    // Generated requests are mixed: the first has a saved result header, the second has none.
    EXPECT_EQ(conn->CallProcedure("Lab_FormMaker_GetResult", {"G0000001"})->RecordCount(), 1);
    EXPECT_EQ(conn->CallProcedure("Lab_FormMaker_GetResult", {"G0000002"})->RecordCount(), 0);
}
