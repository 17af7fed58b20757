// The two save steps of the multi-examination form: Build_Statements reads
// the header and the exam rows and prepares the calls; Execute_Statements
// runs them, with the logbook entry and verification of each row's request,
// in one transaction.
#include "dialogs/dialog_queries.h"
#include "entry/request_context.h"
#include "forms/configurable/exam_entry/ornquil.h"
#include "forms/configurable/nv_exams/frm_nv_exams.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QStringList>
#include <exception>

namespace lab {

namespace {

// Codes "6" and "H" have no table of their own: their rows are text results, stored as codes "2" and "3" store theirs.
bool storesTypedText(const QString& formatCode) {
    static const QStringList codes{"2", "3", "6", "H"};
    return codes.contains(formatCode);
}

// The values are listed by position, so their order has to follow the members of CapturedHeader.
// They come from the RequestContext, so the header must have been captured into it before this is
// called.
exams::CapturedHeader capturedHeader() {
    const RequestContext& c = ctx();
    return {c.AccessionNum, c.SampleSubmitted, c.LRATime, c.DateFinished, c.Remarks, c.ResultMethod};
}

}  // namespace

// Prepares the calls without running any of them, so a failure here leaves the database untouched.
// The vectors are refilled from nothing each time, so a second save after a failed one carries
// over no earlier call.
bool frmNVExams::Build_Statements() {
    const int count = LastRowIndex + 1;
    // LastRowIndex starts at -1, which gives a count of 0. The lower bound of 0 keeps a negative
    // count from turning into a huge size_t.
    SaveStatements.assign(size_t(std::max(count, 0)), std::nullopt);
    RowValues.assign(size_t(std::max(count, 0)), exams::ExamRowValues{});
    summaryCalls_.clear();
    try {
        header.capture();
        RequestContext& c = ctx();
        c.ResultMethod = header.txtMethod->Text();
        // Thrown inside the try, so an empty request ends in the same message box and false result
        // as other failures.
        if (count <= 0) throw vb::Error(vb::err::InvalidProcedureCall, QStringLiteral("The request has no examination to save."));

        const bool profile = c.FormType == QLatin1String("P");
        FormatCode = exams::formatCodeOf(c.FormType, c.ValueType);
        // The stored summary is replaced by this save.
        if (!profile || storesTypedText(FormatCode))
            summaryCalls_.push_back({QStringLiteral("Lab_DeleteDump_ResultSummary"), {c.RequestNum}});
        // Taken after the capture and after ResultMethod is set, so every row is prepared from the
        // same header values.
        const exams::CapturedHeader h = capturedHeader();
        for (int k = 0; k < count; ++k) prepareRow(k, h);
        return true;
    } catch (const std::exception& e) {
        ShowSaveFailure(e, SaveFailureMessage::ErrorPrefix);
        return false;
    }
}

// Fills RowValues and the statement of one exam row; both vectors must already hold an element k.
// A format code that matches neither branch leaves the statement as nullopt, and
// Execute_Statements then runs no call for that row.
void frmNVExams::prepareRow(int k, const exams::CapturedHeader& h) {
    const RequestContext& c = ctx();
    const int r = k + 1;
    const bool profile = c.FormType == QLatin1String("P");
    exams::ExamRowValues& row = RowValues[size_t(k)];
    row.RowRequestNum = rowRequestNum(k);
    if (storesTypedText(FormatCode)) {
        row.ExamCode = ExamEntry->GetCell(r, 0);
        row.ResultEntry = ExamEntry->GetCell(r, 2);
        row.RowRemarks = h.remarks;
        // A profile also passes the row's index as text, for example "2" for the third row; other
        // forms pass an empty text.
        SaveStatements[size_t(k)] =
            exams::shortResultStatement(row, h, profile ? QString::number(k) : QString());
        // Appended after the delete call, so three rows of code "2" give one delete followed by
        // three summary saves, in row order.
        summaryCalls_.push_back({QStringLiteral("Lab_SaveDump_ResultSummary"),
                                 {c.RequestNum, exams::rowSummary(row.ResultEntry, row.RowRemarks)}});
    } else if (FormatCode == QLatin1String("9")) {
        row.LowLimit = exams::cellNumber(ExamEntry->GetCell(r, 5));
        row.HighLimit = exams::cellNumber(ExamEntry->GetCell(r, 6));
        row.Column7Text = ExamEntry->GetCell(r, 7);
        // Column 2 is read twice: here as a number and below as the text that was typed.
        row.ResultNumber = exams::cellNumber(ExamEntry->GetCell(r, 2));
        row.ResultEntry = ExamEntry->GetCell(r, 2);
        row.RowRemarks = h.remarks;
        row.ExamCode = ExamEntry->GetCell(r, 0);
        SaveStatements[size_t(k)] = exams::numericResultStatement(row, h);
    }
}

QString frmNVExams::rowRequestNum(int k) const {
    const RequestContext& c = ctx();
    // The rows of a profile are items of the form's own request.
    if (c.FormType == QLatin1String("P") || ExamEntry->Rows() <= 2) return c.RequestNum;
    return ExamEntry->GetCell(k + 1, ExamEntry->Cols() - 1);
}

// Lists one entry per exam row, so a request number shared by several rows appears several times.
QStringList frmNVExams::savedRequests() {
    QStringList requests;
    for (int k = 0; k <= LastRowIndex; ++k) requests.append(rowRequestNum(k));
    return requests;
}

bool frmNVExams::Execute_Statements() {
    lblProgress->setVisible(true);
    pbarSave->setVisible(true);
    pbarSave->setMin(0);
    // One step per exam row: with LastRowIndex 3 the maximum is 4, reached when the fourth unit
    // ends.
    pbarSave->setMax(LastRowIndex + 1);
    pbarSave->setValue(0);

    std::vector<SaveUnit> units;
    for (int k = 0; k <= LastRowIndex; ++k) {
        const QString request = rowRequestNum(k);
        // k is captured by value because the unit runs only after this loop has finished. The save
        // mode passed in is not used.
        units.push_back(SaveUnit{request, [this, k](int) {
                                     // The summary goes with the first row, inside the transaction.
                                     if (k == 0)
                                         for (const exams::Statement& s : summaryCalls_)
                                             executeProcedure(s.procedure, s.values);
                                     lblProgress->setCaption(QStringLiteral("Saving ") + ExamEntry->GetCell(k + 1, 1) +
                                                             QStringLiteral("..."));
                                     if (const auto& statement = SaveStatements[size_t(k)])
                                         executeProcedure(statement->procedure, statement->values);
                                     pbarSave->setValue(pbarSave->Value() + 1);
                                 }});
    }
    SaveSequence sequence(seenSaves(), frameOptions().save);
    // The logbook values come from the header that Build_Statements captured, so that step has to
    // run first. The last argument is nullptr, so no reagent booking is made.
    return sequence.run(units, VerifyRequested, logbookValues(), nullptr);
}

}  // namespace lab
