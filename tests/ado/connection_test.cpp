/*
 * Exercises a connection against real catalog files: opening and closing, refused data sources,
 * names that reach across catalogs, transactions and bound values. Tests on AdoTest start with an
 * open connection to a freshly seeded folder, so the expected counts are the seeded rows plus what
 * the test itself writes. The plain tests make their own connection because they check the closed
 * state or a failing open.
 */
#include "tests/ado/ado_fixture.h"

#include "tests/support/test_env.h"

#include <QDir>

using namespace adotest;

TEST(Connection, OpensAFolderOfCatalogsAndCloses) {
    const QString folder = makeFolder("open");
    ado::Connection c;
    EXPECT_EQ(c.State(), ado::adStateClosed);
    c.setConnectionString(connectionString(folder) + ";User ID=lab;Password =secret");
    c.Open();
    EXPECT_EQ(c.State(), ado::adStateOpen);
    // Once open the password is not shown (Persist Security Info=False).
    EXPECT_FALSE(c.ConnectionString().contains("secret"));
    EXPECT_TRUE(c.ConnectionString().contains("User ID=lab"));
    // A second open or a new connection string while open is refused.
    EXPECT_EQ(errorOf([&] { c.setConnectionString("x"); }).number(), ado::err::ObjectOpen);
    EXPECT_EQ(errorOf([&] { c.Open(); }).number(), ado::err::ObjectOpen);
    c.Close();
    EXPECT_EQ(c.State(), ado::adStateClosed);
    c.Close();  // closing twice does nothing
    // Close leaves the object usable but closed, so a statement now fails with its own error
    // number instead of opening the connection again.
    EXPECT_EQ(errorOf([&] { c.Execute("SELECT 1"); }).number(), ado::err::ObjectClosed);
}

TEST(Connection, DataSourcesThatAreNoDataFolderFailClearly) {
    const QString empty = testenv::freshDir("empty");
    // The cases differ in what is lacking: a folder that was never made, no Data Source, an
    // existing folder without the catalog's file, and no catalog name. Each expected text is only
    // a fragment of the description.
    const struct {
        QString text;
        const char* expected;
    } cases[] = {
        {"Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=" + empty + "/missing", "not a data folder"},
        {"Provider=SQLOLEDB.8;Initial Catalog=LABORATORY", "no Data Source"},
        {"Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=" + empty, "holds no LABORATORY.db"},
        {"Provider=SQLOLEDB.8;Data Source=" + empty, "no Initial Catalog"},
    };
    for (const auto& c : cases) {
        ado::Connection conn;
        const vb::Error e = errorOf([&] { conn.Open(c.text); });
        EXPECT_EQ(e.number(), ado::err::ConnectionFailed) << c.text.toStdString();
        EXPECT_TRUE(e.description().contains(c.expected)) << e.description().toStdString();
        // A failed open must leave the connection closed, not half open.
        EXPECT_EQ(conn.State(), ado::adStateClosed);
    }
}

TEST(Connection, ThePasswordNeverReachesAnError) {
    ado::Connection conn;
    // The data source does not exist, so the open fails and yields a description that could have
    // quoted the connection string.
    const vb::Error e = errorOf([&] { conn.Open("Initial Catalog=LABORATORY;Password =hunter2;Data Source=nowhere"); });
    EXPECT_FALSE(e.description().contains("hunter2"));
}

TEST_F(AdoTest, CatalogNamesResolveAcrossCatalogs) {
    // The same table is reached with the owner left out, with dbo, in another case and in
    // brackets. The join mixes both catalogs, and its 'a1' finds 'A1' because the column ignores
    // case.
    for (const char* sql : {"SELECT Name FROM Other..tbOther WHERE ID = 1", "SELECT Name FROM other.dbo.TBOTHER WHERE ID = 1",
                            "SELECT Name FROM [Other]..[tbOther] WHERE ID = 1",
                            "SELECT o.Name FROM MAIN..tbItem i JOIN Other.dbo.tbOther o ON o.ID = 1 WHERE i.Code = 'a1'"}) {
        auto rs = conn->Execute(sql);
        ASSERT_EQ(rs->RecordCount(), 1) << sql;
        EXPECT_EQ(rs->Fields("name"), vb::Variant("one")) << sql;
    }
    // An owner without a catalog means the connection's initial catalog, here MAIN; 7 is the
    // seeded row.
    EXPECT_EQ(conn->Execute("SELECT x FROM dbo.[tb Spaced]")->Fields(0), vb::Variant(7));
}

TEST_F(AdoTest, ARolledBackTransactionLeavesNothing) {
    // BeginTrans returns the new depth, 1 for the outermost transaction.
    EXPECT_EQ(conn->BeginTrans(), 1);
    // One write goes to MAIN through a procedure and the next to Other, so the rollback has to
    // undo both files. The counts return to the seeded 0 and 2.
    conn->CallProcedure("Echo", {"kept?", 1.0, vb::Variant::null(), vb::Variant::null()});
    conn->Execute("INSERT INTO Other..tbOther (Name) VALUES (?)", {"gone"});
    EXPECT_EQ(conn->TransactionDepth(), 1);
    conn->RollbackTrans();
    EXPECT_EQ(conn->TransactionDepth(), 0);
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM tbNote")->Fields(0), vb::Variant(0));
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM Other..tbOther")->Fields(0), vb::Variant(2));
}

TEST_F(AdoTest, NestedTransactionsRollBackOnlyTheInnerOne) {
    conn->BeginTrans();
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"outer"});
    EXPECT_EQ(conn->BeginTrans(), 2);
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"inner"});
    // At depth 2 this undoes only the work since the second BeginTrans. The commit that follows
    // then ends the outer transaction and keeps its row.
    conn->RollbackTrans();
    conn->CommitTrans();
    auto rs = conn->Execute("SELECT Body FROM tbNote");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("Body"), vb::Variant("outer"));
    // Depth is back to 0, so a further commit or rollback has nothing to end and must fail.
    EXPECT_EQ(errorOf([&] { conn->CommitTrans(); }).number(), ado::err::NoTransaction);
    EXPECT_EQ(errorOf([&] { conn->RollbackTrans(); }).number(), ado::err::NoTransaction);
}

TEST_F(AdoTest, ClosingWithAnOpenTransactionRollsItBack) {
    conn->BeginTrans();
    conn->Execute("INSERT INTO tbNote (Body) VALUES ('x')");
    conn->Close();
    // The same object is opened again, which shows that neither the uncommitted row nor the old
    // depth survives Close.
    conn->Open(connectionString(folder));
    EXPECT_EQ(conn->TransactionDepth(), 0);
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM tbNote")->Fields(0), vb::Variant(0));
}

TEST_F(AdoTest, TwoWorkstationsShareTheFolder) {
    // Two connections to one folder in the same process play the two workstations.
    ado::Connection other;
    other.Open(connectionString(folder));
    conn->BeginTrans();
    conn->Execute("INSERT INTO tbNote (Body) VALUES ('pending')");
    // The other reader is not blocked by the open write and sees the last commit.
    EXPECT_EQ(other.Execute("SELECT count(*) FROM tbNote")->Fields(0), vb::Variant(0));
    conn->CommitTrans();
    // The reader holds no transaction of its own, so its next statement sees the row just
    // committed.
    EXPECT_EQ(other.Execute("SELECT count(*) FROM tbNote")->Fields(0), vb::Variant(1));
}

TEST_F(AdoTest, FixedStatementsBindTheirValuesInOrder) {
    long long affected = 0;
    // The first value fills the name and the next two the codes, matching rows A1 and B2, hence 2
    // affected. The quote and SQL text in the name must be stored as plain data.
    conn->Execute("UPDATE tbItem SET Name = ? WHERE Code IN (?, ?)", {"x'; DROP TABLE tbItem; --", "a1", "B2"}, &affected);
    EXPECT_EQ(affected, 2);
    auto rs = conn->Execute("SELECT Name FROM tbItem WHERE Code = ?", {"A1"});
    EXPECT_EQ(rs->Fields(0), vb::Variant("x'; DROP TABLE tbItem; --"));
    // Both mismatches are errors: two marks with one value, and one mark with two values.
    EXPECT_TRUE(errorOf([&] { conn->Execute("SELECT ?, ?", {1}); }).description().contains("more parameter values"));
    EXPECT_TRUE(errorOf([&] { conn->Execute("SELECT ?", {1, 2}); }).description().contains("takes 1 parameter values; 2"));
    // A statement that returns no rows gives a closed recordset.
    EXPECT_EQ(conn->Execute("DELETE FROM tbNote")->State(), 0);
}

TEST_F(AdoTest, TheServerClockIsTheLocalTime) {
    const vb::DateTime before = vb::DateTime::now();
    auto rs = conn->Execute("SELECT getdate() as serverdate");
    const vb::Variant v = rs->Fields("serverdate");
    // Stops here when the column did not come back as a date, since asDate below depends on it.
    ASSERT_TRUE(v.isDate()) << v.debugText().toStdString();
    // Serials count days, so 2.0 / 86400 allows two seconds between the two clock readings.
    EXPECT_NEAR(v.asDate().serial(), before.serial(), 2.0 / 86400);
}
