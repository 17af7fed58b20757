/*
 * Gives the same tests a ready database on either backend, an embedded data folder or a PostgreSQL
 * server reached over ODBC. SetUp branches on the test parameter: one path builds new catalog
 * files for the test, the other creates the server database once per program and empties its note
 * tables for each test. Both paths leave the address in the fixture's fields, which are saved as
 * settings before a connection is opened from them. The embedded and server SQL describe the same
 * tables, rows and procedures, so a change to one needs its counterpart in the other.
 */
#include "tests/ado_conformance/conformance_fixture.h"

#include "entry/conn_settings.h"
#include "platform/ado/odbc/odbc_connection_string.h"
#include "platform/ado/procedure_source.h"
#include "platform/ado/sqlite_backend.h"
#include "platform/ado/sqlite_handle.h"
#include "platform/settings/settings.h"
#include "tests/ado_conformance/postgres_server.h"
#include "tests/support/test_env.h"

#include <cstdio>

namespace conformance {

namespace {

// The embedded backend: one file per catalog, procedures as source text.
const char* const embeddedLab = R"(
CREATE TABLE tbNote (NoteID INTEGER PRIMARY KEY, Body TEXT, Amount REAL, Count INTEGER, TakenAt DATETIME, Extra TEXT);
CREATE TABLE tbItem (Code TEXT PRIMARY KEY, Name TEXT NOT NULL);
INSERT INTO tbItem VALUES ('A1', 'Alpha'), ('B2', 'Beta'), ('C3', 'Gamma');
CREATE TABLE tbLink (NoteID INTEGER REFERENCES tbNote (NoteID) DEFERRABLE INITIALLY DEFERRED);
)";

// Row 2 has a NULL name, so that a test can read a Null field as well as a text. The server script
// inserts the same two rows.
const char* const embeddedOther = R"(
CREATE TABLE tbOther (ID INTEGER PRIMARY KEY, Name TEXT);
INSERT INTO tbOther VALUES (1, 'one'), (2, NULL);
)";

const char* const embeddedProcedures = R"(
CREATE PROCEDURE Note_Add @Body, @Amount, @Count, @TakenAt, @Extra
AS
  INSERT INTO tbNote (Body, Amount, Count, TakenAt, Extra) VALUES (@Body, @Amount, @Count, @TakenAt, @Extra);
  SELECT NoteID, Body, Amount, Count, TakenAt, Extra FROM tbNote WHERE NoteID = last_insert_rowid();
GO

CREATE PROCEDURE Item_Find @Code
AS
  SELECT Code, Name FROM tbItem WHERE Code = @Code;
GO

CREATE PROCEDURE Note_TwoSets @Body
AS
  INSERT INTO tbNote (Body) VALUES (@Body);
  SELECT 'first' AS Which;
  SELECT Code, Name FROM tbItem ORDER BY Code;
GO

CREATE PROCEDURE Note_FailLate @Body
AS
  INSERT INTO tbNote (Body) VALUES (@Body);
  SELECT 'first' AS Which;
  SELECT raiserror('Refused after a result set');
GO

CREATE PROCEDURE Other.dbo.Other_Count
AS
  SELECT count(*) AS n FROM tbOther;
GO
)";

// The same for PostgreSQL: a catalog is a schema; a procedure with several
// result sets returns its cursors, which the driver reads as result sets.
const char* const serverSchema = R"(
CREATE SCHEMA lab;
CREATE SCHEMA other;
CREATE TABLE lab.tbNote (NoteID serial PRIMARY KEY, Body text, Amount float8, Count integer, TakenAt timestamp(3), Extra text);
CREATE TABLE lab.tbItem (Code varchar(10) PRIMARY KEY, Name text NOT NULL);
INSERT INTO lab.tbItem VALUES ('A1', 'Alpha'), ('B2', 'Beta'), ('C3', 'Gamma');
CREATE TABLE other.tbOther (ID integer PRIMARY KEY, Name text);
INSERT INTO other.tbOther VALUES (1, 'one'), (2, NULL);
CREATE TABLE lab.tbLink (NoteID integer REFERENCES lab.tbNote (NoteID) DEFERRABLE INITIALLY DEFERRED);

-- A note with this body breaks the session's link while the server commits.
CREATE FUNCTION lab.cut_link() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pg_terminate_backend(pg_backend_pid());
  RETURN NULL;
END $$;
CREATE CONSTRAINT TRIGGER tbNote_cut_link AFTER INSERT ON lab.tbNote DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW WHEN (NEW.Body = 'link lost at commit') EXECUTE FUNCTION lab.cut_link();

CREATE FUNCTION lab.raiserror(message text) RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  RAISE EXCEPTION '%', message;
END $$;

CREATE FUNCTION lab.Note_Add(p_body text, p_amount float8, p_count integer, p_takenat timestamp, p_extra text)
  RETURNS TABLE (NoteID integer, Body text, Amount float8, Count integer, TakenAt timestamp(3), Extra text)
  LANGUAGE sql AS $$
  INSERT INTO lab.tbNote (Body, Amount, Count, TakenAt, Extra) VALUES (p_body, p_amount, p_count, p_takenat, p_extra)
  RETURNING NoteID, Body, Amount, Count, TakenAt, Extra
$$;

CREATE FUNCTION lab.Item_Find(p_code text) RETURNS TABLE (Code varchar, Name text) LANGUAGE sql AS $$
  SELECT i.Code, i.Name FROM lab.tbItem i WHERE i.Code = p_code
$$;

CREATE FUNCTION lab.Note_TwoSets(p_body text, OUT a refcursor, OUT b refcursor) LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO lab.tbNote (Body) VALUES (p_body);
  OPEN a FOR SELECT 'first'::text AS Which;
  OPEN b FOR SELECT Code, Name FROM lab.tbItem ORDER BY Code;
END $$;

CREATE FUNCTION lab.Note_FailLate(p_body text, OUT a refcursor, OUT b refcursor) LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO lab.tbNote (Body) VALUES (p_body);
  OPEN a FOR SELECT 'first'::text AS Which;
  -- (A cursor that fails only when the driver reads it crashes this driver.)
  RAISE EXCEPTION 'Refused after a result set';
END $$;

CREATE FUNCTION other.Other_Count() RETURNS TABLE (n bigint) LANGUAGE sql AS $$
  SELECT count(*) FROM other.tbOther
$$;
)";

// The file name Lab.db, the embedded connection string and the server SQL spell this name out
// again, so they must change with it.
constexpr const char* Catalog = "Lab";

// The procedures table goes into each catalog file, because embeddedFolder stores every procedure
// in the catalog it belongs to.
void makeCatalog(const QString& path, const char* schema) {
    ado::sqlite::Handle h(path, true);
    h.exec(ado::sqlite::SqliteBackend::proceduresTableDdl());
    h.exec(QString::fromUtf8(schema));
}

// Must run inside a test, since the folder is named after the current one. A parameterized test's
// name contains a slash, which would read as a subfolder: Adds/Embedded becomes Adds_Embedded.
QString embeddedFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = testenv::freshDir(QString::fromUtf8(info->name()).replace(u'/', u'_'));
    makeCatalog(folder + QStringLiteral("/Lab.db"), embeddedLab);
    makeCatalog(folder + QStringLiteral("/Other.db"), embeddedOther);
    ado::Connection c;
    c.Open(QStringLiteral("Initial Catalog=Lab;Data Source=") + folder);
    for (const auto& def : ado::procedures::parseFile(QString::fromUtf8(embeddedProcedures), QString::fromLatin1(Catalog),
                                                      QStringLiteral("conformance.sql"))) {
        // The connection's own catalog goes by the schema name main, the other by its catalog
        // name. Item_Find therefore lands in main.sorvane_procedures and Other_Count in
        // Other.sorvane_procedures.
        const QString schema = def.catalog.compare(QLatin1String(Catalog), Qt::CaseInsensitive) == 0 ? QStringLiteral("main")
                                                                                                      : def.catalog;
        // A schema name cannot be a bound parameter, so it is put into the text. The source is
        // bound, which lets its own quotes, as in 'first', pass unescaped.
        c.Execute(QStringLiteral("INSERT INTO %1.sorvane_procedures (name, kind, source) VALUES (?, 'P', ?)").arg(schema),
                  {def.name, def.source});
    }
    return folder;
}

// The server's database, made once per program; each test starts from its rows.
PostgresServer* serverDatabase(QString& whyNot) {
    // Kept across tests, so the database and its schema are created only by the first test that
    // reaches the server.
    static bool made = false;
    PostgresServer* s = PostgresServer::instance(whyNot);
    if (!s) return nullptr;
    if (!made) {
        // Sent through the postgres database because Lab does not exist yet. The quotes keep the
        // capital L, which PostgreSQL would otherwise fold to lower case.
        s->psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE \"Lab\""));
        s->psql(QString::fromLatin1(Catalog), QString::fromUtf8(serverSchema));
        // The catalog of the connection is found first, as on the laboratory's server.
        s->psql(QStringLiteral("postgres"), QStringLiteral("ALTER DATABASE \"Lab\" SET search_path = lab, public"));
        made = true;
    }
    // Both tables go in one statement because tbLink refers to tbNote, and PostgreSQL refuses to
    // truncate a referenced table alone. Restarting the identity makes the first NoteID 1 again.
    // The rows of tbItem and tbOther are not restored here, so a test that changes them affects
    // later ones.
    s->psql(QString::fromLatin1(Catalog), QStringLiteral("TRUNCATE lab.tbNote, lab.tbLink RESTART IDENTITY"));
    return s;
}

}  // namespace

// This becomes the last part of the test's name, where googletest accepts only letters, digits and
// underscores.
std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Embedded ? "Embedded" : "PostgresOdbc";
}

// On the embedded path user, password and driver stay empty.
void ConformanceTest::SetUp() {
    if (GetParam() == Backend::Embedded) {
        server = embeddedFolder();
    } else {
        QString whyNot;
        PostgresServer* s = serverDatabase(whyNot);
        if (!s) {
            // FAIL and GTEST_SKIP both return from SetUp, so without a server no settings are
            // written and conn stays null.
            if (PostgresServer::required())
                FAIL() << "The PostgreSQL part of the conformance suite must run under CI: " << whyNot.toStdString();
            static bool told = false;
            if (!told) std::fprintf(stderr, "The PostgreSQL part of the conformance suite is skipped: %s\n", qPrintable(whyNot));
            told = true;
            GTEST_SKIP() << "PostgreSQL part skipped: " << whyNot.toStdString();
        }
        server = s->dataSource();
        user = s->user();
        password = s->password();
        driver = s->driver();
    }
    // The settings come first, because open builds its connection string from them.
    writeSettings();
    conn = open();
}

void ConformanceTest::writeSettings() const {
    const QString app = QString::fromLatin1(settings::Application);
    const QString connection = QString::fromLatin1(settings::ConnectionSection);
    settings::SaveSetting(app, connection, QString::fromLatin1(settings::UserKey), user);
    settings::SaveSetting(app, connection, QString::fromLatin1(settings::PasswordKey), password);
    settings::SaveSetting(app, connection, QString::fromLatin1(settings::ServerKey), server);
    // The embedded backend has no use for a driver, so the ODBC section is written for the server
    // alone.
    if (GetParam() == Backend::PostgresOdbc) {
        const QString odbc = QString::fromLatin1(ado::odbc::SettingsSection);
        settings::SaveSetting(app, odbc, QStringLiteral("Driver"), driver);
        // Cursors of a function come back as its result sets; no driver log files.
        settings::SaveSetting(app, odbc, QStringLiteral("Options"), QStringLiteral("FetchRefcursors=1;CommLog=0;Debug=0"));
        settings::SaveSetting(app, odbc, QStringLiteral("LockTimeout"), QStringLiteral("1"));
    }
}

QString ConformanceTest::connectionString() const {
    return lab::ConnSettings().connStr(lab::regString, QString::fromLatin1(Catalog));
}

report::LogOnInfo ConformanceTest::logon() const { return {server, QString::fromLatin1(Catalog), user, password}; }

// Each call makes a separate connection, with a session and transactions independent of conn.
std::shared_ptr<ado::Connection> ConformanceTest::open() const {
    auto c = std::make_shared<ado::Connection>();
    c->Open(connectionString());
    return c;
}

// Counts on a new connection, so rows that conn has not committed are left out. The condition is
// pasted into the SQL as it stands, and an empty one counts every note. asLong does not convert,
// so the count has to arrive as a Long from both backends.
int ConformanceTest::notes(const QString& where) const {
    auto other = open();
    return other->Execute(QStringLiteral("SELECT count(*) FROM tbNote") + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        ->Fields(0)
        .asLong();
}

// Sessions are chosen by database, so conn and any other connection to Lab are cut. The command
// itself runs in the postgres database.
void dropServerSessions() {
    QString whyNot;
    PostgresServer* s = PostgresServer::instance(whyNot);
    // A failed assertion returns from this function only; the calling test carries on unless it
    // checks for the failure.
    ASSERT_TRUE(s) << whyNot.toStdString();
    s->psql(QStringLiteral("postgres"), QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                     "WHERE datname = 'Lab' AND pid <> pg_backend_pid()"));
}

}  // namespace conformance
