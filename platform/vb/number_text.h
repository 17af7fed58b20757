#pragma once
// Number <-> text in the language's own, locale-independent forms.
#include <QString>

namespace vb::detail {

enum class NumberParse { Ok, NotNumber, Overflow };

// A whole text that reads as a number: blanks around, a sign, digits grouped
// by commas in threes, a decimal point, an exponent (E or D), or &H/&O.
NumberParse parseNumber(const QString& text, double& out);

// The leading number of a text, blanks anywhere ignored (Val).
double leadingNumber(const QString& text);

// Shortest text of a value with at most `precision` significant digits:
// "0.5", "123", "1E+15", "1E-05".
QString generalNumber(double value, int precision);

// |value| rounded half away from zero to `decimals` places, taken from its
// 15-significant-digit decimal form (so 1.005 rounds to 1.01 as written).
// Returns the integer digits ("0" when none) and exactly `decimals` fraction digits.
void roundedDigits(double value, int decimals, QString& intDigits, QString& fracDigits);

}  // namespace vb::detail
