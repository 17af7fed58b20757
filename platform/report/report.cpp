/*
 * Holds the settings of one opened template: table locations and logons, parameter values and
 * sub-reports. The constructor builds a table and a field object for each entry in the shared
 * template, and each keeps its own copy of that entry, so settings never reach the template.
 * Callers fill these in before rendering, which turns them into HTML and then into a paged
 * document.
 */
#include "platform/report/report.h"

#include "platform/report/paged_document.h"
#include "platform/report/report_html.h"
#include "platform/report/sql_template.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

#include <QFileInfo>

namespace report {

void DatabaseTable::setLocation(const QString& location) {
    // Checked before storing, so a refused location leaves the previous one in place.
    if (!isSafeLocation(location))
        throw vb::Error(vb::err::InvalidProcedureCall,
                        QStringLiteral("Invalid table location \"%1\" for the report table %2").arg(location, spec_.name));
    location_ = location;
}

void DatabaseTable::setLogOnInfo(const QString& server, const QString& database, const QString& user,
                                 const QString& password) {
    logon_ = LogOnInfo{server, database, user, password};
    hasLogon_ = true;
}

void ParameterField::addCurrentValue(const vb::Variant& value) {
    if (value.isNull()) {
        values_.append(value);
        return;
    }
    // The conversion runs before the append, so a value that cannot be converted leaves the list
    // as it was.
    switch (spec_.type) {
    case ParameterType::Text: values_.append(vb::Variant(vb::CStr(value))); break;
    case ParameterType::Number: values_.append(vb::Variant(vb::CDbl(value))); break;
    case ParameterType::Date: values_.append(vb::Variant(vb::CDate(value))); break;
    case ParameterType::Boolean: values_.append(vb::Variant(vb::CBool(value))); break;
    }
}

Report::Report(std::shared_ptr<const TemplateSpec> spec, QString reportsFolder, QString templatePath,
               QString subreportName)
    : spec_(std::move(spec)),
      reportsFolder_(std::move(reportsFolder)),
      templatePath_(std::move(templatePath)),
      subreportName_(std::move(subreportName)) {
    // Reads spec_, since the spec argument has been moved from. Each object is held by pointer, so
    // its address stays the same as the vector grows.
    for (const TableSpec& t : spec_->tables) database_.tables().push_back(std::make_unique<DatabaseTable>(t));
    for (const ParameterSpec& p : spec_->parameters) fields_.push_back(std::make_unique<ParameterField>(p));
}

Report::~Report() = default;

QString Report::fileName() const { return QFileInfo(templatePath_).fileName(); }

QString Report::title() const {
    if (!spec_->title.isEmpty()) return spec_->title;
    return isSubreport() ? subreportName_ : QFileInfo(templatePath_).completeBaseName();
}

// The report keeps ownership of the returned field; an unknown name gives null, not an error.
ParameterField* Report::parameterField(const QString& name) const {
    for (const auto& f : fields_)
        if (f->name().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

ReportPtr Report::openSubreport(const QString& name) {
    // Spaces around the requested name are ignored, so " Widal " finds "widal".
    for (const ReportPtr& s : subreports_)
        if (s->subreportName().compare(name.trimmed(), Qt::CaseInsensitive) == 0) return s;
    throw vb::Error(vb::err::SubscriptOutOfRange,
                    QStringLiteral("The report %1 has no sub-report named \"%2\"").arg(fileName(), name));
}

QString Report::renderHtml() const { return report::renderHtml(*this); }

std::shared_ptr<PagedDocument> Report::render() const {
    // The reports folder becomes the base for relative links, such as images, in the HTML.
    return std::make_shared<PagedDocument>(renderHtml(), spec_->page, title(), reportsFolder_);
}

}  // namespace report
