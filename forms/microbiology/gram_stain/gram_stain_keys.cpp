/*
 * Maps the key codes 112 to 117 onto six fixed result texts by table position, so code 114 gives
 * index 2, "+".
 */
#include "forms/microbiology/gram_stain/gram_stain_keys.h"

namespace lab::gram_stain {

std::optional<QString> functionKeyText(int16_t keyCode) {
    static const char* const texts[] = {"No Micro-organisms seen", "No Gram-Negative Diplococci seen", "+", "++",
                                        "+++", "++++"};
    constexpr int16_t kF1 = 112;
    // Rejects keys outside the table before the subtraction below is used as an index.
    if (keyCode < kF1 || keyCode > kF1 + 5) return std::nullopt;
    return QString::fromLatin1(texts[keyCode - kF1]);
}

}  // namespace lab::gram_stain
