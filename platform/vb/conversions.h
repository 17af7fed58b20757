#pragma once
// The language's conversions and string functions, locale-independent: the
// decimal point is always ".".
#include "platform/vb/variant.h"

#include <QString>

namespace vb {

QString CStr(const Variant& v);      // Null: 94; Empty: ""; Boolean: "True"/"False"; dates as "M/d/yyyy h:mm:ss AM"
double CDbl(const Variant& v);       // text must be numeric, else 13; Null: 94
float CSng(const Variant& v);
int16_t CInt(const Variant& v);      // banker's rounding (2.5 -> 2, 3.5 -> 4); out of range: 6
int32_t CLng(const Variant& v);
bool CBool(const Variant& v);        // numbers: nonzero; text "True"/"False" or numeric; else 13
DateTime CDate(const Variant& v);    // text in the date formats the forms use ("mm/dd/yyyy", "mm/dd/yyyy HH:mm AM/PM", ISO)

bool IsNumeric(const Variant& v);    // Empty counts as numeric, as in the original
bool IsNull(const Variant& v);
bool IsEmpty(const Variant& v);
bool IsDate(const Variant& v);       // a Date, or a text CDate reads
double Val(const QString& s);        // the leading number of a text ("12abc" -> 12, "abc" -> 0)
double Round(double value, int decimals = 0);  // half to even, as the language's Round
double Int(double value);            // toward minus infinity
double Fix(double value);            // toward zero

QString UCase(const QString& s);
QString LCase(const QString& s);
QString Trim(const QString& s);      // blanks only, as the original
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start1, int length = -1);  // 1-based start
int InStr(const QString& s, const QString& find, int start1 = 1);  // 1-based, 0 when not found
QString Replace(const QString& s, const QString& find, const QString& with);
int Len(const QString& s);
QString Space(int n);                // n blanks; negative: 5
QString Chr(int code);               // 0..255 as Latin-1; else 5
int Asc(const QString& s);           // the first character's code; empty: 5

// Format for the patterns the forms use: "0.00", "0.0", "0", "#####.00",
// "#,##0.00", "mm/dd/yyyy", "MM/dd/yyyy", "HH:mm AM/PM", "HH:mm:ss AM/PM",
// "hh:mm AM/PM", "mm/dd/yyyy HH:mm AM/PM", "yyyy-mm-dd", "Short Date", "General Date".
// A text that reads as a number is formatted as a number; a date pattern
// applied to a text that reads as a date formats the date; any other text is
// returned as it is. Numbers round half away from zero, as the original's
// Format does. Null and Empty give the empty text (the original gave Null,
// which no text could hold). An empty pattern gives CStr.
QString Format(const Variant& v, const QString& pattern);

}  // namespace vb
