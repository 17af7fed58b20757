/*
 * Gives each scenario test its own copy of a demo database, opens requests on it and reads back
 * what they stored. prepareDemoDatabase() makes a template once per process and must run before
 * the first SetUp(), which copies the template into folder_ and points the settings there. The
 * forms opened by a test and its SQL helpers thus work on the same files, and no test sees
 * another's changes.
 */
#include "tests/support/form_scenario.h"

#include "database/lab_database.h"
#include "dialogs/med_tech_dialog.h"
#include "dialogs/shared_instance.h"
#include "entry/result_entry.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/com/registry.h"
#include "platform/report/report_recorder.h"
#include "platform/settings/settings.h"
#include "searchserver/search_server.h"
#include "tests/support/open_by_name.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <sqlite3.h>

namespace formtest {

namespace {

// Stays empty until a template has been made completely; both the once-only check and the
// assertion in SetUp() rely on that.
QString& templateFolder() {
    static QString folder;
    return folder;
}

void saveSetting(const char* key, const QString& value) {
    settings::SaveSetting(QString::fromLatin1(settings::Application),
                          QString::fromLatin1(settings::ConnectionSection), QString::fromLatin1(key), value);
}

}  // namespace

QString outputFolder(const QString& area) {
    const QString path = testenv::binDir() + QStringLiteral("/pictures/") + area;
    QDir().mkpath(path);
    return path;
}

void FormScenarioTest::prepareDemoDatabase() {
    lab::registerEntryClasses();
    pelquin::registerSearchServerClasses();
    // The registrations above run on every call; only the costly database is skipped when an
    // earlier suite has made it.
    if (!templateFolder().isEmpty()) return;
    const QString folder = testenv::freshDir(QStringLiteral("demo"));
    labdb::createDatabase(folder, true);
    templateFolder() = folder;  // only a database that was made is kept for the next suite
}

void FormScenarioTest::SetUp() {
    // A fatal failure here leaves SetUp(), and gtest then skips the test body, so no test runs
    // without its database.
    ASSERT_FALSE(templateFolder().isEmpty()) << "SetUpTestSuite must call prepareDemoDatabase()";
    folder_ = testenv::freshDir(QStringLiteral("db"));
    const QDir source(templateFolder());
    // Takes the plain files of the top folder only; anything a template kept in a subfolder would
    // not reach the copy.
    for (const QString& file : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(file), QDir(folder_).filePath(file))) << file.toStdString();
    saveSetting(settings::ServerKey, folder_);
    saveSetting(settings::UserKey, QString());
    lab::releaseSharedDialog<lab::frmMedTech>();
    // The printouts of this test process alone: another process printing in
    // the same second never writes over one of them.
    report::recorder::start(testenv::freshDir(area()));
    report::recorder::clear();
}

// gtest runs this even after SetUp() has failed at an assertion, so the recorder may be stopped
// here without having been started.
void FormScenarioTest::TearDown() {
    report::recorder::stop();
    lab::releaseSharedDialog<lab::frmMedTech>();
}

namespace {

// The entry object with the host's user and modes set.
com::DispatchPtr entryFor(const Modes& modes) {
    // All six values are written for each request, so none depends on what an earlier request
    // used.
    auto entry = com::createObject(QStringLiteral("Sorvane.clsResultEntry"));
    entry->put(QStringLiteral("EmployeeCode"), modes.employeeCode);
    entry->put(QStringLiteral("EmployeeName"), modes.employeeName);
    entry->put(QStringLiteral("Clerk"), modes.clerk);
    entry->put(QStringLiteral("VerifyMode"), modes.verifyMode);
    entry->put(QStringLiteral("EditMode"), modes.editMode);
    entry->put(QStringLiteral("EntryMode"), modes.entryMode);
    return entry;
}

}  // namespace

void FormScenarioTest::openRequest(const QString& requestNum, const Modes& modes) {
    entryFor(modes)->call(QStringLiteral("Show_ResultEntry"), {requestNum, int16_t(0)});
}

void FormScenarioTest::openByClassName(const QString& formClass, const QString& requestNum, const Modes& modes) {
    auto entry = entryFor(modes);
    formtest::openFormByName(formClass, requestNum);
}

// Opens a connection for this one statement and closes it again, so nothing stays open between
// calls. The values in args fill the statement's ? marks in order.
lab::QueryRows FormScenarioTest::sql(const QString& statement, const std::vector<vb::Variant>& args) const {
    ado::Connection connection;
    connection.Open(labdb::connectionString(folder_));
    auto rs = connection.Execute(statement, QList<vb::Variant>(args.begin(), args.end()));
    lab::QueryRows out;
    // State 0 is a closed recordset in ADO, as after a statement that yields no rows; the result
    // then stays empty. Names and rows are taken out before Close().
    if (rs && rs->State() != 0) {
        out.fields = rs->FieldNames();
        out.rows = rs->Rows();
        rs->Close();
    }
    connection.Close();
    return out;
}

void FormScenarioTest::execute(const QString& statement, const std::vector<vb::Variant>& args) const {
    sql(statement, args);
}

QString FormScenarioTest::scalar(const QString& statement, const std::vector<vb::Variant>& args) const {
    const lab::QueryRows r = sql(statement, args);
    // Without a row or a column there is no cell 0,0 to read. The empty text returned instead
    // becomes 0 in count().
    if (r.isEmpty() || r.fields.isEmpty()) return QString();
    return lab::cellText(r.rows[0][0]);
}

QString FormScenarioTest::rows(const QString& statement, const std::vector<vb::Variant>& args) const {
    const lab::QueryRows r = sql(statement, args);
    QStringList out;
    // Two rows (1, A) and (2, B) give "1|A;2|B", and no rows give "". Separators inside a cell are
    // not escaped, so an expected text must allow for them.
    for (const auto& row : r.rows) {
        QStringList cells;
        for (const auto& v : row) cells << lab::cellText(v);
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
}

int FormScenarioTest::count(const QString& table, const QString& requestNum) const {
    // A ? can stand for a value but not for a table name, so the table is written into the text
    // and only the request number is bound.
    return scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE RequestNum = ?").arg(table), {requestNum}).toInt();
}

void FormScenarioTest::rawSql(const QString& catalog, const QString& statement) const {
    sqlite3* db = nullptr;
    const QByteArray path = QDir(folder_).filePath(catalog + QStringLiteral(".db")).toUtf8();
    // sqlite3_open creates a file that does not exist, so a misspelt catalog passes here and shows
    // up only when the statement misses its table.
    ASSERT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, and the database is closed before the
    // last assertion, which would leave the function on failure.
    const QString message = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message.toStdString();
}

}  // namespace formtest
