#pragma once
// A CUPS scheduler of the test's own: cupsd in a temporary folder, reached
// only through a socket file there (CUPS_SERVER), with raw queues whose
// device is a port of this process on 127.0.0.1, as a network printer's
// would be: what a job sends comes back to the test. Every start and wait
// is bounded in time; the scheduler stops with the object.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

class QTcpServer;

namespace printtest {

struct Queue {
    QString name;
    bool isDefault = false;
};

class CupsScheduler {
public:
    // Why no scheduler can run here (cupsd or the socket backend missing), or empty.
    static QString missing();

    CupsScheduler();  // points this process's CUPS_SERVER at the folder's socket
    ~CupsScheduler();

    // Starts cupsd with these queues (an earlier one is stopped first);
    // false, with the reason in error(), when it does not come up in time.
    bool start(const std::vector<Queue>& queues);
    void stop();
    const QString& error() const { return error_; }

    // What the queue's printer has received so far (its connection closed).
    QByteArray received(const QString& queue) const;
    // Waits up to `ms` for a whole job on the queue.
    QByteArray waitForJob(const QString& queue, int ms);

private:
    struct Printer {
        std::unique_ptr<QTcpServer> port;
        QByteArray bytes;
        bool complete = false;
    };
    QTemporaryDir dir_;
    QProcess cupsd_;
    std::map<QString, Printer> printers_;
    QString error_;
};

}  // namespace printtest
