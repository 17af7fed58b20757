#pragma once
// The one-line result summary the sperm count form stores beside its result:
// "Caption=text; " for every finding that is not blank, then the remarks.
#include <QString>
#include <QStringList>

namespace lab {

// captions and texts pair up by index; a text of blanks only is left out,
// any other is given as typed.
QString spermCountSummary(const QStringList& captions, const QStringList& texts, const QString& remarks);

}  // namespace lab
