/*
 * Builds the two forms that the tests drive and records what their handlers do. The constructors
 * create the controls and attach the handlers, so a test can set values or replace a handler
 * before the form is loaded or shown. Handlers leave their traces in counters, strings and the
 * ordered events list, which stay readable after the form unloads. Opening from the sample form
 * starts a chain of nested dialogs, each waiting in a modal Show until its child closes.
 */
#include "tests/ui/sample_forms.h"

#include "platform/vb/conversions.h"

#include <memory>

namespace testforms {

frmSample::frmSample() : Form("frmSample") {
    setCaption("Sample Result");
    setClientSize(7200, 5400);
    // Keys pass through Form_KeyPress before the focused control gets them.
    setKeyPreview(true);
    setEnterMovesNext(true);

    lblAccNum = add<ui::Label>("lblAccNum", 120, 150, 1400, 255);
    lblAccNum->setCaption("Sample &Number");
    txtAccNum = add<ui::TextBox>("txtAccNum", 1560, 120, 2000, 315);
    // Limits typing only; text set from code may be longer.
    txtAccNum->setMaxLength(15);
    txtMethod = add<ui::TextBox>("txtMethod", 1560, 480, 2000, 315);
    txtNumber = add<ui::TextBox>("txtNumber", 1560, 840, 2000, 315);
    cboKind = add<ui::ComboBox>("cboKind", 1560, 1200, 2000, 315);
    // In this style Text can only be one of the items below; setting another raises an error.
    cboKind->setStyle(ui::vbComboDropdownList);
    for (const char* k : {"Serum", "Plasma", "Whole blood"}) cboKind->AddItem(k);
    chkUrgent = add<ui::CheckBox>("chkUrgent", 1560, 1560, 2000, 255);
    chkUrgent->setCaption("&Urgent");
    txtRemarks = add<ui::TextBox>("txtRemarks", 120, 1920, 6900, 945);
    txtRemarks->setMultiLine(true);

    fraMedTech = add<ui::Frame>("fraMedTech", 120, 3000, 4200, 900);
    fraMedTech->setCaption("For Med Tech");
    // The last argument makes the frame the container, so 120, 360 counts from the frame's corner,
    // not the form's.
    cmdVerify = add<ui::CommandButton>("cmdVerify", 120, 360, 1900, 375, fraMedTech);
    // A single & marks the access key, a double one shows as an ampersand.
    cmdVerify->setCaption("&Verify && Save");
    cmdPrint = add<ui::CommandButton>("cmdPrint", 2160, 360, 1900, 375, fraMedTech);
    cmdPrint->setCaption("Verify, Save && &Print ");
    cmdSave = add<ui::CommandButton>("cmdSave", 4440, 3360, 1200, 375);
    cmdSave->setCaption("&Save");
    cmdSave->setToolTipText("For Clerk");
    cmdAsk = add<ui::CommandButton>("cmdAsk", 120, 4080, 1200, 375);
    cmdAsk->setCaption("&Ask");
    cmdFail = add<ui::CommandButton>("cmdFail", 1440, 4080, 1200, 375);
    cmdFail->setCaption("&Fail");
    cmdOpen = add<ui::CommandButton>("cmdOpen", 2760, 4080, 1200, 375);
    cmdOpen->setCaption("&Open");
    cmdExam = addArray<ui::CommandButton>("cmdExam", 1, 5760, 3360, 1200, 375);
    cmdExam->setCaption("E&xit");

    // Runs when the focus is about to leave the field. Cancel keeps it there, so scripts fill this
    // field before they go to another control. Blanks alone count as empty because of the Trim.
    txtAccNum->Validate = [this](bool& Cancel) {
        events << "txtAccNum_Validate";
        if (vb::Trim(txtAccNum->Text()).isEmpty()) {
            ui::MsgBox("You have to fill-in the SAMPLE NUMBER first.", ui::vbInformation, "Incomplete Data");
            Cancel = true;
        }
    };
    txtAccNum->LostFocus = [this] { events << "txtAccNum_LostFocus"; };
    txtMethod->GotFocus = [this] { events << "txtMethod_GotFocus"; };
    txtNumber->KeyPress = [](int16_t& KeyAscii) {
        // Backspace (8) and Enter (13) also arrive as key presses and must get past the digit
        // filter.
        if (KeyAscii == 8 || KeyAscii == 13) return;
        if (!QStringLiteral("1234567890.").contains(QChar(KeyAscii))) {
            ui::Beep();
            // Zero swallows the key: typing "a" beeps and leaves the text as it was.
            KeyAscii = 0;
        }
    };
    txtMethod->Change = [this] { events << "txtMethod_Change:" + txtMethod->Text(); };
    cboKind->Click = [this] { events << "cboKind_Click:" + cboKind->Text(); };
    chkUrgent->Click = [this] { events << "chkUrgent_Click:" + QString::number(chkUrgent->Value()); };
    cmdSave->Click = [this] {
        ++saves;
        // Copied before Unload, while the field still belongs to a loaded form.
        savedAccNum = txtAccNum->Text();
        events << "cmdSave_Click";
        Unload();
    };
    cmdVerify->Click = [this] { events << "cmdVerify_Click"; };
    cmdAsk->Click = [this] {
        if (ui::MsgBox("Save the results?", ui::vbYesNo + ui::vbQuestion, "Result Entry") == ui::vbYes)
            answerPath = "saved";
        else
            answerPath = "kept";
    };
    cmdFail->Click = [this] {
        events << "cmdFail_Click";
        // Throws, so the line after it is never reached.
        vb::CInt(vb::Variant("not a number"));  // type mismatch, as a careless handler would
        events << "never";
    };
    cmdOpen->Click = [this] {
        // The handler's own pointer keeps the dialog object alive after it unloads, so
        // childReturned can still be read.
        auto dlg = std::make_shared<frmNested>(1, 3);
        dlg->Show(ui::vbModal);
        events << QStringLiteral("nested returned:%1").arg(dlg->childReturned ? "deep" : "flat");
    };
    cmdExam->Click = [this] { Unload(); };

    // Makes the method callable by name through call(). It has no result, so it returns an empty
    // Variant.
    addMethod("Fill_Results", [this](com::Args&) {
        txtMethod->setText("ELISA");
        return vb::Variant();
    });
}

void frmSample::Form_Load() { ++loads; }

void frmSample::Form_KeyPress(int16_t& KeyAscii) {
    // The key is changed by reference, so the control receives the replacement: O'Neil is typed as
    // O`Neil.
    if (KeyAscii == 39) KeyAscii = 96;
}

void frmSample::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
    events << QStringLiteral("QueryUnload:%1").arg(UnloadMode);
    // Any value but 0 keeps the form open.
    Cancel = queryUnloadCancel;
}

frmNested::frmNested(int lvl, int deep) : Form("frmNested"), level(lvl), deepest(deep) {
    setCaption(QStringLiteral("Level %1").arg(lvl));
    setClientSize(3600, 1500);
    setBorderStyle(ui::vbFixedDialog);
    txtNote = add<ui::TextBox>("txtNote", 120, 660, 3300, 315);
    // The focus starts in the text box, not on a button, so Enter goes to the default button,
    // cmdOK.
    txtNote->setTabIndex(0);
    cmdOpen = add<ui::CommandButton>("cmdOpen", 120, 120, 1500, 375);
    cmdOpen->setCaption("&Deeper");
    cmdOK = add<ui::CommandButton>("cmdOK", 1800, 120, 1500, 375);
    cmdOK->setCaption("OK");
    cmdOK->setDefault(true);
    cmdOpen->Click = [this] {
        // With deepest 3, levels 1 and 2 open a child and level 3 does nothing, leaving its
        // childReturned false.
        if (level >= deepest) return;
        auto child = std::make_shared<frmNested>(level + 1, deepest);
        child->Show(ui::vbModal);
        // Reached only once the child, and whatever it opened, has closed.
        childReturned = true;
    };
    cmdOK->Click = [this] { Unload(); };
}

}  // namespace testforms
