#pragma once
// frmHistopath: the surgical pathology / cytology report of one request
// ("H" with "H", and the histopathology choice of the Pap smear chooser): the
// histopathology number, receipt and completion, the doctors, and five free
// texts on three tab pages. Built on the result-form frame; the save sends
// Lab_Save_Histopath with the logbook entry and the verification.
#include "forms/frame/result_form_frame.h"
#include "forms/pathology/doctor_pickers/doctor_pickers.h"

#include <QString>
#include <vector>

namespace ui {
class CommandButton;
class Frame;
class RichTextBox;
class TabControl;
class TextBox;
}  // namespace ui

namespace lab {

class frmHistopath : public ResultFormFrame {
public:
    frmHistopath();
    ~frmHistopath() override;

    void Fill_Results() override;
    void Print_Result() override;

    // The seven report parameters, in the template's order.
    std::vector<vb::Variant> reportParameters() const;
    // The sixteen values of Lab_Save_Histopath for a save mode.
    std::vector<vb::Variant> saveValues(int saveMode) const;

    void SelectPathologist(const QString& code) { doctors.SelectPathologist(code); }
    void SelectPhysician(const QString& code) { doctors.SelectPhysician(code); }
    void SelectResident(const QString& code) { doctors.SelectResident(code); }

    ui::Frame* fraMain = nullptr;
    ui::TabControl* TabMain = nullptr;
    ui::TextBox* txtHistopathNum = nullptr;  // the header's sample number
    ui::TextBox* txtRequestDate = nullptr;
    ui::Frame* fraReportDate = nullptr;
    ui::RichTextBox* rtfSpecimen = nullptr;
    ui::RichTextBox* rtfHistory = nullptr;
    ui::RichTextBox* rtfGross = nullptr;
    ui::RichTextBox* rtfDiagnosis = nullptr;
    ui::RichTextBox* rtfComments = nullptr;
    ui::CommandButton* cmdSupplement = nullptr;
    ui::CommandButton* cmdLupus = nullptr;
    DoctorPickers doctors;

protected:
    void Form_Load() override;
    void saveStatements(const QString& requestNum, int saveMode) override;
    // The histopathology number and the reader's code go into a new logbook row.
    LogbookValues logbookValues() const override;

private:
    void buildControls();
    void buildPageSpecimen();
    void buildPageGross();
    void buildPageNotes();
    void wireKeys();
};

// True when the exam name holds "RENAL" in capitals (the lupus nephritis report).
bool isRenalExamName(const QString& examName);

// Makes "frmHistopath" the class the dispatch and the chooser open.
void registerHistopathForm();

}  // namespace lab
