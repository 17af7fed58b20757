/*
 * Exercises late-bound calls: members are found by name in any letter case, then read, written or
 * invoked with Variants. SampleCounter supplies the working members, and its running count carries
 * from one call to the next within a test, so the order of the calls matters. Misuse has to
 * surface as a vb::Error with the matching number. The last part registers names twice to show how
 * a property and a method can share one name.
 */
#include "platform/com/dispatch.h"
#include "tests/com/sample_counter.h"
#include "tests/vb/error_matchers.h"

#include <gtest/gtest.h>

TEST(Dispatch, MembersByNameIgnoringCase) {
    SampleCounter c;
    c.put("count", vb::Variant(int32_t(5)));
    EXPECT_EQ(c.get("COUNT"), vb::Variant(int32_t(5)));
    c.put("sTeP", vb::Variant(int16_t(3)));
    // Without an argument the step just set is used: 5 + 3 = 8. The next call passes 2 and gives
    // 10.
    EXPECT_EQ(c.call("add_step"), vb::Variant(int32_t(8)));
    EXPECT_EQ(c.call("Add_Step", {vb::Variant(int32_t(2))}), vb::Variant(int32_t(10)));
    // A property read through invoke, a method through get.
    com::Args none;
    EXPECT_EQ(c.invoke("Name", none), vb::Variant("counter"));
    // Reading a method's name runs it with no arguments, so this get changes the count: 10 + 3 =
    // 13.
    EXPECT_EQ(c.get("Add_Step"), vb::Variant(int32_t(13)));
    EXPECT_TRUE(c.hasMember("NAME"));
    // Names come back in the order of registration and in their registered spelling, whatever case
    // the calls used.
    EXPECT_EQ(c.memberNames(), (QStringList{"Count", "Step", "Name", "Add_Step", "Swap_In"}));
}

TEST(Dispatch, ArgumentsAreByReference) {
    SampleCounter c;
    c.put("Count", vb::Variant(int32_t(7)));
    com::Args args{vb::Variant(int32_t(42))};
    c.invoke("Swap_In", args);
    // The method wrote the old count 7 into the caller's Args while the count took the 42.
    EXPECT_EQ(args[0], vb::Variant(int32_t(7)));
    EXPECT_EQ(c.get("Count"), vb::Variant(int32_t(42)));
}

TEST(Dispatch, UnsupportedUseIs438) {
    SampleCounter c;
    com::Args none;
    EXPECT_VB_ERROR(c.invoke("NoSuchMethod", none), vb::err::MemberNotSupported);
    EXPECT_VB_ERROR(c.get("NoSuchProperty"), vb::err::MemberNotSupported);
    EXPECT_VB_ERROR(c.put("NoSuchProperty", vb::Variant(1)), vb::err::MemberNotSupported);
    EXPECT_VB_ERROR(c.get("Step"), vb::err::MemberNotSupported);                 // write-only
    EXPECT_VB_ERROR(c.put("Name", vb::Variant("x")), vb::err::MemberNotSupported);  // read-only
    com::Args one{vb::Variant(1)};
    // Name can be read through invoke only with an empty argument list; with an argument it is
    // refused like an unknown member.
    EXPECT_VB_ERROR(c.invoke("Name", one), vb::err::MemberNotSupported);
    try {
        c.call("Fill_Results");
        FAIL();
    } catch (const vb::Error& e) {
        // The error's source names the member, so a caller can tell which late-bound call failed.
        EXPECT_TRUE(e.source().contains("Fill_Results"));
    }
}

TEST(Dispatch, WrongArgumentCountIs450) {
    SampleCounter c;
    // Swap_In takes exactly one argument and Add_Step none or one, so zero and two are the nearest
    // wrong counts.
    EXPECT_VB_ERROR(c.call("Swap_In"), vb::err::WrongArgumentCount);
    EXPECT_VB_ERROR(c.call("Add_Step", {vb::Variant(1), vb::Variant(2)}), vb::err::WrongArgumentCount);
}

TEST(Dispatch, FromAVariant) {
    auto counter = std::make_shared<SampleCounter>();
    const vb::Variant held{vb::ObjectPtr(counter)};
    EXPECT_EQ(com::dispatchOf(held).get(), counter.get());
    EXPECT_VB_ERROR(com::dispatchOf(vb::Variant(vb::ObjectPtr())), vb::err::ObjectNotSet);
    EXPECT_VB_ERROR(com::dispatchOf(vb::Variant(3)), vb::err::ObjectNotSet);
    // A live object that is not a Dispatch gives a different error from an empty reference or a
    // plain number.
    struct Plain : vb::Object {};
    EXPECT_VB_ERROR(com::dispatchOf(vb::Variant(vb::ObjectPtr(std::make_shared<Plain>()))),
                    vb::err::MemberNotSupported);
}

TEST(Dispatch, ObjectsAreCountedWhileAlive) {
    const long before = com::liveObjectCount();
    {
        auto a = std::make_shared<SampleCounter>();
        com::DispatchPtr b = a;
        // The second pointer shares the same object, so the count rises by one and not by two.
        EXPECT_EQ(com::liveObjectCount(), before + 1);
    }
    EXPECT_EQ(com::liveObjectCount(), before);
}

// A name registered again, in any case, before or after the first call by
// name: the later registration replaces what it registers, the name keeps
// its first place.
namespace {
// Value ends up with both a method and a property under one name. The third registration adds the
// method beside the first getter, and the fourth replaces that getter and adds a setter.
class Reregistered : public com::Dispatch {
public:
    Reregistered() {
        addProperty("Value", [] { return vb::Variant(int32_t(1)); });
        addMethod("Other", [](com::Args&) { return vb::Variant(int32_t(2)); });
        addMethod("VALUE", [](com::Args&) { return vb::Variant(int32_t(3)); });
        addProperty("value", [] { return vb::Variant(int32_t(4)); }, [this](const vb::Variant& v) { put_ = v; });
    }
    void later() {
        addProperty("other", [] { return vb::Variant(int32_t(5)); });
        addMethod("Added", [](com::Args&) { return vb::Variant(int32_t(6)); });
    }
    vb::Variant put_;
};
}  // namespace

TEST(Dispatch, ALaterRegistrationOfANameReplacesItsPart) {
    Reregistered d;
    com::Args none;
    EXPECT_EQ(d.invoke("Value", none), vb::Variant(int32_t(3)));  // the method
    EXPECT_EQ(d.get("Value"), vb::Variant(int32_t(4)));           // the later getter
    d.put("VALUE", vb::Variant(int32_t(9)));
    EXPECT_EQ(d.put_, vb::Variant(int32_t(9)));
    EXPECT_EQ(d.memberNames(), (QStringList{"Value", "Other"}));
    d.later();
    // After later(), Other has both parts: get takes the new getter, 5, while invoke still reaches
    // the method, 2.
    EXPECT_EQ(d.get("Other"), vb::Variant(int32_t(5)));
    EXPECT_EQ(d.invoke("Other", none), vb::Variant(int32_t(2)));
    EXPECT_EQ(d.call("added"), vb::Variant(int32_t(6)));
    EXPECT_EQ(d.memberNames(), (QStringList{"Value", "Other", "Added"}));
}
