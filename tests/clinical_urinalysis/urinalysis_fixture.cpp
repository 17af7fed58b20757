/*
 * Registers both forms once per test suite, then prepares the demo database that the requests are
 * opened from.
 */
#include "tests/clinical_urinalysis/urinalysis_fixture.h"

#include "forms/clinical_microscopy/stone/frm_stone.h"
#include "forms/clinical_microscopy/urinalysis/frm_urinalysis.h"

namespace urinalysis_test {

void ClinicalFormTest::SetUpTestSuite() {
    lab::registerUrinalysisForm();
    lab::registerStoneForm();
    prepareDemoDatabase();
}

}  // namespace urinalysis_test
