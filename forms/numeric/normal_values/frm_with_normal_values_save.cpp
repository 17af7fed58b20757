// Saving the result rows, and the report. The save runs in one transaction:
// a failure stores nothing, says "ERROR: ..." and keeps the form open with
// what was typed, without sign-off or printout (the frame's driver).
#include "forms/numeric/normal_values/frm_with_normal_values.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/grid_entry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "forms/frame/transaction.h"
#include "forms/numeric/normal_values/nv_columns.h"
#include "forms/numeric/normal_values/nv_reagent_panel.h"
#include "platform/ui/boundary.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"

#include <exception>

namespace lab {

namespace {

// Shared by the normal save and by Save_Entries, so both send a row's values to the same
// procedure.
void runPrepared(const frmWithNormalValues::PreparedCall& call) {
    executeProcedure(QString::fromLatin1(nv::kSaveProcedure),
                     std::vector<vb::Variant>(call.values.begin(), call.values.end()));
}

}  // namespace

// Row 0 is the header, so the last row index equals the number of result rows.
bool frmWithNormalValues::runSave() { return SaveResultRows(grdEntry_->Rows() - 1); }

// Gives one entry per result row, so a request with several items appears several times.
QStringList frmWithNormalValues::savedRequests() {
    QStringList requests;
    for (int r = 1; r < grdEntry_->Rows(); ++r) requests.append(grdEntry_->TextMatrix(r, nv::col::RequestNum));
    return requests;
}

bool frmWithNormalValues::SaveResultRows(int lastIndex) {
    // Holds one slot more than there are result rows: with 4 grid rows lastIndex is 3 and 4 slots
    // are made, rows 1 to 3 fill slots 0 to 2 and slot 3 stays empty. The lower bound of 0 keeps
    // the size from falling below one.
    ResultRows.assign(size_t(std::max(lastIndex, 0) + 1), nv::ResultRow{});
    SaveStatements.assign(ResultRows.size(), PreparedCall{});
    try {
        header.capture();
        ctx().ResultMethod = header.txtMethod->Text();
        const bool verify = ctx().VerifyMode || VerifyRequested;
        // Opened before the first row is written. An exception destroys it uncommitted before the
        // handler below runs, so the message appears after the transaction has ended.
        SaveTransaction transaction(seenSaves(), savedRequests());
        const int rows = grdEntry_->Rows();
        for (int r = 1; r < rows; ++r) {
            const size_t i = size_t(r - 1);
            // The checked access throws if lastIndex was too small for the grid, and the handler
            // then treats that as a failed save.
            ResultRows.at(i) = nv::ResultRow::fromGrid(*grdEntry_, r);
            // Kept before it is run, so Save_Entries can repeat it later. After a failure the rows
            // not reached have empty values.
            SaveStatements.at(i).values = nv::saveValues(ResultRows[i], r, verify);
            runPrepared(SaveStatements[i]);
            // Booked once: after the first row the check finds the booking.
            PostReagentConsumption(*reagentPanel_);
        }
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        setMousePointer(ui::vbDefault);
        ShowSaveFailure(e, SaveFailureMessage::ErrorPrefix);
        return false;
    }
}

bool frmWithNormalValues::Save_Entries() {
    // The calls the last save prepared, through the frame's sequence.
    std::vector<SaveUnit> units;
    const int rows = grdEntry_->Rows();
    // Slot i belongs to grid row i + 1. The second condition stops at the prepared slots, so
    // before any save there are no units.
    for (int i = 0; i + 1 < rows && size_t(i) < SaveStatements.size(); ++i) {
        // A copy, so the unit does not depend on SaveStatements staying unchanged.
        const PreparedCall call = SaveStatements[size_t(i)];
        const QString request = grdEntry_->TextMatrix(i + 1, nv::col::RequestNum);
        units.push_back(SaveUnit{request, [call](int) {
                                     if (!call.values.isEmpty()) runPrepared(call);
                                 }});
    }
    SaveRules rules = frameOptions().save;
    // Reagents are booked by SaveResultRows, so this sequence has booking switched off and gets no
    // reagent selection.
    rules.reagentBooking = false;
    setMousePointer(ui::vbHourglass);
    const bool ok = SaveSequence(seenSaves(), rules).run(units, VerifyRequested, logbookValues(), nullptr);
    setMousePointer(ui::vbDefault);
    return ok;
}

// Reads only the request context, not the grid. The main report is opened first, then its two
// subreports, each given the request number alone, and then it is shown.
void frmWithNormalValues::Print_Result() {
    const RequestContext& c = ctx();
    OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_With_NormalValues.RPT"), QStringLiteral("LABORATORY"),
               {c.Address1, c.RequestNum});
    OpenSubreport(QStringLiteral("Conversion"), QStringLiteral("LABORATORY"), {c.RequestNum});
    OpenSubreport(QStringLiteral("SI"), QStringLiteral("LABORATORY"), {c.RequestNum});
    ShowReport(false, QStringLiteral("Laboratory Result"), false);
}

}  // namespace lab
