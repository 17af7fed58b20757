/*
 * Reads dates and times from text and writes them back by pattern, with English names whatever the
 * locale. Reading tries a fixed series of regular expressions; the first one that fits fixes the
 * order of the fields, and combine checks them and builds the DateTime. Writing splits the pattern
 * into tokens, settles which "m" runs mean minutes, and then prints token by token. The general
 * form is built from the same pattern formatter.
 */
#include "platform/vb/date_text.h"

#include <QRegularExpression>
#include <vector>

namespace vb::detail {

namespace {

const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
// Monday comes first because QDate::dayOfWeek() numbers Monday as 1; lookups subtract 1.
const char* const dayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

int monthFromName(const QString& name) {
    // Three letters are enough to tell all twelve months apart ("Jun" from "Jul", "Mar" from
    // "May"); shorter names give 0, meaning no month. Longer prefixes such as "Sept" also match.
    if (name.size() < 3) return 0;
    for (int m = 0; m < 12; ++m) {
        const QString full = QString::fromLatin1(monthNames[m]);
        if (full.startsWith(name, Qt::CaseInsensitive)) return m + 1;
    }
    return 0;
}

// Two-digit years: 00-29 are this century's, 30-99 the last one's.
int fullYear(const QString& y) {
    int v = y.toInt();
    // The number of digits decides, not the value: "29" is 2029 and "30" is 1930, but "0029" stays
    // the year 29.
    if (y.size() <= 2) return v < 30 ? 2000 + v : 1900 + v;
    return v;
}

// Milliseconds of a time text, or -1.
int parseTimeText(const QString& t) {
    // Seconds, fraction and AM/PM are optional. Up to three fraction digits are captured and
    // further ones ignored; the marker may be a lone letter or carry periods, as in "1:05 p.m.".
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,3})\d*)?)?\s*(?:([AaPp])\.?[Mm]?\.?)?$)"));
    auto m = re.match(t.trimmed());
    if (!m.hasMatch()) return -1;
    int h = m.captured(1).toInt(), mi = m.captured(2).toInt(), s = m.captured(3).toInt();
    // Padded on the right because the digits are a decimal fraction: ".5" is 500 ms, not 5.
    int ms = m.captured(4).isEmpty() ? 0 : m.captured(4).leftJustified(3, u'0').toInt();
    const QString ap = m.captured(5).toUpper();
    if (!ap.isEmpty()) {
        // An hour above 12 is already on the 24-hour clock, so its marker changes nothing: "13:05
        // PM" stays 13:05. Otherwise 1 PM becomes 13, 12 AM becomes 0 and 12 PM stays 12.
        if (h > 12) {
            if (h > 23) return -1;
        } else if (ap == u"P" && h < 12) {
            h += 12;
        } else if (ap == u"A" && h == 12) {
            h = 0;
        }
    }
    // QTime does the range check, so minute 75 or hour 24 without a marker gives -1.
    QTime time(h, mi, s, ms);
    return time.isValid() ? time.msecsSinceStartOfDay() : -1;
}

bool combine(int y, int mo, int d, const QString& timeText, DateTime& out) {
    QDate date(y, mo, d);
    // An impossible day such as 2/30 is refused, not rolled into March. Checking the date and the
    // time here also keeps fromDateTime below from throwing, so bad text ends as false and leaves
    // out untouched.
    if (!date.isValid()) return false;
    int ms = 0;
    if (!timeText.trimmed().isEmpty()) {
        ms = parseTimeText(timeText);
        if (ms < 0) return false;
    }
    // From the fields, not through the local clock: a time that a daylight-saving
    // change skips there is still the time written.
    const QTime t = QTime::fromMSecsSinceStartOfDay(ms);
    const DateTime whole = DateTime::fromDateTime(y, mo, d, t.hour(), t.minute(), t.second());
    // fromDateTime takes whole seconds, so milliseconds are added afterwards. Before the zero date
    // the fraction grows away from zero, so they are subtracted: 06:00:00.500 on 29 December 1899
    // is -1.25 less 500/86400000.
    out = t.msec() == 0 ? whole
                        : DateTime(whole.serial() + (whole.serial() < 0 ? -1 : 1) * t.msec() / 86400000.0);
    return true;
}

}  // namespace

bool parseDateText(const QString& text, DateTime& out) {
    const QString s = text.trimmed();
    if (s.isEmpty()) return false;

    // Month first, with no swapping: "3/4/2024" is March 4, and "13/4/2024" fails.
    static const QRegularExpression us(QStringLiteral(R"(^(\d{1,2})[/-](\d{1,2})[/-](\d{4}|\d{2})(?:\s+(.+))?$)"));
    // The time is matched lazily so that a closing "Z" stays out of it. The Z is dropped without
    // any time zone shift: "2024-03-05T10:00Z" is read as 10:00.
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:(?:T|\s+)(.+?))?(?:Z)?$)"));
    static const QRegularExpression dayMonth(
        QStringLiteral(R"(^(\d{1,2})[- ]([A-Za-z]{3,9})[- ,]+(\d{4}|\d{2})(?:\s+(.+))?$)"));
    // Unlike the two-digit years allowed above, this form needs all four digits.
    static const QRegularExpression monthDay(
        QStringLiteral(R"(^([A-Za-z]{3,9})\.? (\d{1,2}),? (\d{4})(?:\s+(.+))?$)"));

    // The first expression that matches gives the final answer; when combine refuses the fields,
    // the later forms are not tried.
    if (auto m = us.match(s); m.hasMatch())
        return combine(fullYear(m.captured(3)), m.captured(1).toInt(), m.captured(2).toInt(), m.captured(4), out);
    if (auto m = iso.match(s); m.hasMatch())
        return combine(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4), out);
    if (auto m = dayMonth.match(s); m.hasMatch()) {
        int mo = monthFromName(m.captured(2));
        return mo && combine(fullYear(m.captured(3)), mo, m.captured(1).toInt(), m.captured(4), out);
    }
    if (auto m = monthDay.match(s); m.hasMatch()) {
        int mo = monthFromName(m.captured(1));
        return mo && combine(m.captured(3).toInt(), mo, m.captured(2).toInt(), m.captured(4), out);
    }
    int ms = parseTimeText(s);
    if (ms < 0) return false;
    // A time alone falls on the zero date, so its serial is just the fraction of the day: "6:00
    // PM" is 0.75.
    out = DateTime(static_cast<double>(ms) / 86400000.0);
    return true;
}

QString generalDate(DateTime d) {
    const QDate date = d.date();
    const QTime time = d.time();
    const bool zeroDay = date == QDate(1899, 12, 30);
    QString timeText = formatDatePattern(d, QStringLiteral("h:nn:ss AM/PM"));
    // Tested before midnight is, so the zero date at midnight gives "12:00:00 AM" and not a date.
    if (zeroDay) return timeText;
    QString dateText = formatDatePattern(d, QStringLiteral("m/d/yyyy"));
    // Compares whole seconds, since the pattern prints no smaller unit; half a second past
    // midnight still gives the date alone.
    if (time.msecsSinceStartOfDay() / 1000 == 0) return dateText;
    return dateText + u' ' + timeText;
}

namespace {

enum class Tok { Literal, Year, Month, Minute, Day, Hour, Second, Quarter, AmPm };

struct Token {
    Tok kind;
    // Length of the letter run, which selects the style; for AM/PM, the length of the spelling,
    // where 3 means the one-letter A/P form.
    int len = 0;
    QString text;  // literals; the AM/PM spelling
};

// Works in two passes: the first cuts the pattern into runs of one letter, ignoring case, and
// literals; the second looks at neighbouring tokens to tell months from minutes.
std::vector<Token> tokenize(const QString& p) {
    std::vector<Token> out;
    auto literal = [&](const QString& t) {
        if (!out.empty() && out.back().kind == Tok::Literal)
            out.back().text += t;
        else
            out.push_back({Tok::Literal, 0, t});
    };
    int i = 0;
    const int n = p.size();
    while (i < n) {
        const QChar c = p[i];
        const QChar lc = c.toLower();
        if (c == u'"') {
            int j = p.indexOf(u'"', i + 1);
            // A quote that is not closed runs to the end of the pattern.
            if (j < 0) j = n;
            literal(p.mid(i + 1, j - i - 1));
            i = j + 1;
            continue;
        }
        if (c == u'\\') {
            // A backslash at the very end has nothing to escape and prints nothing.
            if (i + 1 < n) literal(QString(p[i + 1]));
            i += 2;
            continue;
        }
        // The AM/PM spellings have to be tried before single letters, or their "m" would be taken
        // for a month.
        if (p.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
            out.push_back({Tok::AmPm, 5, p.mid(i, 5)});
            i += 5;
            continue;
        }
        if (p.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0) {
            out.push_back({Tok::AmPm, 3, p.mid(i, 3)});
            i += 3;
            continue;
        }
        if (p.mid(i, 4).compare(u"ampm", Qt::CaseInsensitive) == 0) {
            // Stored in the slash spelling because the formatter cuts the halves out at fixed
            // positions.
            out.push_back({Tok::AmPm, 4, QStringLiteral("AM/PM")});
            i += 4;
            continue;
        }
        Tok kind = Tok::Literal;
        if (lc == u'y') kind = Tok::Year;
        else if (lc == u'm') kind = Tok::Month;
        else if (lc == u'd') kind = Tok::Day;
        else if (lc == u'h') kind = Tok::Hour;
        else if (lc == u'n') kind = Tok::Minute;
        else if (lc == u's') kind = Tok::Second;
        else if (lc == u'q') kind = Tok::Quarter;
        if (kind == Tok::Literal) {
            literal(QString(c));
            ++i;
            continue;
        }
        int j = i;
        while (j < n && p[j].toLower() == lc) ++j;
        out.push_back({kind, j - i, {}});
        i = j;
    }
    // "m"/"mm" right after an hour or right before seconds are minutes.
    for (size_t k = 0; k < out.size(); ++k) {
        // Three or more letters ask for a month name, so they are left alone.
        if (out[k].kind != Tok::Month || out[k].len > 2) continue;
        int prev = static_cast<int>(k) - 1;
        while (prev >= 0 && out[prev].kind == Tok::Literal) --prev;
        size_t next = k + 1;
        while (next < out.size() && out[next].kind == Tok::Literal) ++next;
        // Literals between the tokens were skipped, so in "mm/dd/yyyy hh:mm" the first "mm",
        // followed by a day, stays a month, and the second, preceded by an hour, becomes minutes.
        if ((prev >= 0 && out[prev].kind == Tok::Hour) || (next < out.size() && out[next].kind == Tok::Second))
            out[k].kind = Tok::Minute;
    }
    return out;
}

QString pad2(int v) { return QString::number(v).rightJustified(2, u'0'); }

}  // namespace

bool isDatePattern(const QString& pattern) {
    // One unquoted, unescaped placeholder letter is enough, so "0.00" is not a date pattern but "0
    // d" is.
    for (const Token& t : tokenize(pattern))
        if (t.kind != Tok::Literal) return true;
    return false;
}

QString formatDatePattern(DateTime d, const QString& pattern) {
    const std::vector<Token> toks = tokenize(pattern);
    // Found before printing starts, because the marker usually follows the hour it affects.
    bool twelveHour = false;
    for (const Token& t : toks)
        if (t.kind == Tok::AmPm) twelveHour = true;

    const QDate date = d.date();
    const QTime time = d.time();
    QString out;
    for (const Token& t : toks) {
        switch (t.kind) {
        case Tok::Literal: out += t.text; break;
        case Tok::Year:
            // Three or more letters give four digits, two give the last two digits, and a single
            // "y" is the day of the year.
            if (t.len >= 3) out += QString::number(date.year()).rightJustified(4, u'0');
            else if (t.len == 2) out += pad2(date.year() % 100);
            else out += QString::number(date.dayOfYear());
            break;
        case Tok::Month:
            if (t.len == 1) out += QString::number(date.month());
            else if (t.len == 2) out += pad2(date.month());
            else if (t.len == 3) out += QString::fromLatin1(monthNames[date.month() - 1]).left(3);
            else out += QString::fromLatin1(monthNames[date.month() - 1]);
            break;
        case Tok::Day:
            // Five letters give the short date and six or more the long one, by calling this
            // function again. Those inner patterns have at most four "d" in a row, so the
            // recursion stops there.
            if (t.len == 1) out += QString::number(date.day());
            else if (t.len == 2) out += pad2(date.day());
            else if (t.len == 3) out += QString::fromLatin1(dayNames[date.dayOfWeek() - 1]).left(3);
            else if (t.len == 4) out += QString::fromLatin1(dayNames[date.dayOfWeek() - 1]);
            else if (t.len == 5) out += formatDatePattern(d, QStringLiteral("m/d/yyyy"));
            else out += formatDatePattern(d, QStringLiteral("dddd, mmmm d, yyyy"));
            break;
        case Tok::Hour: {
            int h = time.hour();
            // Both 0 and 12 show as 12, and 13 shows as 1.
            if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
            out += t.len >= 2 ? pad2(h) : QString::number(h);
            break;
        }
        case Tok::Minute: out += t.len >= 2 ? pad2(time.minute()) : QString::number(time.minute()); break;
        case Tok::Second: out += t.len >= 2 ? pad2(time.second()) : QString::number(time.second()); break;
        // Integer division groups the months by three: May gives (5 - 1) / 3 + 1 = 2.
        case Tok::Quarter: out += QString::number((date.month() - 1) / 3 + 1); break;
        case Tok::AmPm: {
            const bool pm = time.hour() >= 12;
            if (t.len == 3) {  // A/P or a/p
                out += pm ? t.text[2] : t.text[0];
            } else {
                // Cut from the pattern's own spelling, so its case is kept: "am/pm" at 15:00
                // prints "pm".
                const QString half = pm ? t.text.mid(3, 2) : t.text.left(2);
                out += half;
            }
            break;
        }
        }
    }
    return out;
}

}  // namespace vb::detail
