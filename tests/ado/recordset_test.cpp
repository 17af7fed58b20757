/*
 * Checks how a recordset behaves once a query has run: moving the cursor, finding fields by name
 * or index, and the types its values come back as. A recordset is closed, open but empty, or open
 * with a current row, and a call that doesn't fit that state must throw its own error number.
 */
#include "tests/ado/ado_fixture.h"

using namespace adotest;

TEST_F(AdoTest, ACursorWalksTheRows) {
    auto rs = conn->Execute("SELECT Code, Name FROM tbItem ORDER BY Code");
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_FALSE(rs->Bof());
    QStringList names;
    // Field names match without case: NAME finds the column Name.
    for (; !rs->Eof(); rs->MoveNext()) names << rs->Fields("NAME").toString();
    EXPECT_EQ(names, QStringList({"Alpha", "Beta", "Gamma"}));
    // The loop left the cursor behind the last row, where moving on or reading a field is an error
    // until MoveFirst brings it back to a row.
    EXPECT_EQ(errorOf([&] { rs->MoveNext(); }).number(), ado::err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->Fields("Name"); }).number(), ado::err::NoCurrentRecord);
    rs->MoveFirst();
    EXPECT_EQ(rs->Fields(1), vb::Variant("Alpha"));
    rs->MoveLast();
    // Positions count from 1, so the last of three rows is 3, while field indexes count from 0.
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    EXPECT_EQ(rs->FieldName(0), "Code");
    EXPECT_TRUE(rs->HasField("code"));
    rs->Close();
    EXPECT_EQ(rs->State(), 0);
    EXPECT_EQ(errorOf([&] { rs->Eof(); }).number(), ado::err::ObjectClosed);
}

TEST_F(AdoTest, AnEmptyResultIsAtBofAndEof) {
    auto rs = conn->Execute("SELECT Code FROM tbItem WHERE Code = ?", {"none"});
    EXPECT_EQ(rs->State(), 1);
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_TRUE(rs->Eof());
    EXPECT_TRUE(rs->Bof());
}

TEST_F(AdoTest, AMissingFieldIsItemNotFound) {
    auto rs = conn->Execute("SELECT Code FROM tbItem");
    const vb::Error e = errorOf([&] { rs->Fields("Nope"); });
    EXPECT_EQ(e.number(), ado::err::ItemNotFound);
    EXPECT_TRUE(e.description().contains("Nope"));
    // The only column has index 0, and an index out of range gives the same error number as an
    // unknown name.
    EXPECT_EQ(errorOf([&] { rs->Fields(5); }).number(), ado::err::ItemNotFound);
}

TEST_F(AdoTest, NullsAndTheKindsOfValuesReadBack) {
    // A declared column type decides how text is read. An expression has none, so its form
    // decides: with seconds it becomes a date, without them it stays text. 4000000000 is above
    // 2147483647, the largest 32-bit integer, and is expected as a double.
    auto rs = conn->Execute("SELECT ID, Name, Noted, Label, ID * 1.5 AS Half, '2024-03-05 14:30:00' AS Untyped, "
                            "'2024-03-05 14:30' AS Short, 4000000000 AS Big FROM Other..tbOther ORDER BY ID");
    const vb::DateTime noted = vb::DateTime::fromDateTime(2024, 3, 5, 14, 30, 0);
    EXPECT_EQ(rs->Fields("ID"), vb::Variant(1));
    EXPECT_EQ(rs->Fields("Noted"), vb::Variant(noted));          // declared DATETIME
    EXPECT_EQ(rs->Fields("Label"), vb::Variant("2024-03-05 14:30:00"));  // declared TEXT: stays text
    EXPECT_EQ(rs->Fields("Half"), vb::Variant(1.5));
    EXPECT_EQ(rs->Fields("Untyped"), vb::Variant(noted));        // an expression in the stored date form
    EXPECT_EQ(rs->Fields("Short"), vb::Variant("2024-03-05 14:30"));
    EXPECT_EQ(rs->Fields("Big"), vb::Variant(4000000000.0));
    rs->MoveNext();
    EXPECT_TRUE(rs->Fields("Name").isNull());
    EXPECT_TRUE(rs->Fields("Noted").isNull());
    EXPECT_EQ(errorOf([&] { rs->Fields("Name").toString(); }).number(), vb::err::InvalidUseOfNull);
}
