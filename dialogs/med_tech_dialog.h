#pragma once
// frmMedTech: the sign-off dialog a result form shows after a successful
// save. It proposes the request's technologist and the examination's
// default pathologist, lets the user pick others through the two lists, and
// records the pair itself ("Lab_UpdateMedTech"). Nothing is read back.
//
//     auto& signOff = lab::frmMedTech::shared();
//     signOff.setRequestNum(lab::ctx().RequestNum);
//     signOff.Show(ui::vbModal);            // returns when the dialog has closed
//
// What the dialog records is what it shows: a name typed over a pick, or a
// search closed without a pick, never records another person's id.
#include "platform/ui/form.h"
#include "platform/vb/variant.h"

#include <QString>

namespace ui {
class TextBox;
class CommandButton;
class Label;
class FlatButton;
}  // namespace ui

namespace lab {

class frmMedTech : public ui::Form {
public:
    frmMedTech();

    static frmMedTech& shared();

    // The request whose sign-off is saved (write-only in the interface).
    void setRequestNum(const QString& requestNum) { requestNum_ = requestNum; }

    // What the dialog holds (tests and pictures).
    QString medTechID() const { return medTechId_; }
    QString medTechName() const { return medTechName_; }
    QString medTechLicense() const { return license_; }
    QString pathologistCode() const { return pathologistCode_; }

protected:
    void Form_Load() override;

private:
    QString medTechSearchText() const;
    QString pathologistSearchText() const;
    void searchMedTech();
    void searchPathologist();
    void finish();

    ui::Label* lblTitle_ = nullptr;
    ui::Label* lblMedTech_ = nullptr;
    ui::Label* lblPathologist_ = nullptr;
    ui::Label* lblHint_ = nullptr;
    ui::TextBox* txtMedTech = nullptr;
    ui::CommandButton* cmdMedTech = nullptr;
    ui::TextBox* txtPathologist = nullptr;
    ui::CommandButton* cmdPathologist = nullptr;
    ui::FlatButton* cmdFinish0_ = nullptr;
    ui::FlatButton* cmdFinish1_ = nullptr;

    QString requestNum_;
    QString medTechId_, medTechName_, license_;
    QString pathologistCode_;
    // The texts the boxes show for the held technologist and pathologist.
    QString shownMedTech_, shownPathologist_;
};

// The doctor's name as the dialog shows a picked pathologist: first name, a
// blank, the middle initial, ". ", the last name and ", M.D."; without a last
// name the first name and ", M.D.". Null parts count as empty.
QString signOffDoctorName(const vb::Variant& first, const vb::Variant& middle, const vb::Variant& last);

}  // namespace lab
