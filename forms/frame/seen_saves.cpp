/*
 * Notices when a request was saved by someone else after the form read it, using a save counter
 * kept per request in tbLabSaveStamp. The remember method stores the stamp found at filling time,
 * claim advances the counter only if it still has that value, and adopt takes the new stamps over
 * as seen. Since claim leaves the remembered stamps alone, a save that is rolled back can be tried
 * again from the same state; adopt therefore belongs after a successful commit.
 */
#include "forms/frame/seen_saves.h"

#include "platform/ado/connection.h"
#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"
#include "platform/vb/conversions.h"

#include <optional>
#include <set>

namespace lab {

namespace {

// Plain statements on the connection's own catalog, so that they read the
// same on the embedded database and on a server.
const QString kRead = QStringLiteral(
    "SELECT SaveCount, SavedBy, SavedByName, SavedAt FROM tbLabSaveStamp WHERE RequestNum = ?");
// Test and increment are one statement, so no other save can slip in between. With count 3 seen
// and 3 stored the row becomes 4 and one row is changed; with 4 stored none is.
const QString kNext = QStringLiteral(
    "UPDATE tbLabSaveStamp SET SaveCount = SaveCount + 1, SavedBy = ?, SavedByName = ?, SavedAt = ? "
    "WHERE RequestNum = ? AND SaveCount = ?");
const QString kFirst = QStringLiteral(
    "INSERT INTO tbLabSaveStamp (RequestNum, SaveCount, SavedBy, SavedByName, SavedAt) SELECT ?, 1, ?, ?, ? "
    "WHERE NOT EXISTS (SELECT 1 FROM tbLabSaveStamp WHERE RequestNum = ?)");

QString text(const vb::Variant& v) { return v.isNull() || v.isEmpty() ? QString() : vb::Trim(vb::CStr(v)); }

std::optional<SaveStamp> readStamp(ado::Connection& db, const QString& requestNum) {
    const auto rs = db.Execute(kRead, {requestNum});
    // No row means no save has been stamped yet, which callers turn into a default stamp.
    if (rs->State() == ado::adStateClosed || rs->Eof()) return std::nullopt;
    SaveStamp s;
    s.count = vb::CLng(rs->Fields(0));
    s.savedBy = text(rs->Fields(1));
    s.savedByName = text(rs->Fields(2));
    const vb::Variant at = rs->Fields(3);
    if (!at.isNull() && !at.isEmpty()) s.savedAt = vb::CDate(at);
    return s;
}

[[noreturn]] void refuse(const SaveStamp& other) {
    throw vb::Error(ado::err::WriteConflict, savedMeanwhileMessage(other));
}

}  // namespace

void SeenSaves::remember(ado::Connection& db, const QString& requestNum) {
    const QString key = vb::Trim(requestNum);
    // The first reading stays: reading again would take in another user's later save as seen, and
    // claim would no longer refuse.
    if (key.isEmpty() || seen_.count(key)) return;
    seen_[key] = readStamp(db, key).value_or(SaveStamp{});
}

bool SeenSaves::remembers(const QString& requestNum) const { return seen_.count(vb::Trim(requestNum)) > 0; }

SeenSaves::Stamps SeenSaves::claim(ado::Connection& db, const QStringList& requestNums, const QString& employeeCode,
                                   const QString& employeeName) const {
    // Claimed in one order whatever the form's, so that two saves of the same
    // requests on a server wait for each other instead of deadlocking.
    std::set<QString> keys;
    // The set also drops duplicates. Listed twice, a request would move from 3 to 4 and then be
    // looked for at 3 again, so the save would refuse itself.
    for (const QString& request : requestNums)
        if (const QString key = vb::Trim(request); !key.isEmpty()) keys.insert(key);
    Stamps claimed;
    for (const QString& key : keys) {
        const auto found = seen_.find(key);
        // A request that was never remembered is handled like one seen without a stamp, so an
        // existing stamp for it leads to a refusal.
        const SaveStamp seen = found == seen_.end() ? SaveStamp{} : found->second;
        const SaveStamp next{seen.count + 1, employeeCode, employeeName, vb::DateTime::now()};
        long long moved = 0;
        db.Execute(kNext, {employeeCode, employeeName, next.savedAt, key, seen.count}, &moved);
        if (moved != 1) {
            // A row was seen earlier, so an unchanged count can only mean that the stamp has moved
            // on or gone; inserting a first stamp would be wrong here.
            if (seen.count > 0) refuse(readStamp(db, key).value_or(SaveStamp{}));
            // The first save of the request. One that raced it and has not
            // committed yet makes the key refuse this one once it has.
            long long first = 0;
            try {
                db.Execute(kFirst, {key, employeeCode, employeeName, next.savedAt, key}, &first);
            } catch (const vb::Error&) {
                // Only a stamp that can now be read turns the failed insert into a conflict; any
                // other error goes on unchanged, so that its own number still picks the message.
                if (const auto other = readStamp(db, key)) refuse(*other);
                throw;
            }
            // Nothing inserted means that the stamp row already existed, so another save was
            // first.
            if (first != 1) refuse(readStamp(db, key).value_or(SaveStamp{}));
        }
        claimed[key] = next;
    }
    return claimed;
}

void SeenSaves::adopt(const Stamps& claimed) {
    // Without this, a second save from the same open form would compare the old count and be
    // refused because of its own first save.
    for (const auto& [request, stamp] : claimed) seen_[request] = stamp;
}

QString savedMeanwhileMessage(const SaveStamp& other) {
    // Falls back from the name to the employee code and then to a general wording, so a stamp with
    // blank fields still gives a full sentence.
    const QString who = !other.savedByName.isEmpty() ? other.savedByName
                        : !other.savedBy.isEmpty()   ? other.savedBy
                                                     : QStringLiteral("another user");
    const QString when = other.savedAt.isZero()
                             ? QString()
                             : QStringLiteral(" at ") + vb::Format(vb::Variant(other.savedAt),
                                                                   QStringLiteral("mm/dd/yyyy HH:mm AM/PM"));
    return QStringLiteral("This result was saved by ") + who + when +
           QStringLiteral(" after you opened it. Your entries are kept; close the form and open the request again "
                          "to see that save.");
}

}  // namespace lab
