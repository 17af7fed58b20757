/*
 * Runs cupsd from configuration written anew at each start and collects what its queues print on
 * listening ports of this process. The constructor prepares the folder and the environment;
 * start() opens a port per queue, writes the files and waits until the socket answers. The port
 * handlers need a running Qt event loop, which waitForJob() turns while it waits. stop() drops the
 * received bytes with the ports, so they must be read before it or the next start().
 */
#include "tests/printing/cups_scheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <cstdlib>

namespace printtest {

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kSocketBackend = QStringLiteral("/usr/lib/cups/backend/socket");

// An empty text counts as written, since 0 bytes is not below 0: printers.conf is empty when there
// are no queues.
bool write(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

}  // namespace

QString CupsScheduler::missing() {
    if (!QFileInfo(kCupsd).isExecutable()) return QStringLiteral("%1 is not installed (package cups-daemon)").arg(kCupsd);
    if (!QFileInfo(kSocketBackend).isExecutable())
        return QStringLiteral("%1 is not installed (package cups)").arg(kSocketBackend);
    return {};
}

// Under /tmp and open to all: the backend runs as the scheduler's own user
// and reads the spooled job there.
CupsScheduler::CupsScheduler() : dir_(QStringLiteral("/tmp/sorvane-cups-XXXXXX")) {
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
    // The CUPS client library takes a value that begins with a slash as a socket file, not a host
    // name.
    setenv("CUPS_SERVER", QDir(dir_.path()).filePath(QStringLiteral("cups.sock")).toUtf8().constData(), 1);
    // Either variable would override the default printer that the queues set.
    unsetenv("LPDEST");
    unsetenv("PRINTER");
}

CupsScheduler::~CupsScheduler() { stop(); }

// Queue names must differ: a repeated name would take over the first one's entry and close its
// port. When a port or a file fails, the ports already opened stay until the next stop().
bool CupsScheduler::start(const std::vector<Queue>& queues) {
    stop();
    error_.clear();
    const QDir root(dir_.path());
    for (const char* sub : {"spool", "cache", "state", "log", "tmp", "ppd"}) {
        QDir(root.filePath(QLatin1String(sub))).removeRecursively();
        root.mkpath(QLatin1String(sub));
    }
    QFile::remove(root.filePath(QStringLiteral("printers.conf")));
    const QString socket = root.filePath(QStringLiteral("cups.sock"));
    QFile::remove(socket);

    QString printersConf;
    for (const Queue& q : queues) {
        // The handlers below keep a reference to this entry, which std::map leaves in place as
        // further queues are added.
        Printer& p = printers_[q.name];
        p.port = std::make_unique<QTcpServer>();
        if (!p.port->listen(QHostAddress::LocalHost, 0)) {
            error_ = QStringLiteral("no port for the printer %1: %2").arg(q.name, p.port->errorString());
            return false;
        }
        QObject::connect(p.port.get(), &QTcpServer::newConnection, p.port.get(), [&p] {
            while (QTcpSocket* c = p.port->nextPendingConnection()) {
                QObject::connect(c, &QTcpSocket::readyRead, c, [&p, c] { p.bytes += c->readAll(); });
                // The closed connection marks the end of the job. The rest is read before complete
                // is set, so a waiter gets all of it. Only stop() resets the two, so waiting
                // covers one job per start.
                QObject::connect(c, &QTcpSocket::disconnected, c, [&p, c] {
                    p.bytes += c->readAll();
                    p.complete = true;
                    c->deleteLater();
                });
            }
        });
        // No PPD in ppd/: a raw queue, the job's bytes go to the port as they came.
        const QString section = q.isDefault ? QStringLiteral("DefaultPrinter") : QStringLiteral("Printer");
        printersConf += QStringLiteral("<%1 %2>\nInfo %2\nDeviceURI socket://127.0.0.1:%3\nState Idle\nAccepting Yes\n"
                                       "</%1>\n")
                            .arg(section, q.name)
                            .arg(p.port->serverPort());
    }
    const bool written =
        write(root.filePath(QStringLiteral("printers.conf")), printersConf) &&
        write(root.filePath(QStringLiteral("cupsd.conf")),
              QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socket)) &&
        write(root.filePath(QStringLiteral("cups-files.conf")),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\nSandboxing Relaxed\n")
                  .arg(root.path()));
    if (!written) {
        error_ = QStringLiteral("the configuration could not be written to %1").arg(root.path());
        return false;
    }
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground; otherwise it would detach and the state of cupsd_
    // would say nothing about it.
    cupsd_.start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("cupsd.conf")),
                          QStringLiteral("-s"), root.filePath(QStringLiteral("cups-files.conf"))});
    if (!cupsd_.waitForStarted(5000)) {
        error_ = QStringLiteral("cupsd did not start: %1").arg(cupsd_.errorString());
        return false;
    }
    const bool up = QTest::qWaitFor(
        [&socket, this] {
            // True here only ends the wait early when the daemon has died; the state is tested
            // again below to tell this from success.
            if (cupsd_.state() != QProcess::Running) return true;
            QLocalSocket probe;
            probe.connectToServer(socket);
            return probe.waitForConnected(100);
        },
        10000);
    if (!up || cupsd_.state() != QProcess::Running) {
        QFile log(root.filePath(QStringLiteral("log/error_log")));
        log.open(QIODevice::ReadOnly);
        error_ = QStringLiteral("cupsd did not come up in 10 s: %1 %2")
                     .arg(QString::fromUtf8(cupsd_.readAll()), QString::fromUtf8(log.readAll()));
        // error_ is filled first, and stop() leaves it alone, so the reason outlives the cleanup.
        stop();
        return false;
    }
    return true;
}

// Waits at most 5 s after the polite request and 5 s after the kill; with no daemon running it
// only drops the printers.
void CupsScheduler::stop() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(5000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    printers_.clear();
}

// Does not wait or handle events: an unknown queue and one with nothing read yet both give an
// empty result.
QByteArray CupsScheduler::received(const QString& queue) const {
    const auto p = printers_.find(queue);
    return p == printers_.end() ? QByteArray() : p->second.bytes;
}

// Empty also when time runs out with part of a job read; received() still gives that part.
QByteArray CupsScheduler::waitForJob(const QString& queue, int ms) {
    const auto p = printers_.find(queue);
    if (p == printers_.end()) return {};
    if (!QTest::qWaitFor([&p] { return p->second.complete; }, ms)) return {};
    return p->second.bytes;
}

}  // namespace printtest
