/*
 * Finds the saved values of a reopened result by asking several sources in turn and taking the
 * first that has one. A SavedHeader reads the result header when constructed and the logbook at
 * most once, when first needed. Both reads use the request number in ctx() at that moment, so the
 * request must not change while the reader is in use.
 */
#include "forms/frame/saved_header.h"

#include "entry/request_context.h"
#include "forms/frame/header_datetime.h"

#include <algorithm>

namespace lab {

namespace {

const char* columnOf(SavedTime which) {
    switch (which) {
    case SavedTime::Submitted: return "samplesubmitted";
    case SavedTime::Lra: return "lratime";
    case SavedTime::Finished: return "DateFinished";
    case SavedTime::Reported: return "ResultDate";
    }
    return "";
}

}  // namespace

std::vector<SavedPair> everyPair(std::initializer_list<SavedTime> toTheMinute) {
    std::vector<SavedPair> pairs;
    for (SavedTime which : {SavedTime::Submitted, SavedTime::Lra, SavedTime::Finished, SavedTime::Reported}) {
        const bool minutes = std::find(toTheMinute.begin(), toTheMinute.end(), which) != toTheMinute.end();
        pairs.push_back({which, minutes ? PickerTime::Minutes : PickerTime::Seconds});
    }
    return pairs;
}

bool hasSavedResultHeader(const RequestContext& c) {
    return !c.SampleSubmitted.isZero() || !c.LRATime.isZero() || !c.DateFinished.isZero() ||
           !c.AccessionNum.isEmpty();
}

// The row is kept as a pointer, so the caller's QueryRows must outlive this object. A result set
// without rows is treated like nullptr.
SavedHeader::SavedHeader(const QueryRows* row)
    : row_(row && !row->isEmpty() ? row : nullptr),
      header_(runProcedure(QStringLiteral("Lab_FormMaker_GetResult"), {ctx().RequestNum})) {}

const QueryRows& SavedHeader::logbook() const {
    // An empty result is kept too, so a request without a logbook row is not queried again. The
    // aliases match the names columnOf gives.
    if (!logbook_)
        logbook_ = runQuery(QStringLiteral("SELECT AccessionNum, SampleSubmitted AS samplesubmitted, LRATime AS lratime "
                                           "FROM Laboratory..tbLabLogbook WHERE RequestNum = ?"),
                            {ctx().RequestNum});
    return *logbook_;
}

std::optional<vb::DateTime> SavedHeader::time(SavedTime which) const {
    const QString name = QString::fromLatin1(columnOf(which));
    const auto from = [&name](const QueryRows* source) -> std::optional<vb::DateTime> {
        if (!source || source->isEmpty() || !source->fields.contains(name, Qt::CaseInsensitive)) return std::nullopt;
        const vb::DateTime v = HeaderDateTime::savedOr(source->value(0, name), vb::DateTime());
        // A zero date counts as not saved, so the search goes on to the next source.
        if (v.isZero()) return std::nullopt;
        return v;
    };
    for (const QueryRows* source : {row_, &header_})
        if (const auto v = from(source)) return v;
    // The logbook query selects no finished or reported time, so for those two the search ends
    // here.
    if (which != SavedTime::Submitted && which != SavedTime::Lra) return std::nullopt;
    return from(&logbook());
}

QString SavedHeader::sampleNumber() const {
    const QString name = QStringLiteral("AccessionNum");
    const auto from = [&name](const QueryRows* source) {
        if (!source || source->isEmpty() || !source->fields.contains(name, Qt::CaseInsensitive)) return QString();
        return source->text(0, name);
    };
    for (const QueryRows* source : {row_, &header_, &logbook()})
        if (const QString saved = from(source); !saved.isEmpty()) return saved;
    return QString();
}

QString SavedHeader::method() const {
    const QString name = QStringLiteral("Method");
    // The column's presence decides here, not its content: an empty saved method is returned as it
    // is, whereas sampleNumber moves on from an empty text.
    for (const QueryRows* source : {row_, &header_}) {
        if (source && !source->isEmpty() && source->fields.contains(name, Qt::CaseInsensitive))
            return source->text(0, name);
    }
    return ctx().Method;
}

QString SavedHeader::remarks() const {
    return header_.isEmpty() ? QString() : header_.text(0, QStringLiteral("Remarks"));
}

}  // namespace lab
