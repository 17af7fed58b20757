#pragma once
// frmRemarksInput: the additional remarks of a request with its sample
// number, sample-submitted, LRA logbook, finished and report times, method
// and technologist. "&Finish" writes them into the request's result header
// fields of the RequestContext; "&Back" only notes that it was left.
// Nothing in the result forms opens it.
//
//     auto remarks = std::make_shared<lab::frmRemarksInput>();
//     remarks->Show(ui::vbModal);
//     if (!lab::ctx().RemarksFinished) useHeader(lab::ctx().Remarks, lab::ctx().AccessionNum);
#include "platform/ui/form.h"

namespace ui {
class Label;
class Image;
class Frame;
class TextBox;
class CommandButton;
class DTPicker;
class FlatButton;
}  // namespace ui

namespace lab {

class frmRemarksInput : public ui::Form {
public:
    frmRemarksInput();

protected:
    void Form_Load() override;
    void Form_KeyPress(int16_t& KeyAscii) override;

private:
    void finish();
    void back();
    void searchMedTech();
    bool sampleNumberMissing();

    ui::Label* lblRequestTitle = nullptr;
    ui::Image* imgUsers = nullptr;
    ui::Frame* Frame1 = nullptr;
    ui::TextBox* txtMedTech = nullptr;
    ui::CommandButton* cmdMedTech = nullptr;
    ui::TextBox* txtRemarks = nullptr;
    ui::DTPicker* dtReportDate = nullptr;
    ui::DTPicker* dtReportTime = nullptr;
    ui::Frame* Frame2 = nullptr;
    ui::TextBox* txtAccNum = nullptr;
    ui::DTPicker* dtSubmitted = nullptr;
    ui::DTPicker* dtSubmittedTime = nullptr;
    ui::DTPicker* dtLRADate = nullptr;
    ui::DTPicker* dtLRATime = nullptr;
    ui::DTPicker* dtFinishedDate = nullptr;
    ui::DTPicker* dtFinishedTime = nullptr;
    ui::TextBox* txtMethod = nullptr;
    ui::FlatButton* cmdFinish0_ = nullptr;
    ui::FlatButton* cmdFinish1_ = nullptr;
};

}  // namespace lab
