/*
 * Checks the string functions, whose positions count from 1. Lengths and starts past the end of
 * the text are tolerated, while negative lengths and zero positions raise error 5.
 */
#include "platform/vb/conversions.h"
#include "tests/vb/error_matchers.h"

#include <gtest/gtest.h>

TEST(Strings, TrimTakesBlanksOnly) {
    EXPECT_EQ(vb::Trim("  a b  "), QStringLiteral("a b"));
    // Tabs stay, so a general whitespace trim would be wrong here.
    EXPECT_EQ(vb::Trim("\ta\t"), QStringLiteral("\ta\t"));
    EXPECT_EQ(vb::LTrim("  a "), QStringLiteral("a "));
    EXPECT_EQ(vb::RTrim("  a "), QStringLiteral("  a"));
    EXPECT_EQ(vb::UCase("abc-é"), QStringLiteral("ABC-É"));
}

TEST(Strings, PositionsAreOneBased) {
    struct Case {
        QString got;
        const char* want;
    };
    const Case cases[] = {
        {vb::Left("abcdef", 2), "ab"},     {vb::Left("ab", 9), "ab"},      {vb::Right("abcdef", 2), "ef"},
        {vb::Mid("abcdef", 2, 3), "bcd"},  {vb::Mid("abcdef", 4), "def"},  {vb::Mid("abc", 9), ""},
        {vb::Replace("a'b'c", "'", "`"), "a`b`c"}, {vb::Replace("abc", "", "x"), "abc"},
        {vb::Space(3), "   "},             {vb::Chr(65), "A"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, QString::fromUtf8(c.want));
    EXPECT_EQ(vb::InStr("abcabc", "c"), 3);
    // The result counts from the beginning of the text, not from the start position, hence 6 and
    // not 3.
    EXPECT_EQ(vb::InStr("abcabc", "c", 4), 6);
    EXPECT_EQ(vb::InStr("abc", "x"), 0);
    // An empty search text is found at the start position itself.
    EXPECT_EQ(vb::InStr("abc", "", 2), 2);
    EXPECT_EQ(vb::InStr("abc", "a", 9), 0);
    EXPECT_EQ(vb::Asc("A"), 65);
    EXPECT_EQ(vb::Len("abc"), 3);
}

TEST(Strings, BadArgumentsAreError5) {
    EXPECT_VB_ERROR(vb::Left("abc", -1), vb::err::InvalidProcedureCall);
    EXPECT_VB_ERROR(vb::Mid("abc", 0), vb::err::InvalidProcedureCall);
    // Start 0 is an error, while start 9 in the same text merely finds nothing.
    EXPECT_VB_ERROR(vb::InStr("abc", "a", 0), vb::err::InvalidProcedureCall);
    EXPECT_VB_ERROR(vb::Asc(""), vb::err::InvalidProcedureCall);
    EXPECT_VB_ERROR(vb::Chr(256), vb::err::InvalidProcedureCall);
}
