// Creating the database from the scripts, with the files other areas add.
#include "database/lab_database.h"
#include "tests/database/demo_database.h"
#include "tests/support/test_env.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A copy of the compiled-in scripts that a test may add files to.
QString scriptsCopy(const QString& name) {
    const QString to = testenv::freshDir(name);
    QDirIterator it(":/sorvane/database", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // Cutting off the resource prefix keeps the subfolder: ":/sorvane/database/demo/x.sql"
        // becomes "/demo/x.sql" under the target folder.
        const QString target = to + from.mid(QStringLiteral(":/sorvane/database").size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(from, target);
        // Files copied out of Qt resources are read-only. Owner write access lets a test overwrite
        // a copied script and lets the folder be cleaned up.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    return to;
}

// Replaces the whole content if the file exists. A failed open is recorded as a failure and leaves
// this helper only; the calling test goes on.
void write(const QString& path, const char* text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Runs the body and returns the description of the vb::Error it throws. A body that throws nothing
// is itself a test failure and gives an empty text; an exception of another type is not caught
// here.
QString errorOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const vb::Error& e) {
        return e.description();
    }
    ADD_FAILURE() << "no error";
    return {};
}

}  // namespace

TEST(CreateDatabase, MakesTheFourCatalogs) {
    const QString folder = testenv::freshDir("empty-db");
    EXPECT_FALSE(labdb::databaseExists(folder));
    // The result tells whether a database was made: true on the fresh folder, false on the second
    // call, which finds one. The second argument is false, so no demo rows are loaded and the
    // request count below is 0.
    EXPECT_TRUE(labdb::ensureDatabase(folder, false));
    EXPECT_TRUE(labdb::databaseExists(folder));
    EXPECT_FALSE(labdb::ensureDatabase(folder, false));
    auto conn = dbtest::open(folder);
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM tbLabRequest")->Fields(0), vb::Variant(0));
    EXPECT_EQ(conn->CallProcedure("Lab_Get_PatientInformation", {"100001"})->RecordCount(), 0);
    // Nothing but the catalogs (and their write-ahead logs while open) is in the folder.
    for (const QString& f : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        EXPECT_TRUE(f.contains(".db")) << f.toStdString();
}

// The three kinds of script build on each other: the schema files add a column and tables, the
// procedures select from them, and the demo script fills them. A procedure's columns are checked
// while the database is being created, so the schema has to be in place first.
TEST(CreateDatabase, AppliesTheFilesOfOtherAreasInTheDocumentedOrder) {
    const QString scripts = scriptsCopy("scripts-extra");
    // The part of a schema file's name before the underscore picks the catalog, here LABORATORY,
    // and Inventory for the next file. A name that matches no catalog is an error, as the failing
    // cases below show.
    write(scripts + "/schema/LABORATORY_zz.sql",
          "ALTER TABLE tbLabRequest ADD COLUMN Priority TEXT;\n"
          "CREATE TABLE tbZz (RequestNum TEXT PRIMARY KEY, Note TEXT);\n");
    write(scripts + "/schema/Inventory_zz.sql", "CREATE TABLE tbZzStock (Item TEXT);\n");
    // Procedures belong to LABORATORY until a USE line switches the catalog, so Zz_Stock is
    // created in Inventory and is called below with that prefix.
    write(scripts + "/procedures/zz.sql",
          "CREATE PROCEDURE Lab_Zz_Get @RequestNum AS\n"
          "  SELECT z.Note, r.Priority FROM tbZz z JOIN tbLabRequest r ON r.RequestNum = z.RequestNum\n"
          "  WHERE z.RequestNum = @RequestNum;\nGO\n"
          "USE Inventory\nGO\n"
          "CREATE PROCEDURE Zz_Stock AS SELECT count(*) AS n FROM tbZzStock;\nGO\n");
    // Runs after entry.sql: it may change the base rows.
    write(scripts + "/demo/zz.sql",
          "UPDATE tbLabRequest SET Priority = 'STAT' WHERE RequestNum = '100001';\n"
          "INSERT INTO tbZz VALUES ('100001', 'note; with -- marks');\n"
          "INSERT INTO Inventory..tbZzStock VALUES ('x');\n"
          "EXEC Inventory.dbo.Drug_AddStockCard 'CS', 'M', 'L1', 'I0001', 'd', 'CS', 'CH1', 1, 0, 1, 'u', 'PRN', '',"
          " 'D', 'u', 'L', 'L', 'OPD', '', '', 'I', 0, 1, '', 0, '', '', '', 1, 0, '', '', '';\n");
    const QString folder = testenv::freshDir("db-extra");
    labdb::createDatabaseFrom(folder, true, scripts);
    auto conn = dbtest::open(folder);
    auto rs = conn->CallProcedure("Lab_Zz_Get", {"100001"});
    ASSERT_EQ(rs->RecordCount(), 1);
    // The semicolon and the two dashes stand inside a quoted text. Splitting the script at them,
    // or cutting it off as a comment, would break the INSERT or shorten the note.
    EXPECT_EQ(rs->Fields("Note"), vb::Variant("note; with -- marks"));
    EXPECT_EQ(rs->Fields("Priority"), vb::Variant("STAT"));
    EXPECT_EQ(conn->CallProcedure("Inventory..Zz_Stock")->Fields("n"), vb::Variant(1));
    // The third argument of the EXEC in the demo script, 'L1', is found again in Arg03, which
    // shows that a demo script can call a procedure of another catalog.
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L1'")->Fields(0), vb::Variant(1));
}

TEST(CreateDatabase, AFailingScriptNamesItsLineAndChangesNothing) {
    const QString folder = dbtest::demoCopy("db-kept");
    const struct {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"/demo/zz.sql", "INSERT INTO tbLabLogbook (RequestNum) VALUES ('x');\n\nINSERT INTO tbNowhere VALUES (1);\n",
         "demo/zz.sql:3: no such table: tbNowhere"},
        {"/schema/Build_File_zz.sql", "CREATE TABLE tbA (x);\nCREATE TABLE tbA (y);\n",
         "schema/Build_File_zz.sql:2: table tbA already exists"},
        {"/schema/Nowhere_zz.sql", "CREATE TABLE tbA (x);\n", "schema/Nowhere_zz.sql names no catalog"},
        {"/procedures/zz.sql", "CREATE PROCEDURE Lab_Get_PatientInformation @x AS SELECT 1;\nGO\n",
         "procedures/zz.sql:1: Lab_Get_PatientInformation is defined twice in LABORATORY (also in procedures/entry.sql)"},
        {"/procedures/zz.sql", "\n\nCREATE PROCEDURE Lab_Zz @x AS SELECT Nope FROM tbLabRequest;\nGO\n",
         "procedures/zz.sql:3: Lab_Zz: no such column: Nope"},
        {"/procedures/zz.sql", "CREATE PROCEDURE Lab_Zz @x AS IF @x = 1 SELECT 1;\nGO\n",
         "procedures/zz.sql:1: IF needs BEGIN"},
    };
    for (const auto& c : cases) {
        // The same folder name is used for each case, which relies on freshDir handing back an
        // empty folder. A bad file left from the case before could fail first and give the wrong
        // message.
        const QString scripts = scriptsCopy("scripts-bad");
        write(scripts + c.file, c.text);
        const QString message = errorOf([&] { labdb::createDatabaseFrom(folder, true, scripts); });
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
    }
    // The database that was there is still the demo one, and no work files are left.
    auto conn = dbtest::open(folder);
    // This request exists only with the demo rows, so finding it shows that the failed builds did
    // not replace the database with an empty or partial one.
    EXPECT_EQ(conn->CallProcedure("Lab_Get_PatientInformation", {"100001"})->RecordCount(), 1);
    // Hidden entries are listed too, so a work file whose name starts with a dot would also be
    // noticed.
    for (const QString& f : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        EXPECT_TRUE(f.contains(".db")) << f.toStdString();
}
