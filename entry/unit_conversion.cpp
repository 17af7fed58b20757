#include "entry/shared_services.h"

#include "platform/vb/conversions.h"

namespace lab {

namespace {

// A text that reads as a whole number (the empty text does not).
bool readsAsNumber(const QString& text, double& out) {
    const vb::Variant v(text);
    if (text.trimmed().isEmpty() || !vb::IsNumeric(v)) return false;
    out = vb::CDbl(v);
    return true;
}

}  // namespace

QString ConvertUnitValue(const QString& factor, const QString& value, const QString& /*examCode*/,
                         int16_t column) {
    double f = 0;
    if (!readsAsNumber(factor, f) || f == 0) return QString();
    double v = 0;
    if (!readsAsNumber(value, v)) return QString();
    const double result = column == 8 ? v * f : v / f;
    return vb::Format(vb::Variant(result), QStringLiteral("0.00"));
}

}  // namespace lab
