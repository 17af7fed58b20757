// A save's database work without the form: one transaction that writes the
// logbook in LABORATORY and, when a reagent is booked, checks the stock card
// and adds a row to it in Inventory, then commits, as a save does. What the
// commit costs shows here, without the report rendering that dominates a
// whole save; "syncs" is how many times each save waited for the disk.
#include "bench/support/bench_database.h"
#include "database/lab_database.h"
#include "platform/ado/ado.h"
#include "platform/ado/sqlite_vfs.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

void commitAcross(benchmark::State& state, const std::function<QString()>& folder, bool inventoryToo) {
    ado::Connection conn;
    conn.Open(labdb::connectionString(folder()));
    int n = 0;
    const long long syncsBefore = ado::sqlite::syncCount();
    for (auto _ : state) {
        conn.BeginTrans();
        conn.Execute(QStringLiteral("UPDATE tbLabLogbook SET AccessionNum = ? WHERE RequestNum = '100020'"),
                     {QStringLiteral("S-B-%1").arg(++n)});
        if (inventoryToo) {
            conn.ReserveCatalog(QStringLiteral("Inventory"));
            conn.CallProcedure(QStringLiteral("Lab_CheckReagents"), {QStringLiteral("CH100020"), QStringLiteral("L100020")});
            conn.Execute(QStringLiteral("INSERT INTO Inventory..tbStockCard (Arg01, Arg03) VALUES ('MBENCH', ?)"),
                         {QStringLiteral("L%1").arg(n)});
        }
        conn.CommitTrans();
    }
    state.counters["syncs"] = benchmark::Counter(double(ado::sqlite::syncCount() - syncsBefore),
                                                 benchmark::Counter::kAvgIterations);
}

void BM_SaveCommit_Laboratory_Demo(benchmark::State& state) { commitAcross(state, benchdb::demoFolder, false); }
void BM_SaveCommit_LaboratoryAndInventory_Demo(benchmark::State& state) {
    commitAcross(state, benchdb::demoFolder, true);
}
void BM_SaveCommit_Laboratory_1M(benchmark::State& state) { commitAcross(state, benchdb::largeFolder, false); }
void BM_SaveCommit_LaboratoryAndInventory_1M(benchmark::State& state) {
    commitAcross(state, benchdb::largeFolder, true);
}
void BM_SaveCommit_LaboratoryAndInventory_1MStatistics(benchmark::State& state) {
    commitAcross(state, benchdb::largeFolderWithStatistics, true);
}

BENCHMARK(BM_SaveCommit_Laboratory_Demo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCommit_LaboratoryAndInventory_Demo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCommit_Laboratory_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCommit_LaboratoryAndInventory_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCommit_LaboratoryAndInventory_1MStatistics)->Unit(benchmark::kMillisecond);

}  // namespace
