#pragma once
// The demo database, created once per test program; tests that write get a
// copy of their own.
#include "platform/ado/ado.h"

#include <QString>
#include <memory>

namespace dbtest {

QString demoFolder();
QString demoCopy(const QString& name);
std::shared_ptr<ado::Connection> open(const QString& folder);

}  // namespace dbtest
