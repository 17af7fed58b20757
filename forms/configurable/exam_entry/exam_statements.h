#pragma once
// The prepared save calls of the configurable forms: the 26 positional
// values of SorvaneDLL_SaveIndividualResultEntries for one exam row (the
// multi-examination form's codes "2"/"3" and "9") or one text row (the
// free-text form), built from the captured header. Kept apart from the forms
// so that the positions can be read and tested on their own.
#include "platform/vb/variant.h"

#include <QString>
#include <optional>
#include <vector>

namespace lab::exams {

inline const QString kSaveProcedure = QStringLiteral("SorvaneDLL_SaveIndividualResultEntries");

using Values = std::vector<vb::Variant>;

// A prepared call: the procedure and its values, run later in the save's transaction.
struct Statement {
    QString procedure;
    Values values;
};

// The header as the save captured it into the RequestContext.
struct CapturedHeader {
    QString accessionNum;
    vb::DateTime sampleSubmitted;
    vb::DateTime lraTime;
    vb::DateTime dateFinished;
    QString remarks;
    QString resultMethod;
};

// What one exam row of the multi-examination grid saves.
struct ExamRowValues {
    QString ExamCode;
    QString RowRequestNum;
    double ResultNumber = 0.0;
    double LowLimit = 0.0;
    double HighLimit = 0.0;
    QString Column7Text;
    QString RowRemarks;
    QString ResultEntry;
};

// The effective format code: ValueType for a profile ("P"), else FormType.
QString formatCodeOf(const QString& formType, const QString& valueType);

// A cell as a number: numeric text converts, any other text (empty too) is 0.
double cellNumber(const QString& text);
// A number as the statement carries it: plain, without trailing zeros (12.5, 0).
QString plainNumber(double v);

// Codes "2" and "3": position 19 is the row index for a profile, else empty.
Statement shortResultStatement(const ExamRowValues& row, const CapturedHeader& h, const QString& position19);
// Code "9": the limits, the further value and the result as numbers; position 6 stays empty.
Statement numericResultStatement(const ExamRowValues& row, const CapturedHeader& h);
// One text row of the free-text form: grid `gridNum` (1, 2), running index `index`.
Statement textRowStatement(const QString& requestNum, const QString& examCode, const QString& textLine,
                           const QString& result, int index, int gridNum, const CapturedHeader& h);

// The row's text summary: "RESULT; Remarks: REMARKS".
QString rowSummary(const QString& resultEntry, const QString& remarks);

}  // namespace lab::exams
