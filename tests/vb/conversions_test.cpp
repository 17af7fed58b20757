/*
 * Checks how Variant values convert to text, numbers, Booleans and dates, and which error number a
 * refused conversion carries. Tables pair inputs with expected results, and inputs that must be
 * refused go through EXPECT_VB_ERROR. Type mismatch marks input that can't be read as the target
 * type, Overflow a value that was read but doesn't fit, and Invalid use of Null is kept for Null.
 * The closing tests cover the texts attached to error numbers and how a constructor argument
 * decides a Variant's kind.
 */
#include "platform/vb/conversions.h"
#include "tests/vb/error_matchers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vb::Variant;

// Doubles are written with at most 15 significant digits, which is why 0.1 + 0.2 gives 0.3. A
// whole number of 15 digits stays plain, while 1e15 has 16 and switches to exponent form. A float
// needs fewer digits, since 0.1f widened to double would print as 0.100000001490116. A date at
// midnight drops its time, and a time on the zero date drops the date.
TEST(Conversions, CStrOfEachKind) {
    struct Case {
        Variant in;
        const char* out;
    };
    const Case cases[] = {
        {Variant(), ""},
        {Variant(true), "True"},
        {Variant(false), "False"},
        {Variant(int16_t(-12)), "-12"},
        {Variant(int32_t(100000)), "100000"},
        {Variant(2.5), "2.5"},
        {Variant(1.0 / 3.0), "0.333333333333333"},
        {Variant(0.1 + 0.2), "0.3"},
        {Variant(1e15), "1E+15"},
        {Variant(123456789012345.0), "123456789012345"},
        {Variant(0.00001), "1E-05"},
        {Variant(-0.0), "0"},
        {Variant(float(0.1f)), "0.1"},
        {Variant("as is"), "as is"},
        {Variant(vb::DateTime::fromDateTime(2024, 3, 4, 13, 5, 9)), "3/4/2024 1:05:09 PM"},
        {Variant(vb::DateTime::fromDate(2024, 3, 4)), "3/4/2024"},
        {Variant(vb::DateTime()), "12:00:00 AM"},
    };
    for (const Case& c : cases) EXPECT_EQ(vb::CStr(c.in), QString::fromUtf8(c.out)) << c.in.debugText().toStdString();
}

// Null has no fallback value, unlike Empty, which converts to an empty string, 0 or False in the
// other tests.
TEST(Conversions, NullIntoTextOrNumberFails94) {
    EXPECT_VB_ERROR(vb::CStr(Variant::null()), vb::err::InvalidUseOfNull);
    EXPECT_VB_ERROR(Variant::null().toString(), vb::err::InvalidUseOfNull);
    EXPECT_VB_ERROR(vb::CDbl(Variant::null()), vb::err::InvalidUseOfNull);
    EXPECT_VB_ERROR(vb::CInt(Variant::null()), vb::err::InvalidUseOfNull);
    EXPECT_VB_ERROR(vb::CBool(Variant::null()), vb::err::InvalidUseOfNull);
    EXPECT_VB_ERROR(vb::CDate(Variant::null()), vb::err::InvalidUseOfNull);
}

TEST(Conversions, CDblReadsNumericTextOnly) {
    struct Case {
        const char* text;
        double value;
    };
    // D is an exponent letter like E, so 2D2 is 200, and &H introduces hexadecimal digits. Outer
    // blanks are ignored.
    const Case ok[] = {{"12.5", 12.5},  {" 7 ", 7},       {"-3", -3},         {"+.5", 0.5},
                       {"1e3", 1000},   {"2D2", 200},     {"1,234.5", 1234.5}, {"&HFF", 255},
                       {"5.", 5}};
    for (const Case& c : ok) EXPECT_DOUBLE_EQ(vb::CDbl(Variant(c.text)), c.value) << c.text;
    // Commas must mark off groups of three digits, so 1,234.5 is read but 1,5 and 12,34 are not.
    // Empty text is refused even though an Empty Variant gives 0.
    for (const char* bad : {"", " ", "abc", "12abc", "1,5", "1.2.3", "e5", "-", "12,34"})
        EXPECT_VB_ERROR(vb::CDbl(Variant(bad)), vb::err::TypeMismatch);
    // The text is well formed but exceeds the range of a double, hence Overflow and not Type
    // mismatch.
    EXPECT_VB_ERROR(vb::CDbl(Variant("1e999")), vb::err::Overflow);
    EXPECT_DOUBLE_EQ(vb::CDbl(Variant()), 0.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(Variant(true)), -1.0);
}

TEST(Conversions, CIntRoundsHalfToEvenAndOverflows) {
    struct Case {
        Variant in;
        int16_t out;
    };
    // The range applies to the rounded value, not the input: -32768.5 lies outside int16_t but
    // ties to the even -32768 and is accepted.
    const Case cases[] = {{Variant(2.5), 2},      {Variant(3.5), 4},      {Variant(-2.5), -2},
                          {Variant(-3.5), -4},    {Variant(2.4999), 2},   {Variant(0.5), 0},
                          {Variant(1.5), 2},      {Variant("2.5"), 2},    {Variant(32767.4), 32767},
                          {Variant(-32768.5), -32768}, {Variant(true), -1}, {Variant(), 0}};
    for (const Case& c : cases) EXPECT_EQ(vb::CInt(c.in), c.out) << c.in.debugText().toStdString();
    // 32767.5 ties to the even 32768, one above the maximum, and -32768.51 rounds to -32769, one
    // below the minimum.
    for (double d : {32767.5, 32768.0, -32768.51, 1e10})
        EXPECT_VB_ERROR(vb::CInt(Variant(d)), vb::err::Overflow);
    EXPECT_VB_ERROR(vb::CInt(Variant(int32_t(40000))), vb::err::Overflow);
    EXPECT_VB_ERROR(vb::CInt(Variant("x")), vb::err::TypeMismatch);
}

// The upper limit works as in CInt: 2147483647.4 rounds down into range, while 2147483647.5 ties
// to 2147483648 and overflows. For CSng, 1e300 fits a double but not a float.
TEST(Conversions, CLngRangeAndRounding) {
    EXPECT_EQ(vb::CLng(Variant(2147483647.4)), 2147483647);
    EXPECT_EQ(vb::CLng(Variant(-4.5)), -4);
    EXPECT_VB_ERROR(vb::CLng(Variant(2147483647.5)), vb::err::Overflow);
    EXPECT_VB_ERROR(vb::CSng(Variant(1e300)), vb::err::Overflow);
}

TEST(Conversions, CBool) {
    struct Case {
        Variant in;
        bool out;
    };
    // Numbers are compared with zero without rounding first, so 0.1 is true. Text may be a number
    // or True/False in either case, with blanks around it.
    const Case cases[] = {{Variant("True"), true}, {Variant("false"), false}, {Variant(" TRUE "), true},
                          {Variant("0"), false},   {Variant("-1"), true},     {Variant(0.0), false},
                          {Variant(0.1), true},    {Variant(), false},        {Variant(int16_t(2)), true}};
    for (const Case& c : cases) EXPECT_EQ(vb::CBool(c.in), c.out) << c.in.debugText().toStdString();
    for (const char* bad : {"Y", "yes", "", "T"}) EXPECT_VB_ERROR(vb::CBool(Variant(bad)), vb::err::TypeMismatch);
}

TEST(Conversions, CDateReadsTheFormsFormats) {
    struct Case {
        const char* text;
        int y, mo, d, h, mi, s;
    };
    // Two-digit years change century at 30: 29 means 2029 and 30 means 1930. The comparison stops
    // at whole seconds, so the .250 fraction has to be accepted but its value isn't checked.
    const Case cases[] = {
        {"03/04/2024", 2024, 3, 4, 0, 0, 0},           {"3/4/2024 01:05 PM", 2024, 3, 4, 13, 5, 0},
        {"12/31/1999 12:00 AM", 1999, 12, 31, 0, 0, 0}, {"12/31/1999 12:30 PM", 1999, 12, 31, 12, 30, 0},
        {"2024-03-04", 2024, 3, 4, 0, 0, 0},           {"2024-03-04T13:05:09", 2024, 3, 4, 13, 5, 9},
        {"2024-03-04 13:05:09.250", 2024, 3, 4, 13, 5, 9}, {"04-Mar-2024", 2024, 3, 4, 0, 0, 0},
        {"March 4, 2024", 2024, 3, 4, 0, 0, 0},        {"1/2/29", 2029, 1, 2, 0, 0, 0},
        {"1/2/30", 1930, 1, 2, 0, 0, 0},               {"03/04/2024 01:05:30 PM", 2024, 3, 4, 13, 5, 30},
    };
    for (const Case& c : cases) {
        const QDateTime got = vb::CDate(Variant(c.text)).toQDateTime();
        EXPECT_EQ(got.date(), QDate(c.y, c.mo, c.d)) << c.text;
        EXPECT_EQ(got.time().hour(), c.h) << c.text;
        EXPECT_EQ(got.time().minute(), c.mi) << c.text;
        EXPECT_EQ(got.time().second(), c.s) << c.text;
    }
    // A time alone lies on the zero date.
    EXPECT_NEAR(vb::CDate(Variant("1:05 PM")).serial(), (13 * 60 + 5) / 1440.0, 1e-9);
    // Impossible parts are refused instead of carried over; 02/30/2024 must not become March 1.
    for (const char* bad : {"", "13/13/2024", "02/30/2024", "hello", "25:00", "3/4/2024 1:61 PM"})
        EXPECT_VB_ERROR(vb::CDate(Variant(bad)), vb::err::TypeMismatch);
    EXPECT_EQ(vb::CDate(Variant(45000.5)).serial(), 45000.5);
}

TEST(Conversions, IsNumeric) {
    struct Case {
        Variant in;
        bool out;
    };
    // A date is not numeric although it holds a serial number, while Empty and True both are.
    const Case cases[] = {{Variant(), true},        {Variant::null(), false}, {Variant("12.5"), true},
                          {Variant(" 3 "), true},   {Variant(""), false},     {Variant("12.5abc"), false},
                          {Variant("1,000"), true}, {Variant("1,00"), false}, {Variant(true), true},
                          {Variant(vb::DateTime(1.0)), false}};
    // The label uses debugText() because CStr would throw on the Null case.
    for (const Case& c : cases) EXPECT_EQ(vb::IsNumeric(c.in), c.out) << c.in.debugText().toStdString();
}

TEST(Conversions, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Val never fails here: it stops at the first character that can't continue the number and
    // gives 0 if nothing was read. Blanks are skipped even between digits, so " 1 2 3" is 123. A
    // comma ends the number, unlike in CDbl, and an exponent letter without digits is dropped, so
    // 1e is 1.
    const Case cases[] = {{"12.5abc", 12.5}, {"abc", 0},  {"", 0},           {" 1 2 3", 123}, {"-4.5e2x", -450},
                          {"1e", 1},         {".5", 0.5}, {"&H1F", 31},      {"3.", 3},       {"1,234", 1},
                          {"- 7", -7},       {"+", 0},    {"12.5.6", 12.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The as... accessors don't parse or format, so the text 1 is no double. Widening an Integer to
// Long is still allowed.
TEST(Conversions, RawAccessOfTheWrongKindIsTypeMismatch) {
    EXPECT_VB_ERROR(Variant("1").asDouble(), vb::err::TypeMismatch);
    EXPECT_VB_ERROR(Variant(1.0).asString(), vb::err::TypeMismatch);
    EXPECT_EQ(Variant(int16_t(3)).asLong(), 3);
}

TEST(Conversions, RoundIsHalfToEven) {
    EXPECT_DOUBLE_EQ(vb::Round(2.5), 2.0);
    EXPECT_DOUBLE_EQ(vb::Round(3.5), 4.0);
    // Int goes down to the next lower whole number and Fix cuts toward zero, so they differ only
    // for negative fractions.
    EXPECT_DOUBLE_EQ(vb::Int(-1.5), -2.0);
    EXPECT_DOUBLE_EQ(vb::Fix(-1.5), -1.0);
}

TEST(Errors, StandardDescriptions) {
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {13, "Type mismatch"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {429, "ActiveX component can't create object"},
        {438, "Object doesn't support this property or method"},
        {3265, "Item cannot be found in the collection corresponding to the requested name or ordinal."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vb::Error::standardDescription(c.number), QString::fromUtf8(c.text));
        const vb::Error e = vb::Error::of(c.number);
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(e.description(), QString::fromUtf8(c.text));
    }
    // An empty description falls back to the standard text for the number; a supplied one is kept.
    EXPECT_EQ(vb::Error(13, {}).description(), QStringLiteral("Type mismatch"));
    EXPECT_EQ(vb::Error(-2147217900, QStringLiteral("no such table")).description(), QStringLiteral("no such table"));
}

TEST(Variants, ConvenienceConstructors) {
    EXPECT_EQ(Variant(3L).type(), vb::VarType::Long);
    // 5000000000 doesn't fit in 32 bits, so the value becomes a Double instead of being cut down
    // to a Long.
    EXPECT_EQ(Variant(5000000000LL).type(), vb::VarType::Double);
    EXPECT_TRUE(Variant(nullptr).isNothing());
    // A string literal is also a pointer, but it must make a text Variant and not an object
    // reference.
    EXPECT_FALSE(Variant("").isNothing());
    struct Thing : vb::Object {};
    auto thing = std::make_shared<Thing>();
    EXPECT_EQ(Variant(thing).asObject().get(), thing.get());
    EXPECT_VB_ERROR(vb::CStr(Variant(thing)), vb::err::TypeMismatch);
}
