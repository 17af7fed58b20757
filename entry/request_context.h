#pragma once
// The per-thread record of the request on screen: the host's arguments, the
// user and modes, the hospital header, the request row, the saved result
// header, the examination's reagent, the report logon and the thread's
// objects. Forms take no arguments; they read their request from here.
#include "platform/com/dispatch.h"
#include "platform/vb/datetime.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ado {
class Connection;
}
namespace report {
class Report;
}

namespace lab {

class ConnSettings;

struct RequestContext {
    // Request row of Lab_Get_PatientInformation.
    QString HospNum;
    QString IDNum;
    QString PatientName;
    QString Sex;
    QString Age;
    QString CivilStatus;
    QString RoomID;
    QString Class;
    QString Ward;
    vb::DateTime RequestDate;
    QString Doctor;
    QString Rush;
    QString Transplant;
    QString Dialysis;
    QString ORNum;
    QString RefNum;
    QString ExamName;
    QString LabSection;
    QString SectionID;
    QString FormType;
    QString ValueType;
    QString Code;
    QString Pathologist;
    QString SpecimenID;
    QString Specimen;
    QString PatientType;
    QString ReaderID;
    QString Reader;
    QString Physician;
    QString PhysicianID;
    QString SupExamID;
    QString SupExam;
    QString ResidentID;
    QString Resident;
    bool WithReagent = false;
    QString Method;
    QString BloodType;
    vb::DateTime FinishedDate;  // nothing assigns it: always the zero date

    // Saved result header of Lab_FormMaker_GetResult (and of the saves).
    QString Remarks;
    vb::DateTime LRATime;
    vb::DateTime SampleSubmitted;
    vb::DateTime ResultDate;
    QString AccessionNum;
    int16_t EntryMode = 0;  // the host's value, then the saved header's
    QString ResultMethod;
    vb::DateTime DateFinished;
    QString InstrumentID;

    // Reagent row of lab_getReagentInfo.
    QString ReagentCode;
    QString LocationID;
    double Quantity = 0.0;
    QString ChoiceReagentCode;
    QString Reagent;
    QString ReagentInfoCode;  // the request row's "Code" again: key of the reagent load

    // The thread's objects.
    com::DispatchPtr SearchServer;
    std::shared_ptr<ado::Connection> Connection;

    int16_t AutoClose = 0;
    int16_t SavePressed = 0;

    // Hospital header.
    QString Company;
    QString Address1;
    QString Title;

    // The host's user and modes.
    bool EditMode = false;
    bool VerifyMode = false;
    bool RemarksFinished = false;
    QString EmployeeName;
    QString EmployeeCode;
    QString LogbookSecondValue;  // nothing assigns it: always empty
    QString RequestNum;
    bool Clerk = false;

    // Report logon, read from the settings store for every request.
    QString Server;
    QString User;
    QString Password;  // a secret: never log or show it

    std::shared_ptr<ConnSettings> ConnectionSettings;
    int16_t intResult = 0;
    QString ExamID;
    std::shared_ptr<report::Report> CurrentReport;

    // The host's own EntryMode, kept apart so that a saved header of one
    // request does not become the mode of the next one.
    int16_t HostEntryMode = 0;

    // Request-scoped values that one request must never show of another:
    // the request row, the reagent row and the saved result header.
    void clearRequestScope();
};

// The calling thread's record (made on first use, lives as long as the thread).
RequestContext& ctx();

// The thread's ConnSettings object, created on first use (forms may release
// ctx().ConnectionSettings; the next use makes a new one).
ConnSettings& connectionSettings();

}  // namespace lab
