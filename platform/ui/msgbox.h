#pragma once
// Message boxes and the beep, with the original's constants (constants.h):
//
//     if (ui::MsgBox("Save the results?", ui::vbYesNo + ui::vbQuestion, "Result Entry") == ui::vbYes) ...
//     ui::MsgBox("You have to fill-in the SAMPLE NUMBER first.", ui::vbInformation, "Incomplete Data");
//
// The box is application-modal. Under a scripted operator (operator.h) the
// box is recorded and answered by the operator; on the offscreen platform
// without one it is logged and answered with its default button.
#include "platform/ui/constants.h"

#include <QString>

namespace ui {

// buttons: vbOKOnly ... vbRetryCancel + an icon (vbCritical ...) + a default
// button (vbDefaultButton2 ...). An empty title shows the application title.
// Returns vbOK, vbCancel, vbYes, vbNo ... (Escape or the close box give
// vbCancel where there is a Cancel button, else vbOK / vbNo as the original).
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());

// The workstation's beep (recorded by the operator).
void Beep();

// The title of message boxes without one ("Sorvane").
QString appTitle();
void setAppTitle(const QString& title);

}  // namespace ui
