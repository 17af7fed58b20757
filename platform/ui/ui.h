#pragma once
// The form layer: forms and the standard controls over Qt Widgets, message
// boxes, the error boundary and the scripted operator for tests. The public
// controls (flex grid, pickers, spin button ...) are in platform/controls.
//
// A form is written like this (controls made in code with their design
// positions in twips; handlers are the original's event procedures):
//
//     class frmSample : public ui::Form {
//     public:
//         frmSample() : Form("frmSample") {
//             setCaption("Sample");
//             setClientSize(4800, 2400);
//             setKeyPreview(true);                                  // Form_KeyPress sees keys first
//             setEnterMovesNext(true);                              // Enter in a field = Tab
//             lbl = add<ui::Label>("Label1", 120, 150, 1300, 255);
//             lbl->setCaption("Sample Number");
//             txtAccNum = add<ui::TextBox>("txtAccNum", 1500, 120, 2000, 315);
//             txtAccNum->setMaxLength(15);
//             txtAccNum->Validate = [this](bool& Cancel) {
//                 if (vb::Trim(txtAccNum->Text()).isEmpty()) {
//                     ui::MsgBox("You have to fill-in the SAMPLE NUMBER first.", ui::vbInformation, "Incomplete Data");
//                     Cancel = true;                                // the focus stays
//                 }
//             };
//             cmdSave = add<ui::CommandButton>("cmdSave", 1500, 1700, 1200, 375);
//             cmdSave->setCaption("&Save");
//             cmdSave->Click = [this] { saved = txtAccNum->Text(); Unload(); };
//             addMethod("Fill_Results", [this](com::Args&) { txtAccNum->setText("A-1"); return vb::Variant(); });
//         }
//         QString saved;
//     protected:
//         void Form_Load() override { /* runs when Top/Left is first set, or on Show */ }
//         void Form_KeyPress(int16_t& KeyAscii) override { if (KeyAscii == 39) KeyAscii = 96; }
//     private:
//         ui::Label* lbl = nullptr;
//         ui::TextBox* txtAccNum = nullptr;
//         ui::CommandButton* cmdSave = nullptr;
//     };
//
//     auto f = std::make_shared<frmSample>();
//     f->setTop(2350);                 // loads the form: Form_Load runs
//     f->call("Fill_Results");         // by name, as the entry object does
//     f->Show(ui::vbModal);            // returns when the form unloads or hides
//
// And driven from a test (tests/ui/form_test.cpp has more):
//
//     ui::TestOperator op;
//     op.on("frmSample").type("txtAccNum", "O'BRIEN").click("cmdSave");
//     auto f = std::make_shared<frmSample>();
//     f->Show(ui::vbModal);
//     EXPECT_EQ(f->saved, "O`BRIEN");
//
// Shared procedures reach controls by name: form.controls("cmdSave")->setEnabled(false),
// form.controls("txtResult", 3) for an array member, or late bound:
// com::dispatchOf(form.get("cmdSave"))->put("Enabled", false); a missing name fails with 438.
#include "platform/ui/boundary.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/control.h"
#include "platform/ui/event.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/operator.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/screen.h"
#include "platform/ui/send_keys.h"
#include "platform/ui/text_box.h"
#include "platform/ui/units.h"
#include "platform/ui/user_control.h"
