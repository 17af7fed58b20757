// Real saves of the cut-off form (logbook, results and a stock card booking:
// LABORATORY and Inventory) in a child process that is killed with SIGKILL
// at a random moment. Every save it reported done is there whole, and no
// request is saved in part.
#include "platform/settings/settings.h"
#include "tests/data_safety/safety_fixture.h"
#include "tests/support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace {

using safety_test::SafetyTest;

constexpr int Requests = 40;

QString requestNum(int i) { return QStringLiteral("36K%1").arg(i, 3, 10, QLatin1Char('0')); }

QStringList logLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

class KilledSave : public SafetyTest {
protected:
    // Copies of request 360002, each a charge of its own.
    void addRequests() {
        QString script = QStringLiteral(
            "BEGIN; CREATE TEMP TABLE t AS SELECT * FROM tbLabRequest WHERE RequestNum = '360002';");
        for (int i = 0; i < Requests; ++i)
            script += QStringLiteral("UPDATE t SET RequestNum = '%1', RefNum = 'CH%1'; INSERT INTO tbLabRequest SELECT * FROM t;")
                          .arg(requestNum(i));
        rawSql("LABORATORY", script + QStringLiteral("COMMIT;"));
    }
};

TEST_F(KilledSave, EverySaveReportedDoneIsThereWholeAndNoneInPart) {
    addRequests();
    const QString log = QDir(folder_).filePath("saved.log");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SORVANE_SAVE_LOOP_FOLDER", folder_);
    env.insert("SORVANE_SAVE_LOOP_LOG", log);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=KilledSave.DISABLED_SavesUntilKilled"});
    ASSERT_TRUE(child.waitForStarted());
    // A few saves done, then the kill lands anywhere in the next ones.
    for (int i = 0; i < 3000 && logLines(log).size() < 4; ++i) QThread::msleep(20);
    QThread::msleep(QRandomGenerator::global()->bounded(250));
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    QStringList lines = logLines(log);
    ASSERT_FALSE(lines.isEmpty());
    QDir(lines.takeFirst()).removeRecursively();  // the child's own HOME
    ASSERT_GE(lines.size(), 3) << "too few saves before the kill";
    for (int i = 0; i < Requests; ++i) {
        const QString r = requestNum(i);
        const QString parts = scalar(
            "SELECT (SELECT count(*) FROM tbLabLogbook WHERE RequestNum = ?1) || '|' ||"
            " (SELECT count(*) FROM tbLabCutOffResult WHERE RequestNum = ?1) || '|' ||"
            " (SELECT count(*) FROM tbLabResultHeader WHERE RequestNum = ?1) || '|' ||"
            " (SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L' || ?1)",
            {r});
        if (lines.contains(r))
            EXPECT_EQ(parts, "1|1|1|2") << r.toStdString() << " was reported saved";
        else
            EXPECT_TRUE(parts == "1|1|1|2" || parts == "0|0|0|0") << r.toStdString() << ": " << parts.toStdString();
    }
    EXPECT_EQ(scalar("PRAGMA integrity_check"), "ok");
}

// The child: saves one copy after the other until it is killed; each save the
// form reported done is logged after it returned.
TEST_F(KilledSave, DISABLED_SavesUntilKilled) {
    const QString folder = qEnvironmentVariable("SORVANE_SAVE_LOOP_FOLDER");
    if (folder.isEmpty()) GTEST_SKIP() << "run by EverySaveReportedDoneIsThereWholeAndNoneInPart";
    settings::SaveSetting(settings::Application, settings::ConnectionSection, settings::ServerKey, folder);
    QFile log(qEnvironmentVariable("SORVANE_SAVE_LOOP_LOG"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    log.write((testenv::home() + '\n').toUtf8());
    for (int i = 0; i < Requests; ++i) {
        ui::TestOperator op;
        safety_test::typeResult(op.on("frmWithCutOff"), "S-K-" + QString::number(i)).click("cmdVerify");
        op.on("frmMedTech").close();
        op.on("frmReportViewer").close();
        openRequest(requestNum(i));
        if (op.messages().empty()) log.write((requestNum(i) + '\n').toUtf8());
    }
}

}  // namespace
