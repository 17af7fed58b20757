#pragma once
// The databases the benchmarks run on: the demo database, and a demo
// database with generated requests added. Each is made once per program run
// in a temporary folder (removed at exit); set SORVANE_BENCH_DATA to a folder
// to keep them between runs.
#include <QString>

namespace benchdb {

inline constexpr int LargeRequests = 1000000;

QString demoFolder();
// The demo database plus `LargeRequests` generated ones ("G0000001" ...),
// each with a reagent booked on the stock card.
QString largeFolder();
// The same with the planner's statistics taken when it held the demo data
// alone (an ANALYZE on a young database, stale ever after): the plans must
// not change.
QString largeFolderWithStatistics();
// A request number in the middle of the generated ones.
QString largeRequest();

}  // namespace benchdb
