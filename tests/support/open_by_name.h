#pragma once
// Show_ResultEntry for a form that no dispatch row opens and a test opens by
// its class name: the same request context, then the form. Header-only: the
// tests that link the form libraries and those that link the shipped server
// library both use it.
#include "entry/form_registry.h"
#include "entry/result_entry.h"
#include "entry/result_form_base.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace formtest {

inline void openFormByName(const QString& formClass, const QString& requestNum) {
    ASSERT_TRUE(lab::loadRequestContext(requestNum, 0));
    auto form = lab::createFormClass(formClass);
    ASSERT_TRUE(form);
    lab::openResultForm(*form, lab::DefaultFormTop, lab::DefaultFormLeft);
}

}  // namespace formtest
