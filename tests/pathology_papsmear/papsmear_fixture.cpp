/*
 * Prepares what the Pap smear scenarios share and gives them helpers to open the digit-string
 * form, read a saved report back and pin its times. The suite setup runs once, before the first
 * test, registering the forms and then preparing the demo database.
 */
#include "tests/pathology_papsmear/papsmear_fixture.h"

#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/result_entry.h"
#include "entry/result_form_base.h"
#include "forms/pathology/bethesda/frm_bethesda.h"
#include "forms/pathology/histopath/frm_histopath.h"
#include "forms/pathology/pap_smear_digits/frm_pap_smear.h"
#include "forms/pathology/papsmear/frm_papsmear.h"
#include "platform/com/registry.h"
#include "platform/controls/date_picker.h"
#include "platform/settings/settings.h"
#include "platform/ui/form.h"
#include "tests/support/open_by_name.h"

namespace paptest {

void PapSmearTest::SetUpTestSuite() {
    lab::registerHistopathForm();
    lab::registerBethesdaForm();
    lab::registerPapsmearForm();
    lab::registerPapSmearDigitForm();
    prepareDemoDatabase();
}

void PapSmearTest::openDigitForm(const QString& requestNum, const Modes& modes) {
    openByClassName(QStringLiteral("frmPap_Smear"), requestNum, modes);
}

// SQL's || yields NULL as soon as one operand is NULL, so a single unset column makes the whole
// joined value NULL, not just its own part.
QString PapSmearTest::savedStrings(const QString& requestNum) const {
    return scalar(
        "SELECT Specimen || ' # ' || SpAdequacy || ' # ' || Generalcategory || ' # ' || Squamous || ' # ' || "
        "HormoneEval FROM tbLabPapsmearResult WHERE RequestNum = ?",
        {requestNum});
}

// Has the signature a visit's run() step takes; the rules tests pass it ahead of the user's steps
// and the save.
void setFixedTimes(ui::Form& form) {
    form.control<ui::DTPicker>("dtSubmitted")->setValue(QStringLiteral("04/10/2024"));
    form.control<ui::DTPicker>("dtSubmittedTime")->setValue(QStringLiteral("04/10/2024 08:30:00 AM"));
    form.control<ui::DTPicker>("dtLRADate")->setValue(QStringLiteral("04/10/2024"));
    form.control<ui::DTPicker>("dtLRATime")->setValue(QStringLiteral("04/10/2024 09:05:00 AM"));
}

}  // namespace paptest
