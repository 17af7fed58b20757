/*
 * Joins captions and texts into one line, using nothing but its arguments.
 */
#include "forms/clinical_microscopy/sperm_count/sperm_count_summary.h"

#include "platform/vb/conversions.h"

#include <algorithm>

namespace lab {

QString spermCountSummary(const QStringList& captions, const QStringList& texts, const QString& remarks) {
    QString summary;
    // The shorter list sets the count, so an entry without a partner is dropped.
    const qsizetype n = std::min(captions.size(), texts.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (vb::Trim(texts[i]).isEmpty()) continue;
        summary += captions[i] + QLatin1Char('=') + texts[i] + QStringLiteral("; ");
    }
    // The remarks part is added even when empty.
    return summary + QStringLiteral("Remarks: ") + remarks + QStringLiteral("; ");
}

}  // namespace lab
