/*
 * Checks that state kept per thread is created by the first call to current(), stays the same
 * object until reset(), and is not seen or changed by another thread.
 */
#include "platform/com/apartment.h"

#include <gtest/gtest.h>

#include <QString>
#include <thread>

namespace {
struct ModuleState {
    QString requestNum;
    int created = 0;
};
}  // namespace

TEST(Apartment, EachThreadHasItsOwnStateMadeOnFirstUse) {
    using State = com::ApartmentState<ModuleState>;
    State::reset();
    EXPECT_FALSE(State::exists());
    State::current().requestNum = "R-1";
    EXPECT_TRUE(State::exists());
    EXPECT_EQ(&State::current(), &State::current());

    QString seenOnOtherThread = "unset";
    // Both start with values the thread must overwrite, so a body that did nothing would fail the
    // checks.
    bool existedThere = true;
    std::thread other([&] {
        existedThere = State::exists();
        seenOnOtherThread = State::current().requestNum;
        State::current().requestNum = "R-2";
    });
    // The join must come before the captured variables are read.
    other.join();
    EXPECT_FALSE(existedThere);
    EXPECT_EQ(seenOnOtherThread, QString());
    EXPECT_EQ(State::current().requestNum, QStringLiteral("R-1"));

    State::reset();
    EXPECT_EQ(State::current().requestNum, QString());
}
