/*
 * Turns one grid row and the captured header into a save call with 26 positional values. Each
 * builder starts from baseValues and overwrites the positions its kind of row needs, so a position
 * nobody sets goes out as empty text. Positions count from 1 and the vector from 0: v[5] is
 * position 6.
 */
#include "forms/configurable/exam_entry/exam_statements.h"

#include "platform/vb/conversions.h"

namespace lab::exams {

namespace {

// 26 empty texts, with the positions (1-based) every caller fills.
Values baseValues(const QString& requestNum, const CapturedHeader& h) {
    Values v(26, vb::Variant(QString()));
    v[0] = requestNum;
    // A default: the two exam row builders replace it with the row's own remarks, the text row
    // keeps it.
    v[13] = h.remarks;
    v[14] = h.accessionNum;
    v[15] = h.sampleSubmitted;
    v[16] = h.lraTime;
    v[24] = h.resultMethod;
    v[25] = h.dateFinished;
    return v;
}

}  // namespace

QString formatCodeOf(const QString& formType, const QString& valueType) {
    return formType == QLatin1String("P") ? valueType : formType;
}

double cellNumber(const QString& text) {
    if (vb::Trim(text).isEmpty()) return 0.0;
    const vb::Variant v(text);
    return vb::IsNumeric(v) ? vb::CDbl(v) : 0.0;
}

QString plainNumber(double v) {
    // Fixed notation avoids an exponent. 12.5 becomes 12.5000000000 and is cut back to 12.5; 0
    // loses its zeros and then the point. Anything that rounds to zero at ten decimals is saved as
    // 0.
    QString s = QString::number(v, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

Statement shortResultStatement(const ExamRowValues& row, const CapturedHeader& h, const QString& position19) {
    Values v = baseValues(row.RowRequestNum, h);
    v[5] = row.ResultEntry;
    v[13] = row.RowRemarks;
    v[18] = position19;
    v[19] = row.ExamCode;
    return {kSaveProcedure, v};
}

Statement numericResultStatement(const ExamRowValues& row, const CapturedHeader& h) {
    Values v = baseValues(row.RowRequestNum, h);
    v[1] = plainNumber(row.LowLimit);
    v[2] = plainNumber(row.HighLimit);
    v[3] = row.Column7Text;
    v[4] = plainNumber(row.ResultNumber);
    // A result such as "<0.5" is no number: keep what was typed beside the 0,
    // the reload shows the text first.
    const QString typed = vb::Trim(row.ResultEntry);
    // A typed 7.2 leaves position 6 empty, since position 5 already carries it.
    if (!typed.isEmpty() && !vb::IsNumeric(vb::Variant(typed))) v[5] = typed;
    v[13] = row.RowRemarks;
    v[19] = row.ExamCode;
    return {kSaveProcedure, v};
}

Statement textRowStatement(const QString& requestNum, const QString& examCode, const QString& textLine,
                           const QString& result, int index, int gridNum, const CapturedHeader& h) {
    Values v = baseValues(requestNum, h);
    v[5] = result;
    // The text line is sent twice, here and in position 23.
    v[17] = textLine;
    v[18] = QString::number(index);
    v[19] = examCode;
    v[22] = textLine;
    v[23] = QString::number(gridNum);
    return {kSaveProcedure, v};
}

QString rowSummary(const QString& resultEntry, const QString& remarks) {
    return resultEntry + QStringLiteral("; ") + QStringLiteral("Remarks: ") + remarks;
}

}  // namespace lab::exams
