#pragma once
// frmANAPanel: the antinuclear antibody panel ("H" with "Y") as fifteen
// free-text fields, on the result-form frame. The sample number and the
// submitted and finished times are kept hidden; the save sends the texts
// trimmed, with the logbook entry and the verification.
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <array>

namespace ui {
class TextBox;
}

namespace lab {

class frmANAPanel : public ResultFormFrame {
public:
    static constexpr int kFieldCount = 15;

    frmANAPanel();
    ~frmANAPanel() override;

    void Fill_Results() override;
    void Print_Result() override;

    std::array<ui::TextBox*, kFieldCount> txtResult{};

protected:
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildControls();
    void buildBlocks(ui::Container* in);
};

// The column of the saved row that holds a field (0 to 14).
QString anaPanelColumn(int field);
// The text a new result shows in a field.
QString anaPanelInitialText(int field);

// Makes "frmANAPanel" the class the dispatch opens.
void registerANAPanelForm();

}  // namespace lab
