/*
 * Makes the demo database once in a template folder, copies its files to a fresh folder before
 * each test and puts an open connection to that copy in the request context. The helpers then
 * query that database or load a request into the same context. Shared dialogs are released before
 * a test starts, and again after it while the connection is still open.
 */
#include "tests/dialogs/dialogs_fixture.h"

#include "database/lab_database.h"
#include "dialogs/doctor_search.h"
#include "dialogs/instrument_search.h"
#include "dialogs/med_tech_dialog.h"
#include "dialogs/med_tech_list.h"
#include "dialogs/shared_instance.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "platform/ado/connection.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>

namespace dialogs_test {

namespace {

// The demo database is made once per test program and copied for each test.
QString& templateFolder() {
    static QString folder;
    return folder;
}

}  // namespace

void releaseSharedDialogs() {
    lab::releaseSharedDialog<lab::frmMedTech>();
    lab::releaseSharedDialog<lab::frmListMedTech>();
    lab::releaseSharedDialog<lab::frmSearchPatho>();
    lab::releaseSharedDialog<lab::frmSearchInstrument>();
}

QString pictureFolder() {
    const QString path = testenv::binDir() + QStringLiteral("/pictures/dialogs");
    QDir().mkpath(path);
    return path;
}

void DialogsDatabaseTest::SetUpTestSuite() {
    // GoogleTest calls this for each suite derived from the fixture. The folder name outlives the
    // suites, so a name already set means the template exists and is reused.
    if (!templateFolder().isEmpty()) return;
    templateFolder() = testenv::freshDir(QStringLiteral("dialogs-demo"));
    labdb::createDatabase(templateFolder(), true);
}

void DialogsDatabaseTest::SetUp() {
    folder_ = testenv::freshDir(QStringLiteral("dialogs-db"));
    const QDir source(templateFolder());
    for (const QString& file : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(file), QDir(folder_).filePath(file))) << file.toStdString();
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(labdb::connectionString(folder_));
    lab::RequestContext& c = lab::ctx();
    c.clearRequestScope();
    c.Connection = connection;
    c.EmployeeCode = QStringLiteral("MT001");
    c.EmployeeName = QStringLiteral("LIM, GRACE ANN");
    releaseSharedDialogs();
}

void DialogsDatabaseTest::TearDown() {
    releaseSharedDialogs();
    lab::RequestContext& c = lab::ctx();
    // A failed copy leaves SetUp before a connection is stored, yet GoogleTest still runs
    // TearDown, so the pointer can be null here.
    if (c.Connection) c.Connection->Close();
    c.Connection.reset();
}

lab::QueryRows DialogsDatabaseTest::sql(const QString& statement, const std::vector<vb::Variant>& args) const {
    return lab::runQuery(statement, args);
}

void DialogsDatabaseTest::exec(const QString& statement, const std::vector<vb::Variant>& args) const {
    lab::ctx().Connection->Execute(statement, QList<vb::Variant>(args.begin(), args.end()));
}

QString DialogsDatabaseTest::scalar(const QString& statement, const std::vector<vb::Variant>& args) const {
    // Takes the first field of the first row; a result without fields also gives an empty string.
    const lab::QueryRows rows = sql(statement, args);
    if (rows.isEmpty() || rows.fields.isEmpty()) return QString();
    return lab::cellText(rows.rows[0][0]);
}

void DialogsDatabaseTest::openRequest(const QString& requestNum) const {
    lab::RequestContext& c = lab::ctx();
    c.clearRequestScope();
    c.RequestNum = requestNum;
    // A failed ASSERT returns from this helper alone: the reagent load is skipped, while the
    // calling test goes on with the failure recorded.
    ASSERT_TRUE(lab::LoadPatientInformation(requestNum)) << requestNum.toStdString();
    lab::LoadReagentInfo(c.ReagentInfoCode);
}

}  // namespace dialogs_test
