#pragma once
// A fresh copy of the demo database for every test and the entry object the
// host creates: a test opens a request as the laboratory module does.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "platform/vb/variant.h"

namespace my_format_test {

class MyFormatFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // Show_ResultEntry for the request; returns when the form has closed.
    void openRequest(const QString& requestNum);
    // A statement on the test database (its own connection).
    void execute(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    // The first column of the first row as text ("" without a row).
    QString scalar(const QString& statement, const std::vector<vb::Variant>& args = {}) const;

    QString folder_;
};

// Where the pictures of the built screens go.
QString pictureFolder();

}  // namespace my_format_test
