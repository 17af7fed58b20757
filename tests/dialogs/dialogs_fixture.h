#pragma once
// A fresh copy of the demo database for every test, opened as the thread's
// connection, and fresh shared dialogs (as on a new thread).
#include "dialogs/dialog_queries.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace dialogs_test {

class DialogsDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A fixed statement on the test database.
    lab::QueryRows sql(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    void exec(const QString& statement, const std::vector<vb::Variant>& args = {}) const;
    // The first row's field as text ("" when there is no row).
    QString scalar(const QString& statement, const std::vector<vb::Variant>& args = {}) const;

    // Loads a request into the RequestContext as the entry object does.
    void openRequest(const QString& requestNum) const;

    QString folder_;
};

// Forgets the thread's shared dialogs.
void releaseSharedDialogs();

// Where the tests save their pictures.
QString pictureFolder();

}  // namespace dialogs_test
