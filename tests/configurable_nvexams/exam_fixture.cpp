#include "tests/configurable_nvexams/exam_fixture.h"

#include "forms/configurable/nv_exams/frm_nv_exams.h"
#include "forms/configurable/specific_format/frm_specific_format.h"

namespace exam_test {

void ExamFormTest::SetUpTestSuite() {
    lab::registerNVExamsForm();
    lab::registerSpecificFormatForm();
    prepareDemoDatabase();
}

}  // namespace exam_test
