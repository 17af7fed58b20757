/*
 * Small helpers the result forms share: key filtering, text selection, and switching controls on
 * or off by name.
 */
#include "entry/request_context.h"
#include "entry/shared_services.h"

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

// Returns the key unchanged if permitted, otherwise beeps and returns 0. Case is ignored: with
// "ABC" allowed, 97 (a) comes back as 97, not 65.
int16_t FilterKey(int16_t keyAscii, const QString& allowed, bool allowBackspace) {
    QString permitted = allowed.toUpper();
    if (allowBackspace) permitted += QChar(8);
    const QString typed = QString(QChar(static_cast<char16_t>(keyAscii))).toUpper();
    if (keyAscii > 0 && permitted.contains(typed, Qt::CaseInsensitive)) return keyAscii;
    ui::Beep();
    return 0;
}

void SelectActiveText() {
    ui::Form* form = ui::Screen::ActiveForm();
    if (!form) throw vb::Error::of(vb::err::ObjectNotSet);
    auto* box = dynamic_cast<ui::TextBox*>(form->ActiveControl());
    // The cast gives null for any other kind of control, and then nothing is selected.
    if (!box) return;
    box->setSelStart(0);
    box->setSelLength(vb::Len(box->Text()));
}

void SetMedTechFrame(ui::Form& form) {
    form.controls(QStringLiteral("fraMedTech"))->setEnabled(!ctx().Clerk);
}

void SetActionButtons(ui::Form& form, bool enabled) {
    // The form must have all three controls, since each is used without a test.
    for (const char* name : {"cmdPrint", "cmdVerify", "cmdSave"})
        form.controls(QString::fromLatin1(name))->setEnabled(enabled);
}

}  // namespace lab
