#pragma once
// What a report template file declares, as read from the file: the
// parameter fields in order, the tables with their locations and queries,
// the sub-reports, the text object, the page and the HTML body.
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

namespace report {

enum class ParameterType { Text, Number, Date, Boolean };

struct ParameterSpec {
    QString name;
    ParameterType type = ParameterType::Text;
};

struct TableSpec {
    QString name;      // the name the body's sections use
    QString location;  // "Database.owner.Table", as written in the template
    QString query;     // SELECT with {table} and {?Parameter} placeholders
};

struct TemplateSpec;

struct SubreportSpec {
    QString name;                        // as the callers spell it ("SI", "ShortForm.rpt")
    QString file;                        // a separate template file, or empty when embedded
    std::shared_ptr<TemplateSpec> embedded;
};

struct PageSpec {
    QString size = "A4";    // A4, Letter or Legal
    bool landscape = false;
    double marginMm = 15.0;
    bool pageNumbers = true;
};

struct TemplateSpec {
    QString fileName;      // the file the template came from (empty for an embedded one)
    QString title;         // @report: the report's title, shown by the viewer
    QString textObject;    // @text: the object that takes the report's text (the company name)
    QList<ParameterSpec> parameters;
    QList<TableSpec> tables;
    QList<SubreportSpec> subreports;
    QMap<QString, QString> formats;  // "Table.Column" -> Format pattern
    PageSpec page;
    QString body;          // HTML with Mustache sections
};

}  // namespace report
