/*
 * Builds a data folder with two SQLite catalogs and a set of stored procedures, then opens a
 * connection on it for a test. The catalog files are made first through plain handles, each with
 * its table for procedure sources. Only then can an ordinary connection open the folder and insert
 * the parsed procedures. AdoTest::SetUp repeats this for each test, so data written by one test is
 * not seen by another.
 */
#include "tests/ado/ado_fixture.h"

#include "platform/ado/procedure_source.h"
#include "platform/ado/sqlite_backend.h"
#include "platform/ado/sqlite_handle.h"
#include "tests/support/test_env.h"

#include <sqlite3.h>

namespace adotest {

namespace {

// Tests count on these rows: tbNote starts empty and tbItem holds three. NOCASE on Code lets 'a1'
// find 'A1', and the table name with a blank can only be reached quoted or in brackets.
const char* const mainSchema = R"(
CREATE TABLE tbNote (NoteID INTEGER PRIMARY KEY, Body TEXT, Amount REAL, TakenAt DATETIME, Extra TEXT);
CREATE TABLE tbItem (Code TEXT PRIMARY KEY COLLATE NOCASE, Name TEXT NOT NULL);
CREATE TABLE "tb Spaced" (x INTEGER);
INSERT INTO tbItem VALUES ('A1', 'Alpha'), ('B2', 'Beta'), ('C3', 'Gamma');
INSERT INTO "tb Spaced" VALUES (7);
)";

// Noted and Label hold the same text and differ only in declared type, DATETIME against TEXT. Row
// 2 is NULL in every column but its key.
const char* const otherSchema = R"(
CREATE TABLE tbOther (ID INTEGER PRIMARY KEY, Name TEXT, Noted DATETIME, Label TEXT);
INSERT INTO tbOther VALUES (1, 'one', '2024-03-05 14:30:00', '2024-03-05 14:30:00'), (2, NULL, NULL, NULL);
)";

// Several procedures are made to take a certain path. Counter with @Start 4 gives N 5 and 'low',
// with 5 gives 6 and 'high', and with 10 reaches 11, answers 'big' and returns before the last
// SELECT. HalfDone fails on a table that does not exist after its first insert has run, and
// Undeclared uses a parameter it never declares.
const char* const procedures = R"(
-- Stores one note and gives it back.
CREATE PROCEDURE Echo @Text, @Number, @When, @Nothing
AS
  INSERT INTO tbNote (Body, Amount, TakenAt, Extra) VALUES (@Text, @Number, @When, @Nothing);
  SELECT Body, Amount, TakenAt, Extra FROM tbNote WHERE NoteID = last_insert_rowid();
GO

CREATE PROCEDURE Other.dbo.Other_Count
AS
  SELECT count(*) AS n FROM tbOther;
GO

CREATE PROCEDURE ByMode (@Mode varchar(1), @Code varchar(10))
AS
  IF @Mode = '1' BEGIN
    SELECT Code, Name FROM tbItem WHERE Code = @Code;
  END
  ELSE IF @Mode = '3' BEGIN
    SELECT Name AS Reagent FROM tbItem ORDER BY Code;
  END
  ELSE BEGIN
    SELECT count(*) AS Items FROM tbItem
  END
GO

CREATE PROCEDURE Defaults @A, @B = 'b', @C int = NULL
AS
  SELECT @A AS A, @B AS B, @C AS C;
GO

CREATE PROCEDURE Counter @Start
AS
  SET NOCOUNT ON;
  DECLARE @n INT = @Start;
  SET @n = @n + 1;
  IF @n > 10 BEGIN
    SELECT 'big' AS Size;
    RETURN;
  END
  SELECT @n AS N, CASE WHEN @n > 5 THEN 'high' ELSE 'low' END AS Band;
GO

CREATE PROCEDURE Nested @Code
AS
  EXEC ByMode '1', @Code;
GO

CREATE PROCEDURE HalfDone @Body
AS
  INSERT INTO tbNote (Body) VALUES (@Body);
  INSERT INTO tbMissing (x) VALUES (1);
GO

CREATE PROCEDURE Refuse @Why
AS
  SELECT raiserror('Refused: ' || @Why);
GO

CREATE PROCEDURE Undeclared
AS
  SELECT @Nobody AS X;
GO

CREATE PROCEDURE NoRows @Body
AS
  INSERT INTO tbNote (Body) VALUES (@Body);
GO

CREATE FUNCTION fn_IsAge @Code
AS
  SELECT CASE WHEN @Code LIKE 'AGE%' THEN 1 ELSE 0 END;
GO
)";

// The procedures table must exist in every catalog before addProcedures runs, since the inserts go
// to the catalog each definition names.
void makeCatalog(const QString& path, const char* schema) {
    ado::sqlite::Handle h(path, true);
    h.exec(ado::sqlite::SqliteBackend::proceduresTableDdl());
    h.exec(QString::fromUtf8(schema));
}

void addProcedures(const QString& folder) {
    ado::Connection conn;
    conn.Open(connectionString(folder));
    for (const auto& def : ado::procedures::parseFile(QString::fromUtf8(procedures), QStringLiteral("MAIN"),
                                                      QStringLiteral("fixture.sql"))) {
        // The first catalog is addressed by SQLite's own schema name, main; another catalog keeps
        // its name, so a definition for Other goes into Other.sorvane_procedures.
        const QString schema = def.catalog.compare(QLatin1String("MAIN"), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("main")
                                   : def.catalog;
        // The schema is put into the text because SQL cannot bind an identifier; name, kind and
        // source are bound as values.
        conn.Execute(QStringLiteral("INSERT INTO %1.sorvane_procedures (name, kind, source) VALUES (?, ?, ?)").arg(schema),
                     {def.name, def.kind == ado::procedures::Kind::Function ? "F" : "P", def.source});
    }
}

}  // namespace

QString makeFolder(const QString& name) {
    const QString folder = testenv::freshDir(name);
    makeCatalog(folder + QStringLiteral("/MAIN.db"), mainSchema);
    makeCatalog(folder + QStringLiteral("/Other.db"), otherSchema);
    addProcedures(folder);
    return folder;
}

// The folder comes last, so a test can append further pairs such as ";User ID=lab" to the result.
QString connectionString(const QString& folder) {
    return QStringLiteral("Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
                          "Initial Catalog=MAIN;Data Source=") +
           folder;
}

void AdoTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name together give each test its own folder, such as
    // AdoTest_TwoWorkstationsShareTheFolder.
    folder = makeFolder(QString::fromUtf8(info->test_suite_name()) + u'_' + QString::fromUtf8(info->name()));
    conn = std::make_shared<ado::Connection>();
    conn->Open(connectionString(folder));
}

}  // namespace adotest
