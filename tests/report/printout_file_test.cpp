// Printouts written to files when no printer is set up: several processes
// printing into one folder in the same second each get a file of their own.
#include "platform/report/report_printer.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 0777);
}

TEST(PrintoutFile, PrintoutsFromSeveralProcessesInTheSameSecondNeverShareAFile) {
    constexpr int Processes = 4;
    constexpr int PrintoutsEach = 5;
    const QString folder = testenv::freshDir("printouts");
    const mode_t oldUmask = ::umask(0);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < Processes; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            char c;
            (void)!::read(go[0], &c, 1);  // every process starts at once
            for (int i = 0; i < PrintoutsEach; ++i) report::freePdfPath(folder, "Laboratory Result");
            std::_Exit(0);
        }
        if (pid > 0) children.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);  // the end of the pipe lets them go
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::umask(oldUmask);
    ASSERT_EQ(children.size(), size_t(Processes));

    const QStringList files = QDir(folder).entryList({"*.pdf"}, QDir::Files);
    EXPECT_EQ(files.size(), Processes * PrintoutsEach) << files.join(", ").toStdString();
    for (const QString& f : files) EXPECT_EQ(modeOf(folder + "/" + f), 0600) << f.toStdString();
}

}  // namespace
