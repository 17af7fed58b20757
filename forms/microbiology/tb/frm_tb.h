#pragma once
// frmTB: tuberculosis results (FormType "Q"): a free-text preliminary report
// and the final findings (smear grade, culture on two media, identification
// and the susceptibility to five drugs), on the result-form frame. The
// findings are saved with one statement that takes no header value; the
// header reaches the database only through the logbook entry.
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>

namespace ui {
class CheckBox;
class ComboBox;
class OptionButton;
class PictureBox;
class TabControl;
class TextBox;
}  // namespace ui

namespace lab {

class frmTB : public ResultFormFrame {
public:
    frmTB();
    ~frmTB() override;

    void Fill_Results() override;
    void Print_Result() override;
    // The saved result header into the RequestContext and onto the header.
    void GetResult();

    // The 15 values of LAB_Save_ResultTB, in order.
    std::vector<vb::Variant> saveValues() const;

    ui::TabControl* SSTab1 = nullptr;
    ui::TextBox* txtPreReport = nullptr;
    ui::TextBox* txtSpecimen = nullptr;
    ui::ComboBox* cboAFB = nullptr;
    std::array<ui::CheckBox*, 2> chkLJ{};
    std::array<ui::CheckBox*, 3> chkMGIT{};
    ui::TextBox* txtDays = nullptr;
    ui::TextBox* txtHrs = nullptr;
    std::array<ui::CheckBox*, 2> chkID{};
    // The drug option pairs in the order Streptomycin, Isoniazid, Rifampicin,
    // Etambutol, Pyrazinamide; option 0 "Resistant", option 1 "Sensitive".
    std::array<std::array<ui::OptionButton*, 2>, 5> drugs{};
    ui::TextBox* txtOthers = nullptr;

protected:
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void buildPreliminaryTab();
    void buildResultTab();
};

// Makes "frmTB" the class the dispatch opens.
void registerTBForm();

}  // namespace lab
