#include "forms/coagulation_serology/aptt/coag_form_helpers.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/reagent_panel.h"
#include "entry/request_context.h"
#include "forms/numeric/frame/header_datetime.h"
#include "platform/controls/date_picker.h"
#include "platform/ui/combo_box.h"
#include "platform/vb/conversions.h"

namespace lab::coag {

void showPairShort(const PickerPair& pair, vb::DateTime value) {
    if (pair.first) pair.first->setValue(HeaderDateTime::dateText(value));
    if (pair.second) pair.second->setValue(HeaderDateTime::shortTimeText(value));
}

void showPairsShort(std::initializer_list<PickerPair> pairs, vb::DateTime value) {
    for (const PickerPair& p : pairs) showPairShort(p, value);
}

vb::DateTime serverToday() {
    const QueryRows today = runQuery(QStringLiteral("Select getdate() as DateToday"));
    return vb::CDate(today.value(0, QStringLiteral("DateToday")));
}

vb::DateTime savedDateTime(const vb::Variant& v, vb::DateTime fallback) {
    if (v.isNull() || v.isEmpty() || !vb::IsDate(v)) return fallback;
    return vb::CDate(v);
}

void showBookedReagent(ReagentPanel& panel) {
    const RequestContext& c = ctx();
    const QueryRows booked =
        runProcedure(QStringLiteral("Lab_CheckReagents"), {c.RefNum, QStringLiteral("L") + c.RequestNum});
    ui::ComboBox* combo = panel.controls().cboReagent;
    if (booked.isEmpty()) {
        combo->setText(QString());
        return;
    }
    combo->setText(booked.text(0, QStringLiteral("MachineDescription")));
    combo->setEnabled(false);
    panel.LookupReagentCode();
}

}  // namespace lab::coag
