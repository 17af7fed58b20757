#pragma once
// How the tuberculosis form keeps its check-box groups and drug options in
// one text each.
#include <QString>
#include <vector>

namespace lab::tb {

// The indexes of the ticked boxes of a group, one digit each, ascending,
// without separators ("" when none is ticked).
QString indexString(const std::vector<bool>& ticked);

// The boxes of a group of `count` that a stored index string ticks.
// Characters that name no box of the group are passed over.
std::vector<bool> tickedBoxes(const QString& indexes, int count);

// A drug's stored code: "0" resistant, "1" sensitive.
QString drugCode(bool resistant);

// The option a stored drug code selects: 1 ("Sensitive") for "1", else 0 ("Resistant").
int drugOption(const QString& code);

// The report mode: "1" for a saved result without a specimen (only the
// preliminary report), "2" with one, "" when nothing is saved.
QString reportMode(bool saved, const QString& specimen);

}  // namespace lab::tb
