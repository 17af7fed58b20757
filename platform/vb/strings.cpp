// The string functions. Positions are 1-based; a bad position or length is
// the invalid-argument error, as in the original.
#include "platform/vb/conversions.h"

namespace vb {

namespace {
// Turns a failed precondition into error 5, so the functions below can check their arguments
// before touching the string.
void require(bool ok) {
    if (!ok) throw Error::of(err::InvalidProcedureCall);
}
}  // namespace

QString UCase(const QString& s) { return s.toUpper(); }

QString LCase(const QString& s) { return s.toLower(); }

// Strips the space character alone; tabs and line breaks stay.
QString LTrim(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    int e = s.size();
    while (e > 0 && s[e - 1] == u' ') --e;
    return s.left(e);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString Left(const QString& s, int n) {
    require(n >= 0);
    return s.left(n);
}

QString Right(const QString& s, int n) {
    require(n >= 0);
    return s.right(n);
}

QString Mid(const QString& s, int start1, int length) {
    // A length of -1 means the rest of the string, and anything lower is an error. Mid("abcdef",
    // 3, 2) gives "cd".
    require(start1 >= 1 && length >= -1);
    if (start1 > s.size()) return {};
    return length < 0 ? s.mid(start1 - 1) : s.mid(start1 - 1, length);
}

int InStr(const QString& s, const QString& find, int start1) {
    require(start1 >= 1);
    // Tested before the empty search text, so looking for "" in "" gives 0, not 1.
    if (start1 > s.size()) return 0;
    if (find.isEmpty()) return start1;
    // Converts to Qt's 0-based index and back: InStr("banana", "an", 3) searches from index 2,
    // finds index 3 and returns 4.
    const auto at = s.indexOf(find, start1 - 1);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

QString Replace(const QString& s, const QString& find, const QString& with) {
    // Qt would insert the replacement around every character for an empty search text.
    if (find.isEmpty()) return s;
    QString out = s;
    return out.replace(find, with);
}

int Len(const QString& s) { return static_cast<int>(s.size()); }

QString Space(int n) {
    require(n >= 0);
    return QString(n, u' ');
}

QString Chr(int code) {
    require(code >= 0 && code <= 255);
    return QString(QChar(static_cast<char16_t>(code)));
}

int Asc(const QString& s) {
    require(!s.isEmpty());
    // Returns the UTF-16 unit, which can exceed 255, a code that Chr refuses.
    return s[0].unicode();
}

}  // namespace vb
