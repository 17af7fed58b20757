#pragma once
// Turns a template's query into SQL text with "?" placeholders and the
// names of the parameter fields bound to them, in order. Parameter values
// are never written into the SQL text; only the table's location is, and a
// location is checked to hold nothing but names and dots.
#include <QString>
#include <QStringList>

namespace report {

struct BoundQuery {
    QString sql;               // with "?" for every {?Name}
    QStringList parameterNames;  // one per "?", in order
};

// {table} becomes `location`; {?Name} becomes "?" bound to the field Name.
// An unknown field, an unclosed placeholder or an unsafe location fails with
// vb::Error 5.
BoundQuery bindQuery(const QString& query, const QString& location, const QStringList& fieldNames,
                     const QString& what);

// A location such as "LABORATORY.dbo.tbLabResults", "Patient_Data..tbPatient"
// or "tbLabResults": names of letters, digits and "_" joined by dots.
bool isSafeLocation(const QString& location);

}  // namespace report
