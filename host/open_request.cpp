#include "host/open_request.h"

#include "host/host_options.h"
#include "entry/public_enums.h"
#include "host/patient_header.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/com/registry.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

namespace host {

namespace {

int twipsOr(const QString& text, int fallback) {
    if (text.trimmed().isEmpty()) return fallback;
    try {
        return vb::CInt(vb::Variant(text));
    } catch (const vb::Error&) {
        return fallback;  // parseOptions has refused it already
    }
}

// The header is gone when the form is, however the call ends.
struct HeaderShown {
    PatientHeader& header;
    ~HeaderShown() { header.hide(); }
};

}  // namespace

std::shared_ptr<ado::Connection> openHostConnection() {
    // The server's own settings class builds the string (user and password
    // when the settings name them), as the server does for its connection.
    const com::DispatchPtr settingsClass = com::createObject(QStringLiteral("Sorvane.ConnSettings"));
    com::Args args{vb::Variant(int32_t(lab::regString)), vb::Variant(QStringLiteral("LABORATORY"))};
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(settingsClass->invoke(QStringLiteral("connStr"), args).toString());
    return connection;
}

bool hasSavedResult(ado::Connection& connection, const QString& requestNum) {
    const QString number = vb::Trim(requestNum);
    const auto rs = connection.Execute(QStringLiteral("SELECT RequestNum FROM tbLabResultHeader WHERE RequestNum = ? "
                                                      "UNION SELECT RequestNum FROM tbLabLogbook WHERE RequestNum = ?"),
                                       {vb::Variant(number), vb::Variant(number)});
    return rs && rs->State() != 0 && !rs->Eof();
}

void openRequest(com::Dispatch& entry, ado::Connection& connection, const HostOptions& o, const QString& requestNum,
                 PatientHeader* header) {
    com::Args args{vb::Variant(requestNum), vb::Variant(vb::CInt(vb::Variant(o.intResult)))};
    if (!o.top.isEmpty() || !o.left.isEmpty()) args.push_back(o.top.isEmpty() ? vb::Variant() : vb::Variant(o.top));
    if (!o.left.isEmpty()) args.push_back(vb::Variant(o.left));

    PatientHeader own;
    PatientHeader& shown = header ? *header : own;
    const auto info = readPatientHeader(connection, requestNum);
    if (info) shown.showFor(*info, twipsOr(o.top, DefaultTop), twipsOr(o.left, DefaultLeft));
    HeaderShown guard{shown};
    // The laboratory module opens a saved result for editing: a form shows
    // the saved header only in edit (or verify) mode, and would save the clock
    // and an empty sample number over it otherwise.
    entry.put(QStringLiteral("EditMode"), vb::Variant(o.editMode || hasSavedResult(connection, requestNum)));
    entry.invoke(QStringLiteral("Show_ResultEntry"), args);
}

}  // namespace host
