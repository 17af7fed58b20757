/*
 * Registers the microscopy forms and then prepares the demo database, once for each test suite
 * rather than before every test, and gives the tests today's date as text to compare with the
 * pickers.
 */
#include "tests/clinical_fecalysis/microscopy_fixture.h"

#include "forms/clinical_microscopy/body_fluid/frm_body_fluid.h"
#include "forms/clinical_microscopy/fecalysis/frm_fecalysis.h"
#include "forms/clinical_microscopy/stool/frm_stool.h"
#include "platform/vb/datetime.h"
#include "platform/vb/conversions.h"

namespace microscopy_test {

void MicroscopyFormTest::SetUpTestSuite() {
    lab::registerBodyFluidForm();
    lab::registerFecalysisForm();
    lab::registerStoolForm();
    prepareDemoDatabase();
}

QString todayText() { return vb::Format(vb::Variant(vb::DateTime::today()), QStringLiteral("mm/dd/yyyy")); }

}  // namespace microscopy_test
