/*
 * Runs single settings through saving, reading and deleting against a real file on disk, where the
 * file's permission bits decide whether a read returns a value or throws vb::Error. A mode that
 * lets others write is refused whatever the file holds; one that only lets others read is refused
 * while a non-empty password is stored. Tests usually save first, then loosen or tighten the mode
 * with chmodTo, then read. They all use the one path from settingsFilePath(), so two of them
 * running at once under the same config folder would disturb each other.
 */
#include "platform/settings/settings.h"
#include "platform/vb/error.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

const QString App = QString::fromLatin1(settings::Application);
const QString Section = QString::fromLatin1(settings::ConnectionSection);
const QString Secret = QStringLiteral("s3cr3t-Pa55");

// The mask keeps the setuid, setgid and sticky bits too, so a stray one fails a comparison with
// 0600. A failed stat is recorded and yields 0.
mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// The assertion leaves only this helper: after a failed chmod the calling test goes on with the
// old mode.
void chmodTo(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

class SettingsStore : public ::testing::Test {
protected:
    // Only the file goes; a folder made by an earlier test stays.
    void SetUp() override {
        // Each test starts without a settings file.
        QFile::remove(settings::settingsFilePath());
    }
};

}  // namespace

TEST_F(SettingsStore, FileLivesUnderTheXdgConfigFolder) {
    EXPECT_EQ(settings::settingsFilePath(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/sorvane/settings.ini");
    EXPECT_TRUE(settings::settingsFilePath().startsWith(testenv::home()));
}

// Absence is tried at each level: no file, then another key, section and application beside one
// saved value. QString() also equals an empty non-null string.
TEST_F(SettingsStore, MissingFileSectionOrKeyReadsEmpty) {
    EXPECT_EQ(settings::GetSetting(App, Section, "Server"), QString());
    settings::SaveSetting(App, Section, "Server", "db-host");
    EXPECT_EQ(settings::GetSetting(App, Section, "Server"), QStringLiteral("db-host"));
    EXPECT_EQ(settings::GetSetting(App, Section, "User"), QString());
    EXPECT_EQ(settings::GetSetting(App, "Other", "Server"), QString());
    EXPECT_EQ(settings::GetSetting("Other App", Section, "Server"), QString());
}

TEST_F(SettingsStore, ValuesRoundTripAsText) {
    // Commas, semicolons, equals signs, quotes, outer spaces and backslashes can all have a
    // meaning in INI text, so each must survive the round trip.
    const QString values[] = {"plain", "with, commas", "semi;colon = equals", "\"quoted\"", "  padded  ",
                              "ünï cödé", "back\\slash"};
    for (const QString& v : values) {
        settings::SaveSetting(App, Section, "User", v);
        EXPECT_EQ(settings::GetSetting(App, Section, "User"), v);
    }
    settings::DeleteSetting(App, Section, "User");
    EXPECT_EQ(settings::GetSetting(App, Section, "User"), QString());
}

TEST_F(SettingsStore, WriterMakesOwnerOnlyFileAndFolder) {
    settings::SaveSetting(App, Section, "Password", Secret);
    const QString path = settings::settingsFilePath();
    EXPECT_EQ(modeOf(path), mode_t(0600));
    EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), mode_t(0700));
    // Rewriting a file someone loosened makes it owner-only again.
    chmodTo(path, 0644);
    // Saving a different key must keep the password; reading it back also depends on the restored
    // mode, since 0644 would be refused.
    settings::SaveSetting(App, Section, "Server", "db-host");
    EXPECT_EQ(modeOf(path), mode_t(0600));
    EXPECT_EQ(settings::GetSetting(App, Section, "Password"), Secret);
}

TEST_F(SettingsStore, PasswordInAFileOthersCanReadIsRefused) {
    settings::SaveSetting(App, Section, "Server", "db-host");
    settings::SaveSetting(App, Section, "Password", Secret);
    const QString path = settings::settingsFilePath();
    // 0640 and 0604 set the group and other read bits separately, so a check of just one of them
    // fails here.
    for (mode_t loose : {mode_t(0640), mode_t(0604), mode_t(0644), mode_t(0660)}) {
        chmodTo(path, loose);
        // Server is no secret, but the refusal covers the whole file, not just the password key.
        for (const char* key : {"Password", "Server"}) {
            try {
                settings::GetSetting(App, Section, key);
                ADD_FAILURE() << "read " << key << " from a file of mode " << std::oct << loose;
            } catch (const vb::Error& e) {
                EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
                EXPECT_TRUE(e.description().contains("owner only")) << e.description().toStdString();
                EXPECT_TRUE(e.description().contains("chmod 600")) << e.description().toStdString();
                EXPECT_FALSE(e.description().contains(Secret));
                EXPECT_FALSE(QString::fromUtf8(e.what()).contains(Secret));
            }
        }
    }
    chmodTo(path, 0600);
    EXPECT_EQ(settings::GetSetting(App, Section, "Password"), Secret);
}

TEST_F(SettingsStore, OpenFileWithoutPasswordIsRead) {
    settings::SaveSetting(App, Section, "Server", "db-host");
    // A password key that is present but empty does not count as a stored password, so 0644 stays
    // readable.
    settings::SaveSetting(App, Section, "Password", "");
    chmodTo(settings::settingsFilePath(), 0644);
    EXPECT_EQ(settings::GetSetting(App, Section, "Server"), QStringLiteral("db-host"));
}

TEST_F(SettingsStore, AFileOthersCanWriteIsRefusedWhateverItHolds) {
    const QString path = settings::settingsFilePath();
    for (const QString& password : {QString(), Secret}) {
        // The second pass saves over a file left at 0666, so saving must work where reading is
        // refused.
        settings::SaveSetting(App, Section, "Server", "db-host");
        settings::SaveSetting(App, Section, "Password", password);
        for (mode_t loose : {mode_t(0620), mode_t(0602), mode_t(0664), mode_t(0666)}) {
            chmodTo(path, loose);
            try {
                settings::GetSetting(App, Section, "Server");
                ADD_FAILURE() << "read a file of mode " << std::oct << loose;
            } catch (const vb::Error& e) {
                EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
                EXPECT_TRUE(e.description().contains("can be changed by other users")) << e.description().toStdString();
                EXPECT_FALSE(e.description().contains(Secret));
            }
        }
    }
}

TEST_F(SettingsStore, HandWrittenFileIsRead) {
    const QString path = settings::settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The unquoted comma must come back as part of one text, "a,b", not split into a list.
    f.write("[KELVRA%20Current%20User]\nConnection\\User=lab\nConnection\\Password=a,b\n");
    f.close();
    // A file made by QFile gets its mode from the umask, often 0644, which would be refused with
    // this password in it.
    chmodTo(path, 0600);
    EXPECT_EQ(settings::GetSetting(App, Section, "User"), QStringLiteral("lab"));
    EXPECT_EQ(settings::GetSetting(App, Section, "Password"), QStringLiteral("a,b"));
    chmodTo(path, 0644);
    EXPECT_THROW(settings::GetSetting(App, Section, "User"), vb::Error);
}
