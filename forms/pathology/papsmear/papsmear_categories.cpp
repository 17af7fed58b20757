// frmPapsmear: the five category strings read from the screen and put back
// on it through the category-string codec. A choice is set as a user's
// click sets it, parent before its block, so the click rules run for every
// value that changes and leave the dependent controls consistent.
#include "forms/pathology/papsmear/choice_controls.h"
#include "forms/pathology/papsmear/frm_papsmear.h"

#include "platform/ui/check_box.h"
#include "platform/ui/constants.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

namespace lab {

namespace {

// N comes from the flags of the codec struct. The controls are set from index 0 upward, so the
// click rule of an earlier control has already run when the next one is set.
template <class Controls, std::size_t N>
void setAll(Controls& controls, const std::array<bool, N>& on) {
    // A choice added only to the screen or only to the codec stops the build here, instead of the
    // loop running past the shorter array.
    static_assert(std::tuple_size_v<Controls> == N);
    for (std::size_t i = 0; i < N; ++i) setChosen(controls[i], on[i]);
}

// The result takes its length from the control array, so the four boxes of chkSpecimen give an
// std::array<bool, 4>, which must be the type of the codec field it is assigned to. Flag i is
// control i, the same pairing setAll uses on the way back.
template <class Controls>
auto chosen(const Controls& controls) {
    std::array<bool, std::tuple_size_v<Controls>> on{};
    for (std::size_t i = 0; i < on.size(); ++i) on[i] = isChosen(controls[i]);
    return on;
}

// Decodes a stored string; one that cannot be read is named to the user
// and its column's default is decoded in its place.
template <class T>
T readable(std::optional<T> (*decode)(const QString&), const QString& stored, const QString& fallback,
           const char* column) {
    if (std::optional<T> value = decode(stored)) return *value;
    // The message comes up once for each unreadable string, so a report with two bad columns shows
    // two messages, each before its own defaults reach the screen.
    ui::MsgBox(QStringLiteral("The saved %1 of this report cannot be read: it shows the default choices. "
                              "Check them and save the report again.")
                   .arg(QString::fromLatin1(column)),
               ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Pap Smear Result"));
    // The result is dereferenced without a test, so the fallback must be a string this same
    // decoder accepts. showCategoryStrings passes the matching member of
    // defaultPapCategoryStrings; a change to a default or to its decoder has to keep the two in
    // step.
    return *decode(fallback);
}

}  // namespace

PapSpecimen frmPapsmear::specimenOnScreen() const { return {chosen(chkSpecimen)}; }

PapAdequacy frmPapsmear::adequacyOnScreen() const {
    PapAdequacy a;
    a.condition = chosen(optCondition);
    // The text is read whichever condition is chosen. generalCategoryOnScreen reads the same box
    // as inflammationText, so one typed reason goes into both structs.
    a.limitedReason = txtSatisfactory->Text();
    a.unsatisfactoryReason = chosen(chkUnsatisfactory);
    return a;
}

// Reads every control of the block whether it is enabled or not: closing a block through the
// enabling procedures does not untick its boxes, so earlier ticks are still returned here.
PapGeneralCategory frmPapsmear::generalCategoryOnScreen() const {
    PapGeneralCategory g;
    g.general = chosen(optGeneral);
    g.infection = chosen(chkBCCinfection);
    g.infectionOther = txtBCCother->Text();
    g.reactive = chosen(chkBCCreactive);
    g.reactiveOther = txtBCCreactive->Text();
    g.inflammationText = txtSatisfactory->Text();
    g.atrophyText = txtAtrophy->Text();
    g.squamousChoice = chosen(optSquamos);
    return g;
}

// The index of a box is its only link to a field: 0 low grade, 1 high grade, 2 carcinoma, 3
// endometrial cells, 4 atypical glandular, 5 adenocarcinoma, 6 non-epithelial. applySquamous and
// the parent rules in wireRules use the same numbers, so a reordering must be made in all three.
// Child choices are read even when their parent box is off.
PapSquamous frmPapsmear::squamousOnScreen() const {
    PapSquamous s;
    s.lowGrade = isChosen(chkSquamous[0]);
    s.lowGradeChoice = chosen(optLowgrade);
    s.highGrade = isChosen(chkSquamous[1]);
    s.highGradeChoice = chosen(optHighgrade);
    s.carcinoma = isChosen(chkSquamous[2]);
    s.endometrialCells = isChosen(chkSquamous[3]);
    s.endometrialChoice = chosen(optEndometrial);
    s.atypicalGlandular = isChosen(chkSquamous[4]);
    s.adenocarcinoma = isChosen(chkSquamous[5]);
    s.adenocarcinomaChoice = chosen(optAdenocarcinoma);
    s.nonEpithelial = isChosen(chkSquamous[6]);
    s.nonEpithelialText = txtNonemn->Text();
    return s;
}

// The four chkhormonaleva boxes map to named fields rather than to an array, because the second
// and fourth each have a text of their own. applyHormonal must keep the same indices.
PapHormonal frmPapsmear::hormonalOnScreen() const {
    PapHormonal h;
    h.maturation = isChosen(chkMaturation);
    h.maturationIndex = txtMaturationIndex->Text();
    h.hormonal = chosen(optHormonal);
    h.cervicalSpecimen = isChosen(chkhormonaleva[0]);
    h.inflammation = isChosen(chkhormonaleva[1]);
    h.inflammationText = txtInflammation->Text();
    h.insufficientHistory = isChosen(chkhormonaleva[2]);
    h.other = isChosen(chkhormonaleva[3]);
    h.otherText = txtHormonalEva->Text();
    h.proportionsGiven = isChosen(chkHormonal);
    h.parabasals = txtparabais->Text();
    h.intermediates = txtIntermediates->Text();
    h.superficials = txtsuperficials->Text();
    return h;
}

// The initialisers fill PapCategoryStrings by position. All five members are QString, so two
// swapped calls would still compile and would store each string under the other's column.
PapCategoryStrings frmPapsmear::categoryStrings() const {
    return {EncodePapSpecimen(specimenOnScreen()), EncodePapAdequacy(adequacyOnScreen()),
            EncodePapGeneralCategory(generalCategoryOnScreen()), EncodePapSquamous(squamousOnScreen()),
            EncodePapHormonal(hormonalOnScreen())};
}

void frmPapsmear::applySpecimen(const PapSpecimen& s) { setAll(chkSpecimen, s.site); }

// The condition goes first because its click rule enables or disables the unsatisfactory reasons
// that are set after it.
void frmPapsmear::applyAdequacy(const PapAdequacy& a) {
    setAll(optCondition, a.condition);
    // This is a first value only: applyGeneralCategory, which runs next, replaces it when the
    // stored inflammation note is not empty.
    txtSatisfactory->setText(a.limitedReason);
    setAll(chkUnsatisfactory, a.unsatisfactoryReason);
}

// The general choice goes first, since its click rule opens one descriptive block and closes the
// other. Ticking infection box 4 then enables txtBCCother before its text is set.
void frmPapsmear::applyGeneralCategory(const PapGeneralCategory& g) {
    setAll(optGeneral, g.general);
    setAll(chkBCCinfection, g.infection);
    txtBCCother->setText(g.infectionOther);
    setAll(chkBCCreactive, g.reactive);
    txtBCCreactive->setText(g.reactiveOther);
    // One box for two fields: an empty inflammation note keeps the "limited by" reason just read.
    if (!g.inflammationText.isEmpty()) txtSatisfactory->setText(g.inflammationText);
    txtAtrophy->setText(g.atrophyText);
    setAll(optSquamos, g.squamousChoice);
}

// Each parent box is set just before its own choices: a stored low grade first ticks box 0, whose
// rule enables optLowgrade, and only then is the stored grade chosen. Boxes 2 and 4 have no
// dependent controls.
void frmPapsmear::applySquamous(const PapSquamous& s) {
    setChosen(chkSquamous[0], s.lowGrade);
    setAll(optLowgrade, s.lowGradeChoice);
    setChosen(chkSquamous[1], s.highGrade);
    setAll(optHighgrade, s.highGradeChoice);
    setChosen(chkSquamous[2], s.carcinoma);
    setChosen(chkSquamous[3], s.endometrialCells);
    setAll(optEndometrial, s.endometrialChoice);
    setChosen(chkSquamous[4], s.atypicalGlandular);
    setChosen(chkSquamous[5], s.adenocarcinoma);
    setAll(optAdenocarcinoma, s.adenocarcinomaChoice);
    setChosen(chkSquamous[6], s.nonEpithelial);
    txtNonemn->setText(s.nonEpithelialText);
}

void frmPapsmear::applyHormonal(const PapHormonal& h) {
    // Must come before optHormonal: the rule of this box clears all three hormonal choices when it
    // goes from ticked to unticked, which would wipe choices already restored.
    setChosen(chkMaturation, h.maturation);
    txtMaturationIndex->setText(h.maturationIndex);
    setAll(optHormonal, h.hormonal);
    setChosen(chkhormonaleva[0], h.cervicalSpecimen);
    setChosen(chkhormonaleva[1], h.inflammation);
    txtInflammation->setText(h.inflammationText);
    setChosen(chkhormonaleva[2], h.insufficientHistory);
    setChosen(chkhormonaleva[3], h.other);
    txtHormonalEva->setText(h.otherText);
    // Must come after optHormonal: the click rule of each hormonal choice disables fraMaturation,
    // and ticking this box enables it again. In the other order a report with proportions would
    // reopen with its frame disabled.
    setChosen(chkHormonal, h.proportionsGiven);
    txtparabais->setText(h.parabasals);
    txtIntermediates->setText(h.intermediates);
    txtsuperficials->setText(h.superficials);
}

void frmPapsmear::showCategoryStrings(const PapCategoryStrings& stored) {
    // Each string is read whole before anything of it reaches the screen.
    const PapCategoryStrings d = defaultPapCategoryStrings();
    // Each category is decoded and applied by itself, so an unreadable string costs only its own
    // block and the other four still show what was saved.
    applySpecimen(readable(&DecodePapSpecimen, stored.specimen, d.specimen, "Specimen"));
    applyAdequacy(readable(&DecodePapAdequacy, stored.adequacy, d.adequacy, "SpAdequacy"));
    // Must follow applyAdequacy, because both write txtSatisfactory. With a limited reason "blood"
    // and an inflammation note "severe" the box ends with "severe"; with an empty note it keeps
    // "blood".
    applyGeneralCategory(
        readable(&DecodePapGeneralCategory, stored.generalCategory, d.generalCategory, "Generalcategory"));
    applySquamous(readable(&DecodePapSquamous, stored.squamous, d.squamous, "Squamous"));
    applyHormonal(readable(&DecodePapHormonal, stored.hormonal, d.hormonal, "HormoneEval"));
}

}  // namespace lab
