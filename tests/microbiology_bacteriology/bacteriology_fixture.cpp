/*
 * Prepares the form and demo database once per suite and reads stored rows and panel grids back as
 * short texts. Tests compare savedRows before and after a save, and find a grid with panel, then a
 * row with rowOf, then its mark with markOf.
 */
#include "tests/microbiology_bacteriology/bacteriology_fixture.h"

#include "forms/microbiology/bacteriology/bacteriology_rules.h"
#include "platform/controls/flex_grid.h"

namespace micro_test {

void BacteriologyTest::SetUpTestSuite() {
    lab::registerMicrobiologyForm();
    prepareDemoDatabase();
}

QString BacteriologyTest::savedRows(const QString& requestNum) const {
    // A null StdGrid is read as empty text. RowNum sets the order but is not part of the result.
    return rows("SELECT RowKey, Code, Antibiotic, ifnull(StdGrid, ''), Culture, Isolate, ResultS, ResultI, ResultR, "
                "FormType, PreSpecimen, PreTest, PreSite, PreOther1, PreOther2, PreReport, FinalSpecimen, FinalTest, "
                "FinalSite, FinalOther1, FinalOther2, FinalReport, Others FROM tbLABResultMicrobiology "
                "WHERE RequestNum = ? ORDER BY RowNum",
                {requestNum});
}

// Targets count from 1 and the array from 0, so target 5 is element 4; the range is not checked.
ui::FlexGrid& panel(ui::Form& f, int target) { return *micro(f).panelGrids[size_t(target - 1)]; }

int rowOf(const ui::FlexGrid& grid, const QString& antibiotic) {
    // Row 0 holds the headings. The first match wins when a name occurs twice.
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, 2) == antibiotic) return r;
    return -1;
}

QString markOf(const ui::FlexGrid& grid, int row) {
    QString m;
    const char* letters[] = {"S", "I", "R"};
    for (int c = 0; c < 3; ++c)
        if (grid.TextMatrix(row, 6 + c) == lab::bacteriology::kMark) m += QLatin1String(letters[c]);
    return m;
}

}  // namespace micro_test
