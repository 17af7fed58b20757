#include "host/request_search.h"

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/vb/error.h"

#include <QStringList>
#include <cmath>

namespace host {

namespace {

// The rows shown for the requests found (`hits`), in number order.
const char* const ListRows =
    "SELECT r.RequestNum AS RequestNum, r.RequestDate AS RequestDate,"
    "       p.LastName || ', ' || p.FirstName AS Patient, e.ExamName AS ExamName,"
    "       ifnull(s.LabSection, e.SectionID) AS Section,"
    "       e.FormType AS FormType, e.ValueType AS ValueType,"
    "       CASE WHEN l.Verified = 1 THEN 'Verified' WHEN h.RequestNum IS NOT NULL THEN 'Saved' ELSE 'New' END"
    "         AS Status"
    "  FROM hits x"
    "  JOIN tbLabRequest r ON r.RequestNum = x.RequestNum"
    "  JOIN Patient_Data..tbPatient p ON p.HospNum = r.HospNum"
    "  JOIN Build_File..tbCoLabExam e ON e.Code = r.ExamCode"
    "  LEFT JOIN Build_File..tbCoLabSection s ON s.SectionID = e.SectionID"
    "  LEFT JOIN tbLabResultHeader h ON h.RequestNum = r.RequestNum"
    "  LEFT JOIN tbLabLogbook l ON l.RequestNum = r.RequestNum"
    " ORDER BY r.RequestNum LIMIT ?";

// One way of finding requests: a query of request numbers in number order
// ("... ORDER BY RequestNum LIMIT ?", the limit bound last) and its values.
struct Branch {
    QString sql;
    QList<vb::Variant> args;
};

// The texts that start with `prefix` lie in [prefix, prefixEnd(prefix)):
// U+10FFFF sorts after every character.
QString prefixEnd(const QString& prefix) { return prefix + QChar(0xDBFF) + QChar(0xDFFF); }

// A LIKE pattern that matches `text` anywhere, its own % and _ taken as they are.
QString containsPattern(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

// A full-text phrase that matches `text` anywhere in the indexed names.
QString namePhrase(const QString& text) {
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

Branch byNumber(const QString& text) {
    return {QStringLiteral("SELECT RequestNum FROM tbLabRequest WHERE RequestNum >= ? AND RequestNum < ?"
                           " ORDER BY RequestNum LIMIT ?"),
            {text, prefixEnd(text)}};
}

// The examinations are few: their names are read whole, and the requests of
// each one come from the index in number order (the limit stops each early).
Branch byExamination(const QString& text) {
    return {QStringLiteral("SELECT RequestNum FROM tbLabRequest"
                           " WHERE ExamCode IN (SELECT Code FROM Build_File..tbCoLabExam WHERE ExamName LIKE ? ESCAPE '\\')"
                           " ORDER BY RequestNum LIMIT ?"),
            {containsPattern(text)}};
}

// The patients' names: the matching patients come from an index, and their
// requests from the request index of each. When many patients match, it is
// quicker to go through the requests in number order and test each one's
// patient until the list is full: about limit * patients / matches requests
// are read that way against `matches` index look-ups the other, so the
// turning point is sqrt(limit * patients).
Branch byPatient(ado::Connection& c, const QString& text, int limit) {
    const bool trigrams = text.size() >= 3;
    const QString source = trigrams ? QStringLiteral("SELECT HospNum FROM Patient_Data..tbPatientNameIndex"
                                                     " WHERE tbPatientNameIndex MATCH ?")
                                    : QStringLiteral("SELECT HospNum FROM Patient_Data..tbPatient"
                                                     " WHERE LastName >= ? AND LastName < ?");
    const QList<vb::Variant> sourceArgs =
        trigrams ? QList<vb::Variant>{namePhrase(text)} : QList<vb::Variant>{text, prefixEnd(text)};
    const Branch scan =
        trigrams ? Branch{QStringLiteral("SELECT r.RequestNum FROM tbLabRequest r WHERE EXISTS (SELECT 1 FROM "
                                         "Patient_Data..tbPatient p WHERE p.HospNum = r.HospNum"
                                         " AND (p.LastName LIKE ? ESCAPE '\\' OR p.FirstName LIKE ? ESCAPE '\\'))"
                                         " ORDER BY r.RequestNum LIMIT ?"),
                          {containsPattern(text), containsPattern(text)}}
                 : Branch{QStringLiteral("SELECT r.RequestNum FROM tbLabRequest r WHERE EXISTS (SELECT 1 FROM "
                                         "Patient_Data..tbPatient p WHERE p.HospNum = r.HospNum"
                                         " AND p.LastName >= ? AND p.LastName < ?)"
                                         " ORDER BY r.RequestNum LIMIT ?"),
                          sourceArgs};
    long long matches = 0, turn = 0;
    try {
        const double patients =
            c.Execute(QStringLiteral("SELECT ifnull(max(rowid), 0) FROM Patient_Data..tbPatient"))->Fields(0).toDouble();
        turn = std::llround(std::sqrt(double(limit) * patients)) + 1;
        QList<vb::Variant> args = sourceArgs;
        args << vb::Variant(int32_t(turn));
        matches = c.Execute(QStringLiteral("SELECT count(*) FROM (") + source + QStringLiteral(" LIMIT ?)"), args)
                      ->Fields(0)
                      .toLong();
    } catch (const vb::Error&) {
        // A database made before the name index: the scan finds the same patients.
        return scan;
    }
    if (matches >= turn) return scan;
    return {QStringLiteral("SELECT RequestNum FROM tbLabRequest WHERE HospNum IN (") + source +
                QStringLiteral(") ORDER BY RequestNum LIMIT ?"),
            sourceArgs};
}

}  // namespace

std::shared_ptr<ado::Recordset> findRequests(ado::Connection& c, const QString& text, int limit) {
    const QString search = text.trimmed();
    const vb::Variant limitValue{int32_t(limit)};
    std::vector<Branch> branches;
    if (search.isEmpty()) {
        branches.push_back({QStringLiteral("SELECT RequestNum FROM tbLabRequest ORDER BY RequestNum LIMIT ?"), {}});
    } else {
        branches.push_back(byNumber(search));
        branches.push_back(byExamination(search));
        branches.push_back(byPatient(c, search, limit));
    }
    QStringList parts;
    QList<vb::Variant> args;
    for (Branch& b : branches) {
        parts << QStringLiteral("SELECT RequestNum FROM (") + b.sql + u')';
        args << b.args << limitValue;
    }
    args << limitValue;
    return c.Execute(QStringLiteral("WITH hits AS (") + parts.join(QStringLiteral(" UNION ")) + QStringLiteral(") ") +
                         QString::fromLatin1(ListRows),
                     args);
}

}  // namespace host
