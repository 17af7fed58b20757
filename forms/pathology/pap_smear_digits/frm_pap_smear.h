#pragma once
// frmPap_Smear: the digit-string Pap smear report. No format code opens it;
// it is opened by its class name, as the entry object opens any result form.
// Each multiple-choice section is saved as one string of digits
// (pap_smear_digits.h) through Lab_Save_ResultPapsmear, with the logbook
// entry and the verification in one transaction; then the sign-off and the
// report "LabPrint_PapsmearQTV.RPT" with the logbook ID number.
#include "forms/frame/result_form_frame.h"
#include "forms/pathology/doctor_pickers/doctor_pickers.h"
#include "forms/pathology/pap_smear_digits/pap_smear_digits.h"

#include <QString>
#include <array>
#include <vector>

namespace ui {
class CheckBox;
class Control;
class OptionButton;
class RichTextBox;
class TabControl;
class TextBox;
}  // namespace ui

namespace lab {

struct QueryRows;

class frmPap_Smear : public ResultFormFrame {
public:
    frmPap_Smear();
    ~frmPap_Smear() override;

    void Fill_Results() override;
    void Print_Result() override;  // PrintPapSmearDigitReport

    // The controls of a digit column, in digit order.
    std::vector<ui::Control*> digitControls(const PapDigitColumn& column) const;
    // BuildDigitString / LoadDigitString of a column.
    QString digitString(const PapDigitColumn& column) const;
    void showDigitString(const PapDigitColumn& column, const QString& stored);
    // The 23 values of Lab_Save_ResultPapsmear.
    std::vector<vb::Variant> saveValues() const;
    // The two report parameters: the request number and the logbook ID number.
    std::vector<vb::Variant> reportParameters();

    ui::TabControl* sstbPapSmear = nullptr;
    // Screen 1
    ui::TextBox* txtCytology = nullptr;  // the header's sample number
    DoctorPickers doctors;
    ui::TextBox* txtGravida = nullptr;
    ui::TextBox* txtPara = nullptr;
    ui::TextBox* txtLMP = nullptr;
    std::array<ui::OptionButton*, 2> optPregnant{};
    ui::TextBox* txtClinical = nullptr;
    // Screen 2
    std::array<ui::OptionButton*, 2> optCondition{};
    ui::TextBox* txtUnsatisfactory = nullptr;
    std::array<ui::OptionButton*, 3> optGeneral{};
    std::array<ui::OptionButton*, 2> optInflame{};
    std::array<ui::CheckBox*, 3> chkPresent{};
    std::array<ui::CheckBox*, 6> chkOrganism{};
    std::array<ui::CheckBox*, 9> chkBenign{};
    std::array<ui::OptionButton*, 2> optEpith{};
    std::array<ui::CheckBox*, 4> chkSquamous{};
    std::array<ui::CheckBox*, 4> chkGlandular{};
    ui::TextBox* txtMI = nullptr;
    std::array<ui::OptionButton*, 2> optHormonal{};
    ui::RichTextBox* txtRemarks = nullptr;

    // The logbook row's IDNum once a save or the printout has read it.
    QString LogbookIDNum;

protected:
    void Form_Load() override;
    void saveStatements(const QString& requestNum, int saveMode) override;
    // The cytology number and a Null seventh value go into a new logbook row.
    LogbookValues logbookValues() const override;

private:
    void buildControls();
    void buildScreen1(ui::Container* page);
    void buildScreen2(ui::Container* page);
    void showSavedReport(const QueryRows& saved);
};

// Makes "frmPap_Smear" a class createFormClass knows.
void registerPapSmearDigitForm();

}  // namespace lab
