/*
 * Keeps one backend and a count of open transaction levels, and hands statements, procedure calls
 * and transaction steps to that backend. A null backend_ is what closed means: Open fills it,
 * Close empties it, and calls that need the database go through backend(), which throws when it is
 * null. Results come back as ResultData and are moved into a new Recordset.
 */
#include "platform/ado/connection.h"

#include "platform/ado/backend.h"
#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"

namespace ado {

Connection::Connection() = default;

Connection::~Connection() {
    try {
        Close();
    } catch (...) {
        // A failing roll back at release leaves nothing to report to.
    }
}

QString Connection::ConnectionString() const {
    return backend_ ? ado::ConnectionString::parse(text_).withoutPassword() : text_;
}

void Connection::setConnectionString(const QString& text) {
    if (backend_) throw objectOpen();
    text_ = text;
}

void Connection::Open(const QString& connectionString, const QString& user, const QString& password) {
    if (backend_) throw objectOpen();
    if (!connectionString.isEmpty()) text_ = connectionString;
    const auto cs = ado::ConnectionString::parse(text_);
    // openBackend may throw; backend_ then stays null, so the connection is still closed but keeps
    // the new text_.
    backend_ = openBackend(cs, user.isEmpty() ? cs.userId() : user, password.isEmpty() ? cs.password() : password);
    depth_ = 0;
}

void Connection::Close() {
    if (!backend_) return;
    // Taken out of the member first, so the connection counts as closed even when the roll back
    // throws. Rolling back level 1 ends the nested levels with it.
    std::unique_ptr<Backend> b = std::move(backend_);
    if (depth_ > 0) {
        depth_ = 0;
        b->rollbackTransaction(1);
    }
}

Backend& Connection::backend() const {
    if (!backend_) throw objectClosed();
    return *backend_;
}

std::shared_ptr<Recordset> Connection::Execute(const QString& sql, const QList<vb::Variant>& params,
                                               long long* recordsAffected) {
    ResultData data = backend().execute(sql, params);
    if (recordsAffected) *recordsAffected = data.recordsAffected;
    return std::make_shared<Recordset>(std::move(data));
}

std::shared_ptr<Recordset> Connection::CallProcedure(const QString& name, const QList<vb::Variant>& args) {
    return std::make_shared<Recordset>(backend().callProcedure(name, args));
}

int Connection::BeginTrans() {
    backend().beginTransaction(depth_ + 1);
    return ++depth_;
}

void Connection::ReserveCatalog(const QString& catalog) {
    Backend& b = backend();
    if (depth_ > 0) b.reserveCatalog(catalog);
}

void Connection::CommitTrans() {
    Backend& b = backend();
    if (depth_ == 0) throw vb::Error(err::NoTransaction, QStringLiteral("No transaction is active."));
    // depth_ drops only after the backend has committed. A failed commit leaves the level open,
    // and the caller must still call RollbackTrans.
    b.commitTransaction(depth_);
    --depth_;
}

void Connection::RollbackTrans() {
    Backend& b = backend();
    if (depth_ == 0) throw vb::Error(err::NoTransaction, QStringLiteral("No transaction is active."));
    // Unlike a commit, the level is given up before the backend is asked: from depth 2, level is 2
    // and depth_ is 1 even if the roll back throws.
    const int level = depth_--;
    b.rollbackTransaction(level);
}

}  // namespace ado
