// The connection string and raw settings that connStr gives.
#include "entry/conn_settings.h"
#include "platform/settings/settings.h"

#include <gtest/gtest.h>

namespace {

// Writes all three keys each time, so nothing an earlier test left in the settings store can reach
// the next one. Tests call it before asking for a string.
void store(const QString& user, const QString& password, const QString& server) {
    const QString app = settings::Application, section = settings::ConnectionSection;
    settings::SaveSetting(app, section, settings::UserKey, user);
    settings::SaveSetting(app, section, settings::PasswordKey, password);
    settings::SaveSetting(app, section, settings::ServerKey, server);
}

// Gives the number of the error raised, or 0 when the call succeeds. Since 0 differs from the
// expected code, an accepted type shows up as a failed comparison rather than passing unnoticed.
int errorOf(int regType) {
    try {
        lab::ConnSettings().connStr(regType, "LABORATORY");
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

TEST(ConnStr, WithoutUserUsesIntegratedSecurity) {
    // The empty user alone decides the form of the string: the SSPI part takes the place of the
    // User ID and Password parts.
    store("", "", "/data/lab");
    EXPECT_EQ(lab::ConnSettings().connStr(lab::regString, "LABORATORY"),
              "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
              "Initial Catalog=LABORATORY;Data Source=/data/lab");
}

TEST(ConnStr, WithUserGivesUserAndPasswordWithTheBlankBeforeTheEqualsSign) {
    store("labuser", "pw;x", "DBHOST");
    EXPECT_EQ(lab::ConnSettings().connStr(lab::regString, "LABORATORY"),
              "Provider=SQLOLEDB.8;User ID=labuser;Password =pw;x;Persist Security Info=False;"
              "Initial Catalog=LABORATORY;Data Source=DBHOST");
}

TEST(ConnStr, RawSettingsAndLabDb) {
    store("labuser", "pw", "DBHOST");
    lab::ConnSettings s;
    EXPECT_EQ(s.connStr(lab::regUser), "labuser");
    EXPECT_EQ(s.connStr(lab::regPassword), "pw");
    EXPECT_EQ(s.connStr(lab::regServer), "DBHOST");
    // The database name passed here does not come back; this type yields an empty text even with
    // an argument.
    EXPECT_EQ(s.connStr(lab::regLabDB, "LABORATORY"), "");
    // Read anew on every call.
    store("other", "", "DBHOST");
    // The same object is asked again after the store has changed, so a value cached in it at
    // construction or on first use would still give labuser.
    EXPECT_EQ(s.connStr(lab::regUser), "other");
}

TEST(ConnStr, OtherTypesFailWithSubscriptOutOfRange) {
    store("", "", "x");
    EXPECT_EQ(errorOf(0), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf(6), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf(-1), vb::err::SubscriptOutOfRange);
}

TEST(ConnStr, LateBoundWithTheOptionalDatabaseLeftOut) {
    store("", "", "/data/lab");
    lab::ConnSettings s;
    // Only the type is passed. The cast makes the enum value a plain 32-bit integer for the
    // argument list. In the next check the absent name acts as an empty one, giving "Initial
    // Catalog=;".
    EXPECT_EQ(s.call("connStr", {int32_t(lab::regServer)}).toString(), "/data/lab");
    EXPECT_EQ(s.call("connStr", {int32_t(lab::regString)}).toString(),
              "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
              "Initial Catalog=;Data Source=/data/lab");
}

}  // namespace
