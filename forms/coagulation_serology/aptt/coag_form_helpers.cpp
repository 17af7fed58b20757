#include "forms/coagulation_serology/aptt/coag_form_helpers.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_panel.h"
#include "entry/request_context.h"
#include "forms/frame/header_datetime.h"
#include "forms/frame/result_header.h"
#include "platform/controls/date_picker.h"
#include "platform/ui/combo_box.h"
#include "platform/vb/conversions.h"

namespace lab::coag {

void showPairShort(const PickerPair& pair, vb::DateTime value) {
    ResultHeader::showPairShort(pair.first, pair.second, value);
}

void showPairsShort(std::initializer_list<PickerPair> pairs, vb::DateTime value) {
    for (const PickerPair& p : pairs) showPairShort(p, value);
}

vb::DateTime serverToday() {
    const QueryRows today = runQuery(QStringLiteral("Select getdate() as DateToday"));
    return vb::CDate(today.value(0, QStringLiteral("DateToday")));
}

vb::DateTime savedDateTime(const vb::Variant& v, vb::DateTime fallback) {
    return HeaderDateTime::savedOr(v, fallback);
}

}  // namespace lab::coag
