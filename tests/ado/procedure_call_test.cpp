/*
 * Runs stored procedures, plain statements and command objects against the database the AdoTest
 * fixture opens as conn. Each test goes through the connection, takes the recordset that comes
 * back and compares its fields with vb::Variant values. Failures are caught with errorOf, so that
 * their number, description and source can be compared, often as exact text. The row counts rely
 * on tbNote being empty when a test starts.
 */
#include "tests/ado/ado_fixture.h"

using namespace adotest;

TEST_F(AdoTest, AProcedureStoresAndReturnsValuesUnchanged) {
    // Pasted into SQL text, this value would end its literal at the apostrophe and go on as a
    // second statement. Reading it back identical shows that it travelled as a value.
    const QString tricky = QStringLiteral("O'Brien; DROP TABLE tbNote; -- \"quoted\" [x] %");
    // A leap day with seconds that aren't zero, so a conversion that loses either would give a
    // different value.
    const vb::DateTime when = vb::DateTime::fromDateTime(2024, 2, 29, 23, 59, 58);
    auto rs = conn->CallProcedure("Echo", {tricky, 2.5, when, vb::Variant::null()});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("Body"), vb::Variant(tricky));
    EXPECT_EQ(rs->Fields("Amount"), vb::Variant(2.5));
    EXPECT_EQ(rs->Fields("TakenAt"), vb::Variant(when));
    EXPECT_TRUE(rs->Fields("Extra").isNull());
    // One row means that Echo stored its note and that the DROP TABLE inside the text was never
    // run.
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM tbNote")->Fields(0), vb::Variant(1));
}

TEST_F(AdoTest, ProcedureNamesResolveWithOrWithoutTheirCatalog) {
    // Case, brackets, the owner dbo and an empty owner make no difference to the match. The bare
    // name is found too, although the procedure belongs to Other.
    for (const char* name : {"Other_Count", "other_count", "Other.dbo.Other_Count", "Other..OTHER_COUNT", "dbo.Other_Count",
                             "[Other_Count]"})
        EXPECT_EQ(conn->CallProcedure(name)->Fields("n"), vb::Variant(2)) << name;
    for (const char* name : {"MAIN..Defaults", "main.dbo.defaults"})
        EXPECT_EQ(conn->CallProcedure(name, {1})->Fields("B"), vb::Variant("b")) << name;
    // A catalog is searched alone when it is named.
    EXPECT_EQ(errorOf([&] { conn->CallProcedure("MAIN..Other_Count"); }).description(),
              "Could not find stored procedure 'MAIN..Other_Count'.");
}

TEST_F(AdoTest, AModeArgumentChoosesTheColumns) {
    // The first argument selects the branch, and the recordset has the columns of the SELECT that
    // ran: Code and Name for "1", Reagent for "3", Items for "4".
    auto one = conn->CallProcedure("ByMode", {"1", "b2"});
    EXPECT_EQ(one->FieldNames(), QStringList({"Code", "Name"}));
    EXPECT_EQ(one->Fields("Name"), vb::Variant("Beta"));

    auto three = conn->CallProcedure("ByMode", {"3", ""});
    EXPECT_EQ(three->FieldNames(), QStringList({"Reagent"}));
    EXPECT_EQ(three->RecordCount(), 3);

    auto other = conn->CallProcedure("ByMode", {"4", ""});
    EXPECT_EQ(other->FieldNames(), QStringList({"Items"}));
    EXPECT_EQ(other->Fields(0), vb::Variant(3));
}

TEST_F(AdoTest, ArgumentsBindByPositionWithDefaults) {
    // One argument for three parameters: A takes "a", while B and C fall back to their defaults,
    // "b" and Null.
    auto rs = conn->CallProcedure("Defaults", {"a"});
    EXPECT_EQ(rs->Fields("A"), vb::Variant("a"));
    EXPECT_EQ(rs->Fields("B"), vb::Variant("b"));
    EXPECT_TRUE(rs->Fields("C").isNull());
    rs = conn->CallProcedure("Defaults", {1, true, vb::DateTime::fromDate(2024, 1, 2)});
    EXPECT_EQ(rs->Fields("A"), vb::Variant(1));
    EXPECT_EQ(rs->Fields("B"), vb::Variant(1));  // a Boolean goes as 1
    EXPECT_EQ(rs->Fields("C"), vb::Variant(vb::DateTime::fromDate(2024, 1, 2)));

    // Only a parameter without a default must be supplied, so the call with no arguments fails on
    // @A. Four arguments for three parameters fail as well, with a message that has no quotes
    // round the name.
    EXPECT_EQ(errorOf([&] { conn->CallProcedure("Defaults"); }).description(),
              "Procedure or function 'Defaults' expects parameter '@A', which was not supplied.");
    EXPECT_EQ(errorOf([&] { conn->CallProcedure("Defaults", {1, 2, 3, 4}); }).description(),
              "Procedure or function Defaults has too many arguments specified.");
}

TEST_F(AdoTest, VariablesBlocksAndReturn) {
    // An argument of 3 gives N = 4 and the band "low". An argument of 20 takes another path, whose
    // recordset has the single column Size.
    auto rs = conn->CallProcedure("Counter", {3});
    EXPECT_EQ(rs->Fields("N"), vb::Variant(4));
    EXPECT_EQ(rs->Fields("Band"), vb::Variant("low"));
    rs = conn->CallProcedure("Counter", {20});
    EXPECT_EQ(rs->FieldNames(), QStringList({"Size"}));
    EXPECT_EQ(conn->CallProcedure("Nested", {"c3"})->Fields("Name"), vb::Variant("Gamma"));
    // The question marks of an EXEC statement are passed on to the procedure, here as mode "1" and
    // code "A1".
    EXPECT_EQ(conn->Execute("EXEC ByMode ?, ?", {"1", "A1"})->Fields("Name"), vb::Variant("Alpha"));
}

TEST_F(AdoTest, FailuresCarryTheDatabasesMessage) {
    const vb::Error missing = errorOf([&] { conn->CallProcedure("Lab_Nowhere", {1}); });
    EXPECT_EQ(missing.number(), ado::err::ProviderError);
    EXPECT_EQ(missing.description(), "Could not find stored procedure 'Lab_Nowhere'.");

    // The database's own message comes through unchanged, and the source names the procedure that
    // was running.
    const vb::Error failing = errorOf([&] { conn->CallProcedure("HalfDone", {"half"}); });
    EXPECT_EQ(failing.number(), ado::err::ProviderError);
    EXPECT_EQ(failing.description(), "no such table: tbMissing");
    EXPECT_EQ(failing.source(), "HalfDone");
    // A procedure that fails leaves none of its work behind.
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM tbNote")->Fields(0), vb::Variant(0));

    EXPECT_EQ(errorOf([&] { conn->CallProcedure("Refuse", {"no stock"}); }).description(), "Refused: no stock");
    // A variable that was never declared is an error that names it, not a silent Null.
    EXPECT_EQ(errorOf([&] { conn->CallProcedure("Undeclared"); }).description(),
              "Must declare the scalar variable \"@Nobody\".");
    EXPECT_TRUE(errorOf([&] { conn->Execute("SELEC 1"); }).description().contains("syntax error"));
    EXPECT_EQ(errorOf([&] { conn->Execute("INSERT INTO tbItem (Code, Name) VALUES ('A1', 'again')"); }).description(),
              "UNIQUE constraint failed: tbItem.Code");
}

TEST_F(AdoTest, AFailureInsideATransactionKeepsTheTransactionsEarlierWork) {
    conn->BeginTrans();
    conn->Execute("INSERT INTO tbNote (Body) VALUES ('first')");
    EXPECT_THROW(conn->CallProcedure("HalfDone", {"half"}), vb::Error);
    // The failed call undoes its own insert but must not end the caller's transaction: the depth
    // stays 1 and the commit still has 'first' to keep.
    EXPECT_EQ(conn->TransactionDepth(), 1);
    conn->CommitTrans();
    auto rs = conn->Execute("SELECT Body FROM tbNote");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields(0), vb::Variant("first"));
}

TEST_F(AdoTest, AProcedureWithoutRowsGivesAClosedRecordset) {
    auto rs = conn->CallProcedure("NoRows", {"x"});
    // State 0 means closed. This differs from a query that finds nothing, which gives an open
    // recordset with a RecordCount of 0.
    EXPECT_EQ(rs->State(), 0);
    EXPECT_EQ(errorOf([&] { rs->RecordCount(); }).number(), ado::err::ObjectClosed);
    // Closing a recordset that is already closed must not throw; an exception here would fail the
    // test.
    rs->Close();
}

TEST_F(AdoTest, ScalarFunctionsDefinedInSource) {
    auto rs = conn->Execute("SELECT dbo.fn_IsAge(?) AS IsAge, MAIN.dbo.fn_IsAge('XYZ') AS Other", {"AGE-12"});
    EXPECT_EQ(rs->Fields("IsAge"), vb::Variant(1));
    EXPECT_EQ(rs->Fields("Other"), vb::Variant(0));
}

TEST_F(AdoTest, CommandsRunProceduresStatementsAndTables) {
    // Without a command type the text is taken as a procedure name. AppendParameter can be
    // chained, and the values bind in the order they were appended.
    ado::Command cmd(*conn, "ByMode");
    cmd.AppendParameter("1").AppendParameter("A1");
    EXPECT_EQ(cmd.Execute()->Fields("Name"), vb::Variant("Alpha"));

    ado::Command text(*conn, "SELECT Name FROM tbItem WHERE Code = ?", ado::CommandType::Text);
    text.AppendParameter("c3");
    EXPECT_EQ(text.Execute()->Fields(0), vb::Variant("Gamma"));

    ado::Command table(*conn, "Other.dbo.tbOther", ado::CommandType::Table);
    EXPECT_EQ(table.Execute()->RecordCount(), 2);
    // A table command accepts a name only, so text with a second statement behind the name throws.
    ado::Command unsafe(*conn, "tbOther; DELETE FROM tbOther", ado::CommandType::Table);
    EXPECT_THROW(unsafe.Execute(), vb::Error);

    // A command built without a connection fails when it is executed, not when it is made.
    ado::Command unset;
    EXPECT_EQ(errorOf([&] { unset.Execute(); }).number(), vb::err::ObjectNotSet);
}
