#pragma once
// The canned texts the function keys put into a Gram stain result box.
#include <QString>
#include <cstdint>
#include <optional>

namespace lab::gram_stain {

// The text F1 to F6 (key codes 112 to 117) put in place of a box's text;
// no value for any other key.
std::optional<QString> functionKeyText(int16_t keyCode);

}  // namespace lab::gram_stain
