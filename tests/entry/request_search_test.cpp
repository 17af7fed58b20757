// The request list's search finds what a plain reading of every request
// finds, whichever index path it takes, and its name index follows the
// patients table.
#include "database/lab_database.h"
#include "host/request_search.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "tests/support/test_env.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The demo requests and 3,000 generated ones (750 patients with eight surnames).
ado::Connection& searchDatabase() {
    // Made once, since generating the requests is the costly part, and shared by the tests that
    // call it. A test that changes rows has to put them back.
    static ado::Connection* c = [] {
        const QString folder = testenv::freshDir(QStringLiteral("search"));
        labdb::createDatabase(folder, true);
        labdb::generateRequests(folder, 3000);
        auto* conn = new ado::Connection;
        conn->Open(labdb::connectionString(folder));
        return conn;
    }();
    return *c;
}

// Relies on the request number being the first column of the result, both in the search and in the
// plain query below.
QStringList numbers(const std::shared_ptr<ado::Recordset>& rs) {
    QStringList out;
    for (const ado::Row& row : rs->Rows()) out << row[0].toString();
    return out;
}

// Every request read and tested, without LIKE or an index.
QStringList expected(ado::Connection& c, const QString& text, int limit) {
    const QString t = text.trimmed();
    // The text is bound once and named q.t for reuse. From three characters on, a name matches
    // anywhere inside; shorter texts match only the start of a surname. So "RIA" is found within a
    // name, but "CR" must begin the surname. instr takes % and _ as plain characters, which LIKE
    // would not.
    return numbers(c.Execute(
        "WITH q(t) AS (SELECT ?)"
        "SELECT r.RequestNum FROM q, tbLabRequest r JOIN Patient_Data..tbPatient p ON p.HospNum = r.HospNum"
        "  JOIN Build_File..tbCoLabExam e ON e.Code = r.ExamCode"
        " WHERE q.t = '' OR upper(substr(r.RequestNum, 1, length(q.t))) = upper(q.t)"
        "    OR instr(upper(e.ExamName), upper(q.t)) > 0"
        "    OR (length(q.t) >= 3 AND (instr(upper(p.LastName), upper(q.t)) > 0 OR instr(upper(p.FirstName), upper(q.t)) > 0))"
        "    OR (length(q.t) < 3 AND upper(substr(p.LastName, 1, length(q.t))) = upper(q.t))"
        " ORDER BY r.RequestNum LIMIT ?",
        {t, vb::Variant(int32_t(limit))}));
}

// Texts for each way in: numbers, examinations, surnames and first names
// (common, rare, short), the LIKE wildcards as plain characters, an apostrophe.
const char* const Texts[] = {"",     "G00012", "g0001", "3600",  "10005", "urinal", "TIME",   "cruz",
                             "ELENA", "RIA",    "CR",    "o'",    "M",     "O'BRIEN", "%",     "_",
                             "QXZ",  "QX",     "  Santos ", "DELA"};

TEST(RequestSearch, FindsWhatReadingEveryRequestFinds) {
    ado::Connection& c = searchDatabase();
    // 500: the name matches go through the index; 5: a common name is
    // quicker found by reading the requests in order.
    for (int limit : {500, 5}) {
        for (const char* text : Texts) {
            // Both sides are ordered by request number and cut at the limit, so the lists must
            // agree in order as well as content. With limit 5 a search that collected the right
            // rows but cut them before sorting would differ.
            const QStringList want = expected(c, text, limit);
            EXPECT_EQ(numbers(host::findRequests(c, text, limit)), want) << '"' << text << "\" limit " << limit;
        }
    }
    // Two checks on the reference query itself: were it to find nothing for every text, the
    // comparisons above could pass without proving anything.
    EXPECT_EQ(expected(c, "QXZ", 500).size(), 0);
    EXPECT_GT(expected(c, "cruz", 500).size(), 100);
}

TEST(RequestSearch, ShowsTheRowsOfTheRequestsFound) {
    // No limit is given, so the search's default applies. The full number is a prefix of itself
    // only, hence the single row.
    const auto rs = host::findRequests(searchDatabase(), "100058");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("Patient").toString(), "O'BRIEN, KATHLEEN");
    EXPECT_EQ(rs->Fields("Status").toString(), "New");
}

TEST(RequestSearch, TheNameIndexFollowsThePatients) {
    ado::Connection& c = searchDatabase();
    c.Execute("INSERT INTO Patient_Data..tbPatient (HospNum, LastName, FirstName, Sex) VALUES ('SX1', 'XANTHOPOULOS', 'PERLA', 'F')");
    c.Execute("INSERT INTO Patient_Data..tbPatient (HospNum, LastName, FirstName, Sex) VALUES ('SX2', 'YU', 'BEA', 'F')");
    c.Execute("INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, ExamCode) VALUES ('S00001', 'C1', 'SX1', '1104'),"
              " ('S00002', 'C2', 'SX2', '1104')");
    // The text lies in the middle of XANTHOPOULOS, so finding it takes a match inside the name and
    // an index entry made by the insert.
    EXPECT_EQ(numbers(host::findRequests(c, "NTHOPO")), QStringList{"S00001"});
    // One update changes the surname and the other the first name, as both are searched and the
    // index must follow either.
    c.Execute("UPDATE Patient_Data..tbPatient SET LastName = 'ZELWYNSKI' WHERE HospNum = 'SX1'");
    c.Execute("UPDATE Patient_Data..tbPatient SET FirstName = 'BEATRIZ' WHERE HospNum = 'SX2'");
    // The old surname has to disappear from the index, not merely be joined by the new one.
    EXPECT_EQ(numbers(host::findRequests(c, "NTHOPO")), QStringList{});
    EXPECT_EQ(numbers(host::findRequests(c, "LWYNS")), QStringList{"S00001"});
    // TRIZ occurs only in the new first name, BEATRIZ, and not in the earlier BEA.
    EXPECT_EQ(numbers(host::findRequests(c, "TRIZ")), QStringList{"S00002"});
    // Restores the shared database, and the deletion of the patients is itself part of the test.
    c.Execute("DELETE FROM tbLabRequest WHERE RequestNum IN ('S00001', 'S00002')");
    c.Execute("DELETE FROM Patient_Data..tbPatient WHERE HospNum IN ('SX1', 'SX2')");
    // Reads the index table directly: with the requests gone, a search would find nothing even if
    // index rows had stayed behind.
    EXPECT_EQ(c.Execute("SELECT count(*) FROM Patient_Data..tbPatientNameIndex WHERE HospNum IN ('SX1', 'SX2')")
                  ->Fields(0)
                  .toLong(),
              0);
}

TEST(RequestSearch, ADatabaseWithoutTheNameIndexStillFindsNames) {
    // A database of its own, because the shared one must keep its index and triggers.
    const QString folder = testenv::freshDir(QStringLiteral("search-old"));
    labdb::createDatabase(folder, true);
    ado::Connection c;
    c.Open(labdb::connectionString(folder));
    // The triggers go before the table they maintain; left in place, they would make later changes
    // to the patients fail for want of it.
    for (const char* t : {"trPatientNameIndex_Insert", "trPatientNameIndex_Delete", "trPatientNameIndex_Update"})
        c.Execute(QStringLiteral("DROP TRIGGER Patient_Data.%1").arg(QLatin1String(t)));
    c.Execute("DROP TABLE Patient_Data..tbPatientNameIndex");
    EXPECT_EQ(numbers(host::findRequests(c, "BRIEN")), expected(c, "BRIEN", 500));
    // Makes sure the comparison above was not between two empty lists.
    EXPECT_FALSE(expected(c, "BRIEN", 500).isEmpty());
}

}  // namespace
