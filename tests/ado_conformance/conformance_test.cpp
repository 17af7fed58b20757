/*
 * Runs one set of database checks on two backends, an embedded SQLite database and PostgreSQL over
 * ODBC, and expects the same visible results from both through ado::Connection. Most tests work on
 * the fixture's connection `conn`, check what was stored with the fixture's notes() count, and
 * pass calls that should fail to errorOf(), whose vb::Error is then compared by number and text.
 * Where the backends need different steps or give different results, the test asks GetParam(). A
 * second suite runs on the server alone and deals with broken links, logins and row locks. A
 * global test environment stops the PostgreSQL server after the last test.
 */
#include "tests/ado_conformance/conformance_fixture.h"

#include "platform/ado/sqlite_vfs.h"
#include "platform/report/table_reader.h"
#include "tests/ado_conformance/postgres_server.h"

#include <QElapsedTimer>
#include <ctime>
#include <chrono>
#include <functional>
#include <thread>

using namespace conformance;

TEST_P(ConformanceTest, OpensAndNeverShowsThePassword) {
    EXPECT_EQ(conn->State(), ado::adStateOpen);
    // Every string contains the empty string, so without a password the check below would fail and
    // mean nothing.
    if (!password.isEmpty()) {
        EXPECT_FALSE(conn->ConnectionString().contains(password));
    }
    auto rs = conn->Execute("SELECT Code, Name FROM tbItem ORDER BY Code");
    EXPECT_EQ(rs->RecordCount(), 3);
    // The field is read without any move, so a fresh recordset has to stand on its first row. The
    // lower-case "name" also needs field names to be found whatever their case.
    EXPECT_EQ(rs->Fields("name"), vb::Variant("Alpha"));
    conn->Close();
    EXPECT_EQ(conn->State(), ado::adStateClosed);
}

TEST_P(ConformanceTest, TextCommandsBindTheirValues) {
    // Holds quotes, a statement separator, a comment mark, brackets, a parameter mark and a
    // wildcard. If the value were pasted into the SQL, or its own ? were taken for a parameter,
    // the insert or the search by equality below would go wrong.
    const QString tricky = QStringLiteral("O'Brien; DROP TABLE tbNote; -- \"quoted\" [x] ? %");
    long long affected = 0;
    conn->Execute("INSERT INTO tbNote (Body, Count) VALUES (?, ?)", {tricky, 3}, &affected);
    EXPECT_EQ(affected, 1);
    auto rs = conn->Execute("SELECT Body, Count FROM tbNote WHERE Body = ? AND Count > ?", {tricky, 2});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("body"), vb::Variant(tricky));
    // The laboratory's names of other catalogs.
    for (const char* sql : {"SELECT Name FROM Other..tbOther WHERE ID = ?", "SELECT Name FROM Other.dbo.tbOther WHERE ID = ?",
                            "SELECT Name FROM [Other]..[tbOther] WHERE ID = ?"}) {
        // All three spellings must reach the same table: ID 1 has the name "one", and ID 2 has a
        // Null name, which must not come back as an empty text.
        rs = conn->Execute(sql, {1});
        ASSERT_EQ(rs->RecordCount(), 1) << sql;
        EXPECT_EQ(rs->Fields(0), vb::Variant("one")) << sql;
    }
    EXPECT_TRUE(conn->Execute("SELECT Name FROM Other..tbOther WHERE ID = ?", {2})->Fields(0).isNull());
    // A statement without rows gives a closed recordset.
    EXPECT_EQ(conn->Execute("UPDATE tbNote SET Count = ? WHERE Body = ?", {4, tricky}, &affected)->State(), 0);
    EXPECT_EQ(affected, 1);
}

TEST_P(ConformanceTest, ValuesRoundTripUnchanged) {
    // 5000 two-byte characters and a four-letter tail make 5004 characters but 10004 bytes in
    // UTF-8, so a length counted in the wrong unit cuts the text, and the missing tail shows it.
    const QString longText = QString(5000, u'ä') + QStringLiteral("|end");
    // Each row is one set of arguments for Note_Add. The values sit at edges: a leap day, the
    // largest 32-bit integer, day zero of Automation dates (30 December 1899). The amounts (2.5,
    // -0.125, 0, 1e15) are exact as binary doubles, so they can be compared with plain equality; a
    // value such as 0.1 could differ in its last digit after a detour through decimal text.
    const struct {
        const char* what;
        vb::Variant body, amount, count, takenAt;
    } cases[] = {
        {"unicode", QStringLiteral("Ünïcödé — 检验 ✓ 𝄞"), 2.5, 7, vb::DateTime::fromDateTime(2024, 2, 29, 23, 59, 58)},
        {"long text", longText, -0.125, int32_t(2147483647), vb::DateTime::fromDate(2099, 12, 31)},
        {"empty text, zero", QString(), 0.0, int16_t(0), vb::DateTime::fromDateTime(1899, 12, 30, 0, 0, 0)},
        {"Nulls", vb::Variant::null(), vb::Variant::null(), vb::Variant::null(), vb::Variant::null()},
        {"a Boolean goes as 1", QStringLiteral("x"), 1e15, true, vb::DateTime::fromDateTime(1970, 1, 1, 12, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rs = conn->CallProcedure("Note_Add", {c.body, c.amount, c.count, c.takenAt, vb::Variant::null()});
        ASSERT_EQ(rs->RecordCount(), 1);
        const int id = rs->Fields("NoteID").asLong();
        auto back = conn->Execute("SELECT Body, Amount, Count, TakenAt, Extra FROM tbNote WHERE NoteID = ?", {id});
        // The same checks run on the row the procedure returned and on the row read again by a
        // query, so a value changed on only one of the two paths is found.
        for (auto* r : {rs.get(), back.get()}) {
            EXPECT_EQ(r->Fields("Body"), c.body);
            EXPECT_EQ(r->Fields("Amount"), c.amount.isNull() ? c.amount : vb::Variant(c.amount.asDouble()));
            // Count is expected as a whole number whatever type was sent: the 16-bit 0 comes back
            // as 0, and True as 1. The Boolean has its own branch so that the expected 1 does not
            // depend on what asLong() makes of True.
            if (c.count.isNull())
                EXPECT_TRUE(r->Fields("Count").isNull());
            else
                EXPECT_EQ(r->Fields("Count"), vb::Variant(c.count.type() == vb::VarType::Boolean ? 1 : c.count.asLong()));
            EXPECT_EQ(r->Fields("TakenAt"), c.takenAt);
            EXPECT_TRUE(r->Fields("Extra").isNull());
        }
    }
}

// A time is stored and read as its fields: one in the hour the workstation's
// clocks skip for daylight saving stays as given.
TEST_P(ConformanceTest, ATimeInAnHourTheClocksSkipRoundTrips) {
    // Kept before the change. A null array means the variable was not set at all, which is
    // different from set but empty, and decides below between removing it and writing it back.
    const QByteArray tz = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    // The C library goes by the new TZ only after tzset(), so it follows both the change and the
    // return to the old value.
    tzset();
    // On this day New York's clocks went from 2:00 straight to 3:00, so 2:30 did not exist there.
    // A conversion through local time would have to move it, for instance to 3:30 or 1:30.
    const vb::Variant skipped(vb::DateTime::fromDateTime(2024, 3, 10, 2, 30, 0));
    auto rs = conn->CallProcedure("Note_Add", {"skipped", 1.0, 1, skipped, vb::Variant::null()});
    const int id = rs->Fields("NoteID").asLong();
    const vb::Variant back = conn->Execute("SELECT TakenAt FROM tbNote WHERE NoteID = ?", {id})->Fields("TakenAt");
    // The old time zone is back before the values are compared; both results were read while New
    // York was in force.
    if (tz.isNull()) qunsetenv("TZ"); else qputenv("TZ", tz);
    tzset();
    EXPECT_EQ(rs->Fields("TakenAt"), skipped);
    EXPECT_EQ(back, skipped);
}

TEST_P(ConformanceTest, ProceduresReturnTheirRows) {
    auto rs = conn->CallProcedure("Item_Find", {"B2"});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("Name"), vb::Variant("Beta"));
    // A search that finds nothing is an empty result and not an error.
    EXPECT_EQ(conn->CallProcedure("Item_Find", {"none"})->RecordCount(), 0);
    for (const char* name : {"Other..Other_Count", "Other.dbo.Other_Count", "[Other]..[Other_Count]"})
        EXPECT_EQ(conn->CallProcedure(name)->Fields("n"), vb::Variant(2)) << name;

    // The same procedure through a Command with an appended parameter must find its row just as
    // CallProcedure does.
    ado::Command cmd(*conn, "Item_Find");
    cmd.AppendParameter("C3");
    EXPECT_EQ(cmd.Execute()->Fields("Code"), vb::Variant("C3"));

    const vb::Error missing = errorOf([&] { conn->CallProcedure("Lab_Nowhere", {1}); });
    EXPECT_EQ(missing.number(), ado::err::ProviderError);
    EXPECT_TRUE(missing.description().contains("Lab_Nowhere", Qt::CaseInsensitive)) << missing.description().toStdString();
    // The name must be taken as a name and never run as SQL. The error alone would not prove that,
    // so the count of three items afterwards shows that the table is still there.
    EXPECT_EQ(errorOf([&] { conn->CallProcedure("Item_Find; DROP TABLE tbItem", {1}); }).number(), ado::err::ProviderError);
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM tbItem")->Fields(0), vb::Variant(3));
}

TEST_P(ConformanceTest, EveryResultSetIsReadAndTheFirstIsTheResult) {
    auto rs = conn->CallProcedure("Note_TwoSets", {"both"});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("Which"), vb::Variant("first"));
    EXPECT_EQ(rs->FieldCount(), 1);
    // The procedure's own insert is stored once, although the caller only gets to see the first of
    // its two result sets.
    EXPECT_EQ(notes("Body = 'both'"), 1);

    // A row count is no result set; a later statement still runs.
    long long affected = 0;
    // The note "both" is already stored, so the first insert makes two notes and the count, which
    // becomes the result, gives 2; "later" is inserted after that count. Two inserts of one row
    // each leave `affected` at 1, so row counts are not added up.
    rs = conn->Execute("INSERT INTO tbNote (Body) VALUES (?); SELECT count(*) AS n FROM tbNote; "
                       "SELECT Code FROM tbItem; INSERT INTO tbNote (Body) VALUES ('later')",
                       {"counted"}, &affected);
    ASSERT_EQ(rs->State(), 1);
    EXPECT_EQ(rs->Fields("n"), vb::Variant(2));
    EXPECT_EQ(affected, 1);
    EXPECT_EQ(notes("Body = 'later'"), 1);
}

TEST_P(ConformanceTest, AnErrorAfterAResultSetFailsTheCallAndLeavesNothing) {
    const vb::Error proc = errorOf([&] { conn->CallProcedure("Note_FailLate", {"late"}); });
    EXPECT_EQ(proc.number(), ado::err::ProviderError);
    EXPECT_TRUE(proc.description().contains("Refused after a result set")) << proc.description().toStdString();

    const vb::Error text = errorOf([&] {
        // The insert and the SELECT succeed before the third statement fails. A call that stopped
        // reading at the first result set would report success here.
        conn->Execute("INSERT INTO tbNote (Body) VALUES (?); SELECT Body FROM tbNote; SELECT raiserror('Refused after a result set')",
                      {"late"});
    });
    EXPECT_TRUE(text.description().contains("Refused after a result set")) << text.description().toStdString();
    // No transaction was begun by the test, so each of the two failed calls had to take back its
    // own insert.
    EXPECT_EQ(notes(), 0);
    // The connection goes on.
    EXPECT_EQ(conn->CallProcedure("Item_Find", {"A1"})->RecordCount(), 1);
}

TEST_P(ConformanceTest, TransactionsCommitAndRollBack) {
    conn->BeginTrans();
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"committed"});
    conn->CommitTrans();
    EXPECT_EQ(notes("Body = 'committed'"), 1);

    conn->BeginTrans();
    conn->CallProcedure("Note_Add", {"rolled back", 1.0, 1, vb::Variant::null(), vb::Variant::null()});
    conn->RollbackTrans();
    EXPECT_EQ(notes("Body = 'rolled back'"), 0);

    // Nested: the inner level rolls back alone.
    conn->BeginTrans();
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"outer"});
    // BeginTrans returns the nesting depth, here 2. The RollbackTrans that follows ends only that
    // level and leaves "outer" waiting for the final commit.
    EXPECT_EQ(conn->BeginTrans(), 2);
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"inner"});
    conn->RollbackTrans();
    // A failing call inside the transaction takes back only its own work.
    EXPECT_EQ(errorOf([&] { conn->CallProcedure("Note_FailLate", {"failed"}); }).number(), ado::err::ProviderError);
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"after"});
    conn->CommitTrans();
    // Of the four notes written since the outer BeginTrans, "outer" and "after" stay; "inner" went
    // with its level and "failed" with its call.
    EXPECT_EQ(notes("Body IN ('outer', 'after')"), 2);
    EXPECT_EQ(notes("Body IN ('inner', 'failed')"), 0);

    // Closing with an open transaction rolls it back.
    conn->BeginTrans();
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"unfinished"});
    conn->Close();
    // `conn` is closed at this point, so notes() has to give its count without it.
    EXPECT_EQ(notes("Body = 'unfinished'"), 0);
}

// A commit says done only when the database committed. Each backend is
// brought, in its own way, to refuse the commit, to have rolled the
// transaction back before it, or to leave its outcome unknown.
TEST_P(ConformanceTest, ACommitSucceedsOnlyWhenTheDatabaseCommitted) {
    const bool embedded = GetParam() == Backend::Embedded;
    using Plant = std::function<void(ado::Connection&)>;
    // Each row gives the error number CommitTrans must report and plants the failure in up to two
    // steps. `before` may be empty and is tested before it is called; it runs with no transaction
    // open, because SQLite ignores a change of foreign_keys inside one. `inside` is set in each
    // row and runs after BeginTrans and a first insert.
    const struct {
        const char* what;
        int number;
        Plant before;  // outside the transaction
        Plant inside;  // after the transaction's first write
    } cases[] = {
        {"refused at the commit", ado::err::ProviderError,
         [&](ado::Connection& c) {
             // SQLite does not enforce foreign keys unless a connection asks for it. The insert of
             // note 999 is not wrapped in errorOf(), so it has to succeed, and the broken
             // reference must come to light only at the commit.
             if (embedded) c.Execute("PRAGMA foreign_keys = ON");
         },
         [](ado::Connection& c) { c.Execute("INSERT INTO tbLink (NoteID) VALUES (?)", {999}); }},
        {"rolled back by the database before the commit", ado::err::TransactionAborted, {},
         [&](ado::Connection& c) {
             if (embedded) {
                 // A full disk: SQLite undoes the whole transaction.
                 c.Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(c.Execute("PRAGMA page_count")->Fields(0).asLong()));
                 // The page limit was just set to the present page count, so the file cannot grow,
                 // and a text of 100000 characters does not fit.
                 EXPECT_NE(errorOf([&] { c.Execute("INSERT INTO tbNote (Body) VALUES (?)", {QString(100000, u'x')}); }).number(), 0);
             } else {
                 // The call's savepoint gone, its failure aborts the transaction (SQLSTATE 25P02).
                 EXPECT_NE(errorOf([&] { c.Execute("RELEASE SAVEPOINT sorvane_tx2; SELECT raiserror('Refused')"); }).number(), 0);
             }
             // Work after the loss must be refused as well. SQLite is back in autocommit mode once
             // it has undone the transaction, so an accepted insert would be stored on its own,
             // and the count of "after" below would find it.
             EXPECT_NE(errorOf([&] { c.Execute("INSERT INTO tbNote (Body) VALUES (?)", {"after"}); }).number(), 0);
         }},
        {"not confirmed", ado::err::CommitOutcomeUnknown, {},
         [&](ado::Connection& c) {
             if (embedded) {
                 // An I/O error at the commit point, between the two catalog files.
                 c.Execute("INSERT INTO Other..tbOther (ID, Name) VALUES (?, ?)", {9, "kept"});
                 // Armed after the last write, so that the fault meets the commit and not one of
                 // the inserts before it.
                 ado::sqlite::armCommitFault(ado::sqlite::CommitFault::Fail);
             } else {
                 c.Execute("INSERT INTO tbNote (Body) VALUES (?)", {"link lost at commit"});
             }
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case has a connection of its own: foreign_keys and max_page_count belong to one
        // SQLite connection and would otherwise carry over into the next case.
        auto c = open();
        if (k.before) k.before(*c);
        c->BeginTrans();
        c->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"kept"});
        k.inside(*c);
        const vb::Error e = errorOf([&] { c->CommitTrans(); });
        // The fault is set for the program and not for a connection, so it is disarmed before the
        // later commits in this loop can meet it.
        ado::sqlite::armCommitFault(ado::sqlite::CommitFault::None);
        EXPECT_EQ(e.number(), k.number) << e.description().toStdString();
        // RollbackTrans must be accepted after a failed commit. Whatever the reported error,
        // including the unknown outcome, neither "kept" nor "after" may be stored.
        c->RollbackTrans();
        EXPECT_EQ(notes("Body IN ('kept', 'after')"), 0);
        // The connection goes on.
        c->BeginTrans();
        // The case's own label is the text, so the count of 1 below can only come from this
        // commit.
        c->Execute("INSERT INTO tbNote (Body) VALUES (?)", {k.what});
        c->CommitTrans();
        EXPECT_EQ(notes(QStringLiteral("Body = '%1'").arg(k.what)), 1);
    }
}

// A text reads back as it was stored, whatever its length; one the database
// cannot store exactly is refused with a clear error and stores nothing.
TEST_P(ConformanceTest, TextsOfAnyLengthReadBackExactly) {
    // Runs through a to z again and again, so a lost or doubled piece shifts the letters after it:
    // pattern(28) ends in "zab".
    const auto pattern = [](int n) {
        QString t;
        for (int i = 0; i < n; ++i) t += QChar(u'a' + i % 26);
        return t;
    };
    // One character outside the BMP: two UTF-16 units in a QString and four bytes in UTF-8. The
    // 3000 of them below are 6000 units and 12000 bytes.
    const QString clef = QStringLiteral("\U0001D11E");
    QString clefs;
    for (int i = 0; i < 3000; ++i) clefs += clef;
    // PostgreSQL's text type cannot hold a NUL character, while SQLite's can, so that one case is
    // refused on the server only.
    const bool server = GetParam() == Backend::PostgresOdbc;
    // The lengths lie just below, at and above 2048 and 4096 units. pattern(2047) and a clef put
    // the two halves of the pair in units 2047 and 2048, counted from 0, on either side of a
    // 2048-unit edge; pattern(2046) and a clef end exactly at it. A lone surrogate has no valid
    // UTF-8 form, so it is refused on both backends.
    const struct {
        const char* what;
        QString text;
        bool refused;
    } cases[] = {
        {"0", QString(), false},
        {"1", pattern(1), false},
        {"2047", pattern(2047), false},
        {"2048", pattern(2048), false},
        {"2049", pattern(2049), false},
        {"4095", pattern(4095), false},
        {"4096", pattern(4096), false},
        {"100000", pattern(100000), false},
        {"2048 two-byte characters", QString(2048, QChar(0xE4)), false},
        {"2048 three-byte characters", QString(2048, QChar(0x68C0)), false},
        {"non-BMP characters", clefs, false},
        {"a character across the read buffer's end", pattern(2047) + clef + pattern(5), false},
        {"a non-BMP character at the read buffer's end", pattern(2046) + clef, false},
        {"a NUL", QStringLiteral("before") + QChar(0) + QStringLiteral("after"), server},
        {"a lone surrogate", QStringLiteral("ab") + QChar(0xD834) + QStringLiteral("cd"), true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Counted afresh for each case, because the accepted texts stay in the table.
        const int before = notes();
        if (k.refused) {
            const vb::Error e = errorOf([&] { conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {k.text}); });
            EXPECT_EQ(e.number(), ado::err::ProviderError);
            EXPECT_TRUE(e.description().contains("cannot store")) << e.description().toStdString();
            EXPECT_EQ(notes(), before);
            continue;
        }
        auto rs = conn->CallProcedure("Note_Add", {k.text, 1.0, 1, vb::Variant::null(), vb::Variant::null()});
        const int id = rs->Fields("NoteID").asLong();
        const vb::Variant back = conn->Execute("SELECT Body FROM tbNote WHERE NoteID = ?", {id})->Fields("Body");
        for (const vb::Variant& v : {rs->Fields("Body"), back}) {
            EXPECT_EQ(v.asString().size(), k.text.size());
            // Compared inside EXPECT_TRUE, so a failure does not print two texts of up to 100000
            // characters; the sizes above tell how far they differ.
            EXPECT_TRUE(v.asString() == k.text);
        }
    }
}

TEST_P(ConformanceTest, ReportTablesReadThroughTheSameConnectionPath) {
    const auto reader = report::makeDatabaseReader();
    const report::TableRows rows = reader->read(logon(), "SELECT ID, Name FROM Other.dbo.tbOther WHERE ID >= ? ORDER BY ID", {1});
    ASSERT_EQ(rows.rows.size(), 2);
    // Compared without regard to case, since PostgreSQL folds unquoted names to lower case.
    EXPECT_EQ(rows.columns.first().toLower(), "id");
    EXPECT_EQ(rows.rows[0][1], vb::Variant("one"));
    EXPECT_TRUE(rows.rows[1][1].isNull());
}

INSTANTIATE_TEST_SUITE_P(Backends, ConformanceTest, ::testing::Values(Backend::Embedded, Backend::PostgresOdbc), backendName);

// What only a server connection has: a link that can break, and a login.
class ServerConnectionTest : public ConformanceTest {};

TEST_P(ServerConnectionTest, ALostConnectionFailsAndTheNextCallConnectsAgain) {
    // The sessions end on the server's side, so `conn` learns of it only at its next call. That
    // call must fail and not be repeated silently; the one after it connects again.
    dropServerSessions();
    const vb::Error e = errorOf([&] { conn->Execute("SELECT count(*) FROM tbItem"); });
    EXPECT_EQ(e.number(), ado::err::ConnectionFailed);
    EXPECT_TRUE(e.description().contains("was lost")) << e.description().toStdString();
    EXPECT_FALSE(e.description().contains(password));
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM tbItem")->Fields(0), vb::Variant(3));
}

TEST_P(ServerConnectionTest, ALostConnectionNeverCommits) {
    conn->BeginTrans();
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"in flight"});
    dropServerSessions();
    EXPECT_EQ(errorOf([&] { conn->CommitTrans(); }).number(), ado::err::ConnectionFailed);
    // Until RollbackTrans is called, statements keep failing. A quiet new connection here would
    // let the caller's next writes run outside the transaction it believes is open.
    EXPECT_EQ(errorOf([&] { conn->Execute("SELECT 1"); }).number(), ado::err::ConnectionFailed);
    conn->RollbackTrans();
    EXPECT_EQ(conn->TransactionDepth(), 0);
    EXPECT_EQ(notes("Body = 'in flight'"), 0);
    EXPECT_EQ(conn->Execute("SELECT count(*) FROM tbNote")->Fields(0), vb::Variant(0));
}

TEST_P(ServerConnectionTest, AWrongPasswordFailsWithoutShowingIt) {
    ado::Connection c;
    // The wrong password contains the right one, so the error text is checked for both.
    const QString wrong = QStringLiteral("not-") + password;
    const vb::Error e = errorOf([&] { c.Open(connectionString(), user, wrong); });
    EXPECT_EQ(e.number(), ado::err::ConnectionFailed);
    EXPECT_TRUE(e.description().contains(server)) << e.description().toStdString();
    EXPECT_FALSE(e.description().contains(wrong)) << e.description().toStdString();
    EXPECT_FALSE(e.description().contains(password));
    EXPECT_EQ(c.State(), ado::adStateClosed);
}

TEST_P(ServerConnectionTest, ARowHeldByAnotherWorkstationFailsInPlainWordsAfterABoundedWait) {
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"shared"});
    auto other = open();
    other->BeginTrans();
    // This update keeps the row locked until the other connection rolls back, so the next update
    // on `conn` has to wait.
    other->Execute("UPDATE tbNote SET Count = ? WHERE Body = ?", {1, "shared"});
    QElapsedTimer waited;
    waited.start();
    const vb::Error e = errorOf([&] { conn->Execute("UPDATE tbNote SET Count = ? WHERE Body = ?", {2, "shared"}); });
    // Busy, as the embedded database says it: the save sequence puts it in plain words.
    EXPECT_EQ(e.number(), ado::err::DatabaseBusy) << e.description().toStdString();
    EXPECT_LT(waited.elapsed(), 10000);  // the settings say 1 s
    other->RollbackTrans();
    // The same statement on the same connection goes through once the lock is gone.
    conn->Execute("UPDATE tbNote SET Count = ? WHERE Body = ?", {2, "shared"});
    EXPECT_EQ(notes("Count = 2"), 1);
}

// Two saves that each hold a row the other wants: the server ends one of them,
// and that one fails as busy (the save sequence's plain words), never with
// the driver's deadlock text.
TEST_P(ServerConnectionTest, ADeadlocksVictimFailsAsBusyAndTheOtherGoesOn) {
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"a"});
    conn->Execute("INSERT INTO tbNote (Body) VALUES (?)", {"b"});
    auto other = open();
    for (ado::Connection* c : {conn.get(), other.get()})
        c->Execute("SET lock_timeout = 20000");  // the server finds the deadlock first
    // Returns 0 or the error number. On failure it rolls back before returning, which frees the
    // victim's row, so the other update can finish.
    const auto take = [](ado::Connection& c, const char* body) -> int {
        try {
            c.Execute("UPDATE tbNote SET Count = 1 WHERE Body = ?", {body});
            return 0;
        } catch (const vb::Error& e) {
            c.RollbackTrans();  // a victim lets the other go on
            return e.number();
        }
    };
    conn->BeginTrans();
    other->BeginTrans();
    ASSERT_EQ(take(*conn, "a"), 0);
    ASSERT_EQ(take(*other, "b"), 0);
    int otherFailed = 0;
    // `conn` holds "a" and `other` holds "b", and each now asks for the other's row. The pause
    // lets this thread start waiting first, but the locks already held make a deadlock in either
    // order.
    std::thread racing([&] { otherFailed = take(*other, "a"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int mineFailed = take(*conn, "b");
    // `otherFailed` is written by the thread and may be read only after the join.
    racing.join();
    EXPECT_NE(mineFailed == 0, otherFailed == 0);  // one victim, one that went on
    // One of the two numbers is 0, so the sum is the victim's error number whichever side lost.
    EXPECT_EQ(mineFailed + otherFailed, ado::err::DatabaseBusy);
    // take() has already rolled the victim back to depth 0, so only the survivor commits. It
    // updated both rows, which gives the count of 2.
    for (ado::Connection* c : {conn.get(), other.get()})
        if (c->TransactionDepth() > 0) c->CommitTrans();
    EXPECT_EQ(notes("Count = 1"), 2);
}

INSTANTIATE_TEST_SUITE_P(Server, ServerConnectionTest, ::testing::Values(Backend::PostgresOdbc), backendName);

// The server goes with the program.
class StopServer : public ::testing::Environment {
public:
    void TearDown() override { PostgresServer::stopInstance(); }
};
// The initializer registers the environment before main() runs, and the pointer has no other use.
// GoogleTest owns the object and deletes it.
const auto* const stopServer = ::testing::AddGlobalTestEnvironment(new StopServer);
