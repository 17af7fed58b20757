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

SaveTransaction::SaveTransaction() {
    connection().BeginTrans();
    open_ = true;
}

SaveTransaction::~SaveTransaction() {
    if (!open_) return;
    try {
        connection().RollbackTrans();
    } catch (...) {
        // A connection that failed under the save has nothing left to roll back.
    }
}

void SaveTransaction::commit() {
    connection().CommitTrans();
    open_ = false;
}

}  // namespace lab
