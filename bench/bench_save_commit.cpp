// A save's database work without the form: one transaction that writes the
// logbook in LABORATORY and a stock card row in Inventory, then commits, as
// a save with a reagent does. What the commit costs shows here, without the
// report rendering that dominates a whole save.
#include "bench/support/bench_database.h"
#include "database/lab_database.h"
#include "platform/ado/ado.h"

#include <benchmark/benchmark.h>

namespace {

void commitAcross(benchmark::State& state, bool inventoryToo) {
    ado::Connection conn;
    conn.Open(labdb::connectionString(benchdb::demoFolder()));
    int n = 0;
    for (auto _ : state) {
        conn.BeginTrans();
        conn.Execute(QStringLiteral("UPDATE tbLabLogbook SET AccessionNum = ? WHERE RequestNum = '100020'"),
                     {QStringLiteral("S-B-%1").arg(++n)});
        if (inventoryToo)
            conn.Execute(QStringLiteral("INSERT INTO Inventory..tbStockCard (Arg01, Arg03) VALUES ('MBENCH', ?)"),
                         {QStringLiteral("L%1").arg(n)});
        conn.CommitTrans();
    }
}

void BM_SaveCommit_Laboratory(benchmark::State& state) { commitAcross(state, false); }
void BM_SaveCommit_LaboratoryAndInventory(benchmark::State& state) { commitAcross(state, true); }

BENCHMARK(BM_SaveCommit_Laboratory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCommit_LaboratoryAndInventory)->Unit(benchmark::kMillisecond);

}  // namespace
