#include "server/sorvane_server.h"

#include "entry/result_entry.h"
#include "searchserver/search_server.h"

// Each form library registers its own classes (at load, through
// lab::FormClassRegistration, or by the call below); a library not built yet
// leaves its dispatch rows on the entry library's placeholders.
#if __has_include("forms/numeric/cutoff/frm_with_cutoff.h")
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#define SORVANE_HAS_CUTOFF_FORM 1
#endif
#if __has_include("forms/numeric/normal_values/frm_with_normal_values.h")
#include "forms/numeric/normal_values/frm_with_normal_values.h"
#define SORVANE_HAS_NORMAL_VALUES_FORM 1
#endif

#if __has_include("forms/configurable/nv_exams/frm_nv_exams.h")
#include "forms/configurable/nv_exams/frm_nv_exams.h"
#define SORVANE_HAS_NV_EXAMS_FORM 1
#endif
#if __has_include("forms/configurable/free_text_format/frm_free_text_format.h")
#include "forms/configurable/free_text_format/frm_free_text_format.h"
#define SORVANE_HAS_SPECIFIC_FORMAT_FORM 1
#endif
#if __has_include("forms/configurable/my_format/frm_my_format.h")
#include "forms/configurable/my_format/frm_my_format.h"
#define SORVANE_HAS_MY_FORMAT_FORM 1
#endif

#include "platform/settings/settings.h"

#include <mutex>

extern "C" void sorvane_register_server() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The process will hold the database password.
        settings::keepSecretsOutOfCoreDumps();
        lab::registerEntryClasses();
#ifdef SORVANE_HAS_CUTOFF_FORM
        lab::registerCutOffForm();
#endif
#ifdef SORVANE_HAS_NORMAL_VALUES_FORM
        lab::registerNormalValuesForm();
#endif
#ifdef SORVANE_HAS_NV_EXAMS_FORM
        lab::registerNVExamsForm();
#endif
#ifdef SORVANE_HAS_SPECIFIC_FORMAT_FORM
        lab::registerSpecificFormatForm();
#endif
#ifdef SORVANE_HAS_MY_FORMAT_FORM
        lab::registerMyFormatForm();
#endif
    });
}

extern "C" void pelquin_register_server() {
    static std::once_flag once;
    std::call_once(once, [] { pelquin::registerSearchServerClasses(); });
}
