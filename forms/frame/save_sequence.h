#pragma once
// The save sequence every result form shares: the logbook entry of each
// request, the form's own statements, the verification and the reagent
// booking, all in one transaction of the thread's connection.
//
// A save is all or nothing: any failure rolls the whole save back, shows
// "Data was not saved! Error: [...]" (title "Save_Entries of Result Entry
// Class", critical icon) and gives false; no transaction is left open.
//
// Every unit notes the saving user in its result header (SavedBy).
//
// No save overwrites another one unseen: the transaction first claims the
// next save stamp of every unit's request against what the form saw when it
// filled (SeenSaves, transaction.h); when another save came in meanwhile the
// save is refused in plain words naming who saved and when, and stores nothing.
//
// "Verify & Save" verifies: a request that was not verified before its
// statements (because it was not in the logbook yet) is verified after them,
// in the same transaction.
//
//     lab::SaveSequence save(seenSaves(), rules);
//     bool ok = save.run({{ctx().RequestNum, [&](int saveMode) { runMyStatement(saveMode); }}},
//                        verifyRequested, logbookValues, &reagentPanel);
#include "forms/frame/seen_saves.h"
#include "platform/vb/variant.h"

#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace lab {

// The reagent choice of a form's reagent panel, as the booking reads it.
class ReagentSelection {
public:
    virtual ~ReagentSelection() = default;
    virtual QString comboText() const = 0;          // the text of cboReagent
    virtual QString chosenReagentCode() const = 0;  // ChosenReagentCode
    virtual int rowCount() const = 0;               // grdReagent's rows, the header row included
    virtual QString cellText(int row, int col) const = 0;
};

// The values of a new logbook row besides the request number.
struct LogbookValues {
    vb::DateTime submitted;
    vb::DateTime second;     // the LRA logbook time, on some forms the finished time
    QString sampleNumber;    // as typed
    std::optional<vb::Variant> seventh;  // only forms that send one
};

// Writes the logbook row of a request that has none (SorvaneDLL_SaveToLogbook).
// The SaveMode: 0 when it wrote the row now, 1 when the request was logged before.
int EnsureLogbookEntry(const QString& requestNum, const LogbookValues& values);
// Marks a logged request verified (LAB_Save_VerifyResults); true when it was
// in the logbook, false (nothing done) otherwise.
bool VerifyIfLogged(const QString& requestNum);
// Books the reagent items of the panel on the stock card once per request:
// nothing when the combo box or the examination's reagent is empty, or when
// Lab_CheckReagents finds an earlier booking. True when it booked.
bool PostReagentConsumption(const ReagentSelection& reagents);

// How a failed save says so: "Data was not saved! Error: [...]" titled
// "Save_Entries of Result Entry Class" (critical icon), or, on the few forms
// that say so, "ERROR: " and the description without a title.
// A save that found the database held by another workstation for longer than
// it waits says BusyDatabaseMessage alone, with an exclamation icon; so do a
// save whose commit the database did not confirm (UnconfirmedSaveMessage) and
// a save refused because another one came in since the form filled.
enum class SaveFailureMessage { DataNotSaved, ErrorPrefix };
void ShowSaveFailure(const QString& description, SaveFailureMessage style = SaveFailureMessage::DataNotSaved);
void ShowSaveFailure(const std::exception& e, SaveFailureMessage style = SaveFailureMessage::DataNotSaved);
// An error's own description (a vb::Error's, or the exception's text);
// BusyDatabaseMessage for a busy database, UnconfirmedSaveMessage for a
// commit of unknown outcome.
QString errorDescription(const std::exception& e);
inline const QString BusyDatabaseMessage =
    QStringLiteral("Another workstation is saving to the database. Your entries are kept; press Save again.");
inline const QString UnconfirmedSaveMessage =
    QStringLiteral("The database did not confirm the save; open the request again to see whether it was stored.");

struct SaveUnit {
    QString requestNum;                     // the request this unit saves
    std::function<void(int saveMode)> statements;  // the form's own statements
};

struct SaveRules {
    // With RequestContext.VerifyMode the request is verified before its
    // statements when it is logged already.
    bool verifyBeforeInVerifyMode = true;
    // Forms without a reagent panel book nothing.
    bool reagentBooking = true;
    // Where the reagent booking runs: after every unit (the cut-off form) or
    // once after all of them.
    bool bookAfterEveryUnit = true;
    SaveFailureMessage failureMessage = SaveFailureMessage::DataNotSaved;
};

class SaveSequence {
public:
    // `seen`: what the form saw of its requests' saves (the frame's seenSaves()).
    explicit SaveSequence(SeenSaves& seen, SaveRules rules = {}) : seen_(seen), rules_(rules) {}

    // Runs the units in order in one transaction and commits; on any failure
    // rolls back, shows the failure message and returns false.
    bool run(const std::vector<SaveUnit>& units, bool verifyRequested, const LogbookValues& logbook,
             const ReagentSelection* reagents);

private:
    void runUnits(const std::vector<SaveUnit>& units, bool verifyRequested, const LogbookValues& logbook,
                  const ReagentSelection* reagents);
    SeenSaves& seen_;
    SaveRules rules_;
};

}  // namespace lab
