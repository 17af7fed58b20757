/*
 * Turns a list of chosen states into digit text and back: encoding takes its length from the list,
 * while decoding takes it from the caller's width.
 */
#include "forms/pathology/pap_smear_digits/pap_smear_digits.h"

namespace lab {

QString EncodePapDigits(const std::vector<bool>& chosen) {
    QString digits;
    digits.reserve(qsizetype(chosen.size()));
    for (bool on : chosen) digits += on ? u'1' : u'0';
    return digits;
}

std::vector<bool> DecodePapDigits(const QString& stored, int width) {
    std::vector<bool> chosen(std::size_t(width > 0 ? width : 0), false);
    for (qsizetype i = 0; i < qsizetype(chosen.size()) && i < stored.size(); ++i)
        chosen[std::size_t(i)] = stored[i] == u'1';
    return chosen;
}

}  // namespace lab
