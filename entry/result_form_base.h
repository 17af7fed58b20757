#pragma once
// The base of every result form the dispatch opens. The entry object opens a
// form in a fixed order: Top (this loads it, so Form_Load runs), Left,
// Fill_Results by name, then a modal show without an owner. A form unloads
// itself when the user closes it; its unload duties toward the thread's
// RequestContext are chosen in its constructor.
//
//     class frmStool : public lab::ResultForm {
//     public:
//         frmStool() : ResultForm("frmStool", ReleaseConnectionSettings) { ... }
//         void Fill_Results() override { ... }
//     protected:
//         void Form_Load() override { lab::SetMedTechFrame(*this); ... }
//     };
//     lab::registerFormClass("frmStool", [] { return std::make_shared<frmStool>(); });
#include "platform/ui/form.h"

#include <QString>
#include <cstdint>

namespace lab {

class ResultForm : public ui::Form {
public:
    // What the form's unloading does to the RequestContext.
    enum UnloadDuty : int {
        NoUnloadDuties = 0,
        ResetAutoClose = 1,             // AutoClose and SavePressed back to 0
        ReleaseConnectionSettings = 2,  // the next use makes a new ConnSettings
    };

    explicit ResultForm(const QString& formName, int unloadDuties = NoUnloadDuties);

    // Public, and invokable by name as "Fill_Results"; called once after the
    // form is loaded and before it is shown.
    virtual void Fill_Results() {}
    // Runs right after Fill_Results called by name (as the entry object calls
    // it): the form notes what it filled from (the frame: its saves seen).
    virtual void resultsFilled() {}

    int unloadDuties() const { return unloadDuties_; }

protected:
    // The form's own unload code (runs before the duties; Cancel keeps the form).
    virtual void ResultForm_Unload(int16_t& Cancel) {}
    // The duties chosen in the constructor; a form may add its own.
    virtual void runUnloadDuties();

private:
    void Form_Unload(int16_t& Cancel) final;

    int unloadDuties_;
};

// Opens a form as the entry object does: Top, Left, Fill_Results by name,
// modal show without an owner. Errors of Form_Load and Fill_Results reach the
// caller, with the form unloaded.
void openResultForm(ui::Form& form, int top, int left);

}  // namespace lab
