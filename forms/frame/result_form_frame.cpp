/*
 * Carries a result form from loading to closing: it sets up the header and buttons, runs the save,
 * then shows the sign-off and prints. Each button click enters through SaveAndSignOff, which calls
 * virtual hooks that a form overrides, and the default save passes its units to a SaveSequence.
 * The options fixed at construction choose among the steps, while the header fields and the
 * RequestContext carry the values between them. The record of seen saves is filled during loading
 * and again once the results are filled, and must be in place before a save uses it.
 */
#include "forms/frame/result_form_frame.h"

#include "entry/loaders.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/frame/sign_off.h"
#include "platform/ui/boundary.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control.h"
#include "platform/ui/frame.h"
#include "platform/ui/text_box.h"

#include <exception>

namespace lab {

namespace {

constexpr int16_t kApostrophe = 39;
constexpr int16_t kBackTick = 96;

}  // namespace

// The parameter is moved into options_, so the body must read options_ and not options. The two
// methods added here let callers reach Save_Entries and Print_Result by name, and both refuse
// arguments.
ResultFormFrame::ResultFormFrame(const QString& formName, FrameOptions options, int unloadDuties)
    : ResultForm(formName, unloadDuties), options_(std::move(options)) {
    setBorderStyle(ui::vbBSNone);
    setKeyPreview(options_.apostropheGuard);
    addMethod(QStringLiteral("Save_Entries"), [this](com::Args& args) {
        requireArgs(args, 0, 0);
        return vb::Variant(Save_Entries());
    });
    addMethod(QStringLiteral("Print_Result"), [this](com::Args& args) {
        requireArgs(args, 0, 0);
        Print_Result();
        return vb::Variant();
    });
}

ResultFormFrame::~ResultFormFrame() = default;

// The frame is 2 * 450 + 480 = 1380 twips high. The buttons start at 300 and 810 inside it, so the
// second ends at 1260 and leaves a margin of 120.
int ResultFormFrame::buildMedTechButtons(int left, int top, ui::Container* in) {
    fraMedTech = add<ui::Frame>("fraMedTech", left, top, kActionWidth, 2 * kActionButton + 480, in);
    fraMedTech->setCaption("For Med Tech");
    cmdVerify = add<ui::CommandButton>("cmdVerify", 120, 300, kActionWidth - 240, kActionButton, fraMedTech);
    // A doubled ampersand shows as one, while a single one marks the access key, so this reads
    // "Verify & Save" with V as the key.
    cmdVerify->setCaption("&Verify && Save");
    cmdVerify->setToolTipText("For Med Tech");
    cmdPrint = add<ui::CommandButton>("cmdPrint", 120, 300 + kActionButton + 60, kActionWidth - 240, kActionButton,
                                      fraMedTech);
    cmdPrint->setCaption("Verify, Save && &Print ");
    cmdPrint->setToolTipText("For Med Tech");
    return top + fraMedTech->Height() + 120;
}

// With top 1400 the Med Tech frame ends at 2780, Save starts at 2900 and Exit at 3470. Exit ends
// at 3920, so the height returned is 2520.
int ResultFormFrame::buildActionButtons(int left, int top, ui::Container* in) {
    constexpr int kWidth = kActionWidth;
    constexpr int kButton = kActionButton;
    const int below = buildMedTechButtons(left, top, in);
    cmdSave = add<ui::CommandButton>("cmdSave", left + 120, below, kWidth - 240, kButton, in);
    cmdSave->setCaption("&Save");
    cmdSave->setToolTipText("For Clerk");
    cmdExit = addArray<ui::CommandButton>("cmdExam", 1, left + 120, below + kButton + 120, kWidth - 240, kButton, in);
    cmdExit->setCaption("E&xit");
    wireActionButtons(cmdSave, cmdVerify, cmdPrint, cmdExit);
    return below + 2 * kButton + 120 - top;
}

// A button the form does not have may be passed as nullptr and is skipped.
void ResultFormFrame::wireActionButtons(ui::Control* save, ui::Control* verify, ui::Control* print,
                                        ui::Control* exit) {
    if (save) save->Click = [this] { SaveAndSignOff(false, false); };
    if (verify) verify->Click = [this] { SaveAndSignOff(true, false); };
    if (print) print->Click = [this] { SaveAndSignOff(true, true); };
    if (exit) {
        // Leaving is always possible, also from an empty sample number (the form has no close box).
        exit->setCausesValidation(false);
        exit->Click = [this] { Unload(); };
    }
}

void ResultFormFrame::rememberSaves(const QStringList& requestNums) {
    const auto& db = ctx().Connection;
    if (!db) return;  // a form without a connection saves nothing
    for (const QString& request : requestNums) seen_.remember(*db, request);
}

void ResultFormFrame::Form_Load() {
    // Before anything of the request is read: a save after this one is one the form has not seen.
    seen_.clear();
    rememberSaves({ctx().RequestNum});
    SetMedTechFrame(*this);
    setupResultArea();
    if (options_.loadSavedHeader) LoadFormMakerResult();
    const RequestContext& c = ctx();
    const vb::DateTime clock =
        options_.clock == NewResultClock::Server ? GetServerDate() : vb::DateTime::now();
    // A request without a saved header shows a new result, never the zero date.
    if ((c.EditMode || c.VerifyMode) && hasSavedResultHeader(c))
        header.showSaved(clock);
    else
        header.showNew(clock, newResultRemarks());
    loadReagentChoices();
}

// KeyAscii is a reference, so changing it here replaces the typed character.
void ResultFormFrame::Form_KeyPress(int16_t& KeyAscii) {
    if (options_.apostropheGuard && KeyAscii == kApostrophe) KeyAscii = kBackTick;
}

bool ResultFormFrame::validateBeforeSave() { return !header.refuseEmptySampleNumber(options_.sampleNumber); }

void ResultFormFrame::SaveAndSignOff(bool Verify, bool Print) {
    // A mandatory field left empty stops the save before anything is disabled.
    if (!validateBeforeSave()) return;
    setMousePointer(ui::vbHourglass);
    SetActionButtons(*this, false);
    // Set before runSave, because Save_Entries reads it to decide on the verification.
    VerifyRequested = Verify;
    const bool saved = runSave();
    if (saved) {
        // The save is committed: a failing sign-off or print is shown and the form still closes.
        try {
            // Both steps share one try, so a sign-off that throws also skips the printout.
            if (options_.signOff) showSignOff();
            // With printOnlyWhenAsked off, a successful save from any of the three buttons prints;
            // with it on, only a call with Print true does.
            if (!options_.printOnlyWhenAsked || Print) Print_Result();
        } catch (const std::exception& e) {
            setMousePointer(ui::vbDefault);
            ui::showError(e);
        }
    }
    setMousePointer(ui::vbDefault);
    if (saved) {
        Unload();
    } else {
        // What was typed stays; the user may correct it and save again, or exit.
        SetActionButtons(*this, true);
    }
}

// The form's own request always comes first. With the default units it is listed twice and simply
// remembered again.
void ResultFormFrame::resultsFilled() {
    QStringList requests{ctx().RequestNum};
    requests += savedRequests();
    rememberSaves(requests);
}

// Builds the units only to read their request numbers and never runs them. saveUnits is therefore
// also called when the form is filled, so an override must not write anything while building its
// units.
QStringList ResultFormFrame::savedRequests() {
    QStringList requests;
    for (const SaveUnit& unit : saveUnits()) requests.append(unit.requestNum);
    return requests;
}

std::vector<SaveUnit> ResultFormFrame::saveUnits() {
    // Copied into the unit, so the statements stay tied to this request even if the context
    // changes before they run.
    const QString request = ctx().RequestNum;
    return {SaveUnit{request, [this, request](int saveMode) { saveStatements(request, saveMode); }}};
}

// The finished time option is tested first and wins over headerIntoContext. The last branch reads
// the context, so it needs header.capture() to have run before; the first two read the header
// fields directly.
LogbookValues ResultFormFrame::logbookValues() const {
    if (options_.logbookFinishedTime)
        return LogbookValues{header.submitted().value(), header.finished().value(), header.txtAccNum->Text(),
                             std::nullopt};
    if (!options_.headerIntoContext)
        return LogbookValues{header.submitted().value(), header.lra().value(), header.txtAccNum->Text(), std::nullopt};
    const RequestContext& c = ctx();
    return LogbookValues{c.SampleSubmitted, c.LRATime, c.AccessionNum, std::nullopt};
}

bool ResultFormFrame::Save_Entries() {
    setMousePointer(ui::vbHourglass);
    LogbookValues logbook;
    try {
        if (options_.headerIntoContext) header.capture();
        logbook = logbookValues();  // a picker text that does not convert fails the save here
    } catch (const std::exception& e) {
        ShowSaveFailure(e, options_.save.failureMessage);
        return false;
    }
    SaveSequence sequence(seen_, options_.save);
    // reagents() is asked only when booking is switched on; otherwise the sequence receives
    // nullptr and books nothing.
    const bool ok = sequence.run(saveUnits(), VerifyRequested, logbook,
                                 options_.save.reagentBooking ? reagents() : nullptr);
    if (ok) setMousePointer(ui::vbDefault);
    return ok;
}

void ResultFormFrame::showSignOff() { ShowSignOff(ctx().RequestNum); }

}  // namespace lab
