/*
 * Checks how a connection string is split into keys and values, and how it is written back without
 * its password. The inputs cover the spellings the settings produce as well as quoting, repeated
 * keys and stray pieces.
 */
#include "platform/ado/connection_string.h"

#include <gtest/gtest.h>

using ado::ConnectionString;

TEST(ConnectionString, ReadsTheSettingsStoreForms) {
    const auto cs = ConnectionString::parse(
        "Provider=SQLOLEDB.8;User ID=labuser;Password =s3cr;et;Persist Security Info=False;"
        "Initial Catalog=LABORATORY;Data Source=/data/lab");
    EXPECT_EQ(cs.value("provider"), "SQLOLEDB.8");
    EXPECT_EQ(cs.userId(), "labuser");
    // "Password =" has a blank before "="; the value runs to the next ";".
    EXPECT_EQ(cs.password(), "s3cr");
    // The unquoted ";" in the password leaves a piece "et" without "="; the keys after it must
    // still be read.
    EXPECT_EQ(cs.initialCatalog(), "LABORATORY");
    EXPECT_EQ(cs.dataSource(), "/data/lab");
    EXPECT_TRUE(cs.has("INITIAL CATALOG"));
    EXPECT_FALSE(cs.has("Integrated Security"));
}

TEST(ConnectionString, KeysIgnoreCaseAndBlanksAndQuotesHoldSemicolons) {
    // In a quoted value a doubled quote stands for one, so "a;b""c" reads as a;b"c. The last of
    // two equal keys wins, Pwd answers to Password, and pieces that are empty or lack "=" are
    // passed over.
    const struct {
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {
        {"  data source = /x y/z ;Initial Catalog=A", "Data Source", "/x y/z"},
        {"Password=\"a;b\"\"c\";User ID=u", "Password", "a;b\"c"},
        {"Password='it''s';User ID=u", "password", "it's"},
        {"Data Source=one;Data Source=two", "data source", "two"},
        {"Pwd=p1;Data Source=d", "Password", "p1"},
        {"junk;Data Source=d;;", "Data Source", "d"},
        {"Data Source=", "Data Source", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConnectionString::parse(c.text).value(c.key), QString::fromUtf8(c.value)) << c.text;
}

TEST(ConnectionString, WithoutPasswordDropsOnlyThePassword) {
    // The key is written with a blank before "=", as in the settings form, and must still be
    // recognised. The other pairs keep their order and spelling.
    const auto cs = ConnectionString::parse("Provider=P;User ID=u;Password =pw;Data Source=d");
    EXPECT_EQ(cs.withoutPassword(), "Provider=P;User ID=u;Data Source=d");
}
