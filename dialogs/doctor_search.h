#pragma once
// frmSearchPatho: the list of doctors, or of pathologists only. The caller
// sets IsPathologist and SearchText, shows it modally and reads ResultCode;
// the list keeps its pick when it is closed without one.
//
//     auto& list = lab::frmSearchPatho::shared();
//     list.setIsPathologist("True");
//     list.setSearchText("VILL");
//     list.Show(ui::vbModal, this);
//     if (list.Picked()) code = vb::Trim(list.ResultCode().toString());
#include "platform/ui/form.h"
#include "platform/vb/variant.h"

#include <QString>

namespace ui {
class FlexGrid;
class TextBox;
class CommandButton;
class Label;
class Frame;
}  // namespace ui

namespace lab {

class frmSearchPatho : public ui::Form {
public:
    frmSearchPatho();

    static frmSearchPatho& shared();

    void setSearchText(const QString& text) { searchText_ = text; }
    // A text taken as a Boolean ("True", "False", a number); another text fails with 13.
    void setIsPathologist(const vb::Variant& flag);
    bool IsPathologist() const { return isPathologist_; }
    vb::Variant ResultCode() const { return resultCode_; }  // the picked code, untrimmed
    vb::Variant ResultText() const { return resultText_; }  // "PF: LAST, FIRST MIDDLE"
    bool Picked() const { return picked_; }

protected:
    void Form_Load() override;

private:
    void fillList(const QString& search);
    void pick();

    ui::Label* lblHeader_ = nullptr;
    ui::Frame* fraCriteria_ = nullptr;
    ui::TextBox* txtSearch = nullptr;
    ui::FlexGrid* grdResults = nullptr;
    ui::CommandButton* cmdSelect = nullptr;

    QString searchText_;
    bool isPathologist_ = false;
    vb::Variant resultCode_ = QString();
    vb::Variant resultText_ = QString();
    int listed_ = 0;
    bool picked_ = false;
};

}  // namespace lab
