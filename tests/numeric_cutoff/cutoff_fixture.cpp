/*
 * Registers the cut-off form, then prepares the demo database before a suite's tests.
 */
#include "tests/numeric_cutoff/cutoff_fixture.h"

#include "forms/numeric/cutoff/frm_with_cutoff.h"

namespace cutoff_test {

void CutOffFormTest::SetUpTestSuite() {
    lab::registerCutOffForm();
    prepareDemoDatabase();
}

}  // namespace cutoff_test
