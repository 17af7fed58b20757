/*
 * Registers the form and prepares the demo database once, before the suite's first test.
 */
#include "tests/configurable_my_format/my_format_fixture.h"

#include "forms/configurable/my_format/frm_my_format.h"

namespace my_format_test {

void MyFormatFormTest::SetUpTestSuite() {
    lab::registerMyFormatForm();
    prepareDemoDatabase();
}

}  // namespace my_format_test
