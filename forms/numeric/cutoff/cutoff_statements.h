#pragma once
// The argument lists of the cut-off form's save statements, built from the
// captured header and one grid row (or the whole Widal table). Kept apart
// from the form so that the positions can be read and tested on their own.
#include "platform/vb/variant.h"

#include <QString>
#include <functional>
#include <vector>

namespace lab::cutoff {

// What the save captured from the header before it began.
struct CapturedHeader {
    QString accessionNum;
    vb::DateTime sampleSubmitted;
    vb::DateTime lraTime;
    vb::DateTime dateFinished;
    QString remarks;
    QString method;  // the method box
};

using Values = std::vector<vb::Variant>;
using Cell = std::function<QString(int row, int col)>;

// Lab_SaveWithCutOff: 14 values for result row `row` (1 = first result row).
Values saveWithCutOffValues(const CapturedHeader& h, const QString& rowRequest, const QString& formType,
                            const Cell& cell, int row);

// SorvaneDLL_SaveIndividualResultEntries as this form sends it: 23 values.
Values individualResultValues(const CapturedHeader& h, const QString& rowRequest, const Cell& cell, int row);

// Lab_Save_Widal: 28 texts; the header date-times go as their texts.
struct WidalHeaderTexts {
    QString submitted;
    QString lra;
    QString finished;
    QString accessionNum;
    QString method;
    QString remarks;
};
Values saveWidalValues(const QString& requestNum, const WidalHeaderTexts& h, const Cell& cell, int rows, int cols);

}  // namespace lab::cutoff
