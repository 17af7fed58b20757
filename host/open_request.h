#pragma once
// Opening one request as the laboratory module does: the patient header
// above, Show_ResultEntry (it returns when the form has closed), the header
// gone again. Errors of the call reach the caller. A request with a saved
// result opens for editing (EditMode), whatever --edit-mode says.
#include "platform/com/dispatch.h"

#include <memory>

namespace ado {
class Connection;
}

namespace host {

struct HostOptions;
class PatientHeader;

// The host's own connection to the laboratory database named by the settings store.
std::shared_ptr<ado::Connection> openHostConnection();

// True when the request has a saved result: a result header or a logbook row
// (every save writes one).
bool hasSavedResult(ado::Connection& connection, const QString& requestNum);

// `header`, when given, is the window used for the header (tests look at it).
void openRequest(com::Dispatch& entry, ado::Connection& connection, const HostOptions& options,
                 const QString& requestNum, PatientHeader* header = nullptr);

}  // namespace host
