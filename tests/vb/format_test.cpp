/*
 * Checks vb::Format against tables of value, pattern and expected text, which check() compares one
 * by one. Numeric and date patterns have separate tables, and both include text values, which are
 * converted first if they can be read and otherwise returned unchanged. The remaining tests cover
 * Null, Empty, an empty pattern and a changed default locale.
 */
#include "platform/vb/conversions.h"

#include <gtest/gtest.h>

using vb::DateTime;
using vb::Variant;

namespace {
struct Case {
    Variant value;
    const char* pattern;
    const char* out;
};

// Both the value and the pattern go into the failure message, since many cases share one or the
// other.
void check(const Case& c) {
    EXPECT_EQ(vb::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.out))
        << c.value.debugText().toStdString() << " with " << c.pattern;
}
}  // namespace

TEST(Format, NumberPatterns) {
    // Rounding is half away from zero, unlike the half-to-even of CInt and Round: 2.5 gives 3. It
    // works on the decimal digits, because 1.005 is stored slightly below that value and would
    // otherwise give 1.00. The sign is dropped when the result rounds to zero, as for -0.001. A
    // second section formats negatives without adding a minus, so the parentheses alone show the
    // sign.
    const Case cases[] = {
        {Variant(1.0 / 3.0), "0.00", "0.33"},
        {Variant(2.0 / 3.0), "0.00", "0.67"},
        {Variant(20.0), "0.00", "20.00"},
        {Variant(-1.0 / 3.0), "0.00", "-0.33"},
        {Variant(-0.001), "0.00", "0.00"},
        {Variant(0.125), "0.00", "0.13"},       // half away from zero
        {Variant(1.005), "0.00", "1.01"},       // as written, not as stored
        {Variant(2.5), "0", "3"},
        {Variant(-2.5), "0", "-3"},
        {Variant(9.96), "0.0", "10.0"},
        {Variant(0.5), "#####.00", ".50"},
        {Variant(12345.678), "#####.00", "12345.68"},
        {Variant(1234567.891), "#,##0.00", "1,234,567.89"},
        {Variant(0.0), "#,##0.00", "0.00"},
        {Variant(999.999), "#,##0.00", "1,000.00"},
        {Variant(int16_t(7)), "0.00", "7.00"},
        {Variant("10"), "0.00", "10.00"},        // numeric text
        {Variant(" 2.345 "), "0.00", "2.35"},
        {Variant("abc"), "0.00", "abc"},         // other text as it is
        {Variant(0.256), "0.0%", "25.6%"},
        {Variant(-5.0), "0.00;(0.00)", "(5.00)"},
        {Variant(0.0), "0.00;(0.00);\"zero\"", "zero"},
        {Variant(3.14159), "Fixed", "3.14"},
        {Variant(1234.5), "Standard", "1,234.50"},
        {Variant(1e20), "0", "100000000000000000000"},
        {Variant(true), "0", "-1"},
        {Variant(2.50), "General Number", "2.5"},
        {Variant(int16_t(0)), "Yes/No", "No"},
        {Variant(3.0), "On/Off", "On"},
    };
    for (const Case& c : cases) check(c);
}

TEST(Format, DatePatterns) {
    const DateTime afternoon = DateTime::fromDateTime(2024, 3, 4, 13, 5, 9);
    const DateTime morning = DateTime::fromDateTime(2024, 12, 25, 0, 7, 0);
    const DateTime noon = DateTime::fromDateTime(2024, 12, 25, 12, 0, 0);
    // The letters m and mm mean minutes after an hour and the month elsewhere, whatever their
    // case, so one pattern can hold both. An AM/PM marker switches even HH to the 12-hour clock,
    // where hour 0 is written as 12.
    const Case cases[] = {
        {Variant(afternoon), "HH:mm AM/PM", "01:05 PM"},
        {Variant(afternoon), "hh:mm AM/PM", "01:05 PM"},
        {Variant(afternoon), "HH:mm:ss AM/PM", "01:05:09 PM"},
        {Variant(morning), "HH:mm AM/PM", "12:07 AM"},
        {Variant(noon), "HH:mm AM/PM", "12:00 PM"},
        {Variant(afternoon), "h:mm am/pm", "1:05 pm"},
        {Variant(afternoon), "hh:nn A/P", "01:05 P"},
        {Variant(afternoon), "HH:mm", "13:05"},
        {Variant(afternoon), "mm/dd/yyyy", "03/04/2024"},
        {Variant(afternoon), "MM/dd/yyyy", "03/04/2024"},
        {Variant(afternoon), "mm/dd/yyyy HH:mm AM/PM", "03/04/2024 01:05 PM"},
        {Variant(afternoon), "yyyy-mm-dd", "2024-03-04"},
        {Variant(afternoon), "Short Date", "3/4/2024"},
        {Variant(afternoon), "General Date", "3/4/2024 1:05:09 PM"},
        {Variant(afternoon), "d-mmm-yy", "4-Mar-24"},
        {Variant(afternoon), "dddd, mmmm d, yyyy", "Monday, March 4, 2024"},
        {Variant(afternoon), "\"on\" m/d", "on 3/4"},
        {Variant("3/4/2024 1:05 PM"), "mm/dd/yyyy HH:mm AM/PM", "03/04/2024 01:05 PM"},  // date text
        {Variant("not a date"), "mm/dd/yyyy", "not a date"},
        {Variant(DateTime()), "mm/dd/yyyy", "12/30/1899"},
        {Variant(45000.75), "mm/dd/yyyy HH:mm", "03/15/2023 18:00"},
    };
    for (const Case& c : cases) check(c);
}

TEST(Format, NullEmptyAndNoPattern) {
    // Null yields empty text here, whereas CStr raises an error for it.
    EXPECT_EQ(vb::Format(Variant::null(), "0.00"), QString());
    // Empty is not treated as the zero date, which would give 12/30/1899.
    EXPECT_EQ(vb::Format(Variant(), "mm/dd/yyyy"), QString());
    EXPECT_EQ(vb::Format(Variant(2.5), ""), QStringLiteral("2.5"));
}

TEST(Format, IndependentOfTheLocale) {
    const QLocale before;
    // German writes a decimal comma and its own month names, so any use of the default locale
    // would change these results.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(vb::Format(Variant(1.0 / 3.0), "0.00"), QStringLiteral("0.33"));
    EXPECT_EQ(vb::CStr(Variant(2.5)), QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(vb::CDbl(Variant("2.5")), 2.5);
    EXPECT_EQ(vb::Format(Variant(DateTime::fromDate(2024, 3, 4)), "mmmm"), QStringLiteral("March"));
    // The default locale is process-wide and would leak into later tests. EXPECT checks don't
    // return on failure, so a mismatch above still reaches this line.
    QLocale::setDefault(before);
}
