#pragma once
// The databases the benchmarks run on: the demo database, and a demo
// database with generated requests added. Each is made once per program run
// in a temporary folder (removed at exit); set SORVANE_BENCH_DATA to a folder
// to keep them between runs.
#include <QString>

namespace benchdb {

inline constexpr int LargeRequests = 1000000;

QString demoFolder();
// The demo database plus `LargeRequests` generated ones ("G0000001" ...).
QString largeFolder();
// A request number in the middle of the generated ones.
QString largeRequest();

}  // namespace benchdb
