#pragma once
// Date-time <-> text in the forms' US-style formats, locale-independent.
#include "platform/vb/datetime.h"

#include <QString>

namespace vb::detail {

// "mm/dd/yyyy" or "m/d/yy" with an optional time, ISO "yyyy-mm-dd[ T]hh:mm[:ss]",
// "d-mmm-yyyy", "mmm d, yyyy", or a time alone ("1:05 PM", "13:05:00").
bool parseDateText(const QString& text, DateTime& out);

// The general form: "M/d/yyyy h:mm:ss AM", the date alone at midnight, the
// time alone on the zero date.
QString generalDate(DateTime d);

// A date pattern of Format: yyyy yy y, m mm mmm mmmm (minutes after an hour or
// before seconds), d dd ddd dddd, h hh (any case), n nn, s ss, q, AM/PM am/pm
// A/P AMPM (12-hour clock), "quoted" and \escaped literals.
QString formatDatePattern(DateTime d, const QString& pattern);

// True when a pattern holds date or time placeholders.
bool isDatePattern(const QString& pattern);

}  // namespace vb::detail
