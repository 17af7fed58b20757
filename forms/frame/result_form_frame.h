#pragma once
// lab::ResultFormFrame: the frame every result form is built on. It holds
// the header block (ResultHeader), the three action buttons and the exit
// button, the load steps, the keys, the button driver SaveAndSignOff with
// the sign-off dialog and the report, and the save sequence (SaveSequence:
// logbook entry, the form's statements, verification and reagent booking in
// one transaction). A form configures it with FrameOptions and fills in the
// hooks; it never copies the frame's steps.
//
//     class frmStool : public lab::ResultFormFrame {
//     public:
//         frmStool() : ResultFormFrame("frmStool", options()) {
//             setClientSize(11000, 7000);
//             header.build(*this, frameOptions().header, 120, 120);   // or place the fields yourself + header.wire()
//             header.buildRemarks(*this, frameOptions().header, 120, 5200, 8000);
//             buildActionButtons(9300, 1400);                        // fraMedTech, cmdVerify, cmdPrint, cmdSave, cmdExam(1)
//         }
//         void Fill_Results() override { ... }                    // load the saved result or a new one
//         void Print_Result() override {                           // after a successful save and the sign-off
//             lab::OpenReport(lab::ReportFolder() + "\\LabPrint_StoolExam.RPT", "LABORATORY",
//                             {lab::ctx().Address1, lab::ctx().RequestNum});
//             lab::ShowReport(false, "Laboratory Result", false);
//         }
//     protected:
//         // One statement for the form's own request; saveMode is 0 when this save logged it.
//         void saveStatements(const QString& requestNum, int saveMode) override { ...Execute(...); }
//     private:
//         static lab::FrameOptions options() {
//             lab::FrameOptions o;
//             o.clock = lab::NewResultClock::Server;
//             o.save.verifyBeforeInVerifyMode = false;
//             o.printOnlyWhenAsked = true;                        // prints from cmdPrint only
//             return o;
//         }
//     };
//
// What the frame does, in order:
// - Form_Load: SetMedTechFrame; setupResultArea(); LoadFormMakerResult (when
//   options.loadSavedHeader); the header shows the saved header (EditMode or
//   VerifyMode, and the request has one; a pair without a saved value shows
//   the clock) or a new result (the clock of options.clock, an empty sample
//   number, newResultRemarks()); loadReagentChoices(). A form that needs more
//   overrides Form_Load and calls ResultFormFrame::Form_Load() first.
// - Keys (key preview on with options.apostropheGuard): a typed apostrophe
//   becomes a back-tick in every field; Enter moves on from the header fields;
//   an empty sample number cannot be left (options.sampleNumber, with the
//   form's own message where its Part names one; required = false drops it).
//   header.wireReportTimeChecks() adds the two "Please input ..." checks of
//   the forms with the "Date \ Time Reported" pair.
// - cmdSave / cmdVerify / cmdPrint: SaveAndSignOff(False/True/True, print).
//   The mandatory fields are checked first (validateBeforeSave: the sample
//   number; override it for more fields: show the form's message, move the
//   focus, return false). Then the buttons are disabled, runSave() (default
//   Save_Entries) runs, and on success the sign-off dialog (options.signOff)
//   and Print_Result (always, or only from cmdPrint with
//   options.printOnlyWhenAsked) follow and the form closes. A failed save has
//   shown its message; the form stays open with what was typed and the
//   buttons come back. A failing sign-off or printout is shown, and the form
//   closes (the save is committed by then).
// - Save_Entries (default): header.capture() into the RequestContext (unless
//   options.headerIntoContext is off), then
//   SaveSequence over saveUnits() (default: one unit, ctx().RequestNum, with
//   saveStatements(requestNum, saveMode)) in one transaction, with the logbook
//   values of logbookValues() (options.logbookFinishedTime puts the finished
//   time in place of the LRA time; override for a seventh value) and the
//   reagent panel of reagents()
//   (PanelReagentSelection over a dialogs ReagentPanel; nullptr books nothing).
//   options.save chooses: verification before the statements in VerifyMode,
//   reagent booking after every unit or once, the failure message's style.
//   A form whose rows belong to several requests returns one unit per row.
//   A form with another save (Save_Widal) overrides runSave and runs its own
//   units through a SaveSequence.
// - No save overwrites another one unseen: Form_Load first remembers the
//   save stamp of the form's request, and once the form has filled
//   (resultsFilled) those of savedRequests() (default: the requests of
//   saveUnits()); every SaveSequence and SaveTransaction of the form is given
//   seenSaves(), claims the next stamps inside its transaction and is refused
//   ("This result was saved by ... after you opened it. ...", the form kept)
//   when another save came in; after a save the form has seen its own.
// - cmdExam(1) closes the form without saving; it needs no sample number.
// Forms that place their own buttons call wireActionButtons with them.
// The pieces are also usable alone: EnsureLogbookEntry, VerifyIfLogged,
// PostReagentConsumption, SaveTransaction (frame/transaction.h, given seenSaves()),
// ShowSignOff (frame/sign_off.h), HeaderDateTime.
#include "entry/result_form_base.h"
#include "forms/frame/result_header.h"
#include "forms/frame/save_sequence.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ui {
class CommandButton;
class Control;
class Frame;
}  // namespace ui

namespace lab {

struct FrameOptions {
    HeaderParts header;
    SampleNumberRule sampleNumber;
    NewResultClock clock = NewResultClock::Workstation;
    bool apostropheGuard = true;     // key preview on: ' becomes ` in every field
    bool printOnlyWhenAsked = false; // print only from cmdPrint (the cut-off form prints from every button)
    bool signOff = true;             // the sign-off dialog after a successful save
    bool loadSavedHeader = true;     // LoadFormMakerResult in Form_Load (forms reading their own row turn it off)
    bool headerIntoContext = true;   // the save copies the header into the RequestContext (else only logbookValues() reads it)
    bool logbookFinishedTime = false; // the logbook's second date-time is the header's finished time (else its LRA time)
    SaveRules save;
};

class ResultFormFrame : public ResultForm {
public:
    ResultFormFrame(const QString& formName, FrameOptions options, int unloadDuties = NoUnloadDuties);
    ~ResultFormFrame() override;

    // The result-form protocol; also callable by name.
    void Fill_Results() override {}
    virtual bool Save_Entries();
    virtual void Print_Result() {}

    // The first argument of the last SaveAndSignOff: True for cmdVerify and cmdPrint.
    bool VerifyRequested = false;

    ResultHeader header;
    const FrameOptions& frameOptions() const { return options_; }

    // The action area: the frame "For Med Tech" (fraMedTech) holding
    // cmdVerify and cmdPrint, cmdSave below it and cmdExam(1) "E&xit". Returns
    // the height used (twips).
    int buildActionButtons(int left, int top, ui::Container* in = nullptr);
    // fraMedTech with cmdVerify and cmdPrint alone, for a form that places its
    // own Save and Exit; returns the top of what goes below it (twips).
    int buildMedTechButtons(int left, int top, ui::Container* in = nullptr);
    static constexpr int kActionWidth = 1900;   // the action area's width
    static constexpr int kActionButton = 450;   // one button's height

    // For a form that places its own buttons (flat picture buttons, other
    // positions) under the shared names fraMedTech, cmdVerify, cmdPrint,
    // cmdSave and cmdExam(1): hooks their clicks to the driver and the exit.
    void wireActionButtons(ui::Control* save, ui::Control* verify, ui::Control* print, ui::Control* exit);

    // The button driver (cmdSave: False, False; cmdVerify: True, False; cmdPrint: True, True).
    void SaveAndSignOff(bool Verify, bool Print);

    ui::Frame* fraMedTech = nullptr;
    ui::CommandButton* cmdVerify = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    ui::CommandButton* cmdSave = nullptr;
    ui::CommandButton* cmdExit = nullptr;  // cmdExam(1)

protected:
    void Form_Load() override;
    void Form_KeyPress(int16_t& KeyAscii) override;
    void resultsFilled() override;

    // What the form saw of its requests' saves; every save of the form is given it.
    SeenSaves& seenSaves() { return seen_; }

    // --- hooks
    // Load step 2: lays out the form's result area.
    virtual void setupResultArea() {}
    // The remarks a new result starts with.
    virtual QString newResultRemarks() const { return {}; }
    // Load step 6: the reagent panel's choices.
    virtual void loadReagentChoices() {}
    // The reagent panel the save books from; nullptr: no booking.
    virtual const ReagentSelection* reagents() const { return nullptr; }
    // The mandatory fields, checked when a save starts; false stops the
    // save (the check has shown its message and moved the focus).
    virtual bool validateBeforeSave();
    // The save the driver runs (default Save_Entries).
    virtual bool runSave() { return Save_Entries(); }
    // The units of Save_Entries (default: the form's request with saveStatements).
    virtual std::vector<SaveUnit> saveUnits();
    // The form's own statements for one request.
    virtual void saveStatements(const QString& requestNum, int saveMode) {}
    // The requests a save of the filled form writes, whose saves it remembers
    // (default: those of saveUnits()); a form that builds its units only when
    // it saves lists them here.
    virtual QStringList savedRequests();
    // A new logbook row's values (default: submitted, LRA or finished time,
    // sample number as typed; from the RequestContext the header was captured into).
    virtual LogbookValues logbookValues() const;
    // The sign-off dialog for ctx().RequestNum (frmMedTech).
    virtual void showSignOff();

private:
    void rememberSaves(const QStringList& requestNums);
    FrameOptions options_;
    SeenSaves seen_;
};

}  // namespace lab
