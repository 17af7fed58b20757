#include "forms/frame/transaction.h"

#include "entry/request_context.h"
#include "platform/ado/connection.h"
#include "platform/vb/error.h"

namespace lab {

namespace {

ado::Connection& connection() {
    auto& c = ctx().Connection;
    if (!c) throw vb::Error::of(vb::err::ObjectNotSet);
    return *c;
}

}  // namespace

SaveTransaction::SaveTransaction(SeenSaves& seen, const QStringList& requestNums) : seen_(seen) {
    ado::Connection& db = connection();
    db.BeginTrans();
    open_ = true;
    try {
        const RequestContext& c = ctx();
        claimed_ = seen_.claim(db, requestNums, c.EmployeeCode, c.EmployeeName);
    } catch (...) {
        rollback();  // the destructor does not run for a constructor that throws
        throw;
    }
}

SaveTransaction::~SaveTransaction() { rollback(); }

void SaveTransaction::rollback() noexcept {
    if (!open_) return;
    open_ = false;
    try {
        connection().RollbackTrans();
    } catch (...) {
        // A connection that failed under the save has nothing left to roll back.
    }
}

void SaveTransaction::commit() {
    connection().CommitTrans();
    open_ = false;
    seen_.adopt(claimed_);
}

}  // namespace lab
