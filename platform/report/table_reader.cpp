/*
 * Runs report queries and copies their rows out of the recordset. A read first tries the
 * connection the thread shares, if it is open on the same server, catalog and user; otherwise it
 * looks up the reader's own connections by logon and opens one on the first miss. The reader owns
 * those until it is destroyed, while the shared one belongs to its caller.
 */
#include "platform/report/table_reader.h"

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"

#include <map>

namespace report {

namespace {

// A value that holds a ";" or a quote is quoted, so it stays one value.
QString quoted(const QString& value) {
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\'')))
        return value;
    if (!value.contains(QLatin1Char('"'))) return QLatin1Char('"') + value + QLatin1Char('"');
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

std::weak_ptr<ado::Connection>& threadConnection() {
    thread_local std::weak_ptr<ado::Connection> shared;
    return shared;
}

// The shared connection when it is open on what `logon` names.
std::shared_ptr<ado::Connection> sharedFor(const LogOnInfo& logon) {
    // Locking gives a strong reference, so the connection can't be destroyed between these checks
    // and its use.
    std::shared_ptr<ado::Connection> c = threadConnection().lock();
    if (!c || c->State() != ado::adStateOpen) return nullptr;
    const ado::ConnectionString cs = ado::ConnectionString::parse(c->ConnectionString());
    if (cs.dataSource() != logon.server || cs.initialCatalog().compare(logon.database, Qt::CaseInsensitive) != 0 ||
        cs.userId() != logon.user)
        return nullptr;
    return c;
}

class DatabaseReader : public TableReader {
public:
    TableRows read(const LogOnInfo& logon, const QString& sql, const QList<vb::Variant>& args) override {
        ado::Connection& c = connectionFor(logon);
        const std::shared_ptr<ado::Recordset> rs = c.Execute(sql, args);
        TableRows out;
        // A statement that yields no open recordset gives no columns and no rows, not an error.
        if (!rs || rs->State() == 0) return out;
        out.columns = rs->FieldNames();
        for (const ado::Row& row : rs->Rows()) out.rows.append(QList<vb::Variant>(row.begin(), row.end()));
        return out;
    }

private:
    ado::Connection& connectionFor(const LogOnInfo& logon) {
        if (std::shared_ptr<ado::Connection> shared = sharedFor(logon)) {
            held_ = shared;  // kept for this render, should its owner let go meanwhile
            return *held_;
        }
        // The zero characters keep the fields apart: without them server "ab" with database "c"
        // would share a key with "a" and "bc".
        const QString key = logon.server + QChar(0) + logon.database + QChar(0) + logon.user + QChar(0) + logon.password;
        auto it = connections_.find(key);
        if (it == connections_.end()) {
            auto c = std::make_unique<ado::Connection>();
            // Stored only once open: if Open throws, the map stays as it was and the next read
            // tries again.
            c->Open(connectionString(logon), logon.user, logon.password);
            it = connections_.emplace(key, std::move(c)).first;
        }
        return *it->second;
    }

    std::map<QString, std::unique_ptr<ado::Connection>> connections_;
    std::shared_ptr<ado::Connection> held_;
};

}  // namespace

QString connectionString(const LogOnInfo& logon) {
    // The password goes to Open, never into the text.
    QString s = QStringLiteral("Provider=SQLOLEDB.8");
    if (logon.user.isEmpty()) s += QStringLiteral(";Integrated Security=SSPI");
    // Both values go in by one arg call, so a "%2" inside the database name is not taken for a
    // placeholder.
    s += QStringLiteral(";Persist Security Info=False;Initial Catalog=%1;Data Source=%2")
             .arg(quoted(logon.database), quoted(logon.server));
    return s;
}

std::unique_ptr<TableReader> makeDatabaseReader() { return std::make_unique<DatabaseReader>(); }

void shareThreadConnection(const std::shared_ptr<ado::Connection>& connection) { threadConnection() = connection; }

}  // namespace report
