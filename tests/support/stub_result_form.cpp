/*
 * Builds a plain result form that can take the place of a class the dispatch table names, so that
 * opening a request works without the real form. The registration at the end gives the registry a
 * factory for names it lacks. The constructor then lays out two labels and a Close button, and
 * Fill_Results puts the open request's fields into the second label.
 */
#include "tests/support/stub_result_form.h"

#include "entry/dispatch_table.h"
#include "entry/form_registry.h"

#include "entry/request_context.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"

namespace lab {

QString StubResultForm::stubText(const QString& className) {
    return className + QStringLiteral(" (test stand-in)");
}

StubResultForm::StubResultForm(const QString& className)
    : ResultForm(className, ReleaseConnectionSettings) {
    setCaption(QStringLiteral("Result Entry - ") + className);
    setBorderStyle(ui::vbFixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(6600, 2900);

    lblMessage_ = add<ui::Label>(QStringLiteral("lblMessage"), 240, 240, 6120, 360);
    lblMessage_->setCaption(stubText(className));
    lblMessage_->setFontSize(11);
    lblMessage_->setFontBold(true);

    lblRequest_ = add<ui::Label>(QStringLiteral("lblRequest"), 240, 780, 6120, 1200);
    lblRequest_->setWordWrap(true);

    cmdClose_ = add<ui::CommandButton>(QStringLiteral("cmdClose"), 5040, 2280, 1320, 420);
    cmdClose_->setCaption(QStringLiteral("&Close"));
    cmdClose_->setCancel(true);
    cmdClose_->setDefault(true);
    cmdClose_->Click = [this] { Unload(); };
}

void StubResultForm::Fill_Results() {
    const auto& c = ctx();
    // The six values go in with one arg call, so a "%1" inside a patient's name stays text and is
    // not filled in by a later value.
    lblRequest_->setCaption(
        QStringLiteral("Request %1: %2\nExamination: %3 (%4)\nFormat codes: FormType \"%5\", ValueType \"%6\"")
            .arg(c.RequestNum.trimmed(), c.PatientName, c.ExamName, c.Code, c.FormType, c.ValueType));
}

void registerStubFormClasses() {
    // Real forms must be registered before this runs, because names already taken are skipped. The
    // factory copies the name, as the loop's reference is gone by the time a form is made.
    for (const QString& name : dispatchFormClasses())
        if (!isFormClassRegistered(name))
            registerFormClass(name, [name] { return std::make_shared<StubResultForm>(name); });
}

}  // namespace lab
