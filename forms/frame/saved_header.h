#pragma once
// The one reader of a reopened result's header. A form names what differs
// (its saved row, which picker pairs show which saved date-time and to what
// precision, where its method shows); the reader gives each field the saved
// value, so that an untouched re-save stores what was saved.
//
// Where a value comes from, in order: the form's saved row (its columns
// AccessionNum, samplesubmitted, lratime, DateFinished, ResultDate, Method,
// where the row has them and they hold a value), then the request's saved
// result header (Lab_FormMaker_GetResult), then the logbook row (forms that
// keep no result header log the sample number, the submitted time and their
// second date-time there), then the fallback: the clock given, or (without
// one) what the pair shows already. A result without a saved header shows
// the request's method.
//
//     const QueryRows saved = runProcedure("LABORATORY..lab_getresulthcodes", {ctx().RequestNum});
//     header.showSavedResult(&saved, everyPair({SavedTime::Lra, SavedTime::Finished}),  // these to the minute
//                            GetServerDate(), header.txtMethod);
//     // The stool form keeps its finished time in the LRA column:
//     header.showSavedResult(&saved, {{SavedTime::Lra, PickerTime::Seconds, SavedTime::Finished}}, ...);
#include "dialogs/dialog_queries.h"
#include "platform/vb/datetime.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

namespace lab {

struct RequestContext;

// The saved date-times of a result header.
enum class SavedTime { Submitted, Lra, Finished, Reported };

// A time picker's text: "HH:mm:ss AM/PM", or to the minute "HH:mm AM/PM".
enum class PickerTime { Seconds, Minutes };

// One picker pair of a reopened header: the saved date-time it shows, to
// what precision, and in which of the header's pairs (by default its own).
struct SavedPair {
    SavedTime value;
    PickerTime precision = PickerTime::Seconds;
    std::optional<SavedTime> shownIn = std::nullopt;
};

// Every pair of the header in its own place; those named to the minute, the others to the second.
std::vector<SavedPair> everyPair(std::initializer_list<SavedTime> toTheMinute = {});

// True when the RequestContext holds a saved result header (LoadFormMakerResult found one).
bool hasSavedResultHeader(const RequestContext& c);

// The saved values of one reopened result, read as described above.
class SavedHeader {
public:
    // `row`: the form's saved row (row 0), or nullptr for the saved header
    // alone. Reads the saved header of ctx().RequestNum.
    explicit SavedHeader(const QueryRows* row = nullptr);

    // The saved date-time, or nothing when neither the row nor the header holds one.
    std::optional<vb::DateTime> time(SavedTime which) const;
    QString sampleNumber() const;
    // The saved method (the row's Method column, else the saved header's);
    // the request's where the result has no saved header.
    QString method() const;
    QString remarks() const;

private:
    const QueryRows& logbook() const;  // read on first use
    const QueryRows* row_;
    QueryRows header_;
    mutable std::optional<QueryRows> logbook_;
};

}  // namespace lab
