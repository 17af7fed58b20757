/*
 * Tests creation of objects from a ProgID: a factory is registered under a name, createObject
 * finds it in any letter case and runs it, and the result is used by member name. Unknown, removed
 * and null-returning registrations share one error, while an exception thrown by a factory passes
 * through.
 */
#include "platform/com/registry.h"
#include "tests/com/sample_counter.h"
#include "tests/vb/error_matchers.h"

#include <gtest/gtest.h>

namespace {
// More than one test calls this, so registering the same ProgID again in one process has to be
// accepted.
void registerSampleClasses() {
    com::registerClass("Sample.Counter", [] { return std::make_shared<SampleCounter>(); });
}
}  // namespace

TEST(Registry, CreatesByProgIdIgnoringCaseAndCallsByName) {
    registerSampleClasses();
    com::DispatchPtr a = com::createObject("sample.COUNTER");
    com::DispatchPtr b = com::createObject("Sample.Counter");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);  // a new object each time
    a->put("Count", vb::Variant(int32_t(4)));
    EXPECT_EQ(a->call("Add_Step"), vb::Variant(int32_t(5)));
    // The first object's count went from 4 to 5; the second still has its own initial 0.
    EXPECT_EQ(b->get("Count"), vb::Variant(int32_t(0)));
    EXPECT_TRUE(com::isRegistered("SAMPLE.counter"));
    EXPECT_TRUE(com::registeredClasses().contains("Sample.Counter"));
}

TEST(Registry, UnknownProgIdIs429NamingIt) {
    try {
        com::createObject("Pelquin.NoSuchClass");
        FAIL() << "created an unregistered class";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::ClassNotRegistered);
        EXPECT_TRUE(e.description().startsWith("ActiveX component can't create object"));
        EXPECT_TRUE(e.description().contains("Pelquin.NoSuchClass"));
    }
}

TEST(Registry, UnregisterAndFactoryFailures) {
    com::registerClass("Sample.Gone", [] { return std::make_shared<SampleCounter>(); });
    com::unregisterClass("SAMPLE.GONE");
    EXPECT_VB_ERROR(com::createObject("Sample.Gone"), vb::err::ClassNotRegistered);

    // A factory that returns null is reported to the caller as if the class were not registered,
    // so createObject does not hand out an empty pointer here.
    com::registerClass("Sample.Null", [] { return com::DispatchPtr(); });
    EXPECT_VB_ERROR(com::createObject("Sample.Null"), vb::err::ClassNotRegistered);

    // A factory's own failure reaches the caller as it is.
    com::registerClass("Sample.Failing", []() -> com::DispatchPtr { throw vb::Error(-2147217900, "no server"); });
    EXPECT_VB_ERROR(com::createObject("Sample.Failing"), -2147217900);
}

TEST(Registry, AFactoryMayCreateOtherObjects) {
    registerSampleClasses();
    com::registerClass("Sample.Outer", [] {
        auto inner = com::createObject("Sample.Counter");  // the registry is not held while a factory runs
        return inner;
    });
    EXPECT_TRUE(com::createObject("Sample.Outer"));
}
