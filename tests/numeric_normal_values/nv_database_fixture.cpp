/*
 * Gives a test its own copy of the demo database and reads results back as plain text. The
 * template is built on first use and copied file by file into a numbered folder, so changes made
 * through one DemoDatabase don't reach another. Queries, procedure calls and statements share one
 * connection, opened on first need; close drops it and the next call opens a new one. Raw
 * statements go round it through a separate SQLite handle.
 */
#include "tests/numeric_normal_values/nv_database_fixture.h"

#include "database/lab_database.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/vb/conversions.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace nvtest {

namespace {

// The demo database is made once per test program and copied for each test.
const QString& templateFolder() {
    static const QString folder = [] {
        const QString f = testenv::freshDir(QStringLiteral("nv-demo"));
        labdb::createDatabase(f, true);
        return f;
    }();
    return folder;
}

// An absent or closed recordset gives empty Rows, without field names. Reading closes the
// recordset, so it can't be used again.
Rows readAll(const std::shared_ptr<ado::Recordset>& rs) {
    Rows out;
    if (!rs || rs->State() == 0) return out;
    out.fields = rs->FieldNames();
    for (const auto& row : rs->Rows()) {
        QStringList cells;
        for (const vb::Variant& v : row) cells << (v.isNull() || v.isEmpty() ? QString() : vb::CStr(v));
        out.rows.push_back(cells);
    }
    rs->Close();
    return out;
}

}  // namespace

QString Rows::at(int row, const QString& field) const {
    int c = -1;
    for (int i = 0; i < fields.size() && c < 0; ++i)
        if (fields[i].compare(field, Qt::CaseInsensitive) == 0) c = i;
    // A bad row or field marks the test failed but still returns, so the remaining checks run. Row
    // numbers here start at 0, unlike RowNum in the result table.
    if (c < 0 || row < 0 || row >= count()) {
        ADD_FAILURE() << "no " << field.toStdString() << " in row " << row;
        return {};
    }
    return rows[size_t(row)][c];
}

DemoDatabase::DemoDatabase() {
    static int n = 0;
    folder_ = testenv::freshDir(QStringLiteral("nv-db-%1").arg(++n));
    const QDir source(templateFolder());
    for (const QString& file : source.entryList(QDir::Files))
        QFile::copy(source.filePath(file), QDir(folder_).filePath(file));
}

DemoDatabase::~DemoDatabase() { close(); }

ado::Connection& DemoDatabase::connection() {
    if (!connection_) {
        connection_ = std::make_shared<ado::Connection>();
        connection_->Open(labdb::connectionString(folder_));
    }
    return *connection_;
}

void DemoDatabase::close() {
    if (connection_ && connection_->State()) connection_->Close();
    connection_.reset();
}

Rows DemoDatabase::sql(const QString& statement, const QList<vb::Variant>& args) {
    return readAll(connection().Execute(statement, args));
}

QString DemoDatabase::scalar(const QString& statement, const QList<vb::Variant>& args) {
    const Rows r = sql(statement, args);
    // No row, a Null and an empty text give the same empty string.
    return r.count() ? r.rows[0].value(0) : QString();
}

Rows DemoDatabase::call(const QString& procedure, const QList<vb::Variant>& args) {
    return readAll(connection().CallProcedure(procedure, args));
}

void DemoDatabase::exec(const QString& statement, const QList<vb::Variant>& args) {
    auto rs = connection().Execute(statement, args);
    if (rs && rs->State()) rs->Close();
}

void DemoDatabase::execRaw(const QString& catalog, const QString& statement) {
    sqlite3* handle = nullptr;
    const QByteArray file = QDir(folder_).filePath(catalog + QStringLiteral(".db")).toUtf8();
    ASSERT_EQ(sqlite3_open(file.constData(), &handle), SQLITE_OK);
    char* message = nullptr;
    // message stays null on success, and sqlite3_free accepts null, so one cleanup path serves
    // both outcomes.
    const int rc = sqlite3_exec(handle, statement.toUtf8().constData(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(handle);
}

}  // namespace nvtest
