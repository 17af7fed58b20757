#pragma once
// A PostgreSQL server of the test program's own: made in a temporary folder,
// listening on the loopback address only, run as an unprivileged user (the
// server refuses root, and CI runs as root), and stopped again at the end of
// the program, or by the kernel when the program dies.
#include <QString>
#include <QStringList>
#include <memory>

class QProcess;

namespace conformance {

class PostgresServer {
public:
    // The one server of this program, started on first use; null when this
    // machine cannot run it, with the reason in `whyNot`.
    static PostgresServer* instance(QString& whyNot);
    static void stopInstance();
    // A CI machine has the server installed: there a test that needs it must
    // run, and a server that cannot start fails it instead of skipping it.
    static bool required();

    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    int port() const { return port_; }
    QString user() const { return QStringLiteral("sorvane_test"); }
    const QString& password() const { return password_; }
    // "127.0.0.1,<port>", the Data Source the laboratory's settings would hold.
    QString dataSource() const;
    // The ODBC driver's name in odbcinst.ini.
    const QString& driver() const { return driver_; }

    // Runs SQL through psql as the test user on `database`; fails the test
    // program (throws std::runtime_error) with psql's message.
    void psql(const QString& database, const QString& sql) const;

private:
    PostgresServer() = default;
    bool start(QString& whyNot);
    bool running() const;
    void stopProcess();
    void stop();

    QString folder_;
    QString bin_;
    QString driver_;
    QStringList asUser_;  // the command prefix that runs a program as the server's user
    QString password_;
    int port_ = 0;
    std::unique_ptr<QProcess> process_;
    bool ready_ = false;
};

}  // namespace conformance
