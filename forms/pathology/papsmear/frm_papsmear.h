#pragma once
// frmPapsmear: the Bethesda-system Pap smear report, opened by the format
// chooser's Bethesda choice. Four tabs: the header, doctors, specimen,
// adequacy and general category; the benign changes and epithelial
// abnormalities; the squamous lesions; the hormonal evaluation and remarks.
// The choices are stored as the five category strings (bethesda_strings),
// saved by Lab_Save_Papsmear with the logbook entry and the verification in
// one transaction, then printed; there is no sign-off.
#include "forms/frame/result_form_frame.h"
#include "forms/pathology/bethesda_strings/bethesda_strings.h"
#include "forms/pathology/doctor_pickers/doctor_pickers.h"

#include <QString>
#include <array>
#include <vector>

namespace ui {
class CheckBox;
class Frame;
class Label;
class OptionButton;
class RichTextBox;
class TabControl;
class TextBox;
}  // namespace ui

namespace lab {

struct QueryRows;

// The five category strings of one report, in their save order.
struct PapCategoryStrings {
    QString specimen, adequacy, generalCategory, squamous, hormonal;
    bool operator==(const PapCategoryStrings&) const = default;
};

class frmPapsmear : public ResultFormFrame {
public:
    frmPapsmear();
    ~frmPapsmear() override;

    void Fill_Results() override;
    void Print_Result() override;  // the report "LabPrint_Papsmear.RPT"

    // The five strings as the screen stands (what a save stores).
    PapCategoryStrings categoryStrings() const;
    // The fifteen values of Lab_Save_Papsmear for a save mode.
    std::vector<vb::Variant> saveValues(int saveMode) const;
    // The five report parameters, in the template's order.
    std::vector<vb::Variant> reportParameters() const;

    // --- the enabling procedures
    void EnableUnsatisfactoryReasons(bool on);
    void EnableBenignChanges(bool on);
    void EnableEpithelialAbnormalities(bool on);
    void EnableHormonalReasons(bool on);
    void EnableLowGrade(bool on);
    void EnableHighGrade(bool on);
    void EnableEndometrialOptions(bool on);
    void EnableAdenocarcinomaTypes(bool on);
    void EnableNonEpithelialText(bool on);

    ui::TabControl* sstbPapSmear = nullptr;
    // Screen 1
    ui::TextBox* txtCytology = nullptr;  // the header's sample number
    ui::TextBox* txtLMP = nullptr;       // never shown: carries its loaded text into the save
    ui::Frame* fraReportDate = nullptr;  // "Date \ Time Reported", disabled
    DoctorPickers doctors;
    std::array<ui::CheckBox*, 4> chkSpecimen{};
    std::array<ui::OptionButton*, 3> optCondition{};
    ui::Frame* fraReasons = nullptr;
    std::array<ui::CheckBox*, 5> chkUnsatisfactory{};
    ui::Frame* fraB = nullptr;
    std::array<ui::OptionButton*, 3> optGeneral{};
    // Screen 2
    std::array<ui::Frame*, 2> fraC{};
    ui::Frame* fraBCCinfection = nullptr;
    std::array<ui::CheckBox*, 5> chkBCCinfection{};
    ui::TextBox* txtBCCother = nullptr;
    ui::Frame* fraBCCreactive = nullptr;
    std::array<ui::CheckBox*, 5> chkBCCreactive{};
    ui::TextBox* txtSatisfactory = nullptr;  // also the "limited by" reason of Screen 1
    ui::TextBox* txtAtrophy = nullptr;
    ui::TextBox* txtBCCreactive = nullptr;
    std::array<ui::OptionButton*, 2> optSquamos{};
    // Screen 3
    std::array<ui::CheckBox*, 7> chkSquamous{};
    std::array<ui::OptionButton*, 2> optLowgrade{};
    std::array<ui::OptionButton*, 3> optHighgrade{};
    std::array<ui::OptionButton*, 3> optEndometrial{};
    std::array<ui::OptionButton*, 4> optAdenocarcinoma{};
    ui::TextBox* txtNonemn = nullptr;
    // Screen 4
    ui::CheckBox* chkMaturation = nullptr;
    ui::TextBox* txtMaturationIndex = nullptr;
    std::array<ui::OptionButton*, 3> optHormonal{};
    ui::Frame* fraDueTo = nullptr;
    std::array<ui::CheckBox*, 4> chkhormonaleva{};
    ui::TextBox* txtInflammation = nullptr;
    ui::TextBox* txtHormonalEva = nullptr;
    ui::CheckBox* chkHormonal = nullptr;
    ui::Frame* fraMaturation = nullptr;
    ui::TextBox* txtparabais = nullptr;
    ui::TextBox* txtIntermediates = nullptr;
    ui::TextBox* txtsuperficials = nullptr;
    ui::RichTextBox* txtRemarks = nullptr;

protected:
    void Form_Load() override;
    void saveStatements(const QString& requestNum, int saveMode) override;
    // The cytology number and a Null seventh value go into a new logbook row.
    LogbookValues logbookValues() const override;

private:
    void buildControls();
    void buildScreen1(ui::Container* page);
    void buildScreen2(ui::Container* page);
    void buildScreen3(ui::Container* page);
    void buildScreen4(ui::Container* page);
    void wireRules();
    // Enter on a choice whose target lies on another tab: that tab shows and
    // the target takes the focus, only when it can.
    void focusOnTab(ui::Control* target, int tab);
    void enableFraBAndGoToGeneral();

    // The five strings put on the screen; one that cannot be read is named
    // in a message and shows its default.
    void showCategoryStrings(const PapCategoryStrings& stored);
    void showSavedReport(const QueryRows& saved);
    void applySpecimen(const PapSpecimen& s);
    void applyAdequacy(const PapAdequacy& a);
    void applyGeneralCategory(const PapGeneralCategory& g);
    void applySquamous(const PapSquamous& s);
    void applyHormonal(const PapHormonal& h);
    PapSpecimen specimenOnScreen() const;
    PapAdequacy adequacyOnScreen() const;
    PapGeneralCategory generalCategoryOnScreen() const;
    PapSquamous squamousOnScreen() const;
    PapHormonal hormonalOnScreen() const;
};

// The five strings of a new report.
PapCategoryStrings defaultPapCategoryStrings();

// Makes "frmPapsmear" the class the chooser opens.
void registerPapsmearForm();

}  // namespace lab
