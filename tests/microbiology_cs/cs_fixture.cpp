/*
 * Registers the form and prepares the demo database once, before the first test of the suite runs.
 */
#include "tests/microbiology_cs/cs_fixture.h"

#include "forms/microbiology/cs/frm_cs.h"

namespace cs_test {

void CSFormTest::SetUpTestSuite() {
    lab::registerCSForm();
    prepareDemoDatabase();
}

}  // namespace cs_test
