#pragma once
// A demo database for the whole test program, the settings store pointing at
// it, the server's classes registered, and one entry object per test.
#include "platform/com/dispatch.h"

#include <QString>
#include <gtest/gtest.h>

namespace ado {
class Connection;
}

namespace entrytest {

// The demo database folder (made on first use) with the settings pointing at it.
const QString& demoFolder();
// A second connection to the demo database, for arranging and asserting rows.
ado::Connection& sideConnection();
// Registers the entry classes and the search server once.
void registerClasses();
// Writes the connection settings (Server = the demo folder).
void writeSettings(const QString& user = {}, const QString& password = {});

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Show_ResultEntry through the late-bound interface, as a host calls it.
    void show(const QString& requestNum, int16_t intResult = 0);

    com::DispatchPtr entry;
};

}  // namespace entrytest
