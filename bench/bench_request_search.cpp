// The host's request list search, one keystroke's query, on the demo
// database and on one with 1,000,000 generated requests, without and with
// the planner's statistics (taken when it was young): the texts a
// technologist types (a request number as it grows, names, an examination,
// nothing found), and beside them the single query the list ran before,
// which read every request for any text.
#include "bench/support/bench_database.h"
#include "database/lab_database.h"
#include "host/request_search.h"
#include "platform/ado/ado.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

const char* const OldQuery =
    "SELECT r.RequestNum AS RequestNum, r.RequestDate AS RequestDate,"
    "       p.LastName || ', ' || p.FirstName AS Patient, e.ExamName AS ExamName,"
    "       ifnull(s.LabSection, e.SectionID) AS Section,"
    "       e.FormType AS FormType, e.ValueType AS ValueType,"
    "       CASE WHEN h.RequestNum IS NOT NULL THEN 'Saved' ELSE 'New' END AS Status"
    "  FROM tbLabRequest r"
    "  JOIN Patient_Data..tbPatient p ON p.HospNum = r.HospNum"
    "  JOIN Build_File..tbCoLabExam e ON e.Code = r.ExamCode"
    "  LEFT JOIN Build_File..tbCoLabSection s ON s.SectionID = e.SectionID"
    "  LEFT JOIN tbLabResultHeader h ON h.RequestNum = r.RequestNum"
    " WHERE ? = '' OR r.RequestNum LIKE ? || '%' OR p.LastName LIKE '%' || ? || '%'"
    "    OR p.FirstName LIKE '%' || ? || '%' OR e.ExamName LIKE '%' || ? || '%'"
    " ORDER BY r.RequestNum LIMIT ?";

struct Size {
    const char* label;
    std::function<QString()> folder;
    bool oldSearchToo;
};
const Size sizes[] = {{"demo", benchdb::demoFolder, true},
                      {"1M", benchdb::largeFolder, true},
                      {"1M-statistics", benchdb::largeFolderWithStatistics, false}};

// Typed texts: a request number key by key, surnames and first names
// (common and rare), one letter, an examination, texts nothing matches.
const char* const Texts[] = {"",      "G",     "G05",   "G050",  "G050000", "G0500001", "C",   "CR",
                             "CRU",   "CRUZ",  "ELENA", "O'BRIEN", "URINALYSIS", "TIME", "QXZ", "QX", "100058"};
const char* const OldTexts[] = {"G05", "CRUZ", "QXZ"};

void search(benchmark::State& state, const Size& size, const QString& text) {
    ado::Connection conn;
    conn.Open(labdb::connectionString(size.folder()));
    long long rows = 0;
    for (auto _ : state) rows = host::findRequests(conn, text)->RecordCount();
    state.counters["rows"] = double(rows);
}

void oldSearch(benchmark::State& state, const Size& size, const QString& text) {
    ado::Connection conn;
    conn.Open(labdb::connectionString(size.folder()));
    const vb::Variant t(text);
    long long rows = 0;
    for (auto _ : state)
        rows = conn.Execute(QString::fromLatin1(OldQuery), {t, t, t, t, t, vb::Variant(int32_t(host::RequestListLimit))})
                   ->RecordCount();
    state.counters["rows"] = double(rows);
}

void registerAll() {
    for (const Size& size : sizes) {
        for (const char* text : Texts)
            benchmark::RegisterBenchmark((std::string("Search/") + size.label + "/\"" + text + '"').c_str(),
                                         [&size, text](benchmark::State& s) { search(s, size, QString::fromUtf8(text)); })
                ->Unit(benchmark::kMillisecond);
        if (!size.oldSearchToo) continue;
        for (const char* text : OldTexts)
            benchmark::RegisterBenchmark((std::string("OldSearch/") + size.label + "/\"" + text + '"').c_str(),
                                         [&size, text](benchmark::State& s) { oldSearch(s, size, QString::fromUtf8(text)); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    }
}

const int registered = (registerAll(), 0);

}  // namespace
