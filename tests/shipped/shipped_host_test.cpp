// The host as a user starts it, with the server library beside it: it sets
// up its demo database and reaches the server's entry object for a request.
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

namespace {

struct HostRun {
    int exitCode = -1;
    QString output;
};

HostRun host(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QDir(testenv::binDir()).filePath(QStringLiteral("sorvane-host")), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

TEST(ShippedHost, SetsUpItsDatabaseAndOpensARequestThroughTheServer) {
    const QString folder = testenv::freshDir(QStringLiteral("host-demo"));
    const HostRun setup = host({QStringLiteral("--setup"), folder});
    ASSERT_EQ(setup.exitCode, 0) << setup.output.toStdString();
    // A number without a request: the server answers with its message box
    // (no one to press it offscreen: its default) and the call returns.
    const HostRun missing = host({QStringLiteral("999999")});
    EXPECT_EQ(missing.exitCode, 0) << missing.output.toStdString();
    EXPECT_TRUE(missing.output.contains(QStringLiteral("Request not found: 999999"))) << missing.output.toStdString();
}

}  // namespace
