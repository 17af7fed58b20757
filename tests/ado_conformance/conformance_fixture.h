#pragma once
// The database layer's conformance suite runs on every backend: the embedded
// database (a data folder) and a database server over ODBC (a PostgreSQL
// server of the test program's own). Each backend gets the same tables and
// the same procedures, written for it.
#include "platform/ado/ado.h"
#include "platform/report/report.h"
#include "tests/ado/ado_fixture.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace conformance {

enum class Backend { Embedded, PostgresOdbc };

std::string backendName(const ::testing::TestParamInfo<Backend>& info);

class ConformanceTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;

    // The connection string the entry object builds from the settings
    // (`connStr`), password included.
    QString connectionString() const;
    // The logon a report table is given.
    report::LogOnInfo logon() const;
    std::shared_ptr<ado::Connection> open() const;
    // Writes the settings store as a laboratory would for this backend.
    void writeSettings() const;
    int notes(const QString& where = {}) const;

    QString server;  // a data folder, or "127.0.0.1,<port>"
    QString user;
    QString password;
    QString driver;
    std::shared_ptr<ado::Connection> conn;
};

using adotest::errorOf;  // the vb::Error a body throws

// Ends every session of the test user on the server but this program's admin one.
void dropServerSessions();

}  // namespace conformance
