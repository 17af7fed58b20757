/*
 * Builds one demo database on first use and gives each fixture test a new entry object that works
 * on it. SetUp registers the classes before creating the object, since it is found by its class
 * name, and rewrites the settings so that an earlier test's values do not carry over. The folder,
 * side connection and registrations live in function statics shared by the whole process, so rows
 * a test changes stay changed for later tests.
 */
#include "tests/entry/entry_fixture.h"

#include "database/lab_database.h"
#include "entry/result_entry.h"
#include "platform/ado/connection.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "searchserver/search_server.h"
#include "tests/support/stub_result_form.h"
#include "tests/support/test_env.h"

namespace entrytest {

const QString& demoFolder() {
    static const QString folder = [] {
        const QString f = testenv::freshDir(QStringLiteral("labdata"));
        labdb::createDatabase(f, true);
        return f;
    }();
    return folder;
}

ado::Connection& sideConnection() {
    // Held by pointer and not deleted, so the returned reference stays valid until the process
    // ends.
    static ado::Connection* connection = [] {
        auto* c = new ado::Connection;
        c->Open(labdb::connectionString(demoFolder()));
        return c;
    }();
    return *connection;
}

void writeSettings(const QString& user, const QString& password) {
    const QString app = QString::fromLatin1(settings::Application);
    const QString section = QString::fromLatin1(settings::ConnectionSection);
    // Calling demoFolder here creates the database if no one has yet.
    settings::SaveSetting(app, section, QString::fromLatin1(settings::ServerKey), demoFolder());
    settings::SaveSetting(app, section, QString::fromLatin1(settings::UserKey), user);
    settings::SaveSetting(app, section, QString::fromLatin1(settings::PasswordKey), password);
}

void registerClasses() {
    static const bool once = [] {
        lab::registerEntryClasses();
        lab::registerStubFormClasses();
        pelquin::registerSearchServerClasses();
        return true;
    }();
    (void)once;
}

void EntryTest::SetUp() {
    registerClasses();
    writeSettings();
    entry = com::createObject(QStringLiteral("Sorvane.clsResultEntry"));
}

void EntryTest::TearDown() {
    entry.reset();
}

void EntryTest::show(const QString& requestNum, int16_t intResult) {
    com::Args args{vb::Variant(requestNum), vb::Variant(intResult)};
    entry->invoke(QStringLiteral("Show_ResultEntry"), args);
}

}  // namespace entrytest
