/*
 * Reads numbers from text and breaks numbers into decimal digits. parseNumber accepts a text only
 * as a whole and reports failure through its result, while leadingNumber takes the number a text
 * starts with and gives 0 when there is none. Both collect the accepted characters in an ASCII
 * buffer for strtod and send &H and &O forms through parseRadix. In the other direction
 * generalNumber uses printf formatting, and roundedDigits rounds on the decimal digits themselves.
 */
#include "platform/vb/number_text.h"

#include "platform/vb/error.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vb::detail {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Accepts ASCII digits alone. Digits of other scripts would not survive the casts to char made by
// the callers.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// &H1F / &O17: 16-bit when it fits in four hex digits, as literals are.
bool parseRadix(const QString& s, double& out) {
    if (s.size() < 3 || s[0] != u'&') return false;
    QChar kind = s[1].toUpper();
    int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (base == 0) return false;
    bool ok = false;
    qulonglong v = s.mid(2).toULongLong(&ok, base);
    if (!ok || v > 0xFFFFFFFFull) return false;
    // The number of hex digits written decides the width: &HFFFF is read as 16 bits and gives -1,
    // while &H0FFFF has five digits and gives 65535. Octal goes by value, so &O177777 also gives
    // -1.
    if (v <= 0xFFFF && (base == 16 ? s.size() - 2 <= 4 : v <= 0xFFFF))
        out = static_cast<int16_t>(static_cast<uint16_t>(v));
    else
        out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
}

}  // namespace

// Writes out only when the result is Ok, so on failure the caller's value is unchanged.
NumberParse parseNumber(const QString& text, double& out) {
    int b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    const QString s = text.mid(b, e - b);
    if (s.isEmpty()) return NumberParse::NotNumber;
    if (parseRadix(s, out)) return NumberParse::Ok;

    std::string ascii;
    int i = 0;
    const int n = s.size();
    if (s[i] == u'+' || s[i] == u'-') ascii += static_cast<char>(s[i++].unicode());
    while (i < n && isBlank(s[i])) ++i;  // "- 5" reads as -5

    // Integer digits, optionally grouped in threes by commas.
    int digits = 0, groupLen = 0;
    bool grouped = false;
    while (i < n && (isDigit(s[i]) || s[i] == u',')) {
        if (s[i] == u',') {
            // A comma needs one to three digits before the first one and exactly three between
            // commas: "1,234" passes, while ",123", "1234,567" and "1,23,456" fail. The last group
            // is checked after the loop, which rejects "12,34".
            if (groupLen == 0 || (grouped && groupLen != 3) || (!grouped && groupLen > 3))
                return NumberParse::NotNumber;
            grouped = true;
            groupLen = 0;
        } else {
            ascii += static_cast<char>(s[i].unicode());
            ++digits;
            ++groupLen;
        }
        ++i;
    }
    if (grouped && groupLen != 3) return NumberParse::NotNumber;
    if (i < n && s[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < n && isDigit(s[i])) {
            ascii += static_cast<char>(s[i++].unicode());
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers and "."
    // is not.
    if (digits == 0) return NumberParse::NotNumber;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        // D is rewritten as e because strtod does not know it as an exponent mark.
        ascii += 'e';
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) ascii += static_cast<char>(s[i++].unicode());
        int expDigits = 0;
        while (i < n && isDigit(s[i])) {
            ascii += static_cast<char>(s[i++].unicode());
            ++expDigits;
        }
        // An exponent mark without digits makes the whole text invalid here, whereas leadingNumber
        // drops the mark and keeps the number.
        if (expDigits == 0) return NumberParse::NotNumber;
    }
    if (i != n) return NumberParse::NotNumber;
    double v = std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(v)) return NumberParse::Overflow;
    out = v;
    return NumberParse::Ok;
}

// Blanks are removed before reading, so "1 2 3 km" gives 123. Commas are not accepted: "1,234"
// gives 1.
double leadingNumber(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c)) s += c;
    if (s.startsWith(u'&') && s.size() > 1) {
        const QChar kind = s[1].toUpper();
        // Any letter other than H gets the octal digits here; parseRadix then refuses whatever is
        // neither H nor O, and the result is 0. "&HFFz" is cut to "&HFF" and gives 255.
        const QString valid = kind == u'H' ? QStringLiteral("0123456789abcdefABCDEF") : QStringLiteral("01234567");
        int j = 2;
        while (j < s.size() && valid.contains(s[j])) ++j;
        double v = 0;
        return parseRadix(s.left(j), v) ? v : 0.0;
    }
    std::string ascii;
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ascii += static_cast<char>(s[i++].unicode());
    int digits = 0;
    while (i < n && isDigit(s[i])) {
        ascii += static_cast<char>(s[i++].unicode());
        ++digits;
    }
    if (i < n && s[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < n && isDigit(s[i])) {
            ascii += static_cast<char>(s[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0) return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        // The exponent is gathered aside and appended only once it has a digit: "12E" gives 12 and
        // "12E3x" gives 12000.
        std::string exp = "e";
        int j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) exp += static_cast<char>(s[j++].unicode());
        int expDigits = 0;
        while (j < n && isDigit(s[j])) {
            exp += static_cast<char>(s[j++].unicode());
            ++expDigits;
        }
        if (expDigits > 0) ascii += exp;
    }
    double v = std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(v)) throw Error::of(err::Overflow);
    return v;
}

QString generalNumber(double value, int precision) {
    // Handled first because negative zero would otherwise print as "-0".
    if (value == 0.0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", precision, value);
    // %G already drops trailing zeros and writes a two-digit exponent.
    return QString::fromLatin1(buf);
}

// Rounds on printed digits rather than on the binary value. For 1.005 and 2 decimals, mant is
// "100500000000000" and keep is 3; the digit at index 3 is 5, so "100" becomes "101" and the
// result is "1" and "01".
void roundedDigits(double value, int decimals, QString& intDigits, QString& fracDigits) {
    value = std::fabs(value);
    if (decimals < 0) decimals = 0;
    intDigits = QStringLiteral("0");
    fracDigits = QString(decimals, u'0');
    // Infinities and NaN leave here with the zero digits set above.
    if (value == 0.0 || !std::isfinite(value)) return;

    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);  // d.dddddddddddddde+XX
    std::string mant;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p != '.') mant += *p;
    int exp10 = std::atoi(std::strchr(buf, 'e') + 1);

    // value = 0.mant * 10^(exp10 + 1); keep exp10 + 1 + decimals digits.
    int keep = exp10 + 1 + decimals;
    // The first significant digit lies beyond the rounding position, so nothing can round up:
    // 0.001 with 1 decimal has keep -1 and stays 0.0.
    if (keep < 0) return;
    std::string digits = mant;
    if (keep < static_cast<int>(digits.size())) {
        // keep may be 0, which leaves no digits but can still round up: 0.5 with 0 decimals ends
        // as "1" through the carry below.
        bool up = digits[keep] >= '5';
        digits.resize(keep);
        int pointPos = exp10 + 1;
        if (up) {
            int k = keep - 1;
            while (k >= 0 && digits[k] == '9') digits[k--] = '0';
            if (k >= 0)
                ++digits[k];
            else {
                // The carry ran past the first digit, so the number gains a place: 9.99 with 1
                // decimal goes from "99" to "00" to "100", and the point moves one to the right,
                // giving 10.0.
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
        exp10 = pointPos - 1;
    }
    while (static_cast<int>(digits.size()) < exp10 + 1 + decimals) digits += '0';

    int pointPos = exp10 + 1;  // digits before the decimal point
    std::string ip, fp;
    if (pointPos <= 0) {
        ip = "0";
        // Puts back the zeros between the point and the first digit: 0.05 with 2 decimals has
        // pointPos -1 and digits "5", giving "05".
        fp = std::string(-pointPos, '0') + digits;
    } else {
        ip = digits.substr(0, pointPos);
        fp = digits.substr(pointPos);
    }
    fp.resize(decimals, '0');
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
    intDigits = QString::fromLatin1(ip.c_str());
    fracDigits = QString::fromLatin1(fp.c_str());
}

}  // namespace vb::detail
