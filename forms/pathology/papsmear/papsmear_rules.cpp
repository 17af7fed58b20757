// frmPapsmear: the enabling procedures and the click and Enter rules that
// keep the dependent choices reachable only under their parent choice.
#include "forms/pathology/papsmear/frm_papsmear.h"

#include "platform/controls/tab_control.h"
#include "platform/ui/check_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {

constexpr int16_t kEnter = 13;
// Tab indexes count from zero, so Screen 1 is tab 0 and Screen 2 is tab 1.
constexpr int kScreen1 = 0;
constexpr int kScreen2 = 1;

template <class Array>
void enableAll(Array& controls, bool on) {
    for (auto* c : controls) c->setEnabled(on);
}

// Only a Value of exactly 1 counts as ticked, the same test the click rules use.
template <class Array>
bool anyChecked(const Array& boxes) {
    for (const auto* b : boxes)
        if (b->Value() == 1) return true;
    return false;
}

// Enter (and only Enter) runs `action`; the key goes no further.
void onEnter(ui::Control* c, std::function<void()> action) {
    // KeyPress holds one handler, so calling this again for the same control replaces the earlier
    // action. The action is moved into the handler because it must outlive wireRules.
    c->KeyPress = [action = std::move(action)](int16_t& KeyAscii) {
        if (KeyAscii != kEnter) return;
        // KeyAscii is a reference to the caller's key. It is zeroed before the action runs, so the
        // key is already used up when the focus moves to another control.
        KeyAscii = 0;
        action();
    };
}

}  // namespace

// Like the other enabling procedures this changes only whether the controls can be reached. Ticks
// already made stay, and categoryStrings goes on reading them.
void frmPapsmear::EnableUnsatisfactoryReasons(bool on) { enableAll(chkUnsatisfactory, on); }

// Frames and boxes are switched together, since a control in a disabled frame cannot be used even
// if it is enabled itself. txtBCCother is left to the rule of infection box 4, and txtSatisfactory
// is left alone because the adequacy choice on Screen 1 uses it too.
void frmPapsmear::EnableBenignChanges(bool on) {
    enableAll(chkBCCinfection, on);
    enableAll(chkBCCreactive, on);
    fraC[0]->setEnabled(on);
    fraBCCinfection->setEnabled(on);
    fraBCCreactive->setEnabled(on);
}

void frmPapsmear::EnableEpithelialAbnormalities(bool on) {
    enableAll(optSquamos, on);
    fraC[1]->setEnabled(on);
}

// Switches the boxes only; their frame fraDueTo is switched beside this call in the hormonal rule.
void frmPapsmear::EnableHormonalReasons(bool on) { enableAll(chkhormonaleva, on); }
void frmPapsmear::EnableLowGrade(bool on) { enableAll(optLowgrade, on); }
void frmPapsmear::EnableHighGrade(bool on) { enableAll(optHighgrade, on); }
void frmPapsmear::EnableEndometrialOptions(bool on) { enableAll(optEndometrial, on); }
void frmPapsmear::EnableAdenocarcinomaTypes(bool on) { enableAll(optAdenocarcinoma, on); }
void frmPapsmear::EnableNonEpithelialText(bool on) { txtNonemn->setEnabled(on); }

void frmPapsmear::focusOnTab(ui::Control* target, int tab) {
    // A disabled target (or one in a disabled frame) takes no focus, and its tab stays hidden.
    if (!target->Enabled() || !target->widget()->isEnabled()) return;
    // The tab has to be showing before the focus is asked for, as a control on a hidden page
    // cannot take it.
    if (sstbPapSmear->Tab() != tab) sstbPapSmear->setTab(tab);
    if (target->canFocus()) target->SetFocus();
}

// The frame is enabled first because focusOnTab turns away a target whose frame is disabled; in
// the other order the first Enter would do nothing.
void frmPapsmear::enableFraBAndGoToGeneral() {
    fraB->setEnabled(true);
    focusOnTab(optGeneral[0], kScreen1);
}

// Each control has one Click handler, assigned here. The same handlers run when a stored report is
// put on the screen, so a rule added here also acts during loading and must fit the order of the
// apply methods.
void frmPapsmear::wireRules() {
    // Specimen adequacy: the reasons belong to the two conditions that are not plainly satisfactory.
    optCondition[0]->Click = [this] { EnableUnsatisfactoryReasons(false); };
    optCondition[1]->Click = [this] { EnableUnsatisfactoryReasons(true); };
    optCondition[2]->Click = [this] { EnableUnsatisfactoryReasons(true); };
    onEnter(optCondition[0], [this] { enableFraBAndGoToGeneral(); });
    onEnter(optCondition[1], [this] { focusOnTab(txtSatisfactory, kScreen2); });
    onEnter(optCondition[2], [this] { focusOnTab(chkUnsatisfactory[0], kScreen1); });
    for (ui::CheckBox* reason : chkUnsatisfactory)
        onEnter(reason, [this] {
            // With none of the five reasons ticked, Enter is swallowed and the focus stays where
            // it is.
            if (anyChecked(chkUnsatisfactory)) enableFraBAndGoToGeneral();
        });
    onEnter(txtSatisfactory, [this] { enableFraBAndGoToGeneral(); });

    // General categorization opens the descriptive diagnosis that belongs to it.
    optGeneral[0]->Click = [this] {
        fraC[1]->setEnabled(false);
        EnableBenignChanges(false);
        EnableEpithelialAbnormalities(false);
    };
    // Choice 1 opens the benign block and closes the epithelial one, choice 2 does the reverse and
    // choice 0 closes both, so these rules leave at most one block open.
    optGeneral[1]->Click = [this] {
        fraC[1]->setEnabled(false);
        EnableBenignChanges(true);
        EnableEpithelialAbnormalities(false);
    };
    optGeneral[2]->Click = [this] {
        fraC[1]->setEnabled(true);
        EnableBenignChanges(false);
        EnableEpithelialAbnormalities(true);
    };
    onEnter(optGeneral[1], [this] { focusOnTab(chkBCCinfection[0], kScreen2); });
    onEnter(optGeneral[2], [this] { focusOnTab(optSquamos[0], kScreen2); });
    // All five boxes get the same handler, and it looks only at box 4, so a click on box 0 just
    // repeats the state the text box already has.
    for (ui::CheckBox* infection : chkBCCinfection)
        infection->Click = [this] { txtBCCother->setEnabled(chkBCCinfection[4]->Value() == 1); };

    // Squamous lesions: each parent box opens its own choices.
    auto parent = [this](int index, void (frmPapsmear::*enable)(bool)) {
        // The index and the member pointer are captured by value, because the handler is called
        // long after this local helper is gone.
        chkSquamous[index]->Click = [this, index, enable] { (this->*enable)(chkSquamous[index]->Value() == 1); };
    };
    parent(0, &frmPapsmear::EnableLowGrade);
    parent(1, &frmPapsmear::EnableHighGrade);
    parent(3, &frmPapsmear::EnableEndometrialOptions);
    parent(5, &frmPapsmear::EnableAdenocarcinomaTypes);
    parent(6, &frmPapsmear::EnableNonEpithelialText);

    // Hormonal evaluation.
    chkMaturation->Click = [this] {
        // Ticking the box changes nothing else; only unticking it goes on to clear the three
        // hormonal choices.
        if (chkMaturation->Value() == 1) return;
        for (ui::OptionButton* o : optHormonal) o->setValue(false);
    };
    chkHormonal->Click = [this] { fraMaturation->setEnabled(chkHormonal->Value() == 1); };
    // All three hormonal choices close the proportions frame, which opens again through a click
    // that ticks chkHormonal. Only the third choice passes true and so opens the reasons. The
    // handlers keep their own copies of this helper.
    auto hormonalChoice = [this](bool notPossible) {
        EnableHormonalReasons(notPossible);
        fraMaturation->setEnabled(false);
        fraDueTo->setEnabled(notPossible);
    };
    optHormonal[0]->Click = [hormonalChoice] { hormonalChoice(false); };
    optHormonal[1]->Click = [hormonalChoice] { hormonalChoice(false); };
    optHormonal[2]->Click = [hormonalChoice] { hormonalChoice(true); };
}

}  // namespace lab
