// The embedded files under faults: a commit stopped between two catalog
// files, a second connection holding the write lock, the files' permissions
// and the journal settings that make a reported commit durable.
#include "platform/ado/ado.h"
#include "platform/ado/errors.h"
#include "platform/ado/sqlite_handle.h"
#include "platform/ado/sqlite_vfs.h"
#include "tests/ado/ado_fixture.h"
#include "tests/support/test_env.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <vector>

namespace {

using adotest::AdoTest;
using adotest::errorOf;
using ado::sqlite::CommitFault;

int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 0777);
}

class DataSafety : public AdoTest {
protected:
    void TearDown() override {
        ado::sqlite::armCommitFault(CommitFault::None);
        ado::sqlite::setBusyTimeout(5000);
    }
    // Rows of both catalogs, read on a connection of its own.
    std::string counts() const {
        ado::Connection c;
        c.Open(adotest::connectionString(folder));
        auto rs = c.Execute("SELECT (SELECT count(*) FROM tbNote) || '|' || (SELECT count(*) FROM Other..tbOther)");
        return rs->Fields(0).toString().toStdString();
    }
    // One transaction that writes both catalog files, then commits.
    static void writeBothAndCommit(ado::Connection& c, CommitFault fault) {
        c.BeginTrans();
        c.Execute("INSERT INTO tbNote (Body) VALUES ('saved')");
        c.Execute("INSERT INTO Other..tbOther (ID, Name) VALUES (3, 'saved')");
        ado::sqlite::armCommitFault(fault);
        c.CommitTrans();
    }
};

TEST_F(DataSafety, ACommitFailingBetweenTheCatalogFilesChangesNeither) {
    ASSERT_EQ(counts(), "0|2");
    const vb::Error e = errorOf([&] { writeBothAndCommit(*conn, CommitFault::Fail); });
    // An I/O error at the commit point: the layer cannot know what the files hold.
    EXPECT_EQ(e.number(), ado::err::CommitOutcomeUnknown);
    if (conn->TransactionDepth() > 0) conn->RollbackTrans();
    EXPECT_EQ(counts(), "0|2");
    // The same connection goes on working.
    writeBothAndCommit(*conn, CommitFault::None);
    EXPECT_EQ(counts(), "1|3");
    // A call outside a transaction commits in one of its own, and says so too.
    ado::sqlite::armCommitFault(CommitFault::Fail);
    const vb::Error call = errorOf([&] {
        conn->Execute("INSERT INTO tbNote (Body) VALUES ('call'); INSERT INTO Other..tbOther (ID, Name) VALUES (9, 'call')");
    });
    EXPECT_EQ(call.number(), ado::err::CommitOutcomeUnknown) << call.description().toStdString();
    EXPECT_EQ(conn->TransactionDepth(), 0);
    EXPECT_EQ(counts(), "1|3");
}

TEST_F(DataSafety, AProcessKilledBetweenTheCatalogFilesChangesNeither) {
    conn->Close();  // the child makes its own connection
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            ado::Connection c;
            c.Open(adotest::connectionString(folder));
            writeBothAndCommit(c, CommitFault::Kill);
            std::_Exit(0);  // not reached: the fault ends the process
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The next connection finds the journals the killed commit left and undoes it in both files.
    EXPECT_EQ(counts(), "0|2");
    conn->Open(adotest::connectionString(folder));
    writeBothAndCommit(*conn, CommitFault::None);
    EXPECT_EQ(counts(), "1|3");
}

TEST_F(DataSafety, EveryCatalogKeepsARollbackJournalAndSyncsFully) {
    for (const char* schema : {"main", "Other"}) {
        EXPECT_EQ(conn->Execute(QStringLiteral("PRAGMA %1.journal_mode").arg(schema))->Fields(0).toString(), "truncate")
            << schema;
        EXPECT_EQ(conn->Execute(QStringLiteral("PRAGMA %1.synchronous").arg(schema))->Fields(0).toLong(), 2) << schema;
    }
}

TEST_F(DataSafety, AWriteWaitsABoundedTimeForAnotherConnectionsLockThenSaysTheDatabaseIsBusy) {
    ado::sqlite::setBusyTimeout(300);
    ado::Connection other;
    other.Open(adotest::connectionString(folder));
    other.BeginTrans();  // holds the write lock, as a workstation in the middle of a save
    other.Execute("INSERT INTO tbNote (Body) VALUES ('other')");

    ado::Connection mine;
    mine.Open(adotest::connectionString(folder));
    QElapsedTimer t;
    t.start();
    const vb::Error e = errorOf([&] { mine.BeginTrans(); });
    EXPECT_EQ(e.number(), ado::err::DatabaseBusy);
    EXPECT_TRUE(e.description().startsWith("The database is busy")) << e.description().toStdString();
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(mine.TransactionDepth(), 0);
    // A single write outside a transaction says the same.
    EXPECT_EQ(errorOf([&] { mine.Execute("INSERT INTO tbNote (Body) VALUES ('mine')"); }).number(), ado::err::DatabaseBusy);

    other.CommitTrans();
    mine.BeginTrans();
    mine.Execute("INSERT INTO tbNote (Body) VALUES ('mine')");
    mine.CommitTrans();
    EXPECT_EQ(counts(), "2|2");
}

TEST_F(DataSafety, ATransactionThatWritesOneCatalogCommitsThatFileAlone) {
    // A one-file commit syncs its journal twice, the catalog, and the emptied
    // journal: four (the folder too when the journal is first made). Every
    // attached catalog in write state made it a commit through a
    // super-journal, and a journal opened again synced the folder each time.
    for (int save = 1; save <= 2; ++save) {
        const long long before = ado::sqlite::syncCount();
        conn->BeginTrans();
        conn->Execute("SELECT count(*) FROM Other..tbOther");  // read, not written
        conn->Execute("INSERT INTO tbNote (Body) VALUES ('saved')");
        conn->CommitTrans();
        EXPECT_LE(ado::sqlite::syncCount() - before, save == 1 ? 5 : 4) << "save " << save;
    }
    // A procedure called outside a transaction runs in one of its own, locked the same way.
    const long long before = ado::sqlite::syncCount();
    conn->CallProcedure("NoRows", {"signed off"});
    EXPECT_LE(ado::sqlite::syncCount() - before, 4);
    EXPECT_EQ(counts(), "3|2");
}

// A lock asked for after a read cannot wait for another connection's: a
// transaction reserves such a catalog first, and a call of its own that fails
// so is run again whole with every catalog locked first. Either way a save
// that reads a catalog before it writes it still waits its bounded time.
TEST_F(DataSafety, ACatalogReadBeforeItIsWrittenStillWaitsForAnotherConnectionsLock) {
    struct Case {
        const char* name;
        std::function<void(ado::Connection&)> readThenWrite;
    };
    const std::vector<Case> cases{
        {"a transaction that reserves the catalog",
         [](ado::Connection& c) {
             c.BeginTrans();
             c.Execute("INSERT INTO tbNote (Body) VALUES ('mine')");
             c.ReserveCatalog("Other");
             c.Execute("SELECT count(*) FROM Other..tbOther");
             c.Execute("INSERT INTO Other..tbOther (ID, Name) VALUES (8, 'mine')");
             c.CommitTrans();
         }},
        {"a call of its own",
         [](ado::Connection& c) {
             c.Execute("INSERT INTO tbNote (Body) VALUES ('mine'); SELECT count(*) FROM Other..tbOther; "
                       "INSERT INTO Other..tbOther (ID, Name) VALUES (8, 'mine')");
         }},
    };
    ado::sqlite::setBusyTimeout(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            ado::Connection reset;
            reset.Open(adotest::connectionString(folder));
            reset.Execute("DELETE FROM tbNote; DELETE FROM Other..tbOther WHERE ID > 2");
        }
        // Another program writing that catalog file alone.
        ado::sqlite::Handle other(folder + "/Other.db", false);
        other.exec("BEGIN; INSERT INTO tbOther (ID, Name) VALUES (7, 'other')");

        ado::Connection mine;
        mine.Open(adotest::connectionString(folder));
        QElapsedTimer t;
        t.start();
        const vb::Error e = errorOf([&] { c.readThenWrite(mine); });
        EXPECT_EQ(e.number(), ado::err::DatabaseBusy);
        EXPECT_GE(t.elapsed(), 250);
        EXPECT_LT(t.elapsed(), 3000);
        if (mine.TransactionDepth() > 0) mine.RollbackTrans();
        EXPECT_EQ(counts(), "0|2");  // nothing of the refused save

        other.exec("COMMIT");
        c.readThenWrite(mine);
        EXPECT_EQ(counts(), "1|4");
    }
}

TEST_F(DataSafety, CatalogFilesAndJournalsAreTheOwnersAloneWhateverTheUmask) {
    struct NoUmask {
        mode_t old = ::umask(0);
        ~NoUmask() { ::umask(old); }
    } noUmask;
    const QString fresh = testenv::freshDir("umask");
    ASSERT_EQ(::chmod(QFile::encodeName(fresh).constData(), 0700), 0);
    for (const char* file : {"/MAIN.db", "/Other.db"})
        ado::sqlite::Handle(fresh + file, true).exec("CREATE TABLE tbNote (Body TEXT)");
    {
        ado::Connection c;
        c.Open(adotest::connectionString(fresh));
        c.Execute("INSERT INTO tbNote (Body) VALUES ('x')");
    }
    for (const char* file : {"MAIN.db", "Other.db", "MAIN.db-journal"})
        EXPECT_EQ(modeOf(fresh + "/" + file), 0600) << file;
}

TEST_F(DataSafety, AFolderOthersCanWriteIsRefused) {
    conn->Close();
    for (const mode_t mode : {0770, 0707}) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode), 0);
        const vb::Error e = errorOf([&] { conn->Open(adotest::connectionString(folder)); });
        EXPECT_EQ(e.number(), ado::err::ConnectionFailed);
        EXPECT_TRUE(e.description().contains("can be written by other users")) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(folder));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);  // others may read the folder, not write it
    conn->Open(adotest::connectionString(folder));
    EXPECT_EQ(conn->State(), ado::adStateOpen);
}

}  // namespace
