/*
 * Answers late-bound search requests by showing a modal dialog over the laboratory catalog and
 * copying the picked row into a result object. The constructor publishes showSearchForm, which
 * chooses the dialog from the first argument and gets the database through connection(). That
 * connection is opened on first use, kept for later searches and closed with the server.
 */
#include "searchserver/search_server.h"

#include "searchserver/search_dialogs.h"
#include "searchserver/search_result.h"
#include "platform/ado/connection.h"
#include "platform/com/registry.h"
#include "platform/settings/settings.h"

namespace pelquin {

namespace {

QString setting(const char* key) {
    return settings::GetSetting(QString::fromLatin1(settings::Application),
                                QString::fromLatin1(settings::ConnectionSection),
                                QString::fromLatin1(key));
}

// The family's connection string to the laboratory catalog, from the per-user settings.
QString laboratoryConnectionString() {
    // A stored user name selects a login with name and password; without one the string asks for
    // integrated security and the password setting is not read.
    const QString user = setting(settings::UserKey);
    QString s = QStringLiteral("Provider=SQLOLEDB.8");
    if (!user.isEmpty())
        s += QStringLiteral(";User ID=") + user + QStringLiteral(";Password =") + setting(settings::PasswordKey);
    else
        s += QStringLiteral(";Integrated Security=SSPI");
    return s + QStringLiteral(";Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=") +
           setting(settings::ServerKey);
}

// A missing, Empty or Null argument reads as "", so a caller may leave out trailing texts.
QString textArg(const com::Args& args, size_t i) {
    if (i >= args.size() || args[i].isEmpty() || args[i].isNull()) return QString();
    return args[i].toString();
}

// These names serve twice: as the properties of the result and as the fields asked of the picked
// row. A name changed here must also match a field of the search's recordset.
const QStringList DoctorFields = {QStringLiteral("DoctorID"), QStringLiteral("Doctor")};
const QStringList NormalValueFields = {
    QStringLiteral("Code"),    QStringLiteral("sNValue"), QStringLiteral("sMin"),
    QStringLiteral("sMax"),    QStringLiteral("sUnit"),   QStringLiteral("CNValue"),
    QStringLiteral("CMin"),    QStringLiteral("CMax"),    QStringLiteral("CUnit"),
    QStringLiteral("Factor"),  QStringLiteral("FormType"), QStringLiteral("ReagentCode"),
    QStringLiteral("Reagent")};

}  // namespace

clslabexams::clslabexams() {
    addMethod(QStringLiteral("showSearchForm"), [this](com::Args& args) {
        return vb::Variant(vb::ObjectPtr(showSearchForm(args)));
    });
}

clslabexams::~clslabexams() {
    try {
        if (connection_ && connection_->State() == ado::adStateOpen) connection_->Close();
    } catch (...) {
        // Releasing the server must not fail.
    }
}

// Checks the state on each call, so a connection that was closed is opened again. The settings are
// read at that moment, not when the server is created.
ado::Connection& clslabexams::connection() {
    if (!connection_) connection_ = std::make_shared<ado::Connection>();
    if (connection_->State() != ado::adStateOpen) connection_->Open(laboratoryConnectionString());
    return *connection_;
}

com::DispatchPtr clslabexams::showSearchForm(com::Args& args) {
    requireArgs(args, 1, 8);
    // The argument count is checked first because args[0] is read without a bounds check.
    const int16_t kind = args[0].toInteger();
    if (kind == DoctorSearch) {
        auto result = std::make_shared<SearchResult>(DoctorFields);
        auto form = std::make_shared<frmSearchDoctor>(connection(), textArg(args, 2));
        // When the user cancels, the copy is skipped and the properties keep the empty texts they
        // were created with, so the caller still gets an object.
        if (form->pick(textArg(args, 1).trimmed()))
            for (const QString& f : DoctorFields) result->setValue(f, form->picked(f));
        return result;
    }
    if (kind == ReagentNormalValueSearch) {
        auto result = std::make_shared<SearchResult>(NormalValueFields);
        auto form = std::make_shared<frmSearchNormalValues>(connection(), textArg(args, 2), textArg(args, 3));
        if (form->pick(textArg(args, 1).trimmed()))
            for (const QString& f : NormalValueFields) result->setValue(f, form->picked(f));
        return result;
    }
    // Reached for a kind other than 6 or 9; kind 7, for example, raises the error with 7 in its
    // text.
    throw vb::Error(vb::err::InvalidProcedureCall,
                    QStringLiteral("showSearchForm: there is no search of kind %1").arg(kind));
}

// The factory makes a new server for each call, and so each server has its own connection.
void registerSearchServerClasses() {
    com::registerClass(QStringLiteral("Pelquin.clslabexams"), [] { return std::make_shared<clslabexams>(); });
}

}  // namespace pelquin
