/*
 * Converts the tuberculosis form's check boxes and drug options to and from their stored texts.
 * Unknown drug codes fall back to resistant.
 */
#include "forms/microbiology/tb/tb_rules.h"

#include "platform/vb/conversions.h"

namespace lab::tb {

QString indexString(const std::vector<bool>& ticked) {
    QString s;
    // Stops after index 9, since each box must fit one digit.
    for (size_t i = 0; i < ticked.size() && i < 10; ++i)
        if (ticked[i]) s += QChar(char('0' + i));
    return s;
}

std::vector<bool> tickedBoxes(const QString& indexes, int count) {
    std::vector<bool> ticked(size_t(count > 0 ? count : 0), false);
    for (const QChar c : indexes) {
        if (!c.isDigit()) continue;
        const int i = c.digitValue();
        // For a group of three, "025" ticks boxes 0 and 2; the 5 is dropped.
        if (i < count) ticked[size_t(i)] = true;
    }
    return ticked;
}

QString drugCode(bool resistant) { return resistant ? QStringLiteral("0") : QStringLiteral("1"); }

int drugOption(const QString& code) { return vb::Trim(code) == QLatin1String("1") ? 1 : 0; }

QString reportMode(bool saved, const QString& specimen) {
    if (!saved) return QString();
    return vb::Trim(specimen).isEmpty() ? QStringLiteral("1") : QStringLiteral("2");
}

}  // namespace lab::tb
