/*
 * Checks the two stages that turn procedure source text into something that can run. parseFile and
 * parseDefinition split text into definitions with a catalog, parameters, defaults and a starting
 * line, and compile turns a body into a tree of steps. No database is opened: the tests go from
 * strings straight to structures, and malformed input must throw vb::Error in either stage.
 */
#include "platform/ado/errors.h"
#include "platform/ado/procedure_program.h"
#include "platform/ado/procedure_source.h"

#include <gtest/gtest.h>

using namespace ado::procedures;

TEST(ProcedureSource, BlocksCatalogsParametersAndDefaults) {
    // GO alone on a line ends a block in either case, but the 'GO' inside a literal doesn't. A
    // three-part name sets the catalog of its own definition, and USE sets it for what follows.
    const QString file = QStringLiteral(
        "-- header comment\n"
        "CREATE PROCEDURE Lab_A @RequestNum\n"
        "AS\n"
        "  SELECT 1 AS x WHERE @RequestNum = 'GO';\n"
        "GO\n"
        "\n"
        "create proc Inventory.dbo.Drug_B (@One varchar(10), @Two int = 0, @Three = 'it''s', @Four = NULL OUTPUT)\n"
        "as select @One;\n"
        "go\n"
        "USE Build_File\n"
        "GO\n"
        "CREATE FUNCTION fn_C @Code RETURNS int AS SELECT 1;\n");
    // LABORATORY is the catalog for definitions that have none from their name or from a USE line.
    const auto defs = parseFile(file, "LABORATORY", "procedures/x.sql");
    ASSERT_EQ(defs.size(), 3u);

    EXPECT_EQ(defs[0].name, "Lab_A");
    EXPECT_EQ(defs[0].catalog, "LABORATORY");
    ASSERT_EQ(defs[0].parameters.size(), 1u);
    EXPECT_EQ(defs[0].parameters[0].name, "RequestNum");
    EXPECT_FALSE(defs[0].parameters[0].hasDefault);
    EXPECT_TRUE(defs[0].body.contains("= 'GO'"));

    EXPECT_EQ(defs[1].catalog, "Inventory");
    EXPECT_EQ(defs[1].name, "Drug_B");
    ASSERT_EQ(defs[1].parameters.size(), 4u);
    EXPECT_EQ(defs[1].parameters[1].defaultValue, vb::Variant(0));
    // The default is stored as a value, so the outer quotes go and the doubled apostrophe becomes
    // one.
    EXPECT_EQ(defs[1].parameters[2].defaultValue, vb::Variant("it's"));
    EXPECT_TRUE(defs[1].parameters[3].defaultValue.isNull());
    EXPECT_EQ(defs[0].line, 2);
    EXPECT_EQ(defs[1].line, 7);

    EXPECT_EQ(defs[2].kind, Kind::Function);
    EXPECT_EQ(defs[2].catalog, "Build_File");
    ASSERT_EQ(defs[2].parameters.size(), 1u);
}

TEST(ProcedureSource, ErrorsNameTheFileAndLine) {
    const QString file = QStringLiteral("CREATE PROCEDURE A AS SELECT 1;\nGO\nCREATE PROCEDURE B Code AS SELECT 1;\nGO\n");
    try {
        parseFile(file, "LABORATORY", "procedures/bad.sql");
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().startsWith("procedures/bad.sql:3:")) << e.description().toStdString();
    }
    EXPECT_THROW(parseDefinition("SELECT 1"), vb::Error);
    EXPECT_THROW(parseDefinition("CREATE PROCEDURE A @x"), vb::Error);  // no AS
    // Parameter names are compared without case, so @x and @X are a duplicate.
    EXPECT_THROW(parseDefinition("CREATE PROCEDURE A @x, @X AS SELECT 1"), vb::Error);
}

TEST(ProcedureProgram, ControlFlowCompilesIntoSteps) {
    const ado::sql::CatalogMap map{"LABORATORY", {"Build_File"}};
    const Program p = compile(u"SET NOCOUNT ON; DECLARE @a int = 1, @b varchar(3);\n"
                              u"IF @a = 1 BEGIN SELECT CASE WHEN @a = 1 THEN 'x' END AS c FROM Build_File..t END\n"
                              u"ELSE IF @a = 2 BEGIN SELECT 2; END ELSE BEGIN RETURN; END\n"
                              u"EXEC dbo.Other @a, 'q;'; SELECT 3",
                              map);
    // SET NOCOUNT ON yields no step and the DECLARE yields one for each variable, so the five are
    // two Declares, the If, the Exec and the last SELECT.
    ASSERT_EQ(p.steps.size(), 5u);
    EXPECT_EQ(p.steps[0].kind, Step::Kind::Declare);
    EXPECT_EQ(p.steps[0].sql, "1");
    EXPECT_EQ(p.steps[1].variable, "b");
    const Step& s = p.steps[2];
    ASSERT_EQ(s.kind, Step::Kind::If);
    EXPECT_EQ(s.sql, "@a = 1");
    ASSERT_EQ(s.then.size(), 1u);
    // The END of the CASE must not close the BEGIN block, and catalog names are already rewritten
    // here.
    EXPECT_EQ(s.then[0].sql, "SELECT CASE WHEN @a = 1 THEN 'x' END AS c FROM Build_File.t");
    // ELSE IF becomes an If step nested in the otherwise branch, not a step beside the first.
    ASSERT_EQ(s.otherwise.size(), 1u);
    EXPECT_EQ(s.otherwise[0].kind, Step::Kind::If);
    EXPECT_EQ(s.otherwise[0].otherwise.at(0).kind, Step::Kind::Return);
    EXPECT_EQ(p.steps[3].kind, Step::Kind::Exec);
    EXPECT_EQ(p.steps[3].target, "dbo.Other");
    // The semicolon in 'q;' doesn't end the statement. Arguments stay SQL text, quotes included.
    EXPECT_EQ(p.steps[3].args, QStringList({"@a", "'q;'"}));
    EXPECT_EQ(p.steps[4].sql, "SELECT 3");
}

TEST(ProcedureProgram, UnbalancedBlocksAreErrors) {
    const ado::sql::CatalogMap map{"LABORATORY", {}};
    // In turn: an IF without BEGIN, a BEGIN without END, an END without BEGIN, an ELSE without IF,
    // and a transaction opened in a body.
    for (const char16_t* body : {u"IF @a = 1 SELECT 1;", u"IF @a = 1 BEGIN SELECT 1;", u"SELECT 1; END",
                                 u"ELSE BEGIN SELECT 1; END", u"BEGIN TRANSACTION; SELECT 1;"})
        EXPECT_THROW(compile(body, map), vb::Error) << QString::fromUtf16(body).toStdString();
}
