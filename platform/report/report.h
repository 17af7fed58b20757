#pragma once
// The report object: one opened template with its parameter fields, its
// database tables (location and logon), its text object and its
// sub-reports. Data is read when the report is rendered, never before.
#include "platform/report/template_spec.h"
#include "platform/vb/variant.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace report {

class PagedDocument;
class Report;
using ReportPtr = std::shared_ptr<Report>;

struct LogOnInfo {
    QString server;    // for the embedded database: the data folder
    QString database;
    QString user;
    QString password;  // passed to the database only; never shown or logged
};

class DatabaseTable {
public:
    explicit DatabaseTable(const TableSpec& spec) : spec_(spec), location_(spec.location) {}

    const QString& name() const { return spec_.name; }
    const QString& location() const { return location_; }
    // Only names and dots: anything else fails with vb::Error 5, since the
    // location is written into the table's query.
    void setLocation(const QString& location);
    void setLogOnInfo(const QString& server, const QString& database, const QString& user, const QString& password);
    const LogOnInfo& logOnInfo() const { return logon_; }
    bool hasLogOnInfo() const { return hasLogon_; }
    const QString& query() const { return spec_.query; }

private:
    TableSpec spec_;
    QString location_;
    LogOnInfo logon_;
    bool hasLogon_ = false;
};

class Database {
public:
    std::vector<std::unique_ptr<DatabaseTable>>& tables() { return tables_; }
    const std::vector<std::unique_ptr<DatabaseTable>>& tables() const { return tables_; }

private:
    std::vector<std::unique_ptr<DatabaseTable>> tables_;
};

class ParameterField {
public:
    explicit ParameterField(const ParameterSpec& spec) : spec_(spec) {}

    const QString& name() const { return spec_.name; }
    ParameterType type() const { return spec_.type; }
    // Converts the value to the field's type (vb::Error 13 when it cannot);
    // Null stays Null. The first value added is the one the report uses.
    void addCurrentValue(const vb::Variant& value);
    const QList<vb::Variant>& currentValues() const { return values_; }
    bool hasCurrentValue() const { return !values_.isEmpty(); }
    // The value bound into queries and shown: the first one, or Null.
    vb::Variant value() const { return values_.isEmpty() ? vb::Variant::null() : values_.first(); }

private:
    ParameterSpec spec_;
    QList<vb::Variant> values_;
};

class Report : public vb::Object {
public:
    // `spec` was read from `templatePath` inside `reportsFolder`; a
    // sub-report has the name its parent gives it.
    Report(std::shared_ptr<const TemplateSpec> spec, QString reportsFolder, QString templatePath,
           QString subreportName = {});
    ~Report() override;

    const TemplateSpec& spec() const { return *spec_; }
    // The template's file name as found in the folder ("LabPrint_Widal.RPT"),
    // or for an embedded sub-report its parent's.
    QString fileName() const;
    const QString& templatePath() const { return templatePath_; }
    const QString& reportsFolder() const { return reportsFolder_; }
    bool isSubreport() const { return !subreportName_.isEmpty(); }
    const QString& subreportName() const { return subreportName_; }
    QString title() const;
    // The name its printouts carry where they become files (a PDF when no
    // printer is set up); empty: the title.
    void setPrintName(const QString& name) { printName_ = name; }
    QString printName() const { return printName_.isEmpty() ? title() : printName_; }

    // The template's text object (the company name on every result report).
    void setText(const QString& value) { text_ = value; }
    const QString& text() const { return text_; }

    Database& database() { return database_; }
    const Database& database() const { return database_; }
    std::vector<std::unique_ptr<ParameterField>>& parameterFields() { return fields_; }
    const std::vector<std::unique_ptr<ParameterField>>& parameterFields() const { return fields_; }
    ParameterField* parameterField(const QString& name) const;

    // A sub-report by name, ignoring case; its settings stay in this report.
    // An unknown name fails with vb::Error 9.
    ReportPtr openSubreport(const QString& name);
    const std::vector<ReportPtr>& subreports() const { return subreports_; }

    // The one option turned off before printing without the user: whether
    // printing shows its progress. Nothing here shows progress; kept so the
    // caller's step has a place.
    void setDisplayProgressDialog(bool on) { displayProgress_ = on; }
    bool displayProgressDialog() const { return displayProgress_; }

    // Reads the data with each table's logon and lays the report out in
    // pages. Every call reads the database anew.
    std::shared_ptr<PagedDocument> render() const;
    // The body as HTML after reading the data (what render() lays out).
    QString renderHtml() const;

private:
    friend class Application;
    void addSubreport(ReportPtr sub) { subreports_.push_back(std::move(sub)); }

    std::shared_ptr<const TemplateSpec> spec_;
    QString reportsFolder_;
    QString templatePath_;
    QString subreportName_;
    QString text_;
    QString printName_;
    Database database_;
    std::vector<std::unique_ptr<ParameterField>> fields_;
    std::vector<ReportPtr> subreports_;
    bool displayProgress_ = true;
};

}  // namespace report
