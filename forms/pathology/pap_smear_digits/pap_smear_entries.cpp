// frmPap_Smear: the digit strings on the screen, the saved report read back,
// the save statement and the printout with the logbook ID number.
#include "dialogs/dialog_queries.h"
#include "entry/form_registry.h"
#include "entry/report/report_output.h"
#include "entry/request_context.h"
#include "forms/frame/header_datetime.h"
#include "forms/pathology/pap_smear_digits/frm_pap_smear.h"
#include "forms/pathology/papsmear/choice_controls.h"
#include "forms/pathology/papsmear/saved_report.h"
#include "platform/controls/date_picker.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/check_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

// Adds the array's members in index order after those already in the list, so the order of the
// calls decides which digit belongs to which control.
template <class Array>
void append(std::vector<ui::Control*>& into, const Array& controls) {
    into.insert(into.end(), controls.begin(), controls.end());
}

// A yes/no column: true reads as option 0 ("Yes", "Satisfactory", ...), anything else, Null too, as option 1.
void showYesNo(const std::array<ui::OptionButton*, 2>& options, const vb::Variant& saved) {
    bool yes = false;
    // Null and Empty are tested first so that they never reach the conversion. Text that cannot be
    // read as a Boolean raises vb::Error, which ends as option 1 instead of stopping the form.
    if (!saved.isNull() && !saved.isEmpty()) {
        try {
            yes = vb::CBool(saved);
        } catch (const vb::Error&) {
            yes = false;
        }
    }
    options[yes ? 0 : 1]->setValue(true);
}

// Only option 0 is looked at, so a pair with nothing selected is saved as "0", the same as option
// 1. Read back through showYesNo, it then shows option 1 as selected.
QString yesNo(const ui::OptionButton* first) { return first->Value() ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

// The column is found by its name, not its width, and the controls come back in digit order. An
// unknown name gives an empty list, so digitString returns "" and showDigitString changes nothing.
std::vector<ui::Control*> frmPap_Smear::digitControls(const PapDigitColumn& column) const {
    std::vector<ui::Control*> controls;
    const QString name = QString::fromLatin1(column.name);
    if (name == QLatin1String(kPapBenign.name)) {
        append(controls, chkBenign);
    } else if (name == QLatin1String(kPapInflammation.name)) {
        // Two arrays share this column: digits 0 and 1 are the options, digits 2 to 4 the check
        // boxes. "01100" means option 1 selected and the first check box ticked. Swapping the two
        // calls would change the meaning of the strings already saved.
        append(controls, optInflame);
        append(controls, chkPresent);
    } else if (name == QLatin1String(kPapOrganism.name)) {
        append(controls, chkOrganism);
    } else if (name == QLatin1String(kPapCategory.name)) {
        // These three are option buttons, so at most one digit is expected to be "1": the middle
        // option alone gives "010".
        append(controls, optGeneral);
    } else if (name == QLatin1String(kPapSquamous.name)) {
        append(controls, chkSquamous);
    } else if (name == QLatin1String(kPapGlandular.name)) {
        append(controls, chkGlandular);
    }
    return controls;
}

// The text is as long as the control list; column.width is not used here. The arrays must
// therefore keep the sizes the columns state, such as 2 + 3 controls for the five digits of
// Inflammation. With organisms 0 and 2 ticked the result is "101000".
QString frmPap_Smear::digitString(const PapDigitColumn& column) const {
    std::vector<bool> chosen;
    for (const ui::Control* c : digitControls(column)) chosen.push_back(isChosen(c));
    return EncodePapDigits(chosen);
}

void frmPap_Smear::showDigitString(const PapDigitColumn& column, const QString& stored) {
    const std::vector<ui::Control*> controls = digitControls(column);
    // Decoding fills up to the full width, so a short text still clears the remaining choices:
    // "01" at width 3 gives not chosen, chosen, not chosen.
    const std::vector<bool> chosen = DecodePapDigits(stored, column.width);
    // In index order: clearing a selected option leaves its group without a selection.
    for (std::size_t i = 0; i < controls.size() && i < chosen.size(); ++i) setChosen(controls[i], chosen[i]);
}

// Shows the request's saved row, or sets up a new report when the procedure returns none.
void frmPap_Smear::Fill_Results() {
    const QueryRows saved = runProcedure(QStringLiteral("LABORATORY..Lab_Get_ResultPapsmear"), {ctx().RequestNum});
    if (saved.isEmpty()) {
        showNewReportTime(header);
        // A string of zeros at each column's width clears its choices by the same path a saved row
        // takes. The yes/no pairs and the text boxes are not touched on this branch.
        for (const PapDigitColumn& column : kPapDigitColumns) showDigitString(column, QString(column.width, u'0'));
        return;
    }
    showSavedReport(saved);
}

// Only row 0 is read. Text boxes and digit columns take the column as text, while the yes/no pairs
// take the raw value, so that showYesNo can tell Null from a stored false.
void frmPap_Smear::showSavedReport(const QueryRows& saved) {
    auto text = [&saved](const char* column) { return saved.text(0, QString::fromLatin1(column)); };
    auto value = [&saved](const char* column) { return saved.value(0, QString::fromLatin1(column)); };
    txtCytology->setText(text("CytologyNum"));
    txtGravida->setText(text("Gravida"));
    txtPara->setText(text("Para"));
    showYesNo(optPregnant, value("Pregnant"));
    txtLMP->setText(text("LMP"));
    txtClinical->setText(text("ClinicalComments"));
    showYesNo(optCondition, value("Smear"));
    txtUnsatisfactory->setText(text("SmearRemarks"));
    showSavedTimes(header, saved);
    txtMI->setText(text("MI"));
    txtRemarks->setText(text("Remarks"));
    showYesNo(optEpith, value("Epithelial"));
    showYesNo(optHormonal, value("Hormonal"));
    // A Null column reads as no digits: every choice of it cleared.
    for (const PapDigitColumn& column : kPapDigitColumns) showDigitString(column, text(column.name));
    doctors.showSaved(saved);
}

LogbookValues frmPap_Smear::logbookValues() const {
    return LogbookValues{header.submitted().value(), header.lra().value(), txtCytology->Text(), vb::Variant::null()};
}

// The values go by position, so their order must stay that of the procedure's parameters. The
// digit strings are values 10 to 13 and 15 to 16, with the epithelial yes/no between them at 14.
// The cytology number, the remarks and the doctor fields are sent untrimmed.
std::vector<vb::Variant> frmPap_Smear::saveValues() const {
    auto trimmed = [](const ui::TextBox* box) { return vb::Variant(vb::Trim(box->Text())); };
    auto digits = [this](const PapDigitColumn& column) { return vb::Variant(digitString(column)); };
    return {vb::Variant(ctx().RequestNum),
            vb::Variant(txtCytology->Text()),
            vb::Variant(yesNo(optPregnant[0])),
            trimmed(txtGravida),
            trimmed(txtPara),
            trimmed(txtLMP),
            trimmed(txtClinical),
            vb::Variant(yesNo(optCondition[0])),
            trimmed(txtUnsatisfactory),
            digits(kPapBenign),
            digits(kPapInflammation),
            digits(kPapOrganism),
            digits(kPapCategory),
            vb::Variant(yesNo(optEpith[0])),
            digits(kPapSquamous),
            digits(kPapGlandular),
            trimmed(txtMI),
            vb::Variant(yesNo(optHormonal[0])),
            vb::Variant(txtRemarks->Text()),
            vb::Variant(doctors.txtDoctorID->Text()),
            vb::Variant(doctors.txtPhysicianID->Text()),
            vb::Variant(doctors.txtPhysician->Text()),
            vb::Variant(doctors.txtResidentID->Text())};
}

namespace {

// The IDNum of the request's logbook row, as text ("" when it has none).
QString logbookIdNum(const QString& requestNum) {
    const QueryRows row =
        runQuery(QStringLiteral("SELECT IDNum FROM LABORATORY..tbLabLogbook WHERE RequestNum = ?"), {requestNum});
    return row.isEmpty() ? QString() : row.text(0, QStringLiteral("IDNum"));
}

}  // namespace

void frmPap_Smear::saveStatements(const QString& requestNum, int saveMode) {
    // A request logged before keeps its row's IDNum for the printout.
    if (saveMode == 1) LogbookIDNum = logbookIdNum(requestNum);
    // The values are read from the controls at this moment, so what is saved is what the screen
    // shows when the statement runs.
    executeProcedure(QStringLiteral("Laboratory..Lab_Save_ResultPapsmear"), saveValues());
}

// Must run after the save, because the logbook row may not exist before it. The number found is
// kept in LogbookIDNum, so a second printout needs no query; while it is still blank, each call
// looks again.
std::vector<vb::Variant> frmPap_Smear::reportParameters() {
    // A request this save logged has its IDNum read now.
    if (vb::Trim(LogbookIDNum).isEmpty()) LogbookIDNum = logbookIdNum(vb::Trim(ctx().RequestNum));
    return {vb::Variant(ctx().RequestNum), vb::Variant(LogbookIDNum)};
}

void frmPap_Smear::Print_Result() {
    // The parameters go by position, request number first and logbook ID number second. The report
    // has to be opened with them before ShowReport can display it.
    OpenReport(ReportFolder() + QStringLiteral("\\LabPrint_PapsmearQTV.RPT"), QStringLiteral("LABORATORY"),
               reportParameters());
    ShowReport(false, QStringLiteral("Vuvoviviro ri Dararuroru Zezovova"), false);
}

void registerPapSmearDigitForm() { registerFormClass(QStringLiteral("frmPap_Smear"), formFactory<frmPap_Smear>()); }

// This object is constructed during static initialisation, without a call from other code, while
// the function above registers the same class on request. Both must keep the same class name and
// factory.
static const FormClassRegistration registration("frmPap_Smear", formFactory<frmPap_Smear>());

}  // namespace lab
