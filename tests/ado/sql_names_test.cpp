/*
 * Checks the translation of SQL Server names and syntax into the form the embedded database
 * accepts, and the splitting of procedure names into catalog and name. Both work on text alone:
 * rewrite takes a whole statement and a catalog map, while parseQualifiedName takes a single name.
 */
#include "platform/ado/errors.h"
#include "platform/ado/sql_names.h"

#include <gtest/gtest.h>

using namespace ado::sql;

namespace {

// The first name is the main catalog, which rewrite turns into main. The others keep the spelling
// given here, so patient_data comes out as Patient_Data.
CatalogMap labMap() { return CatalogMap{"LABORATORY", {"Patient_Data", "Build_File", "Inventory"}}; }

}  // namespace

TEST(SqlNames, RewritesTheServersNamesAndNothingElse) {
    // Some pairs differ in one detail only. A table in LABORATORY becomes main.tbLabLogbook, but a
    // function loses its qualifier altogether. ISNULL changes only as a call, not as the operator
    // after a. Brackets become double quotes, with a quote inside doubled. An unknown catalog
    // keeps its name and just loses the empty owner.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"select * from Patient_Data..tbHospitalInfo", "select * from Patient_Data.tbHospitalInfo"},
        {"SELECT * FROM patient_data.dbo.tbPatient p", "SELECT * FROM Patient_Data.tbPatient p"},
        {"SELECT * FROM LABORATORY..tbLabLogbook", "SELECT * FROM main.tbLabLogbook"},
        {"SELECT * FROM Laboratory.dbo.tbLabLogbook", "SELECT * FROM main.tbLabLogbook"},
        {"SELECT * FROM LABORATORY.tbLabLogbook", "SELECT * FROM main.tbLabLogbook"},
        {"SELECT * FROM dbo.tbLabLogbook", "SELECT * FROM tbLabLogbook"},
        {"SELECT [Ward Name], [x\"y] FROM [dbo].[tbWard]", "SELECT \"Ward Name\", \"x\"\"y\" FROM \"tbWard\""},
        {"SELECT r.RequestNum, r.* FROM tbLabRequest r", "SELECT r.RequestNum, r.* FROM tbLabRequest r"},
        {"SELECT Build_File.dbo.tbCoDoctor.DoctorID FROM Build_File..tbCoDoctor",
         "SELECT Build_File.tbCoDoctor.DoctorID FROM Build_File.tbCoDoctor"},
        // Literals and comments are never touched.
        {"SELECT 'Patient_Data..tbX', N'dbo.[y]' -- Db..T\nFROM t", "SELECT 'Patient_Data..tbX', 'dbo.[y]' -- Db..T\nFROM t"},
        {"SELECT isnull(a, 'x'), ISNULL (b, 0), a ISNULL FROM t", "SELECT ifnull(a, 'x'), ifnull (b, 0), a ISNULL FROM t"},
        {"SELECT dbo.fn_LabIsAgeNValueFormat(?) AS IsAge", "SELECT fn_LabIsAgeNValueFormat(?) AS IsAge"},
        {"SELECT LABORATORY.dbo.fn_X(@a)", "SELECT fn_X(@a)"},
        {"INSERT INTO Inventory..tbStockCard (Arg01) VALUES (@a)", "INSERT INTO Inventory.tbStockCard (Arg01) VALUES (@a)"},
        {"SELECT * FROM Unknown..tbX", "SELECT * FROM Unknown.tbX"},
        {"SELECT getdate() as serverdate", "SELECT getdate() as serverdate"},
    };
    for (const auto& c : cases) EXPECT_EQ(rewrite(QString::fromUtf8(c.in), labMap()), QString::fromUtf8(c.out)) << c.in;
}

TEST(SqlNames, AnUnclosedLiteralIsAnError) {
    // A string, a bracketed name and a comment that never close each throw, instead of the rest of
    // the text being taken as part of them.
    EXPECT_THROW(rewrite(u"SELECT 'abc", labMap()), vb::Error);
    EXPECT_THROW(rewrite(u"SELECT [abc", labMap()), vb::Error);
    EXPECT_THROW(rewrite(u"SELECT 1 /* open", labMap()), vb::Error);
}

TEST(SqlNames, QualifiedProcedureNames) {
    // The catalog comes back as written, without a lookup in a map, so Laboratory keeps its case.
    // In a two-part name dbo is the owner and leaves the catalog empty, while LABORATORY is taken
    // as the catalog. Outer spaces are dropped, but those inside brackets stay.
    const struct {
        const char* in;
        const char* catalog;
        const char* name;
    } cases[] = {
        {"Inventory.dbo.Drug_AddStockCard", "Inventory", "Drug_AddStockCard"},
        {"Laboratory..SorvaneDLL_SaveToLogbook", "Laboratory", "SorvaneDLL_SaveToLogbook"},
        {"dbo.Lab_X", "", "Lab_X"},
        {"[Lab X]", "", "Lab X"},
        {" lab_getReagentInfo ", "", "lab_getReagentInfo"},
        {"LABORATORY.Lab_X", "LABORATORY", "Lab_X"},
    };
    for (const auto& c : cases) {
        const QualifiedName q = parseQualifiedName(QString::fromUtf8(c.in));
        EXPECT_EQ(q.catalog, QString::fromUtf8(c.catalog)) << c.in;
        EXPECT_EQ(q.name, QString::fromUtf8(c.name)) << c.in;
    }
    // Text after the name is refused, and so is a string literal in place of a name.
    EXPECT_THROW(parseQualifiedName("Lab_X; DROP TABLE t"), vb::Error);
    EXPECT_THROW(parseQualifiedName("'x'"), vb::Error);
}
