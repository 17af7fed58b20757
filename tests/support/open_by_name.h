#pragma once
// What Show_ResultEntry does before it opens a form, for a form that no
// dispatch row opens and a test opens by its class name. Header-only: the
// tests that link the form libraries and those that link the shipped server
// library both use it.
#include "entry/form_registry.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/result_entry.h"
#include "entry/result_form_base.h"
#include "platform/settings/settings.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace formtest {

inline void openFormByName(const QString& formClass, const QString& requestNum) {
    auto& c = lab::ctx();
    c.RequestNum = requestNum;
    c.clearRequestScope();
    auto setting = [](const char* key) {
        return settings::GetSetting(QString::fromLatin1(settings::Application),
                                    QString::fromLatin1(settings::ConnectionSection), QString::fromLatin1(key));
    };
    c.User = setting(settings::UserKey);
    c.Password = setting(settings::PasswordKey);
    c.Server = setting(settings::ServerKey);
    ASSERT_TRUE(lab::LoadPatientInformation(requestNum));
    auto form = lab::createFormClass(formClass);
    ASSERT_TRUE(form);
    lab::openResultForm(*form, lab::DefaultFormTop, lab::DefaultFormLeft);
}

}  // namespace formtest
