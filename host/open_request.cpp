#include "host/open_request.h"

#include "host/host_options.h"
#include "host/patient_header.h"
#include "platform/ado/connection.h"
#include "platform/settings/settings.h"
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
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(QStringLiteral("Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
                                    "Initial Catalog=LABORATORY;Data Source=") +
                     settings::GetSetting(QString::fromLatin1(settings::Application),
                                          QString::fromLatin1(settings::ConnectionSection),
                                          QString::fromLatin1(settings::ServerKey)));
    return connection;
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
    entry.invoke(QStringLiteral("Show_ResultEntry"), args);
}

}  // namespace host
