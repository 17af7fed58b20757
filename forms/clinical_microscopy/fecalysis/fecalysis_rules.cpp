/*
 * Supplies the fecalysis form with its date and time texts and with the captions its build loop
 * reads by index.
 */
#include "forms/clinical_microscopy/fecalysis/fecalysis_rules.h"

#include "platform/vb/conversions.h"

namespace lab::fecalysis {

// Caption i labels the list that is loaded from saved column i + 1, so the order is fixed.
const char* const kFindingCaptions[kFindings] = {
    "Color: ",           "Consistency: ",          "Pus Cells: ",        "Red Blood Cells: ",
    "FAT Globules: ",    "Others : ",              "Ascaris lumbricoides: ", "Hookworm: ",
    "Strongyloides stercoralis: ", "Giardia Lamblia: ", "Trichiuris trichiura: ", "Cysts: ",
    "Trophozoite: "};

QString accessionPrefix(vb::DateTime today) {
    // 2 May 2024 gives "050224-", with leading zeros kept.
    return today.date().toString(QStringLiteral("MMddyy")) + QLatin1Char('-');
}

QString reportDateText(vb::DateTime reportDate) { return vb::CStr(vb::Variant(reportDate)); }

QString reportTimeText(vb::DateTime reportTime) {
    return vb::Format(vb::Variant(reportTime), QStringLiteral("hh:mm:ss AM/PM"));
}

}  // namespace lab::fecalysis
