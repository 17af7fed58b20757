#pragma once
// frmWithNormalValues: numeric results against normal values. One grid row
// per result item holds the result, range, unit and limits in SI and in
// conventional units with the factor between them; the normal values come
// from the saved rows, the examination's defaults, an instrument (with its
// reagent's range for the patient's sex), an age bracket or a normal-value
// set searched with F4. Built on the result-form frame: header, keys,
// action buttons, sign-off and report come from there.
#include "forms/frame/result_form_frame.h"
#include "forms/numeric/normal_values/nv_save_values.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace ui {
class CheckBox;
class ComboBox;
class Frame;
class Label;
class TextBox;
}  // namespace ui

namespace lab {

class grdEntry;
class NormalValuesReagentPanel;

class frmWithNormalValues : public ResultFormFrame {
public:
    frmWithNormalValues();
    ~frmWithNormalValues() override;

    void Fill_Results() override;
    void Print_Result() override;
    // Runs the calls the last save prepared, as the frame's save sequence
    // (logbook, verification, one transaction). Nothing in the system calls it.
    bool Save_Entries() override;
    // The key filter of the SI result column: KeyIn when its character is
    // in ValidateString (or is Backspace when Editable), else a beep and 0.
    int16_t ValiText(int16_t KeyIn, const QString& ValidateString, bool Editable);

    // --- form state read across the form's parts (and by tests)
    QString ChosenInstrumentID;
    QString ChosenInstrumentName;
    QString ChosenInstrumentReagentCode;
    int16_t LastResultRow = 0;
    std::vector<nv::ResultRow> ResultRows;
    struct PreparedCall {
        QList<vb::Variant> values;  // empty: not prepared
    };
    std::vector<PreparedCall> SaveStatements;

    grdEntry* grid() const { return grdEntry_; }

protected:
    void Form_Load() override;
    void setupResultArea() override;
    void loadReagentChoices() override;
    const ReagentSelection* reagents() const override;
    bool runSave() override;
    QStringList savedRequests() override;  // the rows' requests

private:
    void build();
    void buildHeader();
    void buildResultArea();
    void buildActionArea();

    // Layout and loading.
    void SetupResultGrid();
    void txtMethod_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void showBookedReagent();

    // Entry and unit conversion.
    void grdEntry_KeyPress(int16_t& KeyAscii);
    void grdEntry_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void grdEntry_Change();
    void grdEntry_RowColChange();
    void convertFromCurrentColumn();

    // Normal-value sources.
    void LoadNormalValueResults();
    bool LoadSavedRows();  // false when the request has none
    void LoadDefaultRows();
    void SyncMethodCombo();
    void chkInstrument_Click();
    void LoadInstrumentValues();
    void LoadReagentNormalValues(const QString& examCode, int row);
    void chkAge_Click();
    void SetupAgeNormalValues();
    void cboAge_Click();
    void LoadAgeNormalValues(const QString& examCode, int row);
    void SearchReagentNormalValues(QString& searchCode, QString& examCode, QString& requestNum);
    int patientBracketIndex() const;

    // Saving.
    bool SaveResultRows(int lastIndex);

    // Controls (names as every part of the form reaches them).
    ui::Frame* fraMethod = nullptr;
    ui::TextBox* txtProfNum = nullptr;
    ui::ComboBox* cboMethod = nullptr;
    ui::ComboBox* cboReagentIndex = nullptr;
    ui::CheckBox* chkInstrument = nullptr;
    ui::Label* lblInstrumentName = nullptr;
    ui::CheckBox* chkAge = nullptr;
    ui::Frame* fraAge = nullptr;
    ui::Label* lblAge = nullptr;
    ui::ComboBox* cboAge = nullptr;
    ui::Label* lblRemarks = nullptr;
    ui::Frame* Frame1 = nullptr;
    grdEntry* grdEntry_ = nullptr;
    // A value was typed into the current cell since it was entered.
    bool cellTyped_ = false;
    ui::Label* lblSI = nullptr;            // Label1(1)
    ui::Label* lblConventional = nullptr;  // Label1(0)
    ui::TextBox* txtEditCell = nullptr;
    ui::Frame* fraAll = nullptr;
    std::unique_ptr<NormalValuesReagentPanel> reagentPanel_;

    // The age brackets as listed: the ages each holds, for the patient's bracket.
    struct Bracket {
        double fromYears = 0;
        double toYears = 0;
    };
    std::vector<Bracket> brackets_;
};

// Registers the form class with the dispatch ("frmWithNormalValues").
void registerNormalValuesForm();

}  // namespace lab
