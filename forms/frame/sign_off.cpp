/*
 * Hands the request number to the shared dialog before the modal Show, which blocks until it
 * closes.
 */
#include "forms/frame/sign_off.h"

#include "dialogs/med_tech_dialog.h"
#include "platform/ui/constants.h"

namespace lab {

void ShowSignOff(const QString& requestNum) {
    frmMedTech& dialog = frmMedTech::shared();
    dialog.setRequestNum(requestNum);
    dialog.Show(ui::vbModal);
}

}  // namespace lab
