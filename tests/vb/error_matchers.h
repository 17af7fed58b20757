/*
 * Provides a non-fatal check for expected errors, so a test carries on with its remaining cases
 * after a mismatch.
 */
#pragma once
// Asserts that a statement throws vb::Error with the given number.
#include "platform/vb/error.h"

#include <gtest/gtest.h>

// The do/while wrapper makes the macro one statement, usable as an unbraced loop body. Only
// vb::Error is caught; other exceptions leave the macro and end the test.
#define EXPECT_VB_ERROR(statement, expectedNumber)                                               \
    do {                                                                                         \
        try {                                                                                    \
            (void)(statement);                                                                   \
            ADD_FAILURE() << #statement " did not fail; expected error " << (expectedNumber);   \
        } catch (const vb::Error& e) {                                                           \
            EXPECT_EQ(e.number(), (expectedNumber)) << e.description().toStdString();            \
        }                                                                                        \
    } while (0)
