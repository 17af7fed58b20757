/*
 * Registers the three forms and then prepares the demo database, once for each test suite that
 * runs on this fixture.
 */
#include "tests/coag_aptt/aptt_fixture.h"

#include "forms/coagulation_serology/apas/frm_apas.h"
#include "forms/coagulation_serology/aptt/frm_aptt.h"
#include "forms/coagulation_serology/typhidot/frm_typhidot.h"

namespace aptttest {

void ApttFormTest::SetUpTestSuite() {
    lab::registerApttForm();
    lab::registerTyphidotForm();
    lab::registerApasForm();
    prepareDemoDatabase();
}

}  // namespace aptttest
