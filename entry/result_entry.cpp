/*
 * Serves the host's calls: it holds the thread's database connection open, loads one request into
 * the thread's RequestContext and opens the result form that fits it. The host creates the object,
 * sets user and modes through the put_ members, then calls Show_ResultEntry. That call fills the
 * context through loadRequestContext, picks a form by the loaded FormType and ValueType, and shows
 * it modally. The object has no fields of its own here: what it sets lives in ctx(), so entry
 * objects on one thread share it and each must be used and destroyed on the thread that made it.
 */
#include "entry/result_entry.h"

#include "entry/conn_settings.h"
#include "entry/dispatch_table.h"
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/public_enums.h"
#include "entry/result_form_base.h"
#include "entry/request_context.h"
#include "entry/shared_forms.h"
#include "entry/thread_connection.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/conversions.h"

#include <cmath>

namespace lab {

namespace {

QString setting(const char* key) {
    return settings::GetSetting(QString::fromLatin1(settings::Application),
                                QString::fromLatin1(settings::ConnectionSection),
                                QString::fromLatin1(key));
}

// The three texts are converted into locals first and moved into the context together, so a failed
// conversion leaves the old header whole. Without a row the previous header stays too, since
// clearRequestScope does not touch it.
void loadHospitalHeader(RequestContext& c) {
    auto rs = threadConnection().Execute(QStringLiteral("select * from Patient_Data..tbHospitalInfo"));
    if (rs->State() == 0 || rs->Eof()) return;
    auto text = [&](const char* column) {
        const vb::Variant v = rs->Fields(QString::fromLatin1(column));
        // A Null column becomes an empty text and never reaches CStr.
        return v.isNull() ? QString() : vb::CStr(v);
    };
    QString title = vb::UCase(text("Title"));
    QString company = vb::UCase(text("Company"));
    QString address1 = text("address1");
    rs->Close();
    c.Title = std::move(title);
    c.Company = std::move(company);
    c.Address1 = std::move(address1);
}

}  // namespace

// The order matters: clearing comes before the loaders, or it would wipe what they filled, and the
// request row comes before the reagent.
bool loadRequestContext(const QString& requestNum, int16_t intResult) {
    auto& c = ctx();
    c.RequestNum = requestNum;
    c.intResult = intResult;
    // Nothing of the previous request may show in this one.
    c.clearRequestScope();

    loadHospitalHeader(c);
    // The logon goes into the context because report preparation takes server, user and password
    // from there.
    c.User = setting(settings::UserKey);
    c.Password = setting(settings::PasswordKey);
    c.Server = setting(settings::ServerKey);

    // On False the request fields stay cleared, but RequestNum, the header and the logon already
    // belong to the new request.
    if (!LoadPatientInformation(c.RequestNum)) return false;
    // ReagentInfoCode is filled by the request row just loaded; called earlier, this would search
    // with the cleared key.
    LoadReagentInfo(c.ReagentInfoCode);
    return true;
}

// Registers the members for calls by name, then opens the connection. The members take references,
// so each handler converts its argument into a local and passes that.
clsResultEntry::clsResultEntry() {
    addMethod(QStringLiteral("Get_ExamID"), [this](com::Args& args) {
        requireArgs(args, 1, 1);
        QString id = args[0].toString();
        Get_ExamID(id);
        return vb::Variant();
    });
    addMethod(QStringLiteral("Show_ResultEntry"), [this](com::Args& args) {
        requireArgs(args, 2, 4);
        QString requestNum = args[0].toString();
        int16_t intResult = args[1].toInteger();
        // An omitted position arrives as Empty, which Show_ResultEntry turns into the default 2350
        // for Top and 100 for Left.
        vb::Variant top = argOr(args, 2, vb::Variant());
        vb::Variant left = argOr(args, 3, vb::Variant());
        Show_ResultEntry(requestNum, intResult, top, left);
        return vb::Variant();
    });
    addProperty(QStringLiteral("VerifyMode"), nullptr, [this](const vb::Variant& v) {
        bool b = v.toBool();
        put_VerifyMode(b);
    });
    addProperty(QStringLiteral("EditMode"), nullptr, [this](const vb::Variant& v) {
        bool b = v.toBool();
        put_EditMode(b);
    });
    addProperty(QStringLiteral("EntryMode"), nullptr, [this](const vb::Variant& v) {
        int16_t i = v.toInteger();
        put_EntryMode(i);
    });
    addProperty(QStringLiteral("EmployeeCode"), nullptr, [this](const vb::Variant& v) {
        QString s = v.toString();
        put_EmployeeCode(s);
    });
    addProperty(QStringLiteral("EmployeeName"), nullptr, [this](const vb::Variant& v) {
        QString s = v.toString();
        put_EmployeeName(s);
    });
    addProperty(QStringLiteral("Clerk"), nullptr, [this](const vb::Variant& v) {
        bool b = v.toBool();
        put_Clerk(b);
    });

    auto& c = ctx();
    if (!c.Connection) c.Connection = std::make_shared<ado::Connection>();
    // Refused (3705) while another entry object of this thread holds it open.
    c.Connection->setConnectionString(connectionSettings().connStr(regString, QString::fromLatin1(LaboratoryDatabase)));
    // The connection string is set outside this try. Its refusal means another entry object is
    // using the connection, and release() here would close it under that object.
    try {
        c.Connection->Open(connectionSettings().connStr(regString, QString::fromLatin1(LaboratoryDatabase)),
                           QString(), QString());
        c.SearchServer = com::createObject(QString::fromLatin1(ProgIdSearchServer));
    } catch (...) {
        // A half-made entry object must not leave the thread's connection open.
        release();
        throw;
    }
}

clsResultEntry::~clsResultEntry() {
    release();
}

// Runs from the destructor and from the failed constructor, whose destructor C++ does not call.
// The null check and the resets make a second run harmless.
void clsResultEntry::release() noexcept {
    auto& c = ctx();
    try {
        if (c.Connection && c.Connection->State() == ado::adStateOpen) c.Connection->Close();
    } catch (...) {
        // Closing is best effort; the connection is released below either way.
    }
    c.Connection.reset();
    c.SearchServer.reset();
    c.ConnectionSettings.reset();
}

void clsResultEntry::Get_ExamID(QString& strGetExamID) {
    ctx().ExamID = strGetExamID;
}

void clsResultEntry::put_VerifyMode(bool& value) {
    ctx().VerifyMode = value;
}

void clsResultEntry::put_EditMode(bool& value) {
    ctx().EditMode = value;
}

// Both fields are needed: loadRequestContext restores EntryMode from HostEntryMode, so a value put
// only in EntryMode would be lost before the form opens.
void clsResultEntry::put_EntryMode(int16_t& value) {
    ctx().EntryMode = value;
    ctx().HostEntryMode = value;
}

void clsResultEntry::put_EmployeeCode(QString& value) {
    ctx().EmployeeCode = value;
}

void clsResultEntry::put_EmployeeName(QString& value) {
    ctx().EmployeeName = value;
}

void clsResultEntry::put_Clerk(bool& value) {
    ctx().Clerk = value;
}

// Copies the arguments because the full version wants references it may change; the two Empty
// variants select the default position.
void clsResultEntry::Show_ResultEntry(const QString& requestNum, int16_t intResult) {
    QString r = requestNum;
    int16_t i = intResult;
    vb::Variant top, left;
    Show_ResultEntry(r, i, top, left);
}

void clsResultEntry::Show_ResultEntry(QString& RequestNum, int16_t& intResult, vb::Variant& Top,
                                      vb::Variant& Left) {
    // The position first: a Left that is no number fails before anything is loaded.
    const int16_t top = Top.isEmpty() ? DefaultFormTop : vb::CInt(Top);
    // Left stays a single until the form opens, where lround rounds halves away from zero: 100.5
    // becomes 101.
    const float left = Left.isEmpty() ? float(DefaultFormLeft) : vb::CSng(Left);

    // An unknown request ends with a message and a normal return, so the host sees no error.
    if (!loadRequestContext(RequestNum, intResult)) {
        ui::MsgBox(QStringLiteral("Request not found: ") + vb::Trim(RequestNum), ui::vbOKOnly + ui::vbInformation,
                   QStringLiteral("Invalid Request"));
        return;
    }
    const RequestContext& c = ctx();

    const auto choice = chooseForm(c.FormType, c.ValueType);
    if (!choice) {
        ui::MsgBox(QStringLiteral("Exam not yet formatted."), ui::vbOKOnly + ui::vbInformation,
                   QStringLiteral("Invalid Exam Format"));
        return;
    }

    // A shared class gets its instance from sharedFormInstance, other classes from
    // createFormClass. The local pointer keeps the form alive until the modal show returns.
    std::shared_ptr<ui::Form> form =
        choice->shared ? sharedFormInstance(choice->formClass) : createFormClass(choice->formClass);
    // Top loads the form (its Form_Load runs now), then Left, Fill_Results, modal show.
    openResultForm(*form, top, static_cast<int>(std::lround(left)));
}

// Must run before a host can create these classes by ProgID. Creating a clsResultEntry already
// opens the connection, so the creation itself can fail.
void registerEntryClasses() {
    com::registerClass(QString::fromLatin1(ProgIdResultEntry), [] { return std::make_shared<clsResultEntry>(); });
    com::registerClass(QString::fromLatin1(ProgIdConnSettings), [] { return std::make_shared<ConnSettings>(); });
    com::registerClass(QString::fromLatin1(ProgIdQuery), [] { return std::make_shared<clsQuery>(); });
}

}  // namespace lab
