/*
 * Registers both exam forms, then prepares the demo database, once per test suite rather than
 * before each test.
 */
#include "tests/configurable_nvexams/exam_fixture.h"

#include "forms/configurable/nv_exams/frm_nv_exams.h"
#include "forms/configurable/free_text_format/frm_free_text_format.h"

namespace exam_test {

void ExamFormTest::SetUpTestSuite() {
    lab::registerNVExamsForm();
    lab::registerSpecificFormatForm();
    prepareDemoDatabase();
}

}  // namespace exam_test
