// The host's command line.
#include "host/host_options.h"

#include <gtest/gtest.h>

namespace {

std::optional<host::HostOptions> parse(const QStringList& args, QString* error = nullptr) {
    QString e;
    auto o = host::parseOptions(args, e);
    if (error) *error = e;
    return o;
}

TEST(HostOptions, UserModesAndRequest) {
    auto o = parse({"--employee-code", "MT001", "--employee-name=GRACE LIM", "--clerk", "--verify-mode",
                    "--edit-mode", "--entry-mode", "2", "--int-result", "3", "--top", "600", "--left", "900",
                    "100020"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->employeeCode, "MT001");
    EXPECT_EQ(o->employeeName, "GRACE LIM");
    EXPECT_TRUE(o->clerk && o->verifyMode && o->editMode);
    EXPECT_EQ(o->entryMode, "2");
    EXPECT_EQ(o->intResult, "3");
    EXPECT_EQ(o->top, "600");
    EXPECT_EQ(o->left, "900");
    EXPECT_EQ(o->requestNum, "100020");
    EXPECT_FALSE(o->setup);
}

TEST(HostOptions, SetupWithAndWithoutFolder) {
    auto a = parse({"--setup"});
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->setup);
    EXPECT_TRUE(a->setupFolder.isEmpty());
    auto b = parse({"--setup", "/tmp/lab"});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->setupFolder, "/tmp/lab");
    EXPECT_TRUE(host::defaultDataFolder().endsWith("/sorvane/demo"));
}

TEST(HostOptions, Mistakes) {
    QString error;
    EXPECT_FALSE(parse({"--entry-mode"}, &error));
    EXPECT_TRUE(error.contains("--entry-mode"));
    EXPECT_FALSE(parse({"--frobnicate"}, &error));
    EXPECT_TRUE(error.contains("--frobnicate"));
    EXPECT_FALSE(parse({"100001", "100002"}, &error));
}

TEST(HostOptions, HelpListsEveryOption) {
    const QString help = host::usageText();
    for (const char* o : {"--employee-code", "--employee-name", "--clerk", "--verify-mode", "--edit-mode",
                          "--entry-mode", "--int-result", "--top", "--left", "--setup", "--help"})
        EXPECT_TRUE(help.contains(o)) << o;
}

}  // namespace
