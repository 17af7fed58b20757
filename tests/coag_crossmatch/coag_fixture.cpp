/*
 * Registers the three forms that the tests open and then prepares the demo database, once for each
 * test suite.
 */
#include "tests/coag_crossmatch/coag_fixture.h"

#include "forms/coagulation_serology/abg/frm_abg.h"
#include "forms/coagulation_serology/ana_panel/frm_ana_panel.h"
#include "forms/coagulation_serology/crossmatching/frm_crossmatching.h"

namespace coagtest {

void CoagFormTest::SetUpTestSuite() {
    lab::registerCrossmatchingForm();
    lab::registerABGForm();
    lab::registerANAPanelForm();
    prepareDemoDatabase();
}

}  // namespace coagtest
