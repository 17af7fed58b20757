// A data folder opens only when no one but the user can change what it
// holds: its four catalogs are opened and nothing else beside them, what
// others could read is made private (said once), and what cannot be trusted
// is refused by name.
#include "database/lab_database.h"
#include "platform/ado/ado.h"
#include "platform/ado/sqlite_handle.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file name in the bytes the system calls expect. The array is a temporary, so its constData()
// may be used only within the same expression.
QByteArray path(const QString& p) { return QFile::encodeName(p); }

// The permission bits without the file type, or -1 when stat fails, which equals no expected mode.
int modeOf(const QString& p) {
    struct stat st {};
    return ::stat(path(p).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// Replaces the whole content of the file. A failed ASSERT leaves only this helper; the calling
// test goes on with the failure recorded.
void writeFile(const QString& p, const QByteArray& bytes) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << p.toStdString();
    f.write(bytes);
}

// Not a database: what a failed copy or a stray download leaves.
const QByteArray Garbage = QByteArray("not a database at all; ").repeated(200);

// Builds the database once for the suite and gives each test its own copy, so a file that one test
// damages or removes cannot affect the next. The parameterized suite below inherits this and
// builds its own through the same static pointer.
class FileTrust : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        made_ = new QString(testenv::freshDir(QStringLiteral("trusted")));
        labdb::createDatabase(*made_, false);
    }
    static void TearDownTestSuite() {
        delete made_;
        made_ = nullptr;
    }

    // A private copy of the made database, as a restore would put it back.
    void SetUp() override {
        // Starts each test from a folder only the user can enter, so the umask of the run does not
        // decide what the checks on privacy see.
        folder = testenv::freshDir(QStringLiteral("restored"));
        ASSERT_EQ(::chmod(path(folder).constData(), 0700), 0);
        for (const QString& c : labdb::catalogs())
            ASSERT_TRUE(QFile::copy(*made_ + "/" + c + ".db", file(c)));
    }

    QString file(const QString& catalog) const { return folder + "/" + catalog + ".db"; }

    // Opens the database and reads every catalog; the error text when it is refused.
    QString openAll() const {
        try {
            // The connection is local, so none is held between calls and a test may change the
            // files before opening them again.
            ado::Connection c;
            c.Open(labdb::connectionString(folder));
            QStringList opened;
            // SQLite lists the database opened first as "main", which here is LABORATORY; the
            // others carry their catalog names. Capitals sort before small letters, so "main"
            // comes last in the text compared below. A stray file that got attached would add a
            // fifth name.
            auto rs = c.Execute("SELECT name FROM pragma_database_list ORDER BY name");
            for (; !rs->Eof(); rs->MoveNext()) opened << rs->Fields(0).toString();
            // A query against each attached catalog makes its file be read, not merely listed.
            for (const char* catalog : {"Patient_Data", "Build_File", "Inventory"})
                c.Execute(QStringLiteral("SELECT count(*) FROM %1.sorvane_procedures").arg(catalog));
            EXPECT_EQ(opened.join(','), "Build_File,Inventory,Patient_Data,main");
            return {};
        } catch (const vb::Error& e) {
            return e.description();
        }
    }

    QString folder;
    static QString* made_;
};

QString* FileTrust::made_ = nullptr;

TEST_F(FileTrust, AStrayOrDamagedFileBesideTheCatalogsStopsNothing) {
    writeFile(folder + "/Notes.db", Garbage);
    // A sound database under a name that is no catalog's, next to the garbage file: neither may be
    // attached, whether or not it could be opened.
    ASSERT_TRUE(QFile::copy(file("LABORATORY"), folder + "/LABORATORY old.db"));
    EXPECT_EQ(openAll(), QString());
}

TEST_F(FileTrust, AnEarlierDatabaseHasItsCatalogsListedWhenProtected) {
    // Each Handle is a temporary that ends with its statement, so no file is still held when the
    // folder is opened below.
    for (const QString& c : labdb::catalogs())
        ado::sqlite::Handle(file(c), false).exec(QStringLiteral("DROP TABLE sorvane_catalogs"));
    writeFile(folder + "/Notes.db", Garbage);
    EXPECT_TRUE(openAll().contains(folder + "/Notes.db"));  // unlisted: every file of the folder
    labdb::protectDatabase(folder);
    EXPECT_EQ(openAll(), QString());
}

// A folder made before the saves counted themselves: protecting it (as
// --setup does) adds the table every save needs and keeps what it holds.
TEST_F(FileTrust, AnEarlierDatabaseGetsTheTableItsSavesNeedWhenProtected) {
    // The first field of the first row, read on a new connection each time, so it shows what is
    // stored in the files.
    const auto scalar = [this](const QString& sql) {
        ado::Connection c;
        c.Open(labdb::connectionString(folder));
        return c.Execute(sql)->Fields(0).toString();
    };
    ado::sqlite::Handle(file("LABORATORY"), false).exec(QStringLiteral("DROP TABLE tbLabSaveStamp"));
    // Taken before protecting, to compare afterwards that the stored procedures were neither lost
    // nor doubled.
    const QString procedures = scalar("SELECT count(*) FROM sorvane_procedures");
    labdb::protectDatabase(folder);
    labdb::protectDatabase(folder);  // again: nothing left to add
    // A count of 0 shows that the table is there and empty; without the table the query itself
    // would fail.
    EXPECT_EQ(scalar("SELECT count(*) FROM tbLabSaveStamp"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM sorvane_procedures"), procedures);
}

// One way to make a data folder unfit, with the file and the reason the refusal must give. A null
// catalog means the folder itself is named. make receives the folder and the named path and does
// the damage.
struct Untrusted {
    const char* what;
    const char* catalog;  // the file the message names
    const char* says;
    std::function<void(const QString& folder, const QString& file)> make;
    bool needsRoot = false;
};

void PrintTo(const Untrusted& u, std::ostream* os) { *os << u.what; }

class UntrustedFile : public FileTrust, public ::testing::WithParamInterface<Untrusted> {};

TEST_P(UntrustedFile, IsRefusedByName) {
    const Untrusted& u = GetParam();
    // Only root may give a file away, so for other users these rows are skipped rather than
    // failed.
    if (u.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    const QString named = u.catalog ? file(u.catalog) : folder;
    u.make(folder, named);
    const QString message = openAll();
    // Both parts are needed: the path shows the right file was blamed, the reason that it was
    // refused for the expected cause.
    EXPECT_TRUE(message.contains(named)) << message.toStdString();
    EXPECT_TRUE(message.contains(u.says)) << message.toStdString();
}

// The link leads to an intact catalog, so the refusal can come only from its being a link.
void replaceBySymlink(const QString&, const QString& file) {
    const QString elsewhere = testenv::freshDir(QStringLiteral("elsewhere")) + "/copy.db";
    ASSERT_TRUE(QFile::rename(file, elsewhere));
    ASSERT_EQ(::symlink(path(elsewhere).constData(), path(file).constData()), 0);
}

// Serves for a catalog and for the folder alike. Root can still read what it gave away, so the
// refusal must rest on the owner and not on a failed read.
void giveAway(const QString&, const QString& p) { ASSERT_EQ(::chown(path(p).constData(), 65534, 65534), 0); }

INSTANTIATE_TEST_SUITE_P(
    FileTrust, UntrustedFile,
    ::testing::Values(
        Untrusted{"damaged catalog", "Inventory", "is damaged or is not a database file",
                  [](const QString&, const QString& f) { writeFile(f, Garbage); }},
        Untrusted{"damaged main catalog", "LABORATORY", "is damaged or is not a database file",
                  [](const QString&, const QString& f) { writeFile(f, Garbage); }},
        Untrusted{"catalog cut short by a copy", "Patient_Data", "is damaged or is not a database file",
                  [](const QString&, const QString& f) { ASSERT_TRUE(QFile::resize(f, QFileInfo(f).size() / 2)); }},
        Untrusted{"missing catalog", nullptr, "holds no Build_File.db",
                  [](const QString& d, const QString&) { ASSERT_TRUE(QFile::remove(d + "/Build_File.db")); }},
        Untrusted{"symbolic link", "Patient_Data", "is a symbolic link; it is not opened", replaceBySymlink},
        Untrusted{"folder in a catalog's place", "Inventory", "is not a regular file; it is not opened",
                  [](const QString&, const QString& f) {
                      // The file has to go first, since mkdir cannot take a name already in use.
                      ASSERT_TRUE(QFile::remove(f));
                      ASSERT_TRUE(QDir().mkdir(f));
                  }},
        Untrusted{"catalog of another user", "Build_File", "belongs to another user", giveAway, true},
        Untrusted{"folder of another user", nullptr, "belongs to another user", giveAway, true}),
    [](const ::testing::TestParamInfo<Untrusted>& row) {
        QString name = QString::fromLatin1(row.param.what);
        // GoogleTest allows only letters, digits and underscores in these names: "folder in a
        // catalog's place" becomes folder_in_a_catalogs_place.
        name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('\''));
        return name.toStdString();
    });

TEST_F(FileTrust, WhatOthersCouldReadIsMadePrivateAndSaidOnce) {
    ::testing::internal::CaptureStderr();
    // The second round loosens the same modes again: they must be tightened each time, but the
    // notice must not be repeated.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(::chmod(path(folder).constData(), 0755), 0);
        ASSERT_EQ(::chmod(path(file("LABORATORY")).constData(), 0644), 0);
        // Open to the group only, unlike the 0644 above, and still counted as readable by others.
        ASSERT_EQ(::chmod(path(file("Inventory")).constData(), 0660), 0);
        EXPECT_EQ(openAll(), QString());
        EXPECT_EQ(modeOf(folder), 0700);
        for (const QString& c : labdb::catalogs()) EXPECT_EQ(modeOf(file(c)), 0600) << c.toStdString();
    }
    const QString said = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(said.count("The data folder \"" + folder + "\" could be read by other users"), 1) << said.toStdString();
    for (const char* c : {"LABORATORY", "Inventory"})
        EXPECT_EQ(said.count("The database file " + file(c) + " could be read by other users"), 1) << said.toStdString();
    // One notice for the folder and one for each of the two loosened files make three. A repeat in
    // the second round, or a notice about another catalog, would raise the count.
    EXPECT_EQ(said.count("could be read by other users"), 3) << said.toStdString();
}

}  // namespace
