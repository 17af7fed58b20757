#pragma once
// A small two-catalog data folder ("MAIN" and "Other") with the procedures
// the database layer's tests call.
#include "platform/ado/ado.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace adotest {

// Makes the folder and returns it.
QString makeFolder(const QString& name);
QString connectionString(const QString& folder);

class AdoTest : public ::testing::Test {
protected:
    void SetUp() override;
    QString folder;
    std::shared_ptr<ado::Connection> conn;
};

// Runs `body` and returns the vb::Error it throws (fails the test when none).
template <typename F>
vb::Error errorOf(F body) {
    try {
        body();
    } catch (const vb::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return vb::Error(0, QString());
}

}  // namespace adotest
