#pragma once
// The three doctor groups of the pathology report forms: the reader, the
// attending physician and the resident, each a code box, a "..." button and a
// name box. A code is looked up through the doctor search of the code-search
// server; for the physician and the resident the code "0" stands for a doctor
// outside the list and unlocks the name box for free text. The boxes are the
// doctor: what is saved is their text at saving time.
//
//     lab::DoctorPickers doctors(lab::DoctorPickers::histopathStyle());
//     doctors.build(form, left, top, container);   // frames fraReader, fraPhysician, fraResident
//     doctors.fillFromRequest();                   // Form_Load
//     doctors.showSaved(savedRow);                 // Fill_Results of a saved report
#include <QString>

namespace ui {
class CommandButton;
class Container;
class Form;
class Frame;
class TextBox;
}  // namespace ui

namespace lab {

struct QueryRows;

// What the doctor search answered: both empty when nothing was chosen.
struct FoundDoctor {
    QString doctorId;
    QString doctor;
};

// showSearchForm(6, code, "A") on the thread's search server. The code goes
// by reference as a copy, so nothing the server does to it reaches a box.
FoundDoctor DoctorSearch(const QString& code);

class DoctorPickers {
public:
    struct Style {
        QString readerCaption = QStringLiteral("Reader");
        QString physicianCaption = QStringLiteral("Attending Physician");
        QString residentCaption = QStringLiteral("Resident Pathologist");
        bool residentShown = true;
        bool residentButtonPassesCode = true;  // the "..." passes txtResidentID, else ""
        bool physicianNameHandlers = false;    // Enter moves on, focus selects the text
    };
    static Style histopathStyle();

    explicit DoctorPickers(Style style);

    // Lays the three groups out one under the other, each `width` wide;
    // returns the height used (twips). The hidden resident group takes no room.
    int build(ui::Form& form, int left, int top, int width, ui::Container* in = nullptr);

    // The request's doctors: a code from the RequestContext, and its name when the code is not empty.
    void fillFromRequest();
    // A reopened report: the doctors its row was saved with (ReaderID/Reader,
    // PhysicianID/Physician, ResidentID/Resident), so that an untouched re-save
    // stores them again. A group whose code column is Null keeps the request's.
    void showSaved(const QueryRows& saved);

    void SelectPathologist(const QString& code);
    void SelectPhysician(const QString& code);
    void SelectResident(const QString& code);

    ui::Frame* fraReader = nullptr;
    ui::Frame* fraPhysician = nullptr;
    ui::Frame* fraResident = nullptr;
    ui::TextBox* txtDoctorID = nullptr;
    ui::CommandButton* cmdBrowseDoctor = nullptr;
    ui::TextBox* txtDoctorName = nullptr;
    ui::TextBox* txtPhysicianID = nullptr;
    ui::CommandButton* cmdPhysician = nullptr;
    ui::TextBox* txtPhysician = nullptr;
    ui::TextBox* txtResidentID = nullptr;
    ui::CommandButton* cmdResident = nullptr;
    ui::TextBox* txtResidentName = nullptr;

private:
    void wire();
    // The physician's and the resident's look-up: "0" in the code box unlocks the name box.
    void selectWithFreeText(ui::TextBox* codeBox, ui::TextBox* nameBox, const QString& code);
    void nextField();

    Style style_;
    ui::Form* form_ = nullptr;
};

// The message of a search that chose nothing.
void ShowInvalidDoctor();

}  // namespace lab
