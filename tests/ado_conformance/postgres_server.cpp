/*
 * Runs a private PostgreSQL server for the tests and keeps it in a single slot for the whole
 * program. The first instance() call tries start() and stores either the server or the reason it
 * failed; later calls hand out that same outcome. start() works in a fixed order: the user to run
 * as, a temporary folder, the binaries and the ODBC driver, initdb with a random password, then
 * the server itself until pg_isready answers. Short commands go through run() and end there, while
 * the server stays in process_. stop() ends the process first and then removes the folder.
 */
#include "tests/ado_conformance/postgres_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <QThread>
#include <csignal>
#include <pwd.h>
#include <sql.h>
#include <sqlext.h>
#include <stdexcept>
#include <unistd.h>

namespace conformance {

namespace {

// Together these hold the outcome of the one start: `tried` set and `server` null means that it
// failed, for the cause in `reason`.
std::unique_ptr<PostgresServer> server;
bool tried = false;
QString reason;

// The newest server binaries of Debian's postgresql packages.
QString serverBinaries() {
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, so 16 comes before 9, which text order would reverse. A folder name
    // that is no number counts as 0 and goes last.
    std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
        // A version's folder may hold only the client programs, so one that lacks any of the four
        // is passed over for the next older version.
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/postgres")) &&
            QFile::exists(bin + QStringLiteral("/psql")) && QFile::exists(bin + QStringLiteral("/pg_isready")))
            return bin;
    }
    return {};
}

// The PostgreSQL Unicode driver as the ODBC driver manager knows it.
QString odbcDriver() {
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return {};
    // The driver manager needs the ODBC version on the environment before it will list drivers.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    QString found;
    SQLCHAR name[256];
    SQLCHAR attributes[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDriversA(env, direction, name, sizeof name, &nameLength, attributes, sizeof attributes,
                                     &attributesLength))) {
        const QString n = QString::fromUtf8(reinterpret_cast<const char*>(name), nameLength);
        // Matched without regard to case, but returned in the spelling the driver manager uses.
        if (n.compare(QLatin1String("PostgreSQL Unicode"), Qt::CaseInsensitive) == 0) found = n;
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
}

// A port of the loopback address that nothing listens on (0 when none).
int freeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    int port = 0;
    // sin_port is still 0 from the initializer, so the kernel picks a free port, and getsockname()
    // reads back which one.
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0)
        port = ntohs(a.sin_port);
    // The port has to be released before the server can take it. Another program may get it in
    // between, which is why start() asks for a new port at each attempt.
    if (fd >= 0) close(fd);
    return port;
}

struct Run {
    // Stays -1 for a program that did not end normally, so a caller only has to test for 0.
    int code = -1;
    QString output;
};

Run run(const QStringList& command, const QStringList& extraEnvironment = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Split at the first equals sign only: X=a=b gives the name X and the value a=b. The password
    // needs this, as it contains an equals sign itself.
    for (const QString& e : extraEnvironment) env.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
    p.setProcessEnvironment(env);
    // Error messages land in `output` with the rest, where the callers take their failure text
    // from.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(command.first(), command.mid(1));
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("timed out: ") + command.first()};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

// The driver manager's list of drivers for this program: the machine's own,
// with the drivers' log files off (Debian's entry for this driver turns its
// communication log on, into /tmp).
void quietDrivers(const QString& folder) {
    const QByteArray own = qgetenv("ODBCSYSINI");
    QFile system((own.isEmpty() ? QStringLiteral("/etc") : QString::fromLocal8Bit(own)) + QStringLiteral("/odbcinst.ini"));
    QFile copy(folder + QStringLiteral("/odbcinst.ini"));
    // When either file cannot be opened, the environment stays as it was and the driver manager
    // keeps its usual list.
    if (!system.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly)) return;
    QStringList lines = QString::fromUtf8(system.readAll()).split(u'\n');
    for (QString& line : lines) {
        // A line without an equals sign, such as a section heading, comes back whole, matches
        // neither key and is copied unchanged.
        const QString key = line.section(u'=', 0, 0).trimmed();
        if (key.compare(QLatin1String("CommLog"), Qt::CaseInsensitive) == 0 ||
            key.compare(QLatin1String("Debug"), Qt::CaseInsensitive) == 0)
            line = key + QStringLiteral("=0");
    }
    copy.write(lines.join(u'\n').toUtf8());
    copy.close();
    // Set only after the copy is written and closed, so the variable never points to a
    // half-written list.
    qputenv("ODBCSYSINI", folder.toLocal8Bit());
}

}  // namespace

PostgresServer* PostgresServer::instance(QString& whyNot) {
    if (!tried) {
        // Set before the attempt, so a failed start is not repeated by each test that asks for the
        // server.
        tried = true;
        std::unique_ptr<PostgresServer> s(new PostgresServer);
        // On failure `s` is destroyed at the end of this block, and its destructor removes
        // whatever start() had already made.
        if (s->start(reason))
            server = std::move(s);
    }
    whyNot = reason;
    return server.get();
}

// `tried` stays true, so a later instance() call returns null and does not start a second server.
void PostgresServer::stopInstance() { server.reset(); }

PostgresServer::~PostgresServer() { stop(); }

bool PostgresServer::required() {
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString PostgresServer::dataSource() const { return QStringLiteral("127.0.0.1,%1").arg(port_); }


bool PostgresServer::start(QString& whyNot) {
    // The server refuses to run as root: as root, run it as an unprivileged user.
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (uid == 0) {
        const passwd* pw = getpwnam("postgres");
        if (!pw) pw = getpwnam("nobody");
        if (!pw) {
            whyNot = QStringLiteral("no unprivileged user (postgres or nobody) to run the server as");
            return false;
        }
        uid = pw->pw_uid;
        gid = pw->pw_gid;
        asUser_ = {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                   QStringLiteral("--clear-groups")};
    } else {
        // No change of user is needed here, but setpriv still has to run the server for the death
        // signal added below.
        asUser_ = {QStringLiteral("setpriv")};
    }
    // The kernel stops the server if this program dies before it can.
    asUser_ << QStringLiteral("--pdeathsig=QUIT") << QStringLiteral("--");

    char tmpl[] = "/tmp/sorvane-pg-XXXXXX";
    if (!mkdtemp(tmpl)) {
        whyNot = QStringLiteral("cannot make a temporary folder");
        return false;
    }
    folder_ = QString::fromLocal8Bit(tmpl);
    // Comes before odbcDriver(), so that the driver manager reads its list from the quiet copy.
    quietDrivers(folder_);

    bin_ = serverBinaries();
    driver_ = odbcDriver();
    // Both parts are looked for before giving up, so one message can name everything that is
    // absent.
    QStringList missing;
    if (bin_.isEmpty()) missing << QStringLiteral("the PostgreSQL server (Debian package postgresql)");
    if (driver_.isEmpty()) missing << QStringLiteral("its ODBC driver \"PostgreSQL Unicode\" (odbc-postgresql)");
    if (!missing.isEmpty()) {
        whyNot = QStringLiteral("not installed here: ") + missing.join(QStringLiteral(" and "));
        return false;
    }
    // mkdtemp() opens the folder to its owner only, so the server's user must own it. Without
    // root, the ids are the program's own and nothing changes.
    if (chown(tmpl, uid, gid) != 0) {
        whyNot = QStringLiteral("cannot hand the temporary folder to the server's user");
        return false;
    }
    // The fixed tail puts a quote, an equals sign and a closing brace into every password, so a
    // connection string that does not quote the value properly fails to log in.
    password_ = QString::number(QRandomGenerator::system()->generate64(), 36) + QStringLiteral("'x=}");
    const QString pwfile = folder_ + QStringLiteral("/pw");
    {
        // The file closes at the end of this block, so its content is written out before initdb
        // reads it.
        QFile f(pwfile);
        if (!f.open(QIODevice::WriteOnly) || f.write(password_.toUtf8() + '\n') < 0) {
            whyNot = QStringLiteral("cannot write the password file");
            return false;
        }
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (chown(pwfile.toLocal8Bit().constData(), uid, gid) != 0) {
        whyNot = QStringLiteral("cannot hand the password file to the server's user");
        return false;
    }

    const QString data = folder_ + QStringLiteral("/data");
    const Run init = run(asUser_ + QStringList{bin_ + QStringLiteral("/initdb"), QStringLiteral("-D"), data, QStringLiteral("-U"),
                                               user(), QStringLiteral("--auth=scram-sha-256"),
                                               QStringLiteral("--pwfile=") + pwfile, QStringLiteral("-E"), QStringLiteral("UTF8"),
                                               QStringLiteral("--locale=C.UTF-8"), QStringLiteral("-N")});
    // Only initdb needs the file, so it goes before the result is looked at, on success and
    // failure alike.
    QFile::remove(pwfile);
    if (init.code != 0) {
        whyNot = QStringLiteral("initdb failed: ") + init.output.right(400);
        return false;
    }

    // Up to three attempts, each on a newly chosen port; the loop ends as soon as the server is
    // ready and running.
    for (int attempt = 0; attempt < 3 && !running(); ++attempt) {
        port_ = freeLoopbackPort();
        process_ = std::make_unique<QProcess>();
        process_->setStandardOutputFile(folder_ + QStringLiteral("/server.log"), QIODevice::Append);
        process_->setStandardErrorFile(folder_ + QStringLiteral("/server.log"), QIODevice::Append);
        process_->setProgram(asUser_.first());
        // setpriv replaces itself with postgres, so process_ holds the server's own process id,
        // which stopProcess() signals. The Unix socket goes into the temporary folder, and the
        // writes skip fsync because the data is thrown away with it.
        process_->setArguments(asUser_.mid(1) +
                               QStringList{bin_ + QStringLiteral("/postgres"), QStringLiteral("-D"), data,
                                           QStringLiteral("-p"), QString::number(port_), QStringLiteral("-k"), folder_,
                                           QStringLiteral("-c"), QStringLiteral("listen_addresses=127.0.0.1"),
                                           QStringLiteral("-c"), QStringLiteral("fsync=off"), QStringLiteral("-c"),
                                           QStringLiteral("full_page_writes=off"), QStringLiteral("-c"),
                                           QStringLiteral("max_connections=20")});
        process_->start();
        if (!process_->waitForStarted(10000)) continue;
        // Ready once it accepts sessions, not merely connections; at most 20 s.
        for (int i = 0; i < 200 && process_->state() == QProcess::Running; ++i) {
            if (run({bin_ + QStringLiteral("/pg_isready"), QStringLiteral("-q"), QStringLiteral("-h"),
                     QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port_)})
                    .code == 0) {
                ready_ = true;
                break;
            }
            // Also serves as the pause between two questions: up to 100 ms while the server runs,
            // and an immediate return when it ends, after which the loop's state test stops the
            // waiting.
            process_->waitForFinished(100);  // it gives up when the port was taken meanwhile
        }
        // Clears the process before the next attempt makes a new one.
        if (!ready_) stopProcess();
    }
    if (!running()) {
        QFile log(folder_ + QStringLiteral("/server.log"));
        log.open(QIODevice::ReadOnly);
        whyNot = QStringLiteral("the server did not start: ") + QString::fromUtf8(log.readAll()).right(400);
        return false;
    }
    return true;
}

void PostgresServer::psql(const QString& database, const QString& sql) const {
    // -X keeps a user's psqlrc from changing the run, and ON_ERROR_STOP turns a failed statement
    // into a nonzero exit code. The password travels in the environment, so it does not appear
    // among the command's arguments.
    const Run r = run({bin_ + QStringLiteral("/psql"), QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                       QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                       QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"), user(), QStringLiteral("-d"),
                       database, QStringLiteral("-c"), sql},
                      {QStringLiteral("PGPASSWORD=") + password_});
    if (r.code != 0) throw std::runtime_error(("psql: " + r.output).toStdString());
}

// `ready_` only says that the server once answered; it may have ended since, so the process state
// is asked as well.
bool PostgresServer::running() const { return ready_ && process_ && process_->state() == QProcess::Running; }

void PostgresServer::stopProcess() {
    if (!process_) return;
    if (process_->state() != QProcess::NotRunning) {
        // A fast shutdown: the sessions end, nothing more is written.
        kill(static_cast<pid_t>(process_->processId()), SIGINT);
        // A server that has not ended after 10 s is killed outright.
        if (!process_->waitForFinished(10000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    // With the pointer gone a second call returns at once, so the destructor may follow an earlier
    // stop.
    process_.reset();
    ready_ = false;
}

void PostgresServer::stop() {
    // The server works on files in the folder, so it has to end before they are removed.
    stopProcess();
    // An empty path means the current directory to QDir, so without this test a start that failed
    // before making its folder would delete the working directory.
    if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
    folder_.clear();
}

}  // namespace conformance
