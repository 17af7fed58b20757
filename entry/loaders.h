#pragma once
// The loaders that fill the RequestContext from the laboratory database.
// Each copies a row only when the whole row converted: a failing loader
// changes nothing.
#include <QString>

namespace lab {

// The request row of the trimmed request number (Lab_Get_PatientInformation).
// False when no row came back (nothing changes).
bool LoadPatientInformation(const QString& requestNum);

// The saved result header of ctx().RequestNum (Lab_FormMaker_GetResult).
// Without a saved header nothing changes.
void LoadFormMakerResult();

// The reagent of the examination (lab_getReagentInfo). Without a row nothing changes.
void LoadReagentInfo(const QString& examCode);

}  // namespace lab
