// The four common results of the typhoid rapid test, by F-key.
#include "forms/coagulation_serology/typhidot/frm_typhidot.h"

namespace lab {

// Subtracting the code of F1 turns F1 to F4 into cases 0 to 3: key code 114 gives 2, the IgG
// result. Any other key gives a number outside that range, below zero for codes under 112, and
// falls to the default.
bool typhidotCommonResult(int16_t keyCode, QString& result, QString& interpretation) {
    constexpr int16_t kF1 = 112;
    switch (keyCode - kF1) {
    case 0:
        result = QStringLiteral("IgM (+) Positive only");
        interpretation = QStringLiteral("Acute Typhoid Fever");
        return true;
    case 1:
        result = QStringLiteral("IgM and IgG (+) Positive");
        interpretation = QStringLiteral("Acute Typhoid Fever (in the middle stage of infection)");
        return true;
    case 2:
        result = QStringLiteral("IgG (+) Positive Only");
        interpretation = QStringLiteral(
            "Implication for the presence of IgG antibodies include previous infection (in which case current "
            "fever may not be due to typhoid), or relapse or re-infection, therefore it is important that "
            "interpretation be made together with the clinical symptoms in order to diagnose if the patient is "
            "currently having typhoid.");
        return true;
    case 3:
        result = QStringLiteral("IgM and IgG (-) Negative");
        interpretation = QStringLiteral("Probably not Typhoid");
        return true;
    // Both strings keep what the caller had in them, so a caller must test the return value before
    // using them.
    default:
        return false;
    }
}

}  // namespace lab
