/*
 * Stores a result save as one unit of work: the logbook row, the form's statements, the note of
 * the saving user, the verification and the reagent booking all run between the opening and the
 * commit of a single SaveTransaction. The run method opens it for every request number at once and
 * hands the units to runUnits, which fixes their order. Steps report failure by throwing, so the
 * first exception skips the rest, and run turns it into a message and false. The SaveMode from the
 * logbook step travels into each unit's statements.
 */
#include "forms/frame/save_sequence.h"

#include "dialogs/dialog_queries.h"
#include "entry/request_context.h"
#include "entry/shared_services.h"
#include "forms/frame/transaction.h"
#include "platform/ado/errors.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/conversions.h"

#include <exception>

namespace lab {

namespace {

bool isLogged(const QString& requestNum) {
    return !runQuery(QStringLiteral("SELECT RequestNum FROM Laboratory..tbLabLogbook WHERE RequestNum = ?"),
                     {requestNum})
                .isEmpty();
}

// A blank reagent cell counts as one; any other text must read as a number.
double quantityOf(const QString& cell) {
    const QString text = vb::Trim(cell);
    // Text that is not a number makes CDbl throw, which during a save undoes the whole save, not
    // just the booking.
    return text.isEmpty() ? 1.0 : vb::CDbl(vb::Variant(text));
}

}  // namespace

// The two fixed messages returned here are recognised by their text in ShowSaveFailure, so both
// places must keep using the same constants.
QString errorDescription(const std::exception& e) {
    if (const auto* v = dynamic_cast<const vb::Error*>(&e)) {
        if (v->number() == ado::err::DatabaseBusy) return BusyDatabaseMessage;
        if (v->number() == ado::err::CommitOutcomeUnknown) return UnconfirmedSaveMessage;
        return v->description();
    }
    return QString::fromLocal8Bit(e.what());
}

int EnsureLogbookEntry(const QString& requestNum, const LogbookValues& values) {
    // An existing row is left as it is: the values passed in are used only for a request logged
    // for the first time.
    if (isLogged(requestNum)) return 1;
    const RequestContext& c = ctx();
    std::vector<vb::Variant> args{requestNum,       c.LogbookSecondValue, c.EmployeeCode,
                                  values.submitted, values.second,        values.sampleNumber};
    // The arguments go by position, so the optional one must stay last; the procedure gets six or
    // seven of them.
    if (values.seventh) args.push_back(*values.seventh);
    executeProcedure(QStringLiteral("Laboratory..SorvaneDLL_SaveToLogbook"), args);
    return 0;
}

bool VerifyIfLogged(const QString& requestNum) {
    if (!isLogged(requestNum)) return false;
    executeProcedure(QStringLiteral("laboratory..LAB_Save_VerifyResults"), {requestNum, ctx().EmployeeCode});
    return true;
}

bool PostReagentConsumption(const ReagentSelection& reagents) {
    const RequestContext& c = ctx();
    if (reagents.comboText().isEmpty() || vb::Trim(c.ReagentCode).isEmpty()) return false;
    // The reference ties the booking to the request: request 1205 books under L1205, and any row
    // that Lab_CheckReagents returns for it ends the call without booking.
    const QString reference = QStringLiteral("L") + c.RequestNum;
    ReserveStockCard();
    if (!runProcedure(QStringLiteral("Lab_CheckReagents"), {c.RefNum, reference}).isEmpty()) return false;
    const QString document = QStringLiteral("M") + reagents.chosenReagentCode();
    const QString today = vb::Format(vb::Variant(vb::DateTime::today()), QStringLiteral("Short Date"));
    bool booked = false;
    // Row 0 is the header, so a row count of 3 means two item rows, 1 and 2.
    for (int r = 1; r < reagents.rowCount(); ++r) {
        const QString item = vb::Trim(reagents.cellText(r, 1));
        const double quantity = quantityOf(reagents.cellText(r, 4));
        const double amount = quantityOf(reagents.cellText(r, 6));
        if (item.isEmpty()) continue;
        AddStockCard(document, reference, item, today, c.RefNum, quantity, 0.0, amount, c.EmployeeCode,
                     QStringLiteral("PRN"), c.EmployeeCode, c.LocationID, c.LocationID, QStringLiteral("OPD"),
                     int16_t(1), vb::Variant(QStringLiteral("CS")), QStringLiteral("CS"), QString(),
                     QStringLiteral("D"), QString(), QString(), QStringLiteral("I"), int16_t(0), int16_t(1),
                     QString(), int16_t(0), QString(), QString(), QString(), int16_t(0), QString(), QString(),
                     QString());
        // Set only once a row with an item has been written, so a grid without items gives false.
        booked = true;
    }
    return booked;
}

namespace {

// Nothing the user did wrong: said in plain words, on its own.
void showPlainWords(const QString& description, SaveFailureMessage style) {
    ui::MsgBox(description, ui::vbExclamation,
               style == SaveFailureMessage::DataNotSaved ? QStringLiteral("Save_Entries of Result Entry Class") : QString());
}

}  // namespace

void ShowSaveFailure(const std::exception& e, SaveFailureMessage style) {
    const auto* v = dynamic_cast<const vb::Error*>(&e);
    // A write conflict is told by its number because its description names the user and time and
    // so differs each time, unlike the two fixed messages the other overload compares.
    if (v && v->number() == ado::err::WriteConflict) {
        showPlainWords(v->description(), style);
        return;
    }
    ShowSaveFailure(errorDescription(e), style);
}

void ShowSaveFailure(const QString& description, SaveFailureMessage style) {
    if (description == BusyDatabaseMessage || description == UnconfirmedSaveMessage) {
        showPlainWords(description, style);
        return;
    }
    if (style == SaveFailureMessage::ErrorPrefix) {
        ui::MsgBox(QStringLiteral("ERROR: ") + description, ui::vbOKOnly);
        return;
    }
    ui::MsgBox(QStringLiteral("Data was not saved! Error: [") + description + QStringLiteral("]"), ui::vbCritical,
               QStringLiteral("Save_Entries of Result Entry Class"));
}

void SaveSequence::runUnits(const std::vector<SaveUnit>& units, bool verifyRequested, const LogbookValues& logbook,
                            const ReagentSelection* reagents) {
    // Read once before the loop, so one save treats its units alike even if a form's statements
    // change the context.
    const bool verifyMode = ctx().VerifyMode;
    const bool book = rules_.reagentBooking && reagents;
    for (const SaveUnit& unit : units) {
        // Verified before only when the request was found in the logbook:
        // one logged by this very save is verified after its statements.
        bool verified = false;
        if (verifyMode && rules_.verifyBeforeInVerifyMode) verified = VerifyIfLogged(unit.requestNum);
        // Must follow the check above: with the row written first, a new request would already be
        // found and be verified before its statements had run.
        const int saveMode = EnsureLogbookEntry(unit.requestNum, logbook);
        if (unit.statements) unit.statements(saveMode);
        executeProcedure(QStringLiteral("Laboratory..Lab_NoteResultSavedBy"), {unit.requestNum, ctx().EmployeeCode});
        // For example, with both flags set, a new request gives false above, gets its logbook row
        // and SaveMode 0, runs its statements and is verified here. One already logged was
        // verified above and is skipped.
        if (verifyRequested && !verified) VerifyIfLogged(unit.requestNum);
        if (book && rules_.bookAfterEveryUnit) PostReagentConsumption(*reagents);
    }
    if (book && !rules_.bookAfterEveryUnit) PostReagentConsumption(*reagents);
}

bool SaveSequence::run(const std::vector<SaveUnit>& units, bool verifyRequested, const LogbookValues& logbook,
                       const ReagentSelection* reagents) {
    QStringList requests;
    for (const SaveUnit& unit : units) requests.append(unit.requestNum);
    try {
        // Declared inside the try block so that it is destroyed before the handler runs; the
        // message box then does not keep a transaction open while it waits for the user.
        SaveTransaction transaction(seen_, requests);
        runUnits(units, verifyRequested, logbook, reagents);
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        // The transaction has been rolled back by now: nothing of the save stays.
        ShowSaveFailure(e, rules_.failureMessage);
        return false;
    }
}

}  // namespace lab
