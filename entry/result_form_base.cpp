#include "entry/result_form_base.h"

#include "entry/request_context.h"

namespace lab {

ResultForm::ResultForm(const QString& formName, int unloadDuties)
    : ui::Form(formName), unloadDuties_(unloadDuties) {
    addMethod(QStringLiteral("Fill_Results"), [this](com::Args& args) {
        requireArgs(args, 0, 0);
        Fill_Results();
        resultsFilled();
        return vb::Variant();
    });
}

void ResultForm::Form_Unload(int16_t& Cancel) {
    ResultForm_Unload(Cancel);
    if (!Cancel) runUnloadDuties();
}

void ResultForm::runUnloadDuties() {
    auto& c = ctx();
    if (unloadDuties_ & ResetAutoClose) {
        c.AutoClose = 0;
        c.SavePressed = 0;
    }
    if (unloadDuties_ & ReleaseConnectionSettings) c.ConnectionSettings.reset();
}

void openResultForm(ui::Form& form, int top, int left) {
    try {
        form.setTop(top);
        form.setLeft(left);
        form.call(QStringLiteral("Fill_Results"));
    } catch (...) {
        // A form that failed while it filled is released, never left loaded
        // (a shared one would skip its Form_Load the next time).
        if (form.isLoaded()) form.Unload();
        throw;
    }
    form.Show(ui::vbModal, nullptr);
}

}  // namespace lab
