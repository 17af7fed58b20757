// Every statement that an open, a save with a reagent and the request list
// run reads through an index, whether the database has the planner's
// statistics or not: a table scanned there makes the form slower as the
// laboratory's tables grow. Statistics taken while the database was young
// (the stock card nearly empty) are the ones that turned a plan to a scan.
#include "database/lab_database.h"
#include "host/request_search.h"
#include "platform/ado/ado.h"
#include "tests/data_safety/safety_fixture.h"

#include <QStringList>
#include <mutex>
#include <sqlite3.h>

namespace {

// More rows than a statement may step through in a scan: the generated tables
// hold several times as many, the demo's small lists (examinations, sections)
// a tenth.
constexpr int GeneratedRequests = 5000;
constexpr int MostScannedRows = 1000;

// Records every statement, on any connection opened while it lives, that
// stepped through more than MostScannedRows rows of a table or index scan or
// filled an automatic index.
class ScanRecorder {
public:
    ScanRecorder() {
        current() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&install));
    }
    ~ScanRecorder() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&install));
        current() = nullptr;
    }
    QStringList scans() const {
        std::lock_guard lock(mutex_);
        return scans_;
    }

private:
    static ScanRecorder*& current() {
        static ScanRecorder* r = nullptr;
        return r;
    }
    static int install(sqlite3* db, const char**, const void*) {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &finished, nullptr);
        return SQLITE_OK;
    }
    static int finished(unsigned, void*, void* p, void*) {
        auto* stmt = static_cast<sqlite3_stmt*>(p);
        const int scanned = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        const int indexed = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_AUTOINDEX, 1);
        ScanRecorder* r = current();
        if (r && (scanned > MostScannedRows || indexed > MostScannedRows)) {
            std::lock_guard lock(r->mutex_);
            r->scans_ << QStringLiteral("%1 rows scanned, %2 indexed: %3")
                             .arg(scanned)
                             .arg(indexed)
                             .arg(QString::fromUtf8(sqlite3_sql(stmt)));
        }
        return 0;
    }
    mutable std::mutex mutex_;
    QStringList scans_;
};

struct Statistics {
    const char* name;
    bool takenYoung;  // before the generated requests and stock card rows
    bool takenGrown;  // after them
};

class QueryPlans : public safety_test::SafetyTest, public ::testing::WithParamInterface<Statistics> {};

TEST_P(QueryPlans, OpenSaveAndRequestListReadThroughIndexes) {
    if (GetParam().takenYoung) labdb::takeStatistics(folder_);
    labdb::generateRequests(folder_, GeneratedRequests);
    if (GetParam().takenGrown) labdb::takeStatistics(folder_);

    ScanRecorder recorder;
    ui::TestOperator op;
    op.on("frmWithCutOff").close();
    openRequest("360002");
    safety_test::typeResult(op.on("frmWithCutOff"), "S-24-0002").click("cmdSave");
    op.on("frmMedTech").close();
    op.on("frmReportViewer").close();
    openRequest("360002");
    ASSERT_EQ(scalar("SELECT count(*) FROM Inventory..tbStockCard WHERE Arg03 = 'L360002'"), "2");  // it booked

    ado::Connection list;
    list.Open(labdb::connectionString(folder_));
    // Not a name many patients share: its requests are read in number order
    // until the list is full, by design.
    for (const char* text : {"", "G0002", "G0002500", "360002", "URINALYSIS", "O'BRIEN", "QXZ", "ZZ"})
        host::findRequests(list, QString::fromUtf8(text));

    EXPECT_EQ(recorder.scans(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Statistics, QueryPlans,
                         ::testing::Values(Statistics{"None", false, false}, Statistics{"TakenYoung", true, false},
                                           Statistics{"TakenGrown", false, true}),
                         [](const ::testing::TestParamInfo<Statistics>& i) { return std::string(i.param.name); });

}  // namespace
