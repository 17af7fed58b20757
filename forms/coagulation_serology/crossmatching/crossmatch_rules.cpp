/*
 * Stateless string helpers; phaseText and phaseTicked mirror each other, so a flag sent as "1"
 * reads back ticked.
 */
#include "forms/coagulation_serology/crossmatching/crossmatch_rules.h"

namespace lab::crossmatch {

bool isTypingOnly(const QString& formType, const QString& valueType) {
    return valueType == QLatin1String("2") && formType == QLatin1String("X");
}

QString bloodTypeText(const QString& aboGroup, const QString& rhGroup) {
    const QString quote = QStringLiteral("\"");
    return quote + aboGroup + quote + QStringLiteral(" Rh: ") + rhGroup;
}

QString phaseText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

// An empty cell, or text other than "1" after trimming, reads as unticked.
bool phaseTicked(const QString& saved) { return saved.trimmed() == QLatin1String("1"); }

}  // namespace lab::crossmatch
