// frmHistopath: the saved report read back, the save statement and the printout.
#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/pathology/histopath/frm_histopath.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

// Reads the row back under the same "H" and request number and spreads it over the header, the
// five texts and the doctors. With no row the report is new, and only the report time and the
// texts are reset.
void frmHistopath::Fill_Results() {
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_GetResultFromTable"),
                                         {QStringLiteral("H"), ctx().RequestNum});
    if (saved.isEmpty()) {
        // The report pickers get the server's time here because Form_Load does not set them
        // itself. Leaving early also keeps the doctors that fillFromRequest put in.
        ResultHeader::showPairShort(header.dtReportDate, header.dtReportTime, GetServerDate());
        txtHistopathNum->setText(QString());
        for (ui::RichTextBox* box : {rtfSpecimen, rtfHistory, rtfGross, rtfDiagnosis, rtfComments})
            box->setText(QString());
        return;
    }
    // A date without a saved value keeps what the picker shows.
    header.showSavedResult(&saved,
                           {{SavedTime::Reported, PickerTime::Minutes}, {SavedTime::Submitted}, {SavedTime::Lra}},
                           std::nullopt, nullptr);
    // The sample number box is the histopath number.
    txtHistopathNum->setText(saved.text(0, QStringLiteral("HistopathNum")));
    rtfSpecimen->setText(saved.text(0, QStringLiteral("Specimen")));
    // The column names do not follow the box names: clinicaldiagnosis belongs to rtfHistory, and
    // Diagnosis to rtfDiagnosis, the microscopic notes.
    rtfHistory->setText(saved.text(0, QStringLiteral("clinicaldiagnosis")));
    rtfGross->setText(saved.text(0, QStringLiteral("GrossDescription")));
    rtfDiagnosis->setText(saved.text(0, QStringLiteral("Diagnosis")));
    rtfComments->setText(saved.text(0, QStringLiteral("Comments")));
    txtRequestDate->setText(saved.text(0, QStringLiteral("strRequestDate")));
    doctors.showSaved(saved);
}

LogbookValues frmHistopath::logbookValues() const {
    // The logbook takes the dates as values, whereas saveValues sends the same pickers as text.
    return LogbookValues{header.submitted().value(), header.lra().value(), txtHistopathNum->Text(),
                         vb::Variant(doctors.txtDoctorID->Text())};
}

// The values carry no names, so their order is the contract with the procedure. The physician goes
// as code and name, since under code "0" the name box is free text that the code cannot bring
// back. Everything is read from the boxes at the moment of the call.
std::vector<vb::Variant> frmHistopath::saveValues(int saveMode) const {
    return {vb::Variant(saveMode),
            vb::Variant(ctx().RequestNum),
            vb::Variant(txtHistopathNum->Text()),
            vb::Variant(rtfSpecimen->Text()),
            vb::Variant(rtfHistory->Text()),
            vb::Variant(rtfGross->Text()),
            vb::Variant(rtfDiagnosis->Text()),
            vb::Variant(rtfComments->Text()),
            vb::Variant(header.reported().text()),
            vb::Variant(doctors.txtDoctorID->Text()),
            vb::Variant(doctors.txtPhysicianID->Text()),
            vb::Variant(doctors.txtPhysician->Text()),
            vb::Variant(txtRequestDate->Text()),
            vb::Variant(header.submitted().text()),
            vb::Variant(header.lra().text()),
            vb::Variant(doctors.txtResidentID->Text())};
}

// The request number parameter stays unnamed because saveValues takes it from the RequestContext.
void frmHistopath::saveStatements(const QString&, int saveMode) {
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_Histopath"), saveValues(saveMode));
}

// Also matched by position. The reader is printed by name, not by code, and the verification flag
// travels as the word "True" or "False".
std::vector<vb::Variant> frmHistopath::reportParameters() const {
    const RequestContext& c = ctx();
    return {vb::Variant(c.Title),
            vb::Variant(c.Address1),
            vb::Variant(c.EmployeeName),
            vb::Variant(doctors.txtDoctorName->Text()),
            vb::Variant(c.RequestNum),
            vb::Variant(QStringLiteral("X")),
            vb::Variant(VerifyRequested ? QStringLiteral("True") : QStringLiteral("False"))};
}

// The texts and dates are not among the parameters, only the request number and heading data, so
// text typed into the form is not handed to the report from here.
void frmHistopath::Print_Result() {
    OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_Histopath.RPT"), QStringLiteral("LABORATORY"),
               reportParameters());
    ShowReport(false, QStringLiteral("Surgical Pathology / Cytology Report"), false);
}

void registerHistopathForm() {
    registerFormClass(QStringLiteral("frmHistopath"), formFactory<frmHistopath>());
}

// Runs during static initialisation, so the class is registered without a call;
// registerHistopathForm does the same under the same name for code that calls it explicitly.
static const FormClassRegistration registration("frmHistopath", formFactory<frmHistopath>());

}  // namespace lab
