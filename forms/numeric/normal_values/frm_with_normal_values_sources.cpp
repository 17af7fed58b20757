// Where the rows' normal values come from: the saved rows, the
// examination's defaults, an instrument (with its reagent's range for the
// patient's sex), an age bracket, or a set searched with F4.
#include "forms/numeric/normal_values/frm_with_normal_values.h"

#include "dialogs/dialog_queries.h"
#include "dialogs/grid_entry.h"
#include "dialogs/instrument_search.h"
#include "entry/loaders.h"
#include "entry/request_context.h"
#include "forms/numeric/normal_values/nv_columns.h"
#include "forms/numeric/normal_values/nv_reagent_panel.h"
#include "forms/numeric/normal_values/nv_result_grid.h"
#include "forms/numeric/normal_values/nv_row_maps.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

// The returned record keeps a reference to rows and a copy of i, so it must be used while the
// query result is still alive. The callers here hand it straight to a row writer, within the
// result's scope.
nv::Record recordOf(const QueryRows& rows, int i) {
    return [&rows, i](const QString& field) { return rows.value(i, field); };
}

QString entryModeText() { return QString::number(ctx().EntryMode); }

}  // namespace

// Picks the source for a freshly opened form. Saved rows come first whether or not the request
// names an instrument; only when there are none do the instrument's values, or else the
// examination's defaults, fill the grid.
void frmWithNormalValues::LoadNormalValueResults() {
    LoadFormMakerResult();
    const RequestContext& c = ctx();
    if (!vb::Trim(c.InstrumentID).isEmpty()) {
        // A result saved on an instrument shows that instrument, and the
        // rows as they were saved: reopening never blanks saved results.
        ChosenInstrumentID = vb::Trim(c.InstrumentID);
        const QueryRows inst = runQuery(
            QStringLiteral("SELECT InstrumentName, ReagentCode FROM tbLabInstrumentName WHERE InstrumentID = ?"),
            {ChosenInstrumentID});
        if (!inst.isEmpty()) {
            ChosenInstrumentName = inst.text(0, QStringLiteral("InstrumentName"));
            ChosenInstrumentReagentCode = inst.text(0, QStringLiteral("ReagentCode"));
        }
        // An instrument with no name found is shown by its ID.
        lblInstrumentName->setCaption(ChosenInstrumentName.isEmpty() ? ChosenInstrumentID : ChosenInstrumentName);
        lblInstrumentName->setVisible(true);
        if (!LoadSavedRows()) LoadInstrumentValues();
        return;
    }
    if (!LoadSavedRows()) LoadDefaultRows();
}

// Returns before touching the grid when nothing is saved, which lets the caller fill it from
// another source. Otherwise LastResultRow ends as the grid row of the last record appended.
bool frmWithNormalValues::LoadSavedRows() {
    const RequestContext& c = ctx();
    const QueryRows saved = runProcedure(QStringLiteral("Lab_FormMaker_GetResult_ReagentValues"), {c.RequestNum});
    if (saved.isEmpty()) return false;
    nv::RowAppender add(*grdEntry_);
    for (int i = 0; i < saved.count(); ++i) {
        LastResultRow = int16_t(add.append(recordOf(saved, i), nv::writeSavedRow));
        header.txtMethod->setText(c.ResultMethod);
    }
    add.finish();
    return true;
}

// Fills the grid from the examination's defaults for the current entry mode; with no defaults no
// row is appended and LastResultRow keeps its value.
void frmWithNormalValues::LoadDefaultRows() {
    const RequestContext& c = ctx();
    nv::RowAppender add(*grdEntry_);
    const QueryRows defaults =
        runProcedure(QStringLiteral("Lab_FormMaker_FillReagentValues"), {c.RequestNum, entryModeText()});
    for (int i = 0; i < defaults.count(); ++i)
        LastResultRow = int16_t(add.append(recordOf(defaults, i), nv::writeDefaultRow));
    add.finish();
}

void frmWithNormalValues::SyncMethodCombo() {
    // The examination's reagent sets are read, but cboMethod lists none of
    // them, so nothing is selected and no row changes.
    runProcedure(QStringLiteral("Lab_BF_SearchReagentNValues"), {ctx().Code});
}

void frmWithNormalValues::chkInstrument_Click() {
    if (chkInstrument->Value() != ui::vbUnchecked) {
        lblInstrumentName->setCaption(QString());
        return;
    }
    frmSearchInstrument& picker = frmSearchInstrument::shared();
    picker.Show(ui::vbModal, this);
    // Closing the picker without an instrument leaves the earlier choice and the grid rows
    // untouched.
    if (vb::Trim(picker.InstrumentID()).isEmpty()) return;
    ChosenInstrumentID = picker.InstrumentID();
    ChosenInstrumentName = picker.InstrumentName();
    ChosenInstrumentReagentCode = picker.ReagentCode();
    lblInstrumentName->setCaption(ChosenInstrumentName);
    lblInstrumentName->setVisible(true);
    LoadInstrumentValues();
}

// Works in two passes: the instrument's rows are appended first, then the reagent's range is
// written over each of them. The grid is set up again before the query, so rows from the previous
// source do not mix with the new ones.
void frmWithNormalValues::LoadInstrumentValues() {
    SetupResultGrid();
    const QueryRows rows = runProcedure(QStringLiteral("Lab_FormMaker_FillInstrumentValues"),
                                        {ctx().RequestNum, ChosenInstrumentID, entryModeText()});
    if (rows.isEmpty()) return;
    nv::RowAppender add(*grdEntry_);
    for (int i = 0; i < rows.count(); ++i) add.append(recordOf(rows, i), nv::writeDefaultRow);
    add.finish();
    // Without a reagent code there is no range to look up, and the instrument's own values stand.
    if (vb::Trim(ChosenInstrumentReagentCode).isEmpty()) return;
    for (int r = 1; r < grdEntry_->Rows(); ++r) LoadReagentNormalValues(grdEntry_->TextMatrix(r, nv::col::Code), r);
}

// Uses the first record only, and leaves the row unchanged when the reagent has no values for this
// item.
void frmWithNormalValues::LoadReagentNormalValues(const QString& examCode, int row) {
    const QueryRows rows = runProcedure(QStringLiteral("Lab_BF_GetReagentNValues"),
                                        {examCode, vb::Trim(ChosenInstrumentReagentCode)});
    if (rows.isEmpty()) return;
    nv::writeReagentRange(*grdEntry_, row, recordOf(rows, 0), ctx().Sex);
}

// Only ticking the box loads age values; clearing it does not put the earlier ones back.
void frmWithNormalValues::chkAge_Click() {
    if (chkAge->Value() == ui::vbChecked) SetupAgeNormalValues();
}

// Finds the bracket with the lower bound included and the upper one excluded: with brackets 0 to 1
// and 1 to 13, age 1 gives index 1. A blank age returns -1 instead of being read as 0, which would
// pick the infants' bracket.
int frmWithNormalValues::patientBracketIndex() const {
    const QString age = vb::Trim(ctx().Age);
    if (age.isEmpty()) return -1;
    const double years = vb::Val(age);
    for (size_t i = 0; i < brackets_.size(); ++i)
        if (years >= brackets_[i].fromYears && years < brackets_[i].toYears) return int(i);
    return -1;
}

// Settles on one bracket for the whole grid, then writes its values to the rows. The choice goes
// from the patient's age, or the first bracket, to any usable age code found for a row.
void frmWithNormalValues::SetupAgeNormalValues() {
    for (int r = 1; r < grdEntry_->Rows(); ++r) {
        const QueryRows isAge =
            runProcedure(QStringLiteral("dbo.fn_LabIsAgeNValueFormat"), {grdEntry_->TextMatrix(r, nv::col::Code)});
        if (!isAge.isEmpty() && vb::CBool(isAge.value(0, QStringLiteral("IsAge")))) fraAge->setVisible(true);
    }
    const QueryRows list = runProcedure(QStringLiteral("Lab_BF_GetAgeNValues"), {ctx().Code, QString()});
    if (!list.isEmpty()) {
        // The combo box and brackets_ are cleared and filled together because they share an index:
        // the position patientBracketIndex finds is used directly as the list index.
        cboAge->Clear();
        brackets_.clear();
        for (int i = 0; i < list.count(); ++i) {
            cboAge->AddItem(list.text(i, QStringLiteral("Age")));
            const bool ranged = list.fields.contains(QStringLiteral("FromYears"), Qt::CaseInsensitive);
            // Without year columns both bounds are -1. No age can be at least -1 and also below
            // -1, so such a bracket never matches and the first one is selected.
            brackets_.push_back(ranged ? Bracket{vb::Val(list.text(i, QStringLiteral("FromYears"))),
                                                 vb::Val(list.text(i, QStringLiteral("ToYears")))}
                                       : Bracket{-1, -1});
        }
        // The patient's own bracket where the age tells it, else the first.
        const int own = patientBracketIndex();
        cboAge->setListIndex(own >= 0 ? own : 0);
    }
    if (cboAge->ListCount() == 0) return;
    for (int r = 1; r < grdEntry_->Rows(); ++r) {
        const QueryRows code =
            runProcedure(QStringLiteral("Lab_GetAgeCode"), {grdEntry_->TextMatrix(r, nv::col::ReagentCode)});
        if (code.isEmpty()) continue;
        const vb::Variant v = code.value(0, QStringLiteral("AgeCode"));
        // The code is taken as a zero-based list index, and null counts as 0. Later rows override
        // earlier ones: with four brackets, codes 2 and then 9 leave index 2 selected.
        const int index = v.isNull() ? 0 : int(vb::CLng(v));
        // A code that names no listed bracket keeps the bracket chosen so far.
        if (index >= 0 && index < cboAge->ListCount()) cboAge->setListIndex(index);
    }
    // Runs after the loop above has finished, so the rows all take the final bracket and not one
    // chosen midway.
    for (int r = 1; r < grdEntry_->Rows(); ++r) LoadAgeNormalValues(grdEntry_->TextMatrix(r, nv::col::Code), r);
}

void frmWithNormalValues::cboAge_Click() {
    for (int r = 1; r < grdEntry_->Rows(); ++r) LoadAgeNormalValues(grdEntry_->TextMatrix(r, nv::col::Code), r);
}

// The list index is zero-based but the procedure is given a number from 1, so the first bracket is
// sent as "1". With nothing selected the index is -1 and the row is left alone.
void frmWithNormalValues::LoadAgeNormalValues(const QString& examCode, int row) {
    if (cboAge->ListIndex() < 0) return;
    const QueryRows rows = runProcedure(QStringLiteral("Lab_BF_GetAgeNValues"),
                                        {examCode, QString::number(cboAge->ListIndex() + 1)});
    if (rows.isEmpty()) return;
    nv::writeAgeValues(*grdEntry_, row, recordOf(rows, 0));
}

// Opens the search through the server object and writes the chosen set into the grid's current
// row. A missing server raises an error instead of a message.
void frmWithNormalValues::SearchReagentNormalValues(QString& searchCode, QString& examCode, QString& requestNum) {
    const com::DispatchPtr server = ctx().SearchServer;
    if (!server) throw vb::Error::of(vb::err::ObjectNotSet);
    com::Args args{vb::Variant(int16_t(9)), searchCode, examCode, requestNum};
    const com::DispatchPtr found = com::dispatchOf(server->invoke(QStringLiteral("showSearchForm"), args));
    auto text = [&found](const char* name) { return vb::CStr(found->get(QString::fromLatin1(name))); };
    // A result without a code stops here, before the grid or the reagent panel is changed.
    if (text("Code").isEmpty()) {
        ui::MsgBox(QStringLiteral("Invalid Reagent Code!"), ui::vbExclamation, QStringLiteral("Invalid Code"));
        return;
    }
    // Values are matched by position: SI range, limits and unit, the same four in conventional
    // units, then factor, form type and reagent code.
    nv::SearchedSet set{text("sNValue"), text("sMin"),     text("sMax"),   text("sUnit"),
                        text("CNValue"), text("CMin"),     text("CMax"),   text("CUnit"),
                        text("Factor"),  text("FormType"), text("ReagentCode")};
    nv::writeSearchedSet(*grdEntry_, grdEntry_->Row(), set);
    // A combo box that is locked or hidden keeps its reagent; the row has its new values either
    // way.
    if (reagentPanel_->comboUsable()) reagentPanel_->showSearchedReagent(text("Reagent"));
}

}  // namespace lab
