/*
 * Registers the three microbiology forms first and then prepares the demo database, once before a
 * suite's first test runs.
 */
#include "tests/microbiology_tb/micro_fixture.h"

#include "forms/microbiology/afb/frm_afb.h"
#include "forms/microbiology/gram_stain/frm_gram_stain.h"
#include "forms/microbiology/tb/frm_tb.h"

namespace micro_test {

void MicroFormTest::SetUpTestSuite() {
    lab::registerTBForm();
    lab::registerAfbForm();
    lab::registerGramStainForm();
    prepareDemoDatabase();
}

}  // namespace micro_test
