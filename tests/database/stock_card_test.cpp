/*
 * Books one stock card row through Drug_AddStockCard and reads it back, then checks that a call
 * without an item code leaves the row count as it was. Both tests take their values from the same
 * builder and differ in the item alone. The procedure is called inside a transaction, which the
 * first test commits and the second rolls back.
 */
#include "tests/database/demo_database.h"

#include <gtest/gtest.h>

namespace {

// The 33 values every result form passes, with a reagent item of its own.
QList<vb::Variant> stockCardValues(const QString& item) {
    return {"CS",  "MR003", "L100020", item, "3/21/2024", "CS", "CH100020", 2.0, 0.0, 85.0, "MT001",
            "PRN", "",      "D",       "MT001", "LAB-SERO", "LAB-SERO", "OPD", "", "", "I", int16_t(0),
            int16_t(1), "", int16_t(0), "", "", "", int16_t(1), int16_t(0), "", "", ""};
}

}  // namespace

TEST(StockCard, ItsThirtyThreeValuesAreStoredInOrder) {
    auto conn = dbtest::open(dbtest::demoCopy("stockcard"));
    // The quote would end a string literal if the item were spliced into statement text. Finding
    // the whole text again in Arg04 shows that it travelled as a value.
    const QString item = QStringLiteral("I0004'; DELETE FROM tbStockCard; --");
    const QList<vb::Variant> values = stockCardValues(item);
    ASSERT_EQ(values.size(), 33);
    conn->BeginTrans();
    conn->CallProcedure("Inventory.dbo.Drug_AddStockCard", values);
    conn->CommitTrans();

    QStringList columns;
    // Numbers are padded to two digits, so 1 gives Arg01 and 33 gives Arg33, and result field i
    // holds position i + 1.
    for (int i = 1; i <= 33; ++i) columns << QStringLiteral("Arg%1").arg(i, 2, 10, QChar(u'0'));
    auto rs = conn->Execute("SELECT " + columns.join(", ") + " FROM Inventory..tbStockCard WHERE Arg04 = ?", {item});
    ASSERT_EQ(rs->RecordCount(), 1);
    for (int i = 0; i < 33; ++i) {
        const vb::Variant& sent = values[i];
        const vb::Variant got = rs->Fields(i);
        // Numbers compare as doubles, so an int16_t that comes back as another numeric type still
        // matches.
        if (sent.isNumber())
            EXPECT_EQ(got.toDouble(), sent.toDouble()) << "position " << i + 1;
        else
            EXPECT_EQ(got, sent) << "position " << i + 1;
    }
    EXPECT_EQ(rs->Fields("Arg04"), vb::Variant(item));
}

TEST(StockCard, AMissingItemIsRefusedAndNothingIsBooked) {
    auto conn = dbtest::open(dbtest::demoCopy("stockcard-refused"));
    const vb::Variant before = conn->Execute("SELECT count(*) FROM Inventory..tbStockCard")->Fields(0);
    conn->BeginTrans();
    try {
        conn->CallProcedure("Inventory.dbo.Drug_AddStockCard", stockCardValues(""));
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.description(), "Drug_AddStockCard: the item code is missing.");
    }
    conn->RollbackTrans();
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM Inventory..tbStockCard")->Fields(0), before);
}
