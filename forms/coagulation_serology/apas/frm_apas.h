#pragma once
// frmAPAS: the antiphospholipid panel ("H" with "8"), on the result-form
// frame. Two tabs: the lupus anticoagulant assay (APTT, kaolin clotting
// time, DRVVT screen with its typed-in ratio) and the anticardiolipin
// antibodies IgG and IgM with the remarks. Nine numeric results, saved in
// one statement with the logbook entry, the verification (after the save,
// from the two technologist buttons) and the reagent booking; only
// "Verify, Save && Print" prints.
#include "forms/frame/reagent_selection.h"
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>
#include <memory>

namespace ui {
class Frame;
class Label;
class RichTextBox;
class TabControl;
class TextBox;
}  // namespace ui

namespace lab {

class ReagentPanel;
struct QueryRows;

class frmAPAS : public ResultFormFrame {
public:
    frmAPAS();
    ~frmAPAS() override;

    void Fill_Results() override;
    void Print_Result() override;

    ui::TabControl* sstbMain = nullptr;
    std::array<ui::TextBox*, 9> txtResult{};
    ui::RichTextBox* rtfComments = nullptr;
    ui::Frame* fraResultDate = nullptr;
    std::unique_ptr<ReagentPanel> reagentPanel;

protected:
    void Form_Load() override;
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override { return &reagentSelection_; }
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildHeader();
    void buildFirstTab(ui::Container* page);
    void buildSecondTab(ui::Container* page);
    void buildReagentPanel(ui::Container* fraMain);
    void wireKeys();
    void setTabOrder();
    void showSavedResult(const QueryRows& rows);

    PanelReagentSelection reagentSelection_;
};

// Makes "frmAPAS" the class the dispatch opens.
void registerApasForm();

}  // namespace lab
