/*
 * Prepares the forms and the demo data for the pathology scenarios and gives their steps helpers
 * that reach controls by name.
 */
#include "tests/pathology_histopath/histopath_fixture.h"

#include "forms/pathology/bethesda/frm_bethesda.h"
#include "forms/pathology/histopath/frm_histopath.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"

namespace pathtest {

// GoogleTest calls this once per suite, so both forms are registered before its first test opens
// one.
void PathologyFormTest::SetUpTestSuite() {
    lab::registerHistopathForm();
    lab::registerBethesdaForm();
    prepareDemoDatabase();
}

void setFixedTimes(ui::Form& form) {
    form.control<ui::DTPicker>("dtSubmitted")->setValue(QStringLiteral("04/02/2024"));
    form.control<ui::DTPicker>("dtSubmittedTime")->setValue(QStringLiteral("04/02/2024 09:15:30 AM"));
    form.control<ui::DTPicker>("dtLRADate")->setValue(QStringLiteral("04/04/2024"));
    form.control<ui::DTPicker>("dtLRATime")->setValue(QStringLiteral("04/04/2024 03:40:10 PM"));
}

QString textOf(ui::Form& form, const char* control) {
    const QString name = QString::fromLatin1(control);
    // Rich text boxes are tried first; whatever else bears the name is read as a TextBox.
    if (auto* rich = dynamic_cast<ui::RichTextBox*>(form.findControl(name))) return rich->Text();
    return form.control<ui::TextBox>(name)->Text();
}

}  // namespace pathtest
