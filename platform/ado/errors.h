#pragma once
// The errors of the database layer, with the numbers the data provider uses.
#include "platform/vb/error.h"

#include <QString>

namespace ado {

namespace err {
inline constexpr int ObjectClosed = 3704;  // "Operation is not allowed when the object is closed."
inline constexpr int ObjectOpen = 3705;    // "Operation is not allowed when the object is open."
inline constexpr int NoCurrentRecord = vb::err::NoCurrentRecord;  // 3021
inline constexpr int ItemNotFound = vb::err::ItemNotFound;        // 3265
inline constexpr int ProviderError = vb::err::ProviderError;      // the database's own failures
inline constexpr int ConnectionFailed = -2147467259;              // the data source cannot be opened
inline constexpr int NoTransaction = -2147168242;                 // commit or roll back without a transaction
inline constexpr int DatabaseBusy = -2147217871;                  // another connection held the database too long
inline constexpr int TransactionAborted = -2147168231;            // the database had already rolled the transaction back
inline constexpr int CommitOutcomeUnknown = -2147168234;          // a commit the database neither confirmed nor refused
inline constexpr int WriteConflict = -2147217864;                 // another connection changed the row since it was read
}  // namespace err

// A failure the database reported: its own message is the description.
vb::Error databaseError(const QString& message, const QString& source = {});
// SQL text the layer cannot read (an unclosed quote, IF without BEGIN, ...).
vb::Error syntaxError(const QString& message);
// Another connection kept the database locked for longer than a statement waits.
vb::Error databaseBusy(const QString& message, const QString& source = {});
// A commit refused because the database had already rolled the transaction
// back (after an earlier error, or a statement that ended it).
vb::Error transactionAborted(const QString& why = {});
// A commit whose outcome cannot be known (an I/O error at the commit point,
// a link lost while the server committed).
vb::Error commitOutcomeUnknown(const QString& why);
vb::Error objectClosed();
vb::Error objectOpen();
// A field that the result set does not have.
vb::Error itemNotFound(const QString& name);

}  // namespace ado
