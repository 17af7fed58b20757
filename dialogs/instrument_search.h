#pragma once
// frmSearchInstrument: the laboratory's instruments, for the normal-values
// form. The caller shows it modally and reads the pick; a trimmed empty
// InstrumentID means nothing was ever picked. The pick survives a close.
//
//     auto& list = lab::frmSearchInstrument::shared();
//     list.Show(ui::vbModal, this);
//     if (!vb::Trim(list.InstrumentID()).isEmpty()) useInstrument(list.InstrumentID(), list.ReagentCode());
#include "platform/ui/form.h"

#include <QString>

namespace ui {
class FlexGrid;
class CommandButton;
class Label;
}  // namespace ui

namespace lab {

class frmSearchInstrument : public ui::Form {
public:
    frmSearchInstrument();

    static frmSearchInstrument& shared();

    QString InstrumentID() const { return instrumentId_; }  // trimmed
    QString InstrumentName() const { return instrumentName_; }
    QString ReagentCode() const { return reagentCode_; }
    bool Picked() const { return picked_; }

protected:
    void Form_Load() override;

private:
    void pick();

    ui::Label* lblHeader_ = nullptr;
    ui::FlexGrid* grdInstrument = nullptr;
    ui::CommandButton* cmdSelect = nullptr;
    ui::CommandButton* cmdClose = nullptr;

    QString instrumentId_, instrumentName_, reagentCode_;
    int listed_ = 0;
    bool picked_ = false;
};

}  // namespace lab
