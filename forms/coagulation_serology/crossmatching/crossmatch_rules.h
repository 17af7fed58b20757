#pragma once
// The small rules of the crossmatching form that need no window: its mode,
// the patient's blood-type text and the phase flags as the save sends them.
#include <QString>

namespace lab::crossmatch {

// Typing-only requests ("X" with "2") record the blood group alone.
bool isTypingOnly(const QString& formType, const QString& valueType);

// The blood-type text both group combos compose: "AB" Rh: NEGATIVE with the
// quote characters around the ABO group. A combo still empty leaves its part empty.
QString bloodTypeText(const QString& aboGroup, const QString& rhGroup);

// A phase box as the save sends it and as the saved row holds it.
QString phaseText(bool ticked);
bool phaseTicked(const QString& saved);

}  // namespace lab::crossmatch
