/*
 * Holds the cut-off form's result rules as plain functions of the examination code and a text. One
 * set says what F1 to F6 write and which captions the legend shows; the other turns a typed index
 * or ratio into its interpretation. The key texts and the legend captions are separate tables, so
 * a changed key text needs its caption changed too.
 */
#include "forms/numeric/cutoff/cutoff_keys.h"

#include "platform/vb/conversions.h"

namespace lab::cutoff {

namespace {

constexpr int kF1 = 112;

CommonCodeKey key(const QString& text, int otherColumn = -1, const QString& other = {}, bool swallow = false) {
    CommonCodeKey k;
    k.editorText = text;
    k.otherColumn = otherColumn;
    k.otherText = other;
    k.swallow = swallow;
    return k;
}

// The short code goes to column 6, the seventh, which is why the key is marked for grids with more
// than six columns.
CommonCodeKey shortCodeKey(const QString& text, const QString& shortCode, bool swallow = false) {
    CommonCodeKey k = key(text, 6, shortCode, swallow);
    k.onlyWithMoreThanSixCols = true;
    return k;
}

}  // namespace

std::optional<CommonCodeKey> commonCodeKey(const QString& code, int keyCode) {
    // Key code 114 gives 114 - 112 + 1 = 3, that is F3.
    const int f = keyCode - kF1 + 1;  // 1..6 for F1..F6
    if (f < 1 || f > 6) return std::nullopt;
    // This examination has no common texts; its result is interpreted from the ratio.
    if (code == QLatin1String("59")) return std::nullopt;
    if (code == QLatin1String("32")) {
        switch (f) {
        case 1: return key("< 200 iu/mL", 3, "NEGATIVE");
        case 2: return key("400 iu/mL", 3, "POSITIVE");
        case 3: return key("600 iu/mL", 3, "POSITIVE");
        case 4: return key("800 iu/mL", 3, "POSITIVE");
        case 5: return key("1000 iu/mL", 3, "POSITIVE", true);
        default: return std::nullopt;
        }
    }
    if (code == QLatin1String("37")) {
        switch (f) {
        case 1: return key("POSITIVE", 3, "> 0.1 ng/mL");
        case 2: return key("NEGATIVE", 3, "< 0.1 ng/mL", true);
        default: return std::nullopt;
        }
    }
    if (code == QLatin1String("39")) {
        static const char* texts[] = {"POSITIVE", "NEGATIVE", "TRACE", "1+", "2+", "3+"};
        // f is between 1 and 6 here, so f - 1 stays within the six texts.
        return key(texts[f - 1], -1, {}, f == 6);
    }
    switch (f) {
    case 1: return key("POSITIVE");
    case 2: return key("NEGATIVE");
    case 3: return shortCodeKey("REACTIVE", "R");
    case 4: return shortCodeKey("NON-REACTIVE", "NR");
    case 5: return shortCodeKey("INDETERMINATE", "I");
    default: return shortCodeKey("EQUIVOCAL", "E", true);
    }
}

Legend legendFor(const QString& code) {
    Legend l;
    // These captions stand unless a code below replaces them. A replacement list keeps six
    // entries, with empty ones for unused keys, because the position decides the key.
    l.texts = QStringList{"POSITIVE", "NEGATIVE", "REACTIVE", "NON - REACTIVE", "INDERTERMINATE", "EQUIVOCAL"};
    if (code == QLatin1String("59")) {
        l.commonCodes = false;
        l.ratio = true;
    } else if (code == QLatin1String("32")) {
        l.texts = QStringList{"< 200 iu/mL", "400 iu/mL", "600 iu/mL", "800 iu/mL", "1000 iu/mL", ""};
    } else if (code == QLatin1String("37")) {
        l.texts = QStringList{"POSITIVE", "NEGATIVE", "", "", "", ""};
    } else if (code == QLatin1String("88")) {
        l.commonCodes = false;
    } else if (code == QLatin1String("39")) {
        l.texts = QStringList{"POSTIVE", "NEGATIVE", "TRACE", "1+", "2+", "3+"};
    }
    return l;
}

QString indexInterpretation(const QString& indexText) {
    // Only a number is compared: "<0.5" or "ABC" would sort as a text above "1.00".
    if (!vb::IsNumeric(vb::Variant(vb::Trim(indexText)))) return {};
    // Both sides get two decimals before they are compared as text: "0.996" becomes "1.00" and is
    // equivocal. "0.5" becomes ".50", which sorts before "1.00" because the point precedes the
    // digits, and "10" becomes "10.00", which sorts after it.
    const QString value = vb::Format(vb::Variant(indexText), "#####.00");
    const QString one = vb::Format(vb::Variant(1.0), "#####.00");
    const int order = QString::compare(value, one, Qt::CaseSensitive);
    if (order == 0) return QStringLiteral("EQUIVOCAL");
    if (order < 0) return QStringLiteral("NON - REACTIVE");
    return QStringLiteral("REACTIVE");
}

QString ratioInterpretation(const QString& ratioText) {
    if (ratioText.isEmpty() || ratioText == QLatin1String(".")) return {};
    const QString rounded = vb::Format(vb::Variant(ratioText), "#####.00");
    // Text that is no number is caught here, after formatting and before CDbl would have to
    // convert it.
    if (!vb::IsNumeric(vb::Variant(rounded)) || rounded.isEmpty()) return {};
    const double r = vb::CDbl(vb::Variant(rounded));
    if (r < 1.0) return QStringLiteral("NEGATIVE");
    // The limits apply to the rounded ratio and both belong to the equivocal range: "1.404" rounds
    // to 1.40 and is equivocal, "1.41" is positive, "0.996" rounds to 1.00 and is equivocal.
    if (r <= 1.4) return QStringLiteral("EQUIVOCAL");
    return QStringLiteral("POSITIVE");
}

}  // namespace lab::cutoff
