// Format: named formats first, then date patterns, then number patterns
// (digit placeholders 0 and #, decimal point, thousands comma, percent, and
// up to four sections positive;negative;zero;null).
#include "platform/vb/conversions.h"
#include "platform/vb/date_text.h"
#include "platform/vb/number_text.h"

#include <QStringList>
#include <cmath>
#include <tuple>

namespace vb {

namespace {

// Looks the name up without regard to case. A text that is not in the table comes back unchanged
// as a custom pattern, and isDate is then left untouched, so the caller must initialise it.
QString namedPattern(const QString& name, bool& isDate) {
    struct Named {
        const char* name;
        const char* pattern;
        bool date;
    };
    static const Named table[] = {
        {"General Date", "", true},           {"Long Date", "dddd, mmmm d, yyyy", true},
        {"Medium Date", "d-mmm-yy", true},    {"Short Date", "m/d/yyyy", true},
        {"Long Time", "h:nn:ss AM/PM", true}, {"Medium Time", "hh:nn AM/PM", true},
        {"Short Time", "hh:nn", true},        {"Fixed", "0.00", false},
        {"Standard", "#,##0.00", false},      {"Percent", "0.00%", false},
        {"Currency", "$#,##0.00;($#,##0.00)", false},
    };
    for (const Named& n : table) {
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
            isDate = n.date;
            return QString::fromLatin1(n.pattern);
        }
    }
    return name;
}

// One section of a number pattern, split into its parts.
struct NumberSection {
    // minInt counts the 0 placeholders before the point. maxFrac counts the places after it, and
    // minFrac is the position of the last 0 among them, the places that survive the trimming of
    // zeros.
    QString prefix, suffix;
    int minInt = 0;
    int minFrac = 0, maxFrac = 0;
    bool point = false, grouping = false, percent = false;
};

// Walks the section through three states: prefix, number, suffix. The first placeholder starts the
// number and the first other character ends it. "$#,##0.00" gives the prefix "$", grouping, minInt
// 1, a point, and minFrac and maxFrac 2.
NumberSection parseSection(const QString& p) {
    NumberSection s;
    // Literal text before the first and after the last placeholder.
    auto isPlaceholder = [](QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; };
    QString literal;
    bool inNumber = false, afterNumber = false, inIntPart = true;
    int i = 0;
    while (i < p.size()) {
        const QChar c = p[i];
        if (c == u'"') {
            int j = p.indexOf(u'"', i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            if (j < 0) j = p.size();
            (inNumber || afterNumber ? s.suffix : s.prefix) += p.mid(i + 1, j - i - 1);
            if (inNumber) afterNumber = true, inNumber = false;
            i = j + 1;
            continue;
        }
        if (c == u'\\' && i + 1 < p.size()) {
            (inNumber || afterNumber ? s.suffix : s.prefix) += p[i + 1];
            if (inNumber) afterNumber = true, inNumber = false;
            i += 2;
            continue;
        }
        // Once the number has ended, placeholder characters are plain text: "0-0" has one integer
        // digit and the suffix "-0".
        if (isPlaceholder(c) && !afterNumber) {
            inNumber = true;
            if (c == u'.') {
                s.point = true;
                inIntPart = false;
            } else if (c == u',') {
                if (inIntPart) s.grouping = true;
            } else if (inIntPart) {
                if (c == u'0') ++s.minInt;
            } else {
                ++s.maxFrac;
                // A later 0 makes the # places before it mandatory too: "0.0#" gives minFrac 1 and
                // maxFrac 2, but "0.0#0" gives 3 and 3.
                if (c == u'0') s.minFrac = s.maxFrac;
            }
            ++i;
            continue;
        }
        if (c == u'%') s.percent = true;
        if (inNumber) afterNumber = true, inNumber = false;
        (afterNumber ? s.suffix : s.prefix) += c;
        ++i;
    }
    // A trailing comma of the integer part scales by thousands in the
    // original; the forms never use it, so it only groups here.
    return s;
}

QString group(const QString& digits) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // A comma goes where the digits still to come are a multiple of three: for 1234567 at i =
        // 1 and i = 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += digits[i];
    }
    return out;
}

QString formatSection(double value, const NumberSection& s, bool withSign) {
    // Scaled before rounding, so the decimals apply to the percentage: 0.125 with "0.0%" gives
    // 12.5%. The sign character itself is already in the prefix or suffix.
    if (s.percent) value *= 100.0;
    QString ip, fp;
    detail::roundedDigits(value, s.maxFrac, ip, fp);
    while (fp.size() > s.minFrac && fp.endsWith(u'0')) fp.chop(1);
    // Without a 0 before the point a lone zero is dropped, so 0.5 with "#.##" becomes ".5".
    if (ip == u"0" && s.minInt == 0) ip.clear();
    // Padding comes before grouping so that the added zeros are grouped as well: 5 with "0,000"
    // gives 0,005.
    if (ip.size() < s.minInt) ip = QString(s.minInt - ip.size(), u'0') + ip;
    if (s.grouping) ip = group(ip);
    QString number = ip;
    if (s.point) number += u'.' + fp;
    // Tests the digits after rounding, so a negative value that shows as zero loses its minus:
    // -0.001 with "0.00" gives 0.00.
    const bool allZero = (ip.isEmpty() || ip.count(u'0') + ip.count(u',') == ip.size()) && fp.count(u'0') == fp.size();
    const QString sign = withSign && value < 0 && !allZero ? QStringLiteral("-") : QString();
    return sign + s.prefix + number + s.suffix;
}

// Splits at semicolons outside quotes. Quotes and backslashes stay in the pieces because
// parseSection interprets them later. The list has at least one entry, which formatNumber relies
// on when it reads sections[0].
QStringList splitSections(const QString& pattern) {
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') quoted = !quoted;
        if (c == u'\\' && i + 1 < pattern.size()) {
            cur += c;
            cur += pattern[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

QString formatNumber(double value, const QString& pattern) {
    const QStringList sections = splitSections(pattern);
    // Compares the value before rounding, so 0.001 with "0.00;;zero" still uses the first section
    // and shows 0.00.
    if (value == 0.0 && sections.size() >= 3 && !sections[2].isEmpty())
        return formatSection(value, parseSection(sections[2]), false);
    // The negative section receives the magnitude and supplies its own marks: -5 with the Currency
    // pattern gives ($5.00). When that section is absent or empty, the first one is used with a
    // minus in front.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(-value, parseSection(sections[1]), false);
    return formatSection(value, parseSection(sections[0]), true);
}

}  // namespace

QString Format(const Variant& v, const QString& pattern) {
    // Null is caught before any conversion, since CStr would fail on it with error 94.
    if (v.isNull() || v.isEmpty()) return {};
    if (pattern.isEmpty() || pattern.compare(u"General Number", Qt::CaseInsensitive) == 0) return CStr(v);
    for (const auto& [name, yes, no] : {std::tuple{"Yes/No", "Yes", "No"}, std::tuple{"True/False", "True", "False"},
                                        std::tuple{"On/Off", "On", "Off"}}) {
        if (pattern.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && IsNumeric(v))
            return QString::fromLatin1(CDbl(v) != 0.0 ? yes : no);
    }

    // Must start as false, because namedPattern sets it for table entries alone.
    bool namedDate = false;
    const QString p = namedPattern(pattern, namedDate);
    const bool datePattern = namedDate || detail::isDatePattern(p);

    if (datePattern) {
        DateTime d;
        // The order matters for strings: a text is tried as a date first and then as a numeric
        // serial. A Boolean counts as a number elsewhere but is kept out here, because asDouble
        // would throw on it; it falls through to CStr.
        if (v.isDate()) d = v.asDate();
        else if (v.isString() && detail::parseDateText(v.asString(), d)) {
        } else if (v.isString() && IsNumeric(v)) d = DateTime(CDbl(v));
        else if (v.isNumber() && v.type() != VarType::Boolean) d = DateTime(v.asDouble());
        else return CStr(v);
        // An empty p can come only from "General Date", since an empty pattern argument has
        // already returned above.
        return p.isEmpty() ? detail::generalDate(d) : detail::formatDatePattern(d, p);
    }

    // A date under a number pattern is formatted by its serial value, and text that is not numeric
    // comes back without formatting.
    double number = 0;
    if (v.isNumber()) number = CDbl(v);
    else if (v.isDate()) number = v.asDate().serial();
    else if (v.isString() && IsNumeric(v)) number = CDbl(v);
    else return CStr(v);
    return formatNumber(number, p);
}

}  // namespace vb
