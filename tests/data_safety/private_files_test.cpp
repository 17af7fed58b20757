// Patient data stays its owner's: the data folder and the catalogs as they are
// created, a printout written when no printer is set up, and no core dump of
// a process that has read the settings holding the password.
#include "database/lab_database.h"
#include "platform/report/paged_document.h"
#include "platform/settings/settings.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Returns only the permission bits of the path. A path that cannot be read gives -1, which equals
// neither 0600 nor 0700, so a missing file fails the check instead of passing unnoticed.
int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 0777);
}

// The umask belongs to the whole process, so it is cleared only for the life of this object and
// put back by the destructor. With a mask of 0 a file asked for as 0666 stays 0666, where the
// common 022 would turn it into 0644 and hide part of the difference.
struct NoUmask {
    mode_t old = ::umask(0);
    ~NoUmask() { ::umask(old); }
};

TEST(PrivateFiles, ACreatedDatabaseIsTheOwnersAloneWhateverTheUmask) {
    const QString folder = QDir(testenv::home()).filePath("private/data");
    {
        NoUmask noUmask;
        labdb::createDatabase(folder, false);
    }
    EXPECT_EQ(modeOf(folder), 0700);
    for (const QString& c : labdb::catalogs()) EXPECT_EQ(modeOf(folder + "/" + c + ".db"), 0600) << c.toStdString();
}

TEST(PrivateFiles, AnEarlierDatabaseIsMadePrivate) {
    const QString folder = testenv::freshDir("earlier");
    labdb::createDatabase(folder, false);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::chmod(QFile::encodeName(folder + "/LABORATORY.db").constData(), 0644);
    // Both modes were loosened just above, so the 0700 and 0600 checked below can only come from
    // this call on files that already existed.
    labdb::protectDatabase(folder);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(folder + "/LABORATORY.db"), 0600);
}

TEST(PrivateFiles, APrintoutIsTheOwnersAloneWhateverTheUmask) {
    const QString pdf = testenv::freshDir("printout") + "/Laboratory Result.pdf";
    report::PagedDocument doc("<p>PATIENT, TEST: NON - REACTIVE</p>", report::PageSpec{}, "Laboratory Result", QString());
    {
        NoUmask noUmask;
        ASSERT_TRUE(doc.writePdf(pdf));
    }
    EXPECT_EQ(modeOf(pdf), 0600);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

TEST(PrivateFiles, AProcessThatReadTheSettingsMakesNoCoreDump) {
    settings::SaveSetting(settings::Application, settings::ConnectionSection, settings::PasswordKey, "s3cret");
    // The fast style forks and runs the statement at once in the child, which starts with the
    // state this process has now, including the setting saved above.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The body runs in a child process, so its exit and its process flags do not touch the test
    // program. The dumpable flag is first set to 1, so that a 0 read afterwards has to come from
    // reading the setting. Exit code 0 stands for all conditions met.
    EXPECT_EXIT(
        {
            ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
            const QString password =
                settings::GetSetting(settings::Application, settings::ConnectionSection, settings::PasswordKey);
            rlimit core{};
            ::getrlimit(RLIMIT_CORE, &core);
            const bool safe = password == "s3cret" && core.rlim_cur == 0 && core.rlim_max == 0 &&
                              ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0;
            std::_Exit(safe ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The setting was saved by the parent process and outlives the child, so it is removed here
    // before other tests run.
    settings::DeleteSetting(settings::Application, settings::ConnectionSection, settings::PasswordKey);
}

}  // namespace
