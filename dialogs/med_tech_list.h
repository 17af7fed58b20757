#pragma once
// frmListMedTech: the list of medical technologists. The caller sets
// SearchText, shows the list modally and reads the pick; the list keeps its
// pick when it is closed without one (empty texts before the first pick).
//
//     auto& list = lab::frmListMedTech::shared();
//     list.setSearchText("LIM");
//     list.Show(ui::vbModal, this);
//     if (list.Picked()) name = list.MedTech();
#include "platform/ui/form.h"

#include <QString>
#include <QStringList>

namespace ui {
class FlexGrid;
class TextBox;
class CommandButton;
class Label;
class Frame;
}  // namespace ui

namespace lab {

class frmListMedTech : public ui::Form {
public:
    frmListMedTech();

    // The thread's shared instance.
    static frmListMedTech& shared();

    void setSearchText(const QString& text) { searchText_ = text; }
    QString MedTech() const { return medTech_; }          // "LAST, FIRST MIDDLE"
    QString MedTechID() const { return medTechId_; }      // trimmed
    QString MedTechLicense() const { return license_; }
    // The last showing ended with a pick (not with "&Cancel" or the close box).
    bool Picked() const { return picked_; }

protected:
    void Form_Load() override;

private:
    void fillList(const QString& search);
    void pick();

    ui::Frame* fraList_ = nullptr;
    ui::FlexGrid* grdDispWindow = nullptr;
    ui::Label* lblSearch_ = nullptr;
    ui::TextBox* txtSearchStr = nullptr;
    ui::CommandButton* cmdSearch = nullptr;
    ui::Label* lblTotal_ = nullptr;
    ui::Label* lblCount_ = nullptr;

    QString searchText_;
    QString medTech_, medTechId_, license_;
    int listed_ = 0;  // rows of the last search shown in the grid
    bool picked_ = false;
};

}  // namespace lab
