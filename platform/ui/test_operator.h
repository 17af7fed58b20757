#pragma once
// The scripted operator for GoogleTest programs: its failures (a form waiting
// with nothing queued, a message box without an answer, steps never used) are
// test failures. Header-only, so the form layer does not link GoogleTest.
//
//     ui::TestOperator op;
//     op.on("frmTest").type("txtAccNum", "").press("Tab");
//     op.answer(ui::vbOK, "SAMPLE NUMBER");
#include "platform/ui/operator.h"

#include <gtest/gtest.h>

namespace ui {

class TestOperator : public Operator {
public:
    TestOperator() {
        setFailureHandler([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    }
};

}  // namespace ui
