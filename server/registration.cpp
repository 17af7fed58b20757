#include "server/sorvane_server.h"

#include "entry/result_entry.h"
#include "forms/configurable/free_text_format/frm_free_text_format.h"
#include "forms/configurable/my_format/frm_my_format.h"
#include "forms/configurable/nv_exams/frm_nv_exams.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "forms/numeric/normal_values/frm_with_normal_values.h"
#include "searchserver/search_server.h"

#include "platform/settings/settings.h"

#include <mutex>

// The other form libraries register their classes when they load
// (lab::FormClassRegistration); a class the dispatch names that nothing
// registered fails to open with error 429 naming it.
extern "C" void sorvane_register_server() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The process will hold the database password.
        settings::keepSecretsOutOfCoreDumps();
        lab::registerEntryClasses();
        lab::registerCutOffForm();
        lab::registerNormalValuesForm();
        lab::registerNVExamsForm();
        lab::registerSpecificFormatForm();
        lab::registerMyFormatForm();
    });
}

extern "C" void pelquin_register_server() {
    static std::once_flag once;
    std::call_once(once, [] { pelquin::registerSearchServerClasses(); });
}
