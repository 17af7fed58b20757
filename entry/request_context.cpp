/*
 * Keeps one request record per thread and empties its request-bound part between requests.
 * loadRequestContext calls clearRequestScope before the loaders run, because a loader that finds
 * no row leaves its fields as they were.
 */
#include "entry/request_context.h"

#include "entry/conn_settings.h"
#include "platform/com/apartment.h"

namespace lab {

RequestContext& ctx() {
    return com::ApartmentState<RequestContext>::current();
}

// The reference lasts only as long as ctx().ConnectionSettings holds the object, so fetch it again
// after a release.
ConnSettings& connectionSettings() {
    auto& c = ctx();
    if (!c.ConnectionSettings) c.ConnectionSettings = std::make_shared<ConnSettings>();
    return *c.ConnectionSettings;
}

// User, modes, hospital header, logon, RequestNum and the thread's objects survive. Example: the
// host sets EntryMode 1 and a saved header makes it 2; the next request starts at 1 again.
void RequestContext::clearRequestScope() {
    // Request row (and the reagent key it gives).
    HospNum.clear();
    IDNum.clear();
    PatientName.clear();
    Sex.clear();
    Age.clear();
    CivilStatus.clear();
    RoomID.clear();
    Class.clear();
    Ward.clear();
    RequestDate = vb::DateTime();
    Doctor.clear();
    Rush.clear();
    Transplant.clear();
    Dialysis.clear();
    ORNum.clear();
    RefNum.clear();
    ExamName.clear();
    LabSection.clear();
    SectionID.clear();
    FormType.clear();
    ValueType.clear();
    Code.clear();
    Pathologist.clear();
    SpecimenID.clear();
    Specimen.clear();
    PatientType.clear();
    ReaderID.clear();
    Reader.clear();
    Physician.clear();
    PhysicianID.clear();
    SupExamID.clear();
    SupExam.clear();
    ResidentID.clear();
    Resident.clear();
    WithReagent = false;
    Method.clear();
    BloodType.clear();
    ReagentInfoCode.clear();

    // Saved result header; EntryMode goes back to the host's value.
    EntryMode = HostEntryMode;
    Remarks.clear();
    LRATime = vb::DateTime();
    SampleSubmitted = vb::DateTime();
    ResultDate = vb::DateTime();
    AccessionNum.clear();
    ResultMethod.clear();
    DateFinished = vb::DateTime();
    InstrumentID.clear();

    // Reagent row.
    ReagentCode.clear();
    LocationID.clear();
    Quantity = 0.0;
    ChoiceReagentCode.clear();
    Reagent.clear();
}

}  // namespace lab
