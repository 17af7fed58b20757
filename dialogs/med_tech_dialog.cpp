/*
 * Runs a modal sign-off in which each of two boxes stands for a held person: a code, plus the
 * exact text last put in the box for that code. Loading fills both pairs from stored procedures;
 * Enter in a box or its button opens a shared pick list, and a pick replaces the code and the
 * shown text together. Saving compares each box with its remembered text and refuses when they
 * differ, so code that writes a box for a held person must update the remembered text too. Only
 * after these checks are the two codes written for the request and the form unloaded.
 */
#include "dialogs/med_tech_dialog.h"

#include "dialogs/dialog_pictures.h"
#include "dialogs/dialog_queries.h"
#include "dialogs/doctor_search.h"
#include "dialogs/med_tech_list.h"
#include "dialogs/shared_instance.h"
#include "entry/request_context.h"
#include "platform/controls/flat_button.h"
#include "platform/ui/command_button.h"
#include "platform/ui/constants.h"
#include "platform/ui/label.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_box.h"
#include "platform/vb/conversions.h"

namespace lab {

namespace {

const QString PickMedTechMessage = QStringLiteral("You must select MedTech Name from the listing.");
const QString PickPathologistMessage = QStringLiteral("You must select the Pathologist from the listing.");
const QString IncompleteMessage = QStringLiteral("Unable to save! Incomplete data.");

}  // namespace

// "MARICEL", "TAN", "EVANGELISTA" give "MARICEL T. EVANGELISTA, M.D.". The test is for a Null last
// name only: an empty but non-Null one still takes the branch with the middle initial.
QString signOffDoctorName(const vb::Variant& first, const vb::Variant& middle, const vb::Variant& last) {
    QString name = cellText(first);
    if (!last.isNull())
        name += QStringLiteral(" ") + vb::Left(vb::Trim(cellText(middle)), 1) + QStringLiteral(". ") + cellText(last);
    return name + QStringLiteral(", M.D.");
}

frmMedTech::frmMedTech() : Form(QStringLiteral("frmMedTech")) {
    setCaption(QString());
    setBorderStyle(ui::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(ui::vbStartUpOwner);
    setClientSize(6300, 3300);

    lblTitle_ = add<ui::Label>(QStringLiteral("lblTitle"), 0, 0, 6300, 600);
    lblTitle_->setCaption(QStringLiteral("  MedTech"));
    lblTitle_->setFontSize(16);
    lblTitle_->setFontBold(true);
    // Colours are held as blue, green, red from the high byte down: 7A blue, 3D green, 12 red.
    lblTitle_->setBackColor(0x7A3D12);  // deep blue band
    lblTitle_->setForeColor(0xFFFFFF);

    lblMedTech_ = add<ui::Label>(QStringLiteral("Label1"), 240, 930, 1100, 255);
    lblMedTech_->setCaption(QStringLiteral("Med. Tech."));
    txtMedTech = add<ui::TextBox>(QStringLiteral("txtMedTech"), 1380, 885, 4200, 315);
    cmdMedTech = add<ui::CommandButton>(QStringLiteral("cmdMedTech"), 5610, 885, 420, 315);
    cmdMedTech->setCaption(QStringLiteral("..."));

    lblPathologist_ = add<ui::Label>(QStringLiteral("Label2"), 240, 1410, 1100, 255);
    lblPathologist_->setCaption(QStringLiteral("Pathologist"));
    txtPathologist = add<ui::TextBox>(QStringLiteral("txtPathologist"), 1380, 1365, 4200, 315);
    cmdPathologist = add<ui::CommandButton>(QStringLiteral("cmdPathologist"), 5610, 1365, 420, 315);
    cmdPathologist->setCaption(QStringLiteral("..."));

    lblHint_ = add<ui::Label>(QStringLiteral("Label3"), 240, 1860, 5800, 480);
    lblHint_->setWordWrap(true);
    lblHint_->setCaption(
        QStringLiteral("To Search: Enter Lastname and Press ENTER Key of press the button beside the textbox."));
    lblHint_->setForeColor(0x808080);

    cmdFinish0_ = addArray<ui::FlatButton>(QStringLiteral("cmdFinish"), 0, 5460, 60, 600, 480);
    cmdFinish0_->setPicture(finishPicture(28));
    cmdFinish0_->setToolTipText(QStringLiteral("Finish (Alt+F)"));
    // Tall enough for the caption under its picture.
    cmdFinish1_ = addArray<ui::FlatButton>(QStringLiteral("cmdFinish"), 1, 4560, 2460, 1500, 660);
    // The ampersand makes Alt+F press this button; the picture button above has no caption, and
    // both run finish().
    cmdFinish1_->setCaption(QStringLiteral("&Finish"));
    cmdFinish1_->setPicture(finishPicture(18));
    cmdFinish1_->setToolTipText(QStringLiteral("Finish (Alt+F)"));

    txtMedTech->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            // Zeroed before the search opens, so the box does not go on to handle the Enter
            // itself.
            KeyAscii = 0;
            searchMedTech();
        }
    };
    txtPathologist->KeyPress = [this](int16_t& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            searchPathologist();
        }
    };
    // Leaving the technologist box needs a technologist picked from the list.
    txtMedTech->Validate = [this](bool& Cancel) {
        // Tests the held id, not the text: a name typed over a held technologist passes here and
        // is stopped later by finish().
        if (vb::Trim(medTechId_).isEmpty()) {
            ui::MsgBox(PickMedTechMessage, ui::vbInformation, QStringLiteral("Warning"));
            txtMedTech->setText(QString());
            Cancel = true;
        }
    };
    cmdMedTech->Click = [this] { searchMedTech(); };
    cmdPathologist->Click = [this] { searchPathologist(); };
    cmdFinish0_->Click = [this] { finish(); };
    cmdFinish1_->Click = [this] { finish(); };

    // The null getter leaves the property write-only.
    addProperty(QStringLiteral("RequestNum"), nullptr,
                [this](const vb::Variant& v) { setRequestNum(v.toString()); });
}

frmMedTech& frmMedTech::shared() { return sharedDialog<frmMedTech>(); }

void frmMedTech::Form_Load() {
    txtMedTech->setText(QString());
    txtPathologist->setText(QString());
    // The proposals are looked up by the context's request number, but finish() saves under the
    // number given to setRequestNum(), so a caller has to make both name the same request.
    const QString request = vb::Trim(ctx().RequestNum);

    const QueryRows tech = runProcedure(QStringLiteral("Lab_GetSelectedMedtech"), {request});
    if (!tech.isEmpty()) {
        medTechId_ = tech.text(0, QStringLiteral("MedTechID"));
        medTechName_ = tech.text(0, QStringLiteral("MedTech"));
        license_ = tech.text(0, QStringLiteral("license"));
        // A name of two characters or fewer is not shown, though its id is kept; finish() then
        // reports incomplete data until a pick fills the box.
        if (vb::Len(vb::Trim(medTechName_)) > 2) txtMedTech->setText(medTechName_);
    }
    // Read back from the box, not copied from the name, so later comparisons set one box text
    // against another. It also covers the case where nothing was shown.
    shownMedTech_ = txtMedTech->Text();

    const QueryRows patho = runProcedure(QStringLiteral("Lab_GetDefaultPatho"), {request});
    if (!patho.isEmpty()) {
        txtPathologist->setText(patho.text(0, QStringLiteral("SECTIONHEAD")));
        pathologistCode_ = patho.text(0, QStringLiteral("Pathologist"));
    }
    shownPathologist_ = txtPathologist->Text();
}

// A box that still shows the held person searches by their last name: the
// whole shown name ("LIM, GRACE ANN", "MARICEL T. EVANGELISTA, M.D.") finds
// nobody, and an empty list leaves nothing to pick but Cancel.
QString frmMedTech::medTechSearchText() const {
    const QString text = txtMedTech->Text();
    // Edited text, a box without a held id and a name without a comma are searched as they stand.
    // Otherwise "LIM, GRACE ANN" is cut at the first comma and searches "LIM".
    if (text != shownMedTech_ || vb::Trim(medTechId_).isEmpty() || !text.contains(u',')) return text;
    return vb::Trim(text.section(u',', 0, 0));
}

QString frmMedTech::pathologistSearchText() const {
    const QString text = txtPathologist->Text();
    // Cutting at the comma would not do here: "MARICEL T. EVANGELISTA, M.D." would leave "MARICEL
    // T. EVANGELISTA". The last name is therefore fetched by the held code, and the whole text
    // serves when the code is unknown or its last name is blank.
    if (text != shownPathologist_ || vb::Trim(pathologistCode_).isEmpty()) return text;
    const QueryRows doctor =
        runQuery(QStringLiteral("SELECT LastName FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"), {pathologistCode_});
    const QString last = doctor.isEmpty() ? QString() : vb::Trim(doctor.text(0, QStringLiteral("LastName")));
    return last.isEmpty() ? text : last;
}

void frmMedTech::searchMedTech() {
    frmListMedTech& list = frmListMedTech::shared();
    list.setSearchText(medTechSearchText());
    list.Show(ui::vbModal, this);
    // The list keeps its earlier pick when closed without one, so its results may be read only
    // after this test.
    if (!list.Picked()) {
        // Closed without a pick: the technologist held before the search stays.
        txtMedTech->setText(shownMedTech_);
        return;
    }
    txtMedTech->setText(list.MedTech());
    medTechName_ = txtMedTech->Text();
    medTechId_ = list.MedTechID();
    license_ = list.MedTechLicense();
    shownMedTech_ = txtMedTech->Text();
}

void frmMedTech::searchPathologist() {
    frmSearchPatho& list = frmSearchPatho::shared();
    list.setIsPathologist(QStringLiteral("True"));
    list.setSearchText(pathologistSearchText());
    list.Show(ui::vbModal, this);
    const QString code = vb::Trim(cellText(list.ResultCode()));
    // Without a pick the query is skipped and an empty result stands in, so both failures take the
    // one branch below.
    const QueryRows doctor =
        list.Picked() ? runQuery(QStringLiteral("SELECT Firstname, MiddleName, LastName FROM BUILD_FILE..tbCoDoctor "
                                                "WHERE DoctorID = ?"),
                                 {code})
                      : QueryRows();
    if (doctor.isEmpty()) {
        // No pick, or a code the doctors' table does not know: the pathologist held stays.
        txtPathologist->setText(shownPathologist_);
        return;
    }
    // Assigned only once the doctor's row is found, so the code never changes without the name
    // shown for it.
    pathologistCode_ = code;
    txtPathologist->setText(signOffDoctorName(doctor.value(0, QStringLiteral("Firstname")),
                                              doctor.value(0, QStringLiteral("MiddleName")),
                                              doctor.value(0, QStringLiteral("LastName"))));
    shownPathologist_ = txtPathologist->Text();
}

void frmMedTech::finish() {
    // Text and code are both required, since a box can be emptied while its code is still held.
    // This runs before the comparisons below, so an emptied box gets the incomplete-data message
    // and not the one asking for a pick.
    if (vb::Trim(txtMedTech->Text()).isEmpty() || vb::Trim(txtPathologist->Text()).isEmpty() ||
        vb::Trim(medTechId_).isEmpty() || vb::Trim(pathologistCode_).isEmpty()) {
        ui::MsgBox(IncompleteMessage);
        return;
    }
    // A name typed over the pick is no pick: the id behind the box would be another person's.
    if (txtMedTech->Text() != shownMedTech_) {
        ui::MsgBox(PickMedTechMessage, ui::vbInformation, QStringLiteral("Warning"));
        txtMedTech->SetFocus();
        return;
    }
    if (txtPathologist->Text() != shownPathologist_) {
        ui::MsgBox(PickPathologistMessage, ui::vbInformation, QStringLiteral("Warning"));
        txtPathologist->SetFocus();
        return;
    }
    // Reached only when both boxes match their held codes. Each refusal above returns before
    // Unload(), leaving the dialog open for correction.
    executeProcedure(QStringLiteral("Lab_UpdateMedTech"), {vb::Trim(requestNum_), medTechId_, pathologistCode_});
    Unload();
}

}  // namespace lab
