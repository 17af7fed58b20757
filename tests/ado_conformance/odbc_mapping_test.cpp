/*
 * Pins down the text the ODBC layer makes from an ADO connection string, and from procedure names
 * and SQL written for SQL Server. The first test parses a string and compares the mapped result,
 * and the last one calls the dialect functions directly, so both work on text alone. The two tests
 * between them go through ado::Connection::Open and expect it to throw, because there the choice
 * of backend and the wording of the error matter. Where cases stand in a table, the loop adds the
 * row's own text to the failure message, so a failing row can be found.
 */
#include "platform/ado/ado.h"
#include "platform/ado/odbc/odbc_connection_string.h"
#include "platform/ado/odbc/odbc_dialect.h"

#include <gtest/gtest.h>

using ado::ConnectionString;
using ado::odbc::mapConnection;
using ado::odbc::OdbcSettings;

namespace {

// Ends with an open "Data Source=", so a case appends its own server text. The blank in "Password
// =" is part of the input: the expected PWD=s3cret holds only if the parser accepts a key with a
// blank before the equals sign.
const QString Lab = QStringLiteral("Provider=SQLOLEDB.8;User ID=labuser;Password =s3cret;Persist Security Info=False;"
                                   "Initial Catalog=LABORATORY;Data Source=");

}  // namespace

TEST(OdbcMapping, TheProvidersStringBecomesAnOdbcConnection) {
    const struct {
        const char* what;
        QString text;
        // Filled by position: driver, data source name, extra options. An empty driver gives
        // FreeTDS, and a data source name replaces both Driver and Server in the result.
        OdbcSettings settings;
        // The data source names known to the machine. "labdb" matches "LABDB" without regard to
        // case, and the spelling of the list is what goes into the result.
        QStringList dsns;
        const char* expected;
    } cases[] = {
        {"SQL Server through FreeTDS by default", Lab + "labsrv01", {}, {},
         "Driver=FreeTDS;Server=labsrv01;Database=LABORATORY;UID=labuser;PWD=s3cret"},
        {"a port after a comma", Lab + "labsrv01,1433", {}, {},
         "Driver=FreeTDS;Server=labsrv01;Port=1433;Database=LABORATORY;UID=labuser;PWD=s3cret"},
        {"a named instance", Lab + "labsrv01\\LAB", {}, {},
         "Driver=FreeTDS;Server=labsrv01\\LAB;Database=LABORATORY;UID=labuser;PWD=s3cret"},
        {"the tcp: prefix", Lab + "tcp:10.1.2.3,1444", {}, {},
         "Driver=FreeTDS;Server=10.1.2.3;Port=1444;Database=LABORATORY;UID=labuser;PWD=s3cret"},
        {"driver and options from the settings", Lab + "labsrv01",
         {"ODBC Driver 18 for SQL Server", "", "TDS_Version=7.4;ClientCharset=UTF-8"}, {},
         "Driver={ODBC Driver 18 for SQL Server};Server=labsrv01;Database=LABORATORY;UID=labuser;PWD=s3cret;"
         "TDS_Version=7.4;ClientCharset=UTF-8"},
        {"a data source name from the settings holds the server", Lab + "labsrv01", {"", "LABDB", ""}, {},
         "DSN=LABDB;Database=LABORATORY;UID=labuser;PWD=s3cret"},
        {"a Data Source that is a known data source name", Lab + "labdb", {}, {"Other", "LABDB"},
         "DSN=LABDB;Database=LABORATORY;UID=labuser;PWD=s3cret"},
        {"the driver's own syntax in values is braced",
         "Provider=SQLOLEDB.8;User ID=lab user;Password =\"a;b}c\";Initial Catalog=Patient_Data;Data Source=srv", {}, {},
         "Driver=FreeTDS;Server=srv;Database=Patient_Data;UID={lab user};PWD={a;b}}c}"},
    };
    for (const auto& c : cases) {
        const ConnectionString cs = ConnectionString::parse(c.text);
        // The login is passed beside the parsed string. Values with a blank, semicolon or brace
        // come back in braces with a closing brace doubled, so a;b}c becomes {a;b}}c}.
        EXPECT_EQ(mapConnection(cs, c.settings, cs.userId(), cs.password(), c.dsns).connectionString, c.expected) << c.what;
    }
}

TEST(OdbcMapping, AWindowsLoginOrNoLoginIsRefusedClearly) {
    const struct {
        QString text;
        const char* expected;
    } cases[] = {
        {"Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=LABORATORY;"
         "Data Source=labsrv01",
         "Windows login (Integrated Security=SSPI), which cannot be used from here. Set the \"User\" and \"Password\""},
        {"Provider=SQLOLEDB.8;Password =hunter2;Initial Catalog=LABORATORY;Data Source=labsrv01", "needs a login"},
        {"Provider=SQLOLEDB.8;User ID=lab;Password =hunter2;Initial Catalog=LABORATORY", "names no Data Source"},
    };
    for (const auto& c : cases) {
        // Through the connection: a Data Source that is no folder reaches the server backend.
        ado::Connection conn;
        try {
            conn.Open(c.text);
            // Reached only when Open did not throw. It records the failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "opened: " << c.text.toStdString();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), ado::err::ConnectionFailed);
            EXPECT_TRUE(e.description().contains(c.expected)) << e.description().toStdString();
            // The password given in the connection string must not show up in an error text that
            // users may see or log.
            EXPECT_FALSE(e.description().contains("hunter2"));
        }
        EXPECT_EQ(conn.State(), ado::adStateClosed);
    }
}

// The string asks for a Windows login, as in the test above, but its Data Source is a path. The
// error must speak of the data folder, which shows that the path is looked at before the login.
TEST(OdbcMapping, APathIsAlwaysTheEmbeddedDatabase) {
    ado::Connection conn;
    try {
        conn.Open("Provider=SQLOLEDB.8;Integrated Security=SSPI;Initial Catalog=LABORATORY;Data Source=/no/such/folder");
        ADD_FAILURE() << "opened";
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().contains("is not a data folder")) << e.description().toStdString();
    }
}

TEST(OdbcDialect, NamesAreWrittenAsTheServerReadsThem) {
    using ado::odbc::Dialect;
    // PostgreSQL gets the database name as its schema, so Inventory..X becomes Inventory.X, and
    // dbo is dropped. A bracketed name with a blank turns into a double-quoted one. Without
    // arguments SQL Server's call has no parentheses, while PostgreSQL's keeps an empty pair.
    const struct {
        Dialect dialect;
        const char* name;
        int args;
        const char* expected;
    } calls[] = {
        {Dialect::SqlServer, "Lab_Get_PatientInformation", 1, "{CALL Lab_Get_PatientInformation(?)}"},
        {Dialect::SqlServer, " Inventory..Drug_AddStockCard ", 3, "{CALL Inventory..Drug_AddStockCard(?, ?, ?)}"},
        {Dialect::SqlServer, "LABORATORY.dbo.[Lab Odd]", 0, "{CALL LABORATORY.dbo.[Lab Odd]}"},
        {Dialect::PostgreSql, "Inventory..Drug_AddStockCard", 2, "{CALL Inventory.Drug_AddStockCard(?, ?)}"},
        {Dialect::PostgreSql, "LABORATORY.dbo.[Lab Odd]", 0, "{CALL LABORATORY.\"Lab Odd\"()}"},
        {Dialect::PostgreSql, "dbo.Lab_X", 0, "{CALL Lab_X()}"},
    };
    for (const auto& c : calls) EXPECT_EQ(ado::odbc::callText(c.dialect, c.name, c.args), c.expected) << c.name;
    // The name is written into the statement text and cannot be bound as a parameter, so anything
    // beyond a plain name has to throw, and so does an empty one.
    for (const char* bad : {"Lab_X; DROP TABLE t", "Lab_X /* c */", "Lab_X(1)", ""})
        EXPECT_THROW(ado::odbc::callText(Dialect::SqlServer, bad, 0), vb::Error) << bad;

    // The literal 'Db..Name' looks like a table name and must survive unchanged, as must the
    // parameter mark.
    const char* sql = "select * from Patient_Data..tbHospitalInfo h join dbo.tbX x on x.a = h.a where h.b = 'Db..Name' and c = ?";
    EXPECT_EQ(ado::odbc::statementText(Dialect::SqlServer, sql), sql);
    EXPECT_EQ(ado::odbc::statementText(Dialect::PostgreSql, sql),
              "select * from Patient_Data.tbHospitalInfo h join tbX x on x.a = h.a where h.b = 'Db..Name' and c = ?");
    EXPECT_EQ(ado::odbc::statementText(Dialect::PostgreSql, "SELECT [Name] FROM LABORATORY.dbo.[tb Spaced]"),
              "SELECT Name FROM LABORATORY.\"tb Spaced\"");

    // SQL Server opens its transaction with a statement, so that a savepoint right after it has one.
    EXPECT_FALSE(ado::odbc::driverTransactions(Dialect::SqlServer));
    // The second argument is the nesting level: level 1 opens the transaction, and level 2 sets a
    // savepoint with the level in its name.
    EXPECT_EQ(ado::odbc::transactionBegin(Dialect::SqlServer, 1), "BEGIN TRANSACTION");
    EXPECT_EQ(ado::odbc::transactionBegin(Dialect::SqlServer, 2), "SAVE TRANSACTION sorvane_tx2");
    // SQL Server reports an error for a rollback with no open transaction, hence the test of
    // @@TRANCOUNT.
    EXPECT_EQ(ado::odbc::transactionRollback(Dialect::SqlServer, 1), "IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
    EXPECT_TRUE(ado::odbc::driverTransactions(Dialect::PostgreSql));
    // A statement waits a bounded time for another workstation's lock.
    EXPECT_EQ(ado::odbc::lockTimeoutStatement(Dialect::SqlServer, 15), "SET LOCK_TIMEOUT 15000");
    EXPECT_EQ(ado::odbc::lockTimeoutStatement(Dialect::PostgreSql, 1), "SET lock_timeout = 1000");
    EXPECT_EQ(ado::odbc::dialectOf("SQL Server"), Dialect::SqlServer);
    EXPECT_EQ(ado::odbc::dialectOf("PostgreSQL"), Dialect::PostgreSql);
}
