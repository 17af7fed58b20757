/*
 * Builds three pairs of code and name boxes for the reader, the physician and the resident, and
 * fills them from a doctor search. Enter in a code box searches for the typed code; the "..."
 * button searches with an empty code, unless the style passes the resident's. build must run
 * first, since it sets the control pointers that fillFromRequest, showSaved and the Select methods
 * use. Physician and resident share selectWithFreeText, where the code "0" opens the name box for
 * typing instead of searching; the reader has no such path.
 */
#include "forms/pathology/doctor_pickers/doctor_pickers.h"

#include "dialogs/dialog_queries.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "platform/com/dispatch.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

namespace lab {

namespace {

constexpr int16_t kEnter = 13;
constexpr int kGroupHeight = 660;
constexpr int kBox = 315;
constexpr int kCodeWidth = 1000;
constexpr int kButtonWidth = 375;

// Carries the controls of one group from buildGroup to build, which copies the pointers into the
// members.
struct Group {
    ui::Frame* frame;
    ui::TextBox* code;
    ui::CommandButton* button;
    ui::TextBox* name;
};

Group buildGroup(ui::Form& form, const char* frameName, const QString& caption, const char* codeName,
                 const char* buttonName, const char* nameName, int left, int top, int width, ui::Container* in) {
    auto* frame = form.add<ui::Frame>(QString::fromLatin1(frameName), left, top, width, kGroupHeight, in);
    frame->setCaption(caption);
    auto* code = form.add<ui::TextBox>(QString::fromLatin1(codeName), 120, 240, kCodeWidth, kBox, frame);
    code->setEnterMovesNext(false);  // Enter runs the look-up
    auto* button = form.add<ui::CommandButton>(QString::fromLatin1(buttonName), 120 + kCodeWidth + 30, 240,
                                               kButtonWidth, kBox, frame);
    button->setCaption(QStringLiteral("..."));
    // The name box takes the rest of the frame: it starts at 120 + 1000 + 30 + 375 + 60 = 1585, so
    // a frame width of 6000 leaves it 6000 - 1585 - 120 = 4295.
    const int nameLeft = 120 + kCodeWidth + 30 + kButtonWidth + 60;
    auto* name = form.add<ui::TextBox>(QString::fromLatin1(nameName), nameLeft, 240, width - nameLeft - 120, kBox,
                                       frame);
    // Closed to typing because the name comes from the look-up; selectWithFreeText opens it for
    // the code "0".
    name->setEnabled(false);
    name->setLocked(true);
    name->setEnterMovesNext(false);
    return {frame, code, button, name};
}

}  // namespace

FoundDoctor DoctorSearch(const QString& code) {
    const com::DispatchPtr server = ctx().SearchServer;
    // Raised as an error, since an empty result would make the callers report an invalid doctor.
    if (!server) throw vb::Error::of(vb::err::ObjectNotSet);
    com::Args args{vb::Variant(int16_t(6)), vb::Variant(code), vb::Variant(QStringLiteral("A"))};
    const com::DispatchPtr found = com::dispatchOf(server->invoke(QStringLiteral("showSearchForm"), args));
    if (!found) throw vb::Error::of(vb::err::ObjectNotSet);
    return {vb::CStr(found->get(QStringLiteral("DoctorID"))), vb::CStr(found->get(QStringLiteral("Doctor")))};
}

void ShowInvalidDoctor() {
    ui::MsgBox(QStringLiteral("Invalid Doctor!"), ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Invalid Code"));
}

DoctorPickers::Style DoctorPickers::histopathStyle() {
    Style s;
    s.physicianCaption = QStringLiteral("Physician");
    s.residentCaption = QStringLiteral("Resident Doctor");
    s.residentShown = false;
    s.physicianNameHandlers = true;
    return s;
}

DoctorPickers::DoctorPickers(Style style) : style_(std::move(style)) {}

int DoctorPickers::build(ui::Form& form, int left, int top, int width, ui::Container* in) {
    form_ = &form;
    const Group reader = buildGroup(form, "fraReader", style_.readerCaption, "txtDoctorID", "cmdBrowseDoctor",
                                    "txtDoctorName", left, top, width, in);
    const Group physician = buildGroup(form, "fraPhysician", style_.physicianCaption, "txtPhysicianID",
                                       "cmdPhysician", "txtPhysician", left, top + kGroupHeight + 60, width, in);
    // Two groups of 660 with a gap of 60 after each put this 1440 below top; the group is built
    // here even when it stays hidden.
    const int residentTop = top + 2 * (kGroupHeight + 60);
    const Group resident = buildGroup(form, "fraResident", style_.residentCaption, "txtResidentID", "cmdResident",
                                      "txtResidentName", left, residentTop, width, in);
    fraReader = reader.frame;
    txtDoctorID = reader.code;
    cmdBrowseDoctor = reader.button;
    txtDoctorName = reader.name;
    fraPhysician = physician.frame;
    txtPhysicianID = physician.code;
    cmdPhysician = physician.button;
    txtPhysician = physician.name;
    fraResident = resident.frame;
    txtResidentID = resident.code;
    cmdResident = resident.button;
    txtResidentName = resident.name;
    // A hidden group only carries the request's resident into the save.
    fraResident->setVisible(style_.residentShown);
    if (!style_.residentShown) {
        txtResidentID->setTabStop(false);
        cmdResident->setTabStop(false);
    }
    // Needs the member pointers set above, as it attaches the handlers through them.
    wire();
    const int groups = style_.residentShown ? 3 : 2;
    // The height taken up, without a hidden resident group: 3 * 660 + 2 * 60 = 2100 with the
    // resident shown, 2 * 660 + 60 = 1380 without.
    return groups * kGroupHeight + (groups - 1) * 60;
}

void DoctorPickers::wire() {
    // The handlers capture this, so the object must stay in place as long as the controls can
    // raise events.
    txtDoctorID->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii != kEnter) return;
        // Clearing the code swallows the Enter key, so the box does not process it as well.
        KeyAscii = 0;
        SelectPathologist(txtDoctorID->Text());
        nextField();  // also after "Invalid Doctor!"
    };
    txtPhysicianID->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii != kEnter) return;
        KeyAscii = 0;
        // No nextField here: selectWithFreeText moves on itself, and only after a doctor was
        // found.
        SelectPhysician(txtPhysicianID->Text());
    };
    txtResidentID->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii != kEnter) return;
        KeyAscii = 0;
        SelectResident(txtResidentID->Text());
    };
    cmdBrowseDoctor->Click = [this] { SelectPathologist(QString()); };
    cmdPhysician->Click = [this] { SelectPhysician(QString()); };
    cmdResident->Click = [this] {
        SelectResident(style_.residentButtonPassesCode ? txtResidentID->Text() : QString());
    };
    if (style_.physicianNameHandlers) {
        txtPhysician->setEnterMovesNext(true);
        txtPhysician->GotFocus = [] { SelectActiveText(); };
    }
}

void DoctorPickers::fillFromRequest() {
    const RequestContext& c = ctx();
    txtDoctorID->setText(c.ReaderID);
    // The name is set only beside a code; with an empty code the name box keeps what it showed.
    if (!txtDoctorID->Text().isEmpty()) txtDoctorName->setText(c.Reader);
    txtPhysicianID->setText(c.PhysicianID);
    if (!txtPhysicianID->Text().isEmpty()) txtPhysician->setText(c.Physician);
    txtResidentID->setText(c.ResidentID);
    if (!txtResidentID->Text().isEmpty()) txtResidentName->setText(c.Resident);
}

void DoctorPickers::showSaved(const QueryRows& saved) {
    const auto group = [&saved](ui::TextBox* code, ui::TextBox* name, const char* codeColumn, const char* nameColumn) {
        // A null code leaves both boxes alone, so values from fillFromRequest survive if it ran
        // before.
        if (saved.value(0, QString::fromLatin1(codeColumn)).isNull()) return;
        code->setText(saved.text(0, QString::fromLatin1(codeColumn)));
        name->setText(saved.text(0, QString::fromLatin1(nameColumn)));
    };
    group(txtDoctorID, txtDoctorName, "ReaderID", "Reader");
    group(txtPhysicianID, txtPhysician, "PhysicianID", "Physician");
    group(txtResidentID, txtResidentName, "ResidentID", "Resident");
}

void DoctorPickers::SelectPathologist(const QString& code) {
    const FoundDoctor found = DoctorSearch(code);
    // An empty ID means no doctor was found; both boxes keep their former text.
    if (found.doctorId.isEmpty()) {
        ShowInvalidDoctor();
        return;
    }
    txtDoctorID->setText(found.doctorId);
    txtDoctorName->setText(found.doctor);
}

void DoctorPickers::SelectPhysician(const QString& code) { selectWithFreeText(txtPhysicianID, txtPhysician, code); }

void DoctorPickers::SelectResident(const QString& code) { selectWithFreeText(txtResidentID, txtResidentName, code); }

void DoctorPickers::selectWithFreeText(ui::TextBox* codeBox, ui::TextBox* nameBox, const QString& code) {
    // The code box decides, not the argument: "..." also unlocks on a "0".
    if (codeBox->Text() == QLatin1String("0")) {
        // Enabled before the focus is asked for, because the box is built disabled.
        nameBox->setEnabled(true);
        nameBox->setLocked(false);
        if (nameBox->canFocus()) nameBox->SetFocus();
        return;
    }
    const FoundDoctor found = DoctorSearch(code);
    if (found.doctorId.isEmpty()) {
        ShowInvalidDoctor();
        return;
    }
    codeBox->setText(found.doctorId);
    nameBox->setText(found.doctor);
    nextField();
}

void DoctorPickers::nextField() {
    // Before build there is no form, and the call does nothing.
    if (form_) form_->NextField(true);
}

}  // namespace lab
