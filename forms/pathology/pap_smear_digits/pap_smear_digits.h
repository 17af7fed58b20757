#pragma once
// The digit strings of the digit-string Pap smear report: one "0"/"1" digit
// per choice control, in the controls' array-index order, at the column's
// fixed width. Widget-free, so the layout is tested on its own.
#include <QString>

#include <array>
#include <vector>

namespace lab {

struct PapDigitColumn {
    const char* name;  // the saved column
    int width;         // its digits
};

inline constexpr PapDigitColumn kPapBenign{"Benign", 9};
inline constexpr PapDigitColumn kPapInflammation{"Inflammation", 5};
inline constexpr PapDigitColumn kPapOrganism{"Organism", 6};
inline constexpr PapDigitColumn kPapCategory{"Category", 3};
inline constexpr PapDigitColumn kPapSquamous{"Squamous", 4};
inline constexpr PapDigitColumn kPapGlandular{"Glandular", 4};
// In the order the save sends them and the fill reads them.
inline constexpr std::array<PapDigitColumn, 6> kPapDigitColumns{kPapBenign,   kPapInflammation, kPapOrganism,
                                                                kPapCategory, kPapSquamous,     kPapGlandular};

// One digit per state: "1" chosen, "0" not.
QString EncodePapDigits(const std::vector<bool>& chosen);
// `width` states: a digit "1" is chosen; "0", any other character and a
// position past the end of the text are not; characters past `width` are ignored.
std::vector<bool> DecodePapDigits(const QString& stored, int width);

}  // namespace lab
