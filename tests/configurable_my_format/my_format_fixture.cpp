#include "tests/configurable_my_format/my_format_fixture.h"

#include "database/lab_database.h"
#include "entry/result_entry.h"
#include "forms/configurable/my_format/frm_my_format.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "searchserver/search_server.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>

namespace my_format_test {

namespace {

QString& templateFolder() {
    static QString folder;
    return folder;
}

void saveSetting(const char* key, const QString& value) {
    settings::SaveSetting(QString::fromLatin1(settings::Application),
                          QString::fromLatin1(settings::ConnectionSection), QString::fromLatin1(key), value);
}

}  // namespace

QString pictureFolder() {
    const QString path = testenv::binDir() + QStringLiteral("/pictures/configurable_my_format");
    QDir().mkpath(path);
    return path;
}

void MyFormatFormTest::SetUpTestSuite() {
    lab::registerEntryClasses();
    pelquin::registerSearchServerClasses();
    lab::registerMyFormatForm();
    if (!templateFolder().isEmpty()) return;
    templateFolder() = testenv::freshDir(QStringLiteral("my-format-demo"));
    labdb::createDatabase(templateFolder(), true);
}

void MyFormatFormTest::SetUp() {
    folder_ = testenv::freshDir(QStringLiteral("my-format-db"));
    const QDir source(templateFolder());
    for (const QString& file : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(file), QDir(folder_).filePath(file))) << file.toStdString();
    saveSetting(settings::ServerKey, folder_);
    saveSetting(settings::UserKey, QString());
}

void MyFormatFormTest::openRequest(const QString& requestNum) {
    auto entry = com::createObject(QStringLiteral("Sorvane.clsResultEntry"));
    entry->put(QStringLiteral("EmployeeCode"), QStringLiteral("MT001"));
    entry->put(QStringLiteral("EmployeeName"), QStringLiteral("LIM, GRACE ANN"));
    entry->put(QStringLiteral("Clerk"), true);  // no clerk restriction on this form
    entry->call(QStringLiteral("Show_ResultEntry"), {requestNum, int16_t(0)});
}

void MyFormatFormTest::execute(const QString& statement, const std::vector<vb::Variant>& args) const {
    ado::Connection connection;
    connection.Open(labdb::connectionString(folder_));
    connection.Execute(statement, QList<vb::Variant>(args.begin(), args.end()));
    connection.Close();
}

QString MyFormatFormTest::scalar(const QString& statement, const std::vector<vb::Variant>& args) const {
    ado::Connection connection;
    connection.Open(labdb::connectionString(folder_));
    auto rs = connection.Execute(statement, QList<vb::Variant>(args.begin(), args.end()));
    QString out;
    if (rs && rs->State() != 0 && !rs->Eof()) {
        const vb::Variant v = rs->Fields(0);
        out = v.isNull() ? QString() : v.toString();
    }
    connection.Close();
    return out;
}

}  // namespace my_format_test
