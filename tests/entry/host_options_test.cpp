// The host's command line.
#include "host/host_options.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

namespace {

// Checks how command-line arguments become HostOptions, and which mistakes are refused with what
// message. Most tests go through parse(), which gives parseOptions a fresh error string each time,
// so text from an earlier call cannot satisfy a later check. Parsing and placement are separate
// steps: a number must first fit its range, then checkPosition compares the parsed position with a
// list of screens. One test starts the real host program, which must stand in the same folder as
// the test program.
std::optional<host::HostOptions> parse(const QStringList& args, QString* error = nullptr) {
    QString e;
    auto o = host::parseOptions(args, e);
    if (error) *error = e;
    return o;
}

// Covers both spellings, "--option value" and "--option=value", with a space inside the name. The
// numbers are compared as text because the options keep them as strings.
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
    // Without a folder the field stays empty; the parser does not fill in defaultDataFolder()
    // itself.
    EXPECT_TRUE(a->setupFolder.isEmpty());
    auto b = parse({"--setup", "/tmp/lab"});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->setupFolder, "/tmp/lab");
    EXPECT_TRUE(host::defaultDataFolder().endsWith("/sorvane/demo"));
}

TEST(HostOptions, Mistakes) {
    QString error;
    // The option is the last argument, so there is no value for it to take.
    EXPECT_FALSE(parse({"--entry-mode"}, &error));
    EXPECT_TRUE(error.contains("--entry-mode"));
    EXPECT_FALSE(parse({"--frobnicate"}, &error));
    EXPECT_TRUE(error.contains("--frobnicate"));
    EXPECT_FALSE(parse({"100001", "100002"}, &error));
}

struct BadValue {
    const char* option;
    const char* value;
    // The opening words of what follows " takes " in the message; a shorter text such as "a whole
    // number" also matches the longer wordings.
    const char* takes;
};

class HostOptionValues : public ::testing::TestWithParam<BadValue> {};

// Values the server would refuse with a type mismatch or an overflow are a
// mistake on the command line, named with the option and what it takes.
TEST_P(HostOptionValues, AreRefusedWithTheOptionAndWhatItTakes) {
    const BadValue& b = GetParam();
    QString error;
    // A request number follows the value, so the refusal cannot come from a missing argument.
    EXPECT_FALSE(parse({b.option, b.value, "100020"}, &error));
    EXPECT_TRUE(error.startsWith(QString(b.option) + " takes " + b.takes)) << error.toStdString();
    EXPECT_TRUE(error.contains(QString("\"%1\"").arg(b.value))) << error.toStdString();
}

// Covers text, exponent notation, a whole number past 32767 (40000), one too large for 32 bits,
// and an empty value, which differs from a missing one. Tests are named by index because the
// dashes in the options are not allowed in test names; a row inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Cases, HostOptionValues,
                         ::testing::Values(BadValue{"--top", "abc", "a whole number of twips"},
                                           BadValue{"--left", "1e9", "a whole number of twips"},
                                           BadValue{"--left", "40000", "a whole number of twips"},
                                           BadValue{"--entry-mode", "abc", "a whole number from -32768 to 32767"},
                                           BadValue{"--entry-mode", "99999999999", "a whole number"},
                                           BadValue{"--int-result", "x", "a whole number"},
                                           BadValue{"--int-result", "", "a whole number"}),
                         [](const ::testing::TestParamInfo<BadValue>& i) { return std::to_string(i.index); });

// The server's Integer holds -32768 to 32767: the ends are taken, one past is not.
TEST(HostOptions, EachNumberTakesTheIntegerRangeToItsEnds) {
    const struct {
        const char* value;
        bool taken;
    } limits[] = {{"-32769", false}, {"-32768", true}, {"32767", true}, {"32768", false}};
    // Top and left obey the same range here, whatever the screens are: -32768 parses even though
    // no ordinary screen reaches it.
    for (const char* option : {"--entry-mode", "--int-result", "--top", "--left"}) {
        for (const auto& l : limits) {
            QString error;
            const auto o = parse({option, l.value, "100020"}, &error);
            EXPECT_EQ(o.has_value(), l.taken) << option << ' ' << l.value << ": " << error.toStdString();
            if (!l.taken) {
                EXPECT_TRUE(error.startsWith(QString(option) + " takes ")) << error.toStdString();
            }
        }
    }
}

TEST(HostOptions, APositionOffEveryScreenIsRefused) {
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    auto at = [&](const char* top, const char* left) {
        auto o = parse({"--top", top, "--left", left, "100020"});
        // A failed parse gives its own text, so it cannot pass for the empty string that means the
        // position is accepted.
        return o ? host::checkPosition(*o, screens) : QString("not parsed");
    };
    EXPECT_EQ(at("2350", "100"), "");
    // At 15 twips a pixel, left 30000 is pixel 2000, inside the second screen's 1920 to 3199.
    EXPECT_EQ(at("600", "30000"), "");  // on the second screen
    const QString off = at("20000", "100");
    EXPECT_TRUE(off.startsWith("--top 20000 --left 100 places the form off every screen")) << off.toStdString();
    // The limits quoted are the first screen's: 1920 * 15 - 1 = 28799 and 1080 * 15 - 1 = 16199.
    EXPECT_TRUE(off.contains("left 0 to 28799, top 0 to 16199")) << off.toStdString();
    EXPECT_NE(at("-200", "100"), "");
    // Left out, the server's defaults are on screen.
    auto defaults = parse({"100020"});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(host::checkPosition(*defaults, screens), "");
}

// The program itself: status 2 and the message, before any database is used.
TEST(HostOptions, TheHostEndsWithStatusTwoForAMistake) {
    const QString host = QCoreApplication::applicationDirPath() + "/sorvane-host";
    // The first case fails on its number. In the second both numbers fit the range, so the
    // position is what gets refused: 30000 twips is 2000 pixels down, which needs a screen shorter
    // than that. Each list starts with the option that the message must name.
    for (const QStringList& args : {QStringList{"--entry-mode", "99999999999", "100020"},
                                    QStringList{"--left", "20000", "--top", "30000", "100020"}}) {
        QProcess p;
        p.start(host, args);
        // The exit code means something only once the process has ended; a host that stayed open
        // would fail here after 30 seconds.
        ASSERT_TRUE(p.waitForFinished(30000)) << args.join(' ').toStdString();
        EXPECT_EQ(p.exitCode(), 2) << args.join(' ').toStdString();
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(err.contains(args[0])) << err.toStdString();
    }
}

// The list is kept by hand, so a new option is checked only once it is added here.
TEST(HostOptions, HelpListsEveryOption) {
    const QString help = host::usageText();
    for (const char* o : {"--employee-code", "--employee-name", "--clerk", "--verify-mode", "--edit-mode",
                          "--entry-mode", "--int-result", "--top", "--left", "--setup", "--help"})
        EXPECT_TRUE(help.contains(o)) << o;
}

}  // namespace
