#pragma once
// The operator pauses as a user does, until the host's request list has
// searched what was typed (it waits for the typing to stop).
#include "host/request_list_form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace hosttest {

inline void waitForSearch(ui::Form& f) {
    auto& list = static_cast<host::frmRequestList&>(f);
    QElapsedTimer t;
    t.start();
    while (list.searchPending() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(list.searchPending());
}

}  // namespace hosttest
