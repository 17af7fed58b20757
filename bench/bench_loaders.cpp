// The three loaders' procedures and the hospital header, on the demo
// database and on one with 1,000,000 generated requests: their cost must not
// grow with the size of the database.
#include "bench/support/bench_database.h"
#include "database/lab_database.h"
#include "platform/ado/ado.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// The folder and request are functions, not values, because targets is filled before main: a
// database is built only when a benchmark that uses it runs.
struct Target {
    const char* label;
    std::function<QString()> folder;
    std::function<QString()> request;
    const char* examCode;
};

// Reads every field of every row, as a loader copies them.
void readAll(ado::Recordset& rs, benchmark::State& state) {
    // DoNotOptimize keeps the compiler from dropping reads whose values nothing uses.
    for (; !rs.Eof(); rs.MoveNext())
        for (int i = 0; i < rs.FieldCount(); ++i) benchmark::DoNotOptimize(rs.Fields(i));
    // A query that finds nothing would pass for a fast one, so it is reported as an error.
    if (rs.RecordCount() == 0) state.SkipWithError("no row");
}

// The folder, the connection and the request number are made ready before the timed loop, so
// building a database on first use does not count; only the call and the reading of its rows do.
void run(benchmark::State& state, const Target& t, const std::function<std::shared_ptr<ado::Recordset>(ado::Connection&, const QString&)>& call) {
    ado::Connection conn;
    conn.Open(labdb::connectionString(t.folder()));
    const QString request = t.request();
    for (auto _ : state) {
        auto rs = call(conn, request);
        readAll(*rs, state);
    }
}

// The registered lambdas keep references to these elements, so the array needs static storage. It
// also has to stand above registered, whose initializer walks it.
const Target targets[] = {
    {"demo", benchdb::demoFolder, [] { return QStringLiteral("100020"); }, "1120"},
    {"1M", benchdb::largeFolder, benchdb::largeRequest, "1120"},
};

void registerAll() {
    for (const Target& t : targets) {
        const std::string suffix = std::string("/") + t.label;
        benchmark::RegisterBenchmark(("Lab_Get_PatientInformation" + suffix).c_str(), [&t](benchmark::State& s) {
            run(s, t, [](ado::Connection& c, const QString& r) { return c.CallProcedure("Lab_Get_PatientInformation", {r}); });
        });
        benchmark::RegisterBenchmark(("Lab_FormMaker_GetResult" + suffix).c_str(), [&t](benchmark::State& s) {
            run(s, t, [](ado::Connection& c, const QString& r) { return c.CallProcedure("Lab_FormMaker_GetResult", {r}); });
        });
        benchmark::RegisterBenchmark(("lab_getReagentInfo" + suffix).c_str(), [&t](benchmark::State& s) {
            run(s, t, [&t](ado::Connection& c, const QString&) { return c.CallProcedure("lab_getReagentInfo", {t.examCode}); });
        });
        benchmark::RegisterBenchmark(("HospitalInfo" + suffix).c_str(), [&t](benchmark::State& s) {
            run(s, t, [](ado::Connection& c, const QString&) { return c.Execute("select * from Patient_Data..tbHospitalInfo"); });
        });
        // A whole request load: header, request row, saved header, reagent.
        benchmark::RegisterBenchmark(("LoadRequest" + suffix).c_str(), [&t](benchmark::State& s) {
            // The first three results are dropped unread; only the last recordset goes back to
            // readAll.
            run(s, t, [&t](ado::Connection& c, const QString& r) {
                c.Execute("select * from Patient_Data..tbHospitalInfo");
                c.CallProcedure("Lab_FormMaker_GetResult", {r});
                c.CallProcedure("lab_getReagentInfo", {t.examCode});
                return c.CallProcedure("Lab_Get_PatientInformation", {r});
            });
        });
        benchmark::RegisterBenchmark(("OpenConnection" + suffix).c_str(), [&t](benchmark::State& s) {
            const QString cs = labdb::connectionString(t.folder());
            // The connection is destroyed at the end of each pass, so the time covers closing as
            // well as opening.
            for (auto _ : s) {
                ado::Connection c;
                c.Open(cs);
            }
        });
    }
}

// Registers the benchmarks during static initialization, since they must be known before the
// library runs them.
const int registered = (registerAll(), 0);

}  // namespace
