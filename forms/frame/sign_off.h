#pragma once
// The sign-off after a successful save: the shared dialog frmMedTech for
// the request, shown modally. However the user closes it, the caller goes on.
#include <QString>

namespace lab {

void ShowSignOff(const QString& requestNum);

}  // namespace lab
