#pragma once
// Another workstation's save of a request while a form of the test is open:
// a thread of its own (so its own request context and connection) that opens
// the request and runs the frame's save sequence as MT002, "OCAMPO, MARK
// DAVID", with the statements given (none: the logbook and the save note).
#include "database/lab_database.h"
#include "entry/request_context.h"
#include "forms/frame/save_sequence.h"
#include "platform/ado/connection.h"

#include <QString>
#include <functional>
#include <thread>

namespace lost_update {

inline const QString OtherName = QStringLiteral("OCAMPO, MARK DAVID");

// True when the other save committed.
inline bool saveElsewhere(const QString& folder, const QString& request, const QString& sample,
                          const std::function<void()>& statements = {}) {
    bool ok = false;
    std::thread other([&] {
        lab::RequestContext& c = lab::ctx();
        c.Connection = std::make_shared<ado::Connection>();
        c.Connection->Open(labdb::connectionString(folder));
        c.RequestNum = request;
        c.EmployeeCode = QStringLiteral("MT002");
        c.EmployeeName = OtherName;
        lab::SeenSaves seen;
        seen.remember(*c.Connection, request);
        const vb::DateTime at = vb::DateTime::fromDateTime(2024, 4, 2, 9, 0);
        lab::SaveSequence save(seen);
        ok = save.run({{request, [&](int) {
                            if (statements) statements();
                        }}},
                      false, {at, at, sample, std::nullopt}, nullptr);
        c.Connection->Close();
        c.Connection.reset();
    });
    other.join();
    return ok;
}

}  // namespace lost_update
