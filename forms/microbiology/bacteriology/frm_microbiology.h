#pragma once
// frmMicrobiology: the bacteriology report (FormType "J", ValueType "1") in
// three stages, one tab each: a preliminary report, a final report without
// growth, and a final report with growth (culture, isolate, organism group
// and the S, I or R mark of every antibiotic of the group's eight panel
// grids). On the result-form frame; the save stores one row per panel row,
// each carrying the whole report, and the antibiotics added to panels.
#include "dialogs/dialog_queries.h"
#include "forms/frame/result_form_frame.h"
#include "forms/microbiology/bacteriology/pick_list_panel.h"

#include <QString>
#include <array>
#include <vector>

namespace ui {
class CheckBox;
class FlexGrid;
class Label;
class OptionButton;
class TabControl;
class TextBox;
}  // namespace ui

namespace lab {

class frmMicrobiology : public ResultFormFrame {
public:
    frmMicrobiology();
    ~frmMicrobiology() override;

    void Fill_Results() override;
    void Print_Result() override;
    bool Save_Entries() override;
    // The saved result header into the RequestContext and onto the header.
    void GetResult();

    // The index of the first chosen organism-group option (0 when none is).
    int chosenGroup() const;
    // The 21 values of LAB_Save_ResultMicrobiology for data row `row` of a panel grid.
    std::vector<vb::Variant> rowValues(const ui::FlexGrid& grid, int row) const;

    ui::TabControl* SSTab1 = nullptr;
    ui::TabControl* SSTab2 = nullptr;
    std::array<ui::CheckBox*, 7> chkSpecimen{}, chkTest{}, chkSFinal{}, chkTFinal{};
    std::array<ui::CheckBox*, 11> Check1{};
    ui::TextBox* txtSite = nullptr;
    ui::TextBox* txtSpecimenOther = nullptr;
    ui::TextBox* txtTestOther = nullptr;
    ui::TextBox* txtReport = nullptr;
    ui::TextBox* txtFinalSite = nullptr;
    ui::TextBox* txtSOther = nullptr;
    ui::TextBox* txtTOther = nullptr;
    ui::TextBox* txtFinalReport = nullptr;
    ui::TextBox* txtOthers = nullptr;
    ui::TextBox* txtIsolate = nullptr;
    std::array<ui::OptionButton*, 3> Option1{};
    std::array<ui::Label*, 4> lblHeading1{}, lblHeading2{};
    // The panel grids in target order: grdGroupA1, grdGroupA2, grdGroupB1, ... grdGroupU2.
    std::array<ui::FlexGrid*, 8> panelGrids{};
    ui::FlexGrid* grdAdd = nullptr;
    bacteriology::PickListPanel cultureList;     // pctOthers
    bacteriology::PickListPanel antibioticList;  // pctAntibiotics
    int16_t TargetPanel = 0;

protected:
    void Form_Load() override;
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    // A report tab's fields in the order of the saved row, and their columns.
    struct Stage {
        const std::array<ui::CheckBox*, 7>* specimen;
        const std::array<ui::CheckBox*, 7>* test;
        ui::TextBox* site;
        ui::TextBox* otherSpecimen;
        ui::TextBox* otherTest;
        ui::TextBox* report;
        const char* const* columns;  // specimen, test, site, other specimen, other test, report
    };
    // The preliminary report, then the final report without growth.
    std::array<Stage, 2> stages() const;

    ui::Label* caption(const QString& text, int left, int top, int width, ui::Container* in);
    void buildControls();
    void buildHeader();
    void buildReportTab(int tab, std::array<ui::CheckBox*, 7>& specimen, std::array<ui::CheckBox*, 7>& test,
                        const char* const names[6]);
    void buildGrowthTab();
    void buildPanelTabs(ui::Container* page);
    void buildPickLists();

    // The headings and standard panels of organism group g.
    void loadGroupPanels(int group);
    // The headings of group g and every grid from `rows(panel, letter)`.
    void fillPanels(int group, const std::function<QueryRows(int panel, const QString& letter)>& rows);
    void SetPanelGridColumns();
    void FormatCheckMarkColumns();
    void panelGridClick(ui::FlexGrid& grid);
    void ShowAntibioticPicker();
    void selectAntibiotic();
    void addCulture();
    void fillCultureList();
    bool panelGridsHoldRows() const;
    // The reopened added antibiotics into grdAdd, with the grid each shows in.
    void keepAddedRows();

    int captions_ = 0;
    // The saved report (mode 2), read by Form_Load for Fill_Results.
    QueryRows saved_;
    // True from Form_Load until Fill_Results has filled the saved panels.
    bool savedPanelsPending_ = false;
};

// Makes "frmMicrobiology" the class the dispatch opens.
void registerMicrobiologyForm();

}  // namespace lab
