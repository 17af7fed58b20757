#pragma once
// The search of the host's request list: the first requests in number order
// whose number starts with the text, whose examination's name holds it, or
// whose patient's name holds it (three letters or more; one or two letters
// match the start of the last name). Every way is looked up through an
// index, so a search costs about the same on a database of any size.
#include <QString>
#include <memory>

namespace ado {
class Connection;
class Recordset;
}  // namespace ado

namespace host {

inline constexpr int RequestListLimit = 500;

// Columns: RequestNum, RequestDate, Patient ("LAST, FIRST"), ExamName,
// Section, FormType, ValueType, Status ("New", "Saved" or "Verified").
// An empty text lists the first requests.
std::shared_ptr<ado::Recordset> findRequests(ado::Connection& connection, const QString& text,
                                             int limit = RequestListLimit);

}  // namespace host
