#pragma once
// What a form saw of its requests' saved results when it filled, so that its
// save never overwrites a save it has not seen (another workstation's, made
// while the form was open).
//
// Every save counts itself in the request's save stamp (tbLabSaveStamp: the
// number of saves, who made the last one and when). A form remembers the
// stamp of each request it will save when it fills; its save claims the next
// stamp inside its transaction, before anything else:
//
//     UPDATE tbLabSaveStamp SET SaveCount = SaveCount + 1, ... WHERE RequestNum = ? AND SaveCount = ?
//
// and, for a request that had no save when the form filled, inserts the
// first one (the key refuses a second). The claim is a write, so on the
// embedded database it takes the write lock first, and on a server at
// READ COMMITTED a second save waits for the first and then finds the count
// moved or the row there: two saves of one stamp cannot both pass. A lost
// claim fails the save with ado::err::WriteConflict, naming who saved and
// when. After the commit the form's remembered stamps are its own new ones,
// so its next save goes through.
#include "platform/vb/datetime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>

namespace ado {
class Connection;
}

namespace lab {

struct SaveStamp {
    int32_t count = 0;     // saves of the request so far (0: none)
    QString savedBy;       // the employee code of the last save
    QString savedByName;   // the name the host gave that user, may be empty
    vb::DateTime savedAt;  // the saving workstation's clock
};

class SeenSaves {
public:
    using Stamps = std::map<QString, SaveStamp>;

    void clear() { seen_.clear(); }
    // Reads and keeps the request's stamp; a request remembered already keeps
    // what the form saw first.
    void remember(ado::Connection& db, const QString& requestNum);
    bool remembers(const QString& requestNum) const;

    // Inside the save's transaction: the next stamp of every request (each
    // once) for this user, or ado::err::WriteConflict when another save came
    // in since the form filled. A request never remembered counts as one
    // seen without a save.
    Stamps claim(ado::Connection& db, const QStringList& requestNums, const QString& employeeCode,
                 const QString& employeeName) const;
    // After the commit: the claimed stamps are what the form has seen.
    void adopt(const Stamps& claimed);

private:
    Stamps seen_;
};

// The refusal's words: "This result was saved by <name or code> at
// <mm/dd/yyyy HH:mm AM/PM> after you opened it. Your entries are kept; ..."
QString savedMeanwhileMessage(const SaveStamp& other);

}  // namespace lab
