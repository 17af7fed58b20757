#pragma once
// The loaders' row copies, apart from the procedure calls: each reads the
// current row of a result set completely and only then assigns the record,
// so a column that fails (missing: 3265, Null key or number: 94, bad
// conversion: 13) leaves the record unchanged.
namespace ado {
class Recordset;
}

namespace lab {
struct RequestContext;
}

namespace lab::detail {

// The request row of Lab_Get_PatientInformation (and ReagentInfoCode).
void copyPatientRow(const ado::Recordset& rs, RequestContext& c);
// The saved result header of Lab_FormMaker_GetResult.
void copySavedHeader(const ado::Recordset& rs, RequestContext& c);
// The reagent row of lab_getReagentInfo.
void copyReagentRow(const ado::Recordset& rs, RequestContext& c);

}  // namespace lab::detail
