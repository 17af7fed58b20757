#pragma once
// The result grid of the normal-values form: one row per result item, the
// result, range, unit and limits once in SI units (columns 3 to 7) and once
// in conventional units (8 to 12), and the factor between them:
// SI value = conventional value x factor.
#include <QString>

namespace lab::nv {

namespace col {
inline constexpr int RequestNum = 0;
inline constexpr int Code = 1;        // the result item: the code every look-up is given
inline constexpr int Exam = 2;
inline constexpr int SIResult = 3;
inline constexpr int SINormal = 4;
inline constexpr int SIUnit = 5;
inline constexpr int SIMin = 6;
inline constexpr int SIMax = 7;
inline constexpr int ConvResult = 8;
inline constexpr int ConvNormal = 9;
inline constexpr int ConvUnit = 10;
inline constexpr int ConvMin = 11;
inline constexpr int ConvMax = 12;
inline constexpr int Factor = 13;
inline constexpr int FormType = 14;
inline constexpr int ReagentCode = 15;  // written by the manual search only
inline constexpr int Count = 16;
}  // namespace col

// intResult that makes the conventional result the typed one.
inline constexpr int kConventionalEntry = 160;

// Editor colours of the result grid (&HBBGGRR).
inline constexpr unsigned kEditorBackColor = 0xAFE6EF;
inline constexpr unsigned kEditorForeColor = 0x400000;

// The header of a column (row 0).
QString columnHeader(int column);

}  // namespace lab::nv
