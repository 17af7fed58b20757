/*
 * Fills the thread's request context from three stored procedures: the patient and request row,
 * the saved result header and the reagent of an exam. Each loader calls its procedure through
 * firstRow, passes the row to a copy function and closes the result set. The copy functions
 * convert all columns before they assign the first field, so the context never holds a mix of two
 * rows. When a procedure gives no row the context keeps its earlier values, and only
 * LoadPatientInformation tells its caller so.
 */
#include "entry/loaders.h"
#include "entry/loader_rows.h"

#include "entry/request_context.h"
#include "entry/row_values.h"
#include "entry/thread_connection.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/vb/conversions.h"

namespace lab {

using detail::requiredDate;
using detail::requiredDouble;
using detail::requiredInteger;
using detail::requiredText;
using detail::textOrEmpty;

namespace {

// Each name serves twice: as the procedure to call and as the source handed to the required-column
// readers.
const QString PatientSource = QStringLiteral("Lab_Get_PatientInformation");
const QString HeaderSource = QStringLiteral("Lab_FormMaker_GetResult");
const QString ReagentSource = QStringLiteral("lab_getReagentInfo");

// The request row as it converted; copied into the record only when complete.
struct PatientRow {
    QString HospNum, IDNum, PatientName, Sex, Age, CivilStatus, RoomID, Class, Ward;
    vb::DateTime RequestDate;
    QString Doctor, Rush, RefNum, Transplant, Dialysis, ORNum, ExamName, LabSection, SectionID,
        Code, FormType, ValueType, Pathologist, SpecimenID, Specimen, Reader, ReaderID, Physician,
        PhysicianID, SupExamID, SupExam, ResidentID, Resident;
    bool WithReagent = false;
    QString PatientType, Method, BloodType;
};

vb::DateTime requestDate(const ado::Recordset& rs) {
    const vb::Variant v = rs.Fields(QStringLiteral("requestdate"));
    // A request without a date counts as made today, by the clock of this machine and not of the
    // database server.
    return v.isNull() ? vb::DateTime::today() : vb::CDate(v);
}

bool withReagent(const ado::Recordset& rs) {
    const vb::Variant v = rs.Fields(QStringLiteral("WithReagent"));
    // Null and empty text are settled before CBool, which can't convert empty text; both mean no
    // reagent.
    if (v.isNull() || vb::CStr(v).isEmpty()) return false;
    return vb::CBool(v);
}

PatientRow readPatientRow(const ado::Recordset& rs) {
    auto text = [&](const char* column) { return textOrEmpty(rs, QString::fromLatin1(column)); };
    PatientRow r;
    // Column order as the row is copied; keys the logic needs must not be Null.
    r.HospNum = text("HospNum");
    r.IDNum = text("IDNum");
    r.PatientName = text("PatientName");
    r.Sex = text("Sex");
    r.Age = text("Age");
    r.CivilStatus = text("CivilStatus");
    r.RoomID = text("RoomID");
    r.Class = text("Class");
    r.Ward = text("Ward");
    r.RequestDate = requestDate(rs);
    r.Doctor = text("Doctor");
    r.Rush = text("Rush");
    // RefNum and Code are the two columns of this row that must hold a value; the other texts may
    // be Null and then become empty.
    r.RefNum = requiredText(rs, QStringLiteral("RefNum"), PatientSource);
    r.Transplant = text("Transplant");
    r.Dialysis = text("Dialysis");
    r.ORNum = text("ORNum");
    r.ExamName = text("ExamName");
    r.LabSection = text("LabSection");
    r.SectionID = text("SectionID");
    r.Code = requiredText(rs, QStringLiteral("Code"), PatientSource);
    r.FormType = text("FormType");
    r.ValueType = text("ValueType");
    r.Pathologist = text("Pathologist");
    r.SpecimenID = text("SpecimenID");
    r.Specimen = text("Specimen");
    r.Reader = text("Reader");
    r.ReaderID = text("ReaderID");
    r.Physician = text("Physician");
    r.PhysicianID = text("PhysicianID");
    r.SupExamID = text("SupExamID");
    r.SupExam = text("SupExam");
    r.ResidentID = text("ResidentId");
    r.Resident = text("Resident");
    r.WithReagent = withReagent(rs);
    r.PatientType = text("PatientType");
    r.Method = text("Method");
    r.BloodType = text("BloodType");
    return r;
}

// Only moves and copies values already converted, so no column can fail halfway through. A new
// column needs a member in PatientRow, a read in readPatientRow and an assignment here; if the
// last is left out, the context silently keeps the previous request's value.
void assignPatientRow(PatientRow&& r, RequestContext& c) {
    c.HospNum = std::move(r.HospNum);
    c.IDNum = std::move(r.IDNum);
    c.PatientName = std::move(r.PatientName);
    c.Sex = std::move(r.Sex);
    c.Age = std::move(r.Age);
    c.CivilStatus = std::move(r.CivilStatus);
    c.RoomID = std::move(r.RoomID);
    c.Class = std::move(r.Class);
    c.Ward = std::move(r.Ward);
    c.RequestDate = r.RequestDate;
    c.Doctor = std::move(r.Doctor);
    c.Rush = std::move(r.Rush);
    c.RefNum = std::move(r.RefNum);
    c.Transplant = std::move(r.Transplant);
    c.Dialysis = std::move(r.Dialysis);
    c.ORNum = std::move(r.ORNum);
    c.ExamName = std::move(r.ExamName);
    c.LabSection = std::move(r.LabSection);
    c.SectionID = std::move(r.SectionID);
    // Must come before the next line, which moves the text out of r.Code; in the other order
    // ReagentInfoCode would not receive the code.
    c.ReagentInfoCode = r.Code;
    c.Code = std::move(r.Code);
    c.FormType = std::move(r.FormType);
    c.ValueType = std::move(r.ValueType);
    c.Pathologist = std::move(r.Pathologist);
    c.SpecimenID = std::move(r.SpecimenID);
    c.Specimen = std::move(r.Specimen);
    c.Reader = std::move(r.Reader);
    c.ReaderID = std::move(r.ReaderID);
    c.Physician = std::move(r.Physician);
    c.PhysicianID = std::move(r.PhysicianID);
    c.SupExamID = std::move(r.SupExamID);
    c.SupExam = std::move(r.SupExam);
    c.ResidentID = std::move(r.ResidentID);
    c.Resident = std::move(r.Resident);
    c.WithReagent = r.WithReagent;
    c.PatientType = std::move(r.PatientType);
    c.Method = std::move(r.Method);
    c.BloodType = std::move(r.BloodType);
}

}  // namespace

namespace detail {

void copyPatientRow(const ado::Recordset& rs, RequestContext& c) {
    assignPatientRow(readPatientRow(rs), c);
}

// The four dates and the entry mode are required, while the texts may be Null. Everything is read
// into locals first, so a Null DateFinished, though read near the end, stops the copy before
// LRATime or any other field has changed.
void copySavedHeader(const ado::Recordset& rs, RequestContext& c) {
    const vb::DateTime lraTime = requiredDate(rs, QStringLiteral("lratime"), HeaderSource);
    const vb::DateTime sampleSubmitted = requiredDate(rs, QStringLiteral("samplesubmitted"), HeaderSource);
    const vb::DateTime resultDate = requiredDate(rs, QStringLiteral("ResultDate"), HeaderSource);
    const int16_t entryMode = requiredInteger(rs, QStringLiteral("EntryMode"), HeaderSource);
    QString remarks = textOrEmpty(rs, QStringLiteral("Remarks"));
    QString accessionNum = textOrEmpty(rs, QStringLiteral("AccessionNum"));
    QString method = textOrEmpty(rs, QStringLiteral("Method"));
    const vb::DateTime dateFinished = requiredDate(rs, QStringLiteral("DateFinished"), HeaderSource);
    QString instrumentID = textOrEmpty(rs, QStringLiteral("InstrumentID"));

    c.LRATime = lraTime;
    c.SampleSubmitted = sampleSubmitted;
    c.ResultDate = resultDate;
    c.EntryMode = entryMode;
    c.Remarks = std::move(remarks);
    c.AccessionNum = std::move(accessionNum);
    // The saved method goes to ResultMethod, so the Method taken from the request row is not
    // overwritten.
    c.ResultMethod = std::move(method);
    c.DateFinished = dateFinished;
    c.InstrumentID = std::move(instrumentID);
}

// Code, location and quantity are required; only the reagent's name may be Null.
void copyReagentRow(const ado::Recordset& rs, RequestContext& c) {
    QString reagentCode = requiredText(rs, QStringLiteral("ReagentCode"), ReagentSource);
    QString locationID = requiredText(rs, QStringLiteral("LocationID"), ReagentSource);
    const double quantity = requiredDouble(rs, QStringLiteral("Quantity"), ReagentSource);
    QString reagent = textOrEmpty(rs, QStringLiteral("Reagent"));

    // Copied here because the same code is moved into ChoiceReagentCode below. Both fields
    // therefore start out equal after each load.
    c.ReagentCode = reagentCode;
    c.LocationID = std::move(locationID);
    c.Quantity = quantity;
    c.ChoiceReagentCode = std::move(reagentCode);
    c.Reagent = std::move(reagent);
}

}  // namespace detail

namespace {

// The first row of a procedure's answer, or none.
std::shared_ptr<ado::Recordset> firstRow(const QString& procedure, const vb::Variant& argument) {
    auto rs = threadConnection().CallProcedure(procedure, {argument});
    // State 0 is a closed recordset, as when a procedure returns no result set. It is tested first
    // because ADO raises an error when Eof is asked of a closed recordset. The caller gets a
    // recordset standing on its first row and closes it after reading.
    if (rs->State() == 0 || rs->Eof()) return nullptr;
    return rs;
}

}  // namespace

// Spaces around the number are trimmed for the call only. RequestNum in the context is not set
// here, so the caller must set it before LoadFormMakerResult. False means no such row was found,
// and the context then still describes the earlier request.
bool LoadPatientInformation(const QString& requestNum) {
    auto rs = firstRow(PatientSource, vb::Variant(vb::Trim(requestNum)));
    if (!rs) return false;
    detail::copyPatientRow(*rs, ctx());
    rs->Close();
    return true;
}

void LoadFormMakerResult() {
    auto rs = firstRow(HeaderSource, vb::Variant(ctx().RequestNum));
    // A request without a saved result is no error; the header fields stay as they were.
    if (!rs) return;
    detail::copySavedHeader(*rs, ctx());
    rs->Close();
}

// The exam code comes from the caller and not from ReagentInfoCode in the context. With no row,
// the reagent fields, ChoiceReagentCode among them, keep their values.
void LoadReagentInfo(const QString& examCode) {
    auto rs = firstRow(ReagentSource, vb::Variant(examCode));
    if (!rs) return;
    detail::copyReagentRow(*rs, ctx());
    rs->Close();
}

}  // namespace lab
