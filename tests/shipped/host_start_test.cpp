// The host on a machine whose X display is missing or still starting: it
// waits for one that is starting, and says in plain words that there is none
// rather than dying of an abort.
#include "host/window_system.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace {

// A display number no session uses (the stress script keeps below 30000).
QString unusedDisplay() { return QStringLiteral(":%1").arg(30000 + ::getpid() % 20000); }

struct Started {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    explicit Started(const QString& display) {
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (display.isEmpty())
            env.remove(QStringLiteral("DISPLAY"));
        else
            env.insert(QStringLiteral("DISPLAY"), display);
        host.setProcessEnvironment(env);
        host.setProcessChannelMode(QProcess::MergedChannels);
    }
    void start() {
        // Its settings name a database, as after --setup.
        QProcess setup;
        setup.start(QDir(testenv::binDir()).filePath(QStringLiteral("sorvane-host")),
                    {QStringLiteral("--setup"), testenv::freshDir(QStringLiteral("host-start"))});
        ASSERT_TRUE(setup.waitForFinished(60000));
        host.start(QDir(testenv::binDir()).filePath(QStringLiteral("sorvane-host")), {QStringLiteral("999999")});
        ASSERT_TRUE(host.waitForStarted(10000));
    }
    ~Started() {
        if (host.state() != QProcess::NotRunning) {
            host.kill();
            host.waitForFinished();
        }
    }
};

TEST(HostStart, WithoutADisplayItSaysSoAndEndsWithoutAnAbort) {
    for (const QString& display : {QString(), unusedDisplay()}) {
        Started s(display);
        s.start();
        ASSERT_TRUE(s.host.waitForFinished(30000));
        const QString said = QString::fromLocal8Bit(s.host.readAll());
        EXPECT_EQ(s.host.exitStatus(), QProcess::NormalExit) << said.toStdString();
        EXPECT_EQ(s.host.exitCode(), 1) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("no window can be opened"))) << said.toStdString();
        EXPECT_TRUE(said.contains(display.isEmpty() ? QStringLiteral("no display is set") : display)) << said.toStdString();
    }
}

TEST(HostStart, WaitsForADisplayStartedBesideIt) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    const QString display = unusedDisplay();
    Started s(display);
    s.start();
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The display comes up a moment after the host, as on a loaded machine.
    QThread::msleep(700);
    QProcess server;
    server.start(xvfb, {display, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(10000));
    // A host that found no display has ended by the end of its wait; this one
    // sits in its message box, where nobody answers on this display.
    const bool ended = s.host.waitForFinished(static_cast<int>(host::DisplayWaitMs + 1000 - sinceStart.elapsed()));
    const QString said = QString::fromLocal8Bit(s.host.readAll());
    EXPECT_FALSE(ended) << "exit code " << s.host.exitCode() << ": " << said.toStdString();
    server.terminate();
    server.waitForFinished(5000);
}

}  // namespace
