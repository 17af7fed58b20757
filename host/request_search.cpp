#include "host/request_search.h"

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/vb/error.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The rows shown for the requests found (a JSON array of their numbers), in number order.
// "Saved" is what hasSavedResult (open_request.h) opens for editing.
const char* const ListRows =
    "SELECT r.RequestNum AS RequestNum, r.RequestDate AS RequestDate,"
    "       p.LastName || ', ' || p.FirstName AS Patient, e.ExamName AS ExamName,"
    "       ifnull(s.LabSection, e.SectionID) AS Section,"
    "       e.FormType AS FormType, e.ValueType AS ValueType,"
    "       CASE WHEN l.Verified = 1 THEN 'Verified'"
    "            WHEN h.RequestNum IS NOT NULL OR l.RequestNum IS NOT NULL THEN 'Saved' ELSE 'New' END"
    "         AS Status"
    "  FROM json_each(?) x"
    "  JOIN tbLabRequest r ON r.RequestNum = x.value"
    "  JOIN Patient_Data..tbPatient p ON p.HospNum = r.HospNum"
    "  JOIN Build_File..tbCoLabExam e ON e.Code = r.ExamCode"
    "  LEFT JOIN Build_File..tbCoLabSection s ON s.SectionID = e.SectionID"
    "  LEFT JOIN tbLabResultHeader h ON h.RequestNum = r.RequestNum"
    "  LEFT JOIN tbLabLogbook l ON l.RequestNum = r.RequestNum"
    " ORDER BY r.RequestNum LIMIT ?";

using Numbers = QStringList;

Numbers numbers(const std::shared_ptr<ado::Recordset>& rs) {
    Numbers out;
    for (const ado::Row& row : rs->Rows()) out << row[0].toString();
    return out;
}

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

// A JSON array of texts.
QString jsonArray(const Numbers& list) {
    QString out = QStringLiteral("[");
    for (const QString& n : list) {
        if (out.size() > 1) out += u',';
        out += u'"';
        for (const QChar ch : n) {
            if (ch == u'"' || ch == u'\\') out += u'\\';
            if (ch.unicode() < 0x20) {
                out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QChar(u'0'));
                continue;
            }
            out += ch;
        }
        out += u'"';
    }
    return out + u']';
}

Numbers byNumber(ado::Connection& c, const QString& text, const vb::Variant& limit) {
    return numbers(c.Execute(QStringLiteral("SELECT RequestNum FROM tbLabRequest WHERE RequestNum >= ? AND RequestNum < ?"
                                            " ORDER BY RequestNum LIMIT ?"),
                             {text, prefixEnd(text), limit}));
}

// The examinations are few: their names are read whole, and the requests of
// each one come from the index in number order (the limit stops each early).
// The index is named: with statistics the planner would rather walk every
// request in number order, testing each one's examination.
Numbers byExamination(ado::Connection& c, const QString& text, const vb::Variant& limit) {
    return numbers(c.Execute(
        QStringLiteral("SELECT RequestNum FROM tbLabRequest INDEXED BY ixLabRequest_ExamCode"
                       " WHERE ExamCode IN (SELECT Code FROM Build_File..tbCoLabExam WHERE ExamName LIKE ? ESCAPE '\\')"
                       " ORDER BY RequestNum LIMIT ?"),
        {containsPattern(text), limit}));
}

// The patients a name matches: the query of their hospital numbers through
// an index, and the same test on one patient row `p`.
struct NameMatch {
    QString patients;
    QString rowTest;
    QList<vb::Variant> patientArgs;
    QList<vb::Variant> rowArgs;
};

NameMatch nameMatch(const QString& text) {
    NameMatch m;
    if (text.size() >= 3) {
        m.patients = QStringLiteral("SELECT HospNum FROM Patient_Data..tbPatientNameIndex WHERE tbPatientNameIndex MATCH ?");
        m.patientArgs.append(vb::Variant(namePhrase(text)));
        m.rowTest = QStringLiteral("(p.LastName LIKE ? ESCAPE '\\' OR p.FirstName LIKE ? ESCAPE '\\')");
        m.rowArgs.append(vb::Variant(containsPattern(text)));
        m.rowArgs.append(vb::Variant(containsPattern(text)));
    } else {
        // One or two letters have no trigram: the start of the last name, from its index.
        m.patients = QStringLiteral("SELECT HospNum FROM Patient_Data..tbPatient WHERE LastName >= ? AND LastName < ?");
        m.patientArgs.append(vb::Variant(text));
        m.patientArgs.append(vb::Variant(prefixEnd(text)));
        m.rowTest = QStringLiteral("p.LastName >= ? AND p.LastName < ?");
        m.rowArgs = m.patientArgs;
    }
    return m;
}

// The requests of the patients a name matches. Two ways: find the patients
// through the name index and take each one's requests from the request
// index (quick when few match), or read the requests in number order and
// test each one's patient until the list is full (quick when many do):
// `matches` index look-ups against about limit * patients / matches requests
// read, so the turning point is sqrt(limit * patients). How many patients
// may match is told by the index: the rarest trigram of the text (a text
// of one or two letters: the last names that start with it, counted up to
// the turning point).
Numbers byPatient(ado::Connection& c, const QString& text, int limit) {
    const NameMatch m = nameMatch(text);
    const QString scan = QStringLiteral("SELECT r.RequestNum FROM tbLabRequest r WHERE EXISTS (SELECT 1 FROM "
                                        "Patient_Data..tbPatient p WHERE p.HospNum = r.HospNum AND ") +
                         m.rowTest + QStringLiteral(") ORDER BY r.RequestNum LIMIT ?");
    QList<vb::Variant> scanArgs = m.rowArgs;
    scanArgs << vb::Variant(int32_t(limit));
    try {
        const double patients =
            c.Execute(QStringLiteral("SELECT ifnull(max(rowid), 0) FROM Patient_Data..tbPatient"))->Fields(0).toDouble();
        const double turn = std::sqrt(double(limit) * patients);
        double matches = 0;
        if (text.size() >= 3) {
            QStringList trigrams;
            const QString folded = text.toLower();
            for (int i = 0; i + 3 <= folded.size(); ++i) trigrams << folded.mid(i, 3);
            trigrams.removeDuplicates();
            const auto rs = c.Execute(QStringLiteral("SELECT count(*), ifnull(min(doc), 0) FROM Patient_Data..tbPatientNameTrigrams"
                                                     " WHERE term IN (SELECT value FROM json_each(?))"),
                                      {jsonArray(trigrams)});
            matches = rs->Fields(0).toLong() == trigrams.size() ? rs->Fields(1).toDouble() : 0.0;
        } else {
            // Counted in the name index alone (no patient row is read).
            matches = c.Execute(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM Patient_Data..tbPatient"
                                               " WHERE LastName >= ? AND LastName < ? LIMIT ?)"),
                                {m.patientArgs.at(0), m.patientArgs.at(1), vb::Variant(int32_t(turn) + 1)})
                          ->Fields(0)
                          .toDouble();
        }
        if (matches < turn) {
            QList<vb::Variant> args = m.patientArgs;
            args << vb::Variant(int32_t(limit));
            return numbers(c.Execute(QStringLiteral("SELECT RequestNum FROM tbLabRequest INDEXED BY ixLabRequest_HospNum"
                                                    " WHERE HospNum IN (") + m.patients +
                                         QStringLiteral(") ORDER BY RequestNum LIMIT ?"),
                                     args));
        }
    } catch (const vb::Error&) {
        // A database made before the name index: the requests are read in order.
    }
    return numbers(c.Execute(scan, scanArgs));
}

}  // namespace

std::shared_ptr<ado::Recordset> findRequests(ado::Connection& c, const QString& text, int limit) {
    const QString search = text.trimmed();
    const vb::Variant limitValue{int32_t(limit)};
    Numbers found;
    if (search.isEmpty()) {
        found = numbers(c.Execute(QStringLiteral("SELECT RequestNum FROM tbLabRequest ORDER BY RequestNum LIMIT ?"), {limitValue}));
    } else {
        found << byNumber(c, search, limitValue) << byExamination(c, search, limitValue) << byPatient(c, search, limit);
        // The union in number order (the database's order: no case).
        std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        found.erase(std::unique(found.begin(), found.end()), found.end());
        if (found.size() > limit) found.resize(limit);
    }
    return c.Execute(QString::fromLatin1(ListRows), {jsonArray(found), limitValue});
}

}  // namespace host
