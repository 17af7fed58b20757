// The cut-off form's saves: one unit per grid row (each row carries its own
// request), and the Widal titre table of one request.
#include "dialogs/dialog_queries.h"
#include "entry/request_context.h"
#include "forms/numeric/cutoff/brastel.h"
#include "forms/numeric/cutoff/cutoff_statements.h"
#include "forms/numeric/cutoff/frm_with_cutoff.h"
#include "platform/controls/rich_text_box.h"
#include "platform/ui/text_box.h"

namespace lab {

// Form type "P" gives every row the request of the context. For other types the number is read
// from the row itself, in a column that depends on the form type and on how many columns the grid
// has, so it is right only once the layout has been applied.
QString frmWithCutOff::rowRequestNum(int row) const {
    const RequestContext& c = ctx();
    if (c.FormType == QLatin1String("P")) return c.RequestNum;
    return grdEntry->TextMatrix(row, cutoff::requestColumn(c.FormType, grdEntry->Cols()));
}

// Makes one unit per filled row, in grid order, starting at 1 because row 0 holds the headers. A
// row counts as empty only when both of its first two columns are.
std::vector<SaveUnit> frmWithCutOff::saveUnits() {
    std::vector<SaveUnit> units;
    for (int r = 1; r < grdEntry->Rows(); ++r) {
        // The empty row of a request without examinations holds nothing to save.
        if (grdEntry->TextMatrix(r, 0).isEmpty() && grdEntry->TextMatrix(r, 1).isEmpty()) continue;
        const QString request = rowRequestNum(r);
        // Row and request number are captured by value, but the cells are read only when the unit
        // runs, so rows must not move before then.
        units.push_back(SaveUnit{request, [this, r, request](int) { saveRow(r, request); }});
    }
    return units;
}

// The header values come from the request context, except the method, which is read from its text
// box.
void frmWithCutOff::saveRow(int row, const QString& requestNum) {
    const RequestContext& c = ctx();
    const cutoff::CapturedHeader h{c.AccessionNum, c.SampleSubmitted, c.LRATime, c.DateFinished, c.Remarks,
                                   header.txtMethod->Text()};
    const cutoff::Cell cell = [this](int r, int col) { return grdEntry->TextMatrix(r, col); };
    switch (cutoff::saveFormatFor(c.FormType, c.ValueType)) {
    case cutoff::SaveFormat::CutOff:
        executeProcedure(QStringLiteral("Lab_SaveWithCutOff"),
                         cutoff::saveWithCutOffValues(h, requestNum, c.FormType, cell, row));
        break;
    case cutoff::SaveFormat::ShortForm:
        executeProcedure(QStringLiteral("SorvaneDLL_SaveIndividualResultEntries"),
                         cutoff::individualResultValues(h, requestNum, cell, row));
        break;
    // Widal rows also end here, because that table is stored as a whole by Save_Widal and not row
    // by row.
    default: throw vb::Error(vb::err::InvalidProcedureCall, QStringLiteral("Exam not yet formatted."));
    }
}

// One statement for the whole table, in the same all-or-nothing sequence as
// every other save; the header goes as the pickers' texts.
bool frmWithCutOff::Save_Widal() {
    setMousePointer(ui::vbHourglass);
    const cutoff::WidalHeaderTexts texts{header.submitted().text(), header.lra().text(),  header.finished().text(),
                                         header.txtAccNum->Text(),  header.txtMethod->Text(),
                                         header.txtRemarks->Text()};
    // The logbook takes the pickers' date values, while the statement takes their texts.
    const LogbookValues logbook{header.submitted().value(), header.lra().value(), header.txtAccNum->Text(),
                                std::nullopt};
    const QString request = ctx().RequestNum;
    const cutoff::Cell cell = [this](int r, int col) { return grdEntry->TextMatrix(r, col); };
    // Capturing by reference works because the sequence runs the unit before this function
    // returns, while texts, cell and request still exist.
    SaveUnit unit{request, [&](int) {
                      executeProcedure(QStringLiteral("Lab_Save_Widal"),
                                       cutoff::saveWidalValues(request, texts, cell, grdEntry->Rows(),
                                                               grdEntry->Cols()));
                  }};
    SaveSequence sequence(seenSaves(), frameOptions().save);
    const bool ok = sequence.run({unit}, VerifyRequested, logbook, reagents());
    if (ok) setMousePointer(ui::vbDefault);
    return ok;
}

}  // namespace lab
