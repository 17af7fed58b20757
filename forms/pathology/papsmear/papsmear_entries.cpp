// frmPapsmear: the saved report read back, the save statement and the printout.
#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "forms/frame/header_datetime.h"
#include "forms/pathology/papsmear/frm_papsmear.h"
#include "forms/pathology/papsmear/saved_report.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

// The number of rows returned decides the path: none means the request has no report yet, so the
// form gets the server's time and the default choices; otherwise the first row is shown. Both
// paths end in showCategoryStrings, so the click rules settle the dependent controls either way.
void frmPapsmear::Fill_Results() {
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultPapsmear"), {ctx().RequestNum});
    if (saved.isEmpty()) {
        showNewReportTime(header);
        showCategoryStrings(defaultPapCategoryStrings());
        return;
    }
    showSavedReport(saved);
}

// Every column is taken from row 0; further rows are not looked at.
void frmPapsmear::showSavedReport(const QueryRows& saved) {
    txtCytology->setText(saved.text(0, QStringLiteral("CytologyNum")));
    txtLMP->setText(saved.text(0, QStringLiteral("LMP")));
    showSavedTimes(header, saved);
    txtRemarks->setText(saved.text(0, QStringLiteral("Remarks")));
    // The five strings are matched to PapCategoryStrings by position, so this list must keep the
    // member order of the struct.
    showCategoryStrings({saved.text(0, QStringLiteral("Specimen")), saved.text(0, QStringLiteral("SpAdequacy")),
                         saved.text(0, QStringLiteral("Generalcategory")), saved.text(0, QStringLiteral("Squamous")),
                         saved.text(0, QStringLiteral("HormoneEval"))});
    doctors.showSaved(saved);
}

LogbookValues frmPapsmear::logbookValues() const {
    return LogbookValues{header.submitted().value(), header.lra().value(), txtCytology->Text(), vb::Variant::null()};
}

// The values are positional and must stay in the parameter order of Lab_Save_Papsmear: mode,
// request number, cytology number, LMP, the five categories, report time, remarks, then the
// doctors. The physician is passed as code and name, the reader and the resident as code only.
std::vector<vb::Variant> frmPapsmear::saveValues(int saveMode) const {
    // Taken once, so all five strings come from a single reading of the screen.
    const PapCategoryStrings strings = categoryStrings();
    return {vb::Variant(saveMode),
            vb::Variant(ctx().RequestNum),
            vb::Variant(txtCytology->Text()),
            vb::Variant(txtLMP->Text()),
            vb::Variant(strings.specimen),
            vb::Variant(strings.adequacy),
            vb::Variant(strings.generalCategory),
            vb::Variant(strings.squamous),
            vb::Variant(strings.hormonal),
            vb::Variant(header.reported().text()),
            vb::Variant(txtRemarks->Text()),
            vb::Variant(doctors.txtDoctorID->Text()),
            vb::Variant(doctors.txtPhysicianID->Text()),
            vb::Variant(doctors.txtPhysician->Text()),
            vb::Variant(doctors.txtResidentID->Text())};
}

// The request number passed in is not used: saveValues takes it from the request context, the same
// source Fill_Results reads with.
void frmPapsmear::saveStatements(const QString&, int saveMode) {
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_Papsmear"), saveValues(saveMode));
}

// All five come from the request context and none from the screen. The request number is the only
// one that picks the report, so the printout depends on what has been saved and not on unsaved
// edits.
std::vector<vb::Variant> frmPapsmear::reportParameters() const {
    const RequestContext& c = ctx();
    return {vb::Variant(c.Title), vb::Variant(c.Address1), vb::Variant(c.EmployeeName), vb::Variant(c.Pathologist),
            vb::Variant(c.RequestNum)};
}

void frmPapsmear::Print_Result() {
    // The report is opened with its parameters first; ShowReport names no report and so works on
    // the one opened here.
    OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_Papsmear.RPT"), QStringLiteral("LABORATORY"),
               reportParameters());
    ShowReport(false, QStringLiteral("Vuvoviviro ri Dararuroru Zezovova"), false);
}

void registerPapsmearForm() { registerFormClass(QStringLiteral("frmPapsmear"), formFactory<frmPapsmear>()); }

// Hands over the same name and factory as registerPapsmearForm, but during static initialisation.
// That happens only if this object file is linked in; in a static library, a call to
// registerPapsmearForm is what makes the linker take it.
static const FormClassRegistration registration("frmPapsmear", formFactory<frmPapsmear>());

}  // namespace lab
