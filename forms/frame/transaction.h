#pragma once
// One transaction of the thread's connection that is never left open: begun
// on construction, committed by commit(), rolled back by the destructor
// when commit() was not reached (an error on the way).
//
// It is the save's transaction: its first statements claim the next save
// stamp of every request the save writes (seen_saves.h), so a save that
// would overwrite another one the form has not seen fails right here with
// ado::err::WriteConflict and writes nothing. After the commit the form has
// seen its own save.
#include "forms/frame/seen_saves.h"

#include <QStringList>

namespace lab {

class SaveTransaction {
public:
    SaveTransaction(SeenSaves& seen, const QStringList& requestNums);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    void commit();

private:
    void rollback() noexcept;
    SeenSaves& seen_;
    SeenSaves::Stamps claimed_;
    bool open_ = false;
};

}  // namespace lab
