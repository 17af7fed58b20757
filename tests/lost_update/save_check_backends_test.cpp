// The save check at the level it runs on, on both backends: two workstations
// (two connections) open one request and save it through the save's
// transaction (SaveTransaction), one after the other and racing. On the
// server (PostgreSQL through ODBC, READ COMMITTED) only the tables the check
// needs exist.
#include "entry/conn_settings.h"
#include "entry/request_context.h"
#include "forms/frame/transaction.h"
#include "platform/ado/ado.h"
#include "platform/ado/odbc/odbc_connection_string.h"
#include "platform/ado/sqlite_backend.h"
#include "platform/ado/sqlite_handle.h"
#include "platform/settings/settings.h"
#include "tests/ado_conformance/postgres_server.h"
#include "tests/support/test_env.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

// Builds the tables and two connections for each test, then has the two workstations open a
// request, which records the saves seen so far, and save it, which checks that record against the
// stamp. A save either returns an empty text or the words it was refused with, and the tests
// compare those words with the result and stamp rows read back afterwards. Both workstations share
// one process, so a save first puts its own connection and employee into the request context.
// PrintTo sits in Qt's namespace so that argument-dependent lookup finds it and a failing
// comparison prints a QString as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using conformance::PostgresServer;

enum class Backend { Embedded, PostgresOdbc };

// The stamp table as database/schema has it, and a result the saves write.
const char* const kTables = R"(
CREATE TABLE tbLabSaveStamp (RequestNum varchar(20) NOT NULL PRIMARY KEY, SaveCount integer NOT NULL,
                             SavedBy text, SavedByName text, SavedAt timestamp(0));
CREATE TABLE tbResult (RequestNum varchar(20) NOT NULL PRIMARY KEY, Value text);
)";
// Names both stores: the embedded file becomes LabSave.db in the test's folder, and the server
// gets a database of this name. The connection string is built from the same constant, so the
// names must stay equal.
const QString kCatalog = QStringLiteral("LabSave");

// Anchored at both ends, so the whole message must match, but the date and time are matched by
// shape because the save takes them from the clock. The name must equal the one given to mark
// below.
const QString kByMark = QStringLiteral(
    R"(^This result was saved by OCAMPO, MARK DAVID at \d\d/\d\d/\d{4} \d\d:\d\d [AP]M after you opened it\. )"
    R"(Your entries are kept; close the form and open the request again to see that save\.$)");

void setting(const char* section, const QString& key, const QString& value) {
    settings::SaveSetting(QString::fromLatin1(settings::Application), QString::fromLatin1(section), key, value);
}

// One technologist's workstation: its connection, and what its form saw.
struct Workstation {
    // Expected back in the stamp's SavedBy column, while the name is expected in the words another
    // workstation is refused with.
    QString code;
    QString name;
    std::shared_ptr<ado::Connection> db;
    // What this form knew of the request's saves when it opened. The transaction receives it to
    // compare with the stamp, so a test makes a form stale simply by not calling opens() again.
    lab::SeenSaves seen;

    void opens(const QString& request) {
        seen.clear();
        seen.remember(*db, request);
    }
    // A save of the request on the calling thread: "" when it committed, else
    // the words it was refused with.
    QString saves(const QString& request, const QString& value, const std::function<void()>& beforeCommit = {}) {
        // Filled again for each save because the previous one may have left the other
        // workstation's connection and employee here; the stamp would then carry the wrong code.
        lab::RequestContext& c = lab::ctx();
        c.Connection = db;
        c.EmployeeCode = code;
        c.EmployeeName = name;
        try {
            // Declared inside the try, so an exception destroys it uncommitted before the handler
            // runs. The writes below must stay between this line and commit() to belong to the
            // save.
            lab::SaveTransaction transaction(seen, {request});
            // RequestNum is the primary key of tbResult, so a second save of the same request
            // could not insert its row without this delete.
            db->Execute(QStringLiteral("DELETE FROM tbResult WHERE RequestNum = ?"), {request});
            db->Execute(QStringLiteral("INSERT INTO tbResult (RequestNum, Value) VALUES (?, ?)"), {request, value});
            // Runs with the result written but not yet committed, which is the moment the racing
            // test needs for starting the other save.
            if (beforeCommit) beforeCommit();
            transaction.commit();
            return {};
        } catch (const vb::Error& e) {
            // A conflict returns its bare description, so the tests can match the user's words.
            // Another error gets a prefix, which keeps it from matching kByMark.
            return e.number() == ado::err::WriteConflict ? e.description()
                                                         : QStringLiteral("failed: ") + e.description();
        }
    }
};

class SaveCheck : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Embedded) {
            const QString folder = testenv::freshDir(QStringLiteral("save_check"));
            // The handle lives in this block alone, so it is gone before the two workstations open
            // the same file below.
            ado::sqlite::Handle h(folder + QStringLiteral("/") + kCatalog + QStringLiteral(".db"), true);
            h.exec(ado::sqlite::SqliteBackend::proceduresTableDdl());
            h.exec(QString::fromUtf8(kTables));
            setting(settings::ConnectionSection, QString::fromLatin1(settings::ServerKey), folder);
        } else {
            QString whyNot;
            PostgresServer* s = serverDatabase(whyNot);
            if (!s) {
                // A missing server is a failure where the run demands one and a skip elsewhere.
                // Both macros return from SetUp here, before a connection is made.
                if (PostgresServer::required())
                    FAIL() << "The PostgreSQL part of the save check must run under CI: " << whyNot.toStdString();
                std::fprintf(stderr, "The PostgreSQL part of the save check is skipped: %s\n", qPrintable(whyNot));
                GTEST_SKIP() << whyNot.toStdString();
            }
            setting(settings::ConnectionSection, QString::fromLatin1(settings::ServerKey), s->dataSource());
            setting(settings::ConnectionSection, QString::fromLatin1(settings::UserKey), s->user());
            setting(settings::ConnectionSection, QString::fromLatin1(settings::PasswordKey), s->password());
            setting(ado::odbc::SettingsSection, QStringLiteral("Driver"), s->driver());
            setting(ado::odbc::SettingsSection, QStringLiteral("Options"),
                    QStringLiteral("FetchRefcursors=1;CommLog=0;Debug=0"));
            setting(ado::odbc::SettingsSection, QStringLiteral("LockTimeout"), QStringLiteral("5"));
        }
        for (Workstation* w : {&mark, &grace}) {
            w->db = std::make_shared<ado::Connection>();
            w->db->Open(lab::ConnSettings().connStr(lab::regString, kCatalog));
        }
    }
    void TearDown() override {
        lab::ctx().Connection.reset();
        // TearDown also runs after SetUp failed or skipped, and then the connections are still
        // null.
        for (Workstation* w : {&mark, &grace})
            if (w->db) w->db->Close();
    }

    // Returns null with the reason in whyNot when there is no server. The database and its tables
    // are made once per process and emptied for each test.
    static PostgresServer* serverDatabase(QString& whyNot) {
        static bool made = false;
        PostgresServer* s = PostgresServer::instance(whyNot);
        if (!s) return nullptr;
        if (!made) {
            // Sent to the postgres database because the new one cannot be connected to yet. The
            // quotes keep the capitals of the name, which PostgreSQL would otherwise fold to lower
            // case.
            s->psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE \"%1\"").arg(kCatalog));
            s->psql(kCatalog, QString::fromUtf8(kTables));
            made = true;
        }
        // The tests reuse the request numbers R0 and R1; a stamp left by an earlier test would
        // shift the expected counts.
        s->psql(kCatalog, QStringLiteral("TRUNCATE tbLabSaveStamp, tbResult"));
        return s;
    }

    QString value(const QString& request) const { return text("SELECT Value FROM tbResult WHERE RequestNum = ?", request); }
    QString stamp(const QString& request) const {
        return text("SELECT SaveCount, SavedBy FROM tbLabSaveStamp WHERE RequestNum = ?", request);
    }
    // The row's columns joined by a blank, read on a connection of the test's own.
    QString text(const char* sql, const QString& request) const {
        // A separate connection sees committed rows, not what a workstation still holds in an open
        // transaction. A request without a row gives an empty text.
        ado::Connection c;
        c.Open(lab::ConnSettings().connStr(lab::regString, kCatalog));
        const auto rs = c.Execute(QString::fromLatin1(sql), {request});
        QStringList cells;
        if (!rs->Eof())
            for (int i = 0; i < rs->FieldCount(); ++i) cells << rs->Fields(i).toString();
        c.Close();
        return cells.join(u' ');
    }

    Workstation mark{QStringLiteral("MT002"), QStringLiteral("OCAMPO, MARK DAVID"), nullptr, {}};
    Workstation grace{QStringLiteral("MT001"), QStringLiteral("LIM, GRACE ANN"), nullptr, {}};
};

// With no save before the forms opened (the first save inserts the stamp)
// and with one (the saves move its count).
TEST_P(SaveCheck, TheSecondOfTwoFormsOpenedTogetherIsRefusedAndStoresNothing) {
    for (const int before : {0, 1}) {
        SCOPED_TRACE(before);
        const QString request = QStringLiteral("R%1").arg(before);
        if (before) {
            grace.opens(request);
            ASSERT_EQ(grace.saves(request, "earlier"), "");
        }
        mark.opens(request);
        grace.opens(request);
        EXPECT_EQ(mark.saves(request, "mark's"), "");
        const QString refusal = grace.saves(request, "grace's");
        EXPECT_TRUE(QRegularExpression(kByMark).match(refusal).hasMatch()) << refusal.toStdString();
        EXPECT_EQ(value(request), "mark's");
        // With before at 1, Grace's earlier save counts 1 and Mark's makes it 2, giving "2 MT002".
        // Her refused save must change neither the count nor the code.
        EXPECT_EQ(stamp(request), QStringLiteral("%1 MT002").arg(before + 1));
    }
}

TEST_P(SaveCheck, AFormsOwnNextSaveAndASaveAfterReopeningGoThrough) {
    mark.opens("R1");
    grace.opens("R1");
    EXPECT_EQ(grace.saves("R1", "first"), "");
    // Grace does not reopen in between, so her first commit must have brought her own record up to
    // date; otherwise she would be refused because of her own save.
    EXPECT_EQ(grace.saves("R1", "second"), "");  // Save, then Verify & Save
    // Mark opened before there was a stamp and the count is now 2. Reopening lets him see 2, and
    // his save makes it 3.
    EXPECT_NE(mark.saves("R1", "unseen"), "");
    mark.opens("R1");
    EXPECT_EQ(mark.saves("R1", "after reopening"), "");
    EXPECT_EQ(value("R1"), "after reopening");
    EXPECT_EQ(stamp("R1"), "3 MT002");
}

// Grace's save starts while Mark's is still open: it waits for Mark's commit
// and then finds his save, so both cannot pass.
TEST_P(SaveCheck, TwoSavesRacingCannotBothPass) {
    for (const int before : {0, 1}) {
        SCOPED_TRACE(before);
        const QString request = QStringLiteral("R%1").arg(before);
        if (before) {
            mark.opens(request);
            ASSERT_EQ(mark.saves(request, "earlier"), "");
        }
        mark.opens(request);
        grace.opens(request);
        QString refusal;
        std::thread racing;
        EXPECT_EQ(mark.saves(request, "mark's",
                             [&] {
                                 // Starts Grace's save from inside Mark's open transaction. The
                                 // pause gives her thread time to reach the check before Mark
                                 // commits.
                                 racing = std::thread([&] { refusal = grace.saves(request, "grace's"); });
                                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
                             }),
                  "");
        // Joined before refusal is read, since the other thread writes it, and before the loop's
        // locals, which that thread holds by reference, go out of scope.
        racing.join();
        EXPECT_TRUE(QRegularExpression(kByMark).match(refusal).hasMatch()) << refusal.toStdString();
        EXPECT_EQ(value(request), "mark's");
        EXPECT_EQ(stamp(request), QStringLiteral("%1 MT002").arg(before + 1));
    }
}

// The empty prefix and the name function give test names that end in /Embedded or /PostgresOdbc.
INSTANTIATE_TEST_SUITE_P(, SaveCheck, ::testing::Values(Backend::Embedded, Backend::PostgresOdbc),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                             return std::string(p.param == Backend::Embedded ? "Embedded" : "PostgresOdbc");
                         });

// A global environment is torn down after the last test, so the one server instance serves the
// whole run. GoogleTest takes ownership of the object, which is why it is not deleted here.
class StopServer : public ::testing::Environment {
public:
    void TearDown() override { PostgresServer::stopInstance(); }
};
const auto* const stopServer = ::testing::AddGlobalTestEnvironment(new StopServer);

}  // namespace
