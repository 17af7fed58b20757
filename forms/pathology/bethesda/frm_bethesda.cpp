/*
 * Builds a small form with two option buttons and opens the result form that matches the choice.
 * cmdUse_Click turns the choice into a value type, stores it in the shared request context and
 * opens the class that chosenFormClass names for it. The form is registered under its class name
 * both by a static object and by registerBethesdaForm.
 */
#include "forms/pathology/bethesda/frm_bethesda.h"

#include "entry/form_registry.h"
#include "entry/request_context.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"

namespace lab {

namespace {

constexpr int kChosenTop = 2700;
constexpr int kChosenLeft = 0;
constexpr ui::Color kHeaderBack = 0x804000;  // &HBBGGRR: dark blue
constexpr ui::Color kWhite = 0xFFFFFF;

}  // namespace

QString chosenFormClass(const QString& valueType) {
    return valueType == QLatin1String("P") ? QStringLiteral("frmPapsmear") : QStringLiteral("frmHistopath");
}

frmBethesda::frmBethesda() : ResultForm(QStringLiteral("frmBethesda")) { buildControls(); }

frmBethesda::~frmBethesda() = default;

void frmBethesda::buildControls() {
    setCaption(QStringLiteral("Paps Smear Form Choices"));
    setBorderStyle(ui::vbFixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(ui::vbStartUpScreen);
    setClientSize(4680, 3150);

    auto* fraHeader = add<ui::Frame>("fraHeader", 0, 0, 4680, 780);
    fraHeader->setBackColor(kHeaderBack);
    lblHeader = addArray<ui::Label>("lblHeader", 0, 240, 240, 4200, 360, fraHeader);
    lblHeader->setCaption(QStringLiteral("Paps Smear Result Entry"));
    lblHeader->setFontBold(true);
    lblHeader->setFontSize(12);
    lblHeader->setForeColor(kWhite);
    lblHeader->setBackStyle(0);

    fraChoose = add<ui::Frame>("fraChoose", 240, 900, 4200, 1260);
    optBethesda = addArray<ui::OptionButton>("optChoice", 0, 360, 240, 3600, 375, fraChoose);
    optBethesda->setCaption(QStringLiteral("Bethesda Form Format"));
    optHistopath = addArray<ui::OptionButton>("optChoice", 1, 360, 720, 3600, 375, fraChoose);
    optHistopath->setCaption(QStringLiteral("Histopath Form Format"));
    // One option is set from the start, so cmdUse_Click yields "P" unless the user switches.
    optBethesda->setValue(true);

    cmdUse = add<ui::CommandButton>("cmdUse", 1140, 2340, 2400, 555);
    cmdUse->setCaption(QStringLiteral("&Use Form Format"));
    cmdUse->setDefault(true);
    cmdUse->Click = [this] { cmdUse_Click(); };
}

void frmBethesda::cmdUse_Click() {
    // Only the first option is read; whenever it is off the type is "H".
    const QString valueType = optBethesda->Value() ? QStringLiteral("P") : QStringLiteral("H");
    // Stored before the form is created, because that form reads the request itself and must find
    // the new type there.
    ctx().ValueType = valueType;
    // Returns when the user has closed it; one that failed to fill is released
    // and its error shown, and the user may choose again or close.
    openResultForm(*createFormClass(chosenFormClass(valueType)), kChosenTop, kChosenLeft);
    // Comes after the call returns, so the chooser stays loaded while the chosen form is open.
    Unload();
}

void registerBethesdaForm() {
    registerFormClass(QStringLiteral("frmBethesda"), formFactory<frmBethesda>());
}

// Constructed during static initialization, with the same name and factory that
// registerBethesdaForm passes.
static const FormClassRegistration registration("frmBethesda", formFactory<frmBethesda>());

}  // namespace lab
