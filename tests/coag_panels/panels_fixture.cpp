/*
 * Registers the panels form and opens it the way a host program does, through the result entry
 * object created by name. openPanel first puts the user and the modes on that object and then
 * calls Show_ResultEntry, since the call needs them while it runs. intResultAfter reads the shared
 * request context, so it tells about the latest request only.
 */
#include "tests/coag_panels/panels_fixture.h"

#include "entry/request_context.h"
#include "forms/coagulation_serology/normal_range/frm_normal_range.h"
#include "platform/com/registry.h"

namespace panels_test {

void PanelsFormTest::SetUpTestSuite() {
    lab::registerNormalRangeForm();
    prepareDemoDatabase();
}

void PanelsFormTest::openPanel(const QString& requestNum, int16_t panel, const Modes& modes) {
    auto entry = com::createObject(QStringLiteral("Sorvane.clsResultEntry"));
    entry->put(QStringLiteral("EmployeeCode"), modes.employeeCode);
    entry->put(QStringLiteral("EmployeeName"), modes.employeeName);
    entry->put(QStringLiteral("Clerk"), modes.clerk);
    entry->put(QStringLiteral("VerifyMode"), modes.verifyMode);
    entry->put(QStringLiteral("EditMode"), modes.editMode);
    entry->put(QStringLiteral("EntryMode"), modes.entryMode);
    entry->call(QStringLiteral("Show_ResultEntry"), {requestNum, panel});
}

int16_t PanelsFormTest::intResultAfter() const { return lab::ctx().intResult; }

// Throws if the form is of another type, so a step can use the result without a null check.
lab::frmNormalRange& panelsForm(ui::Form& f) { return dynamic_cast<lab::frmNormalRange&>(f); }

}  // namespace panels_test
