#pragma once
// What the two passes over a layout text leave for the screen steps: the
// counts of tags and labels, the label texts of sections 1 to 3, and the
// column and tab titles the header pass gives (applied by the screen steps).
#include "platform/vb/error.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace lab::my_format {

inline constexpr int LastSection = 100;     // sections 0 to 100 are counted
inline constexpr int LastLabelIndex = 100;  // labels 0 to 100 are kept per section
inline constexpr int ColumnTitleCount = 3;  // lblTitle(0 to 2)
inline constexpr int TabTotal = 5;          // tabResult has tabs 0 to 4

struct LayoutState {
    QString LayoutText;

    // Header pass.
    int16_t FrameTextCount = 0;
    int16_t FrameTextLongCount = 0;
    int16_t FrameComboCount = 0;  // counted; no screen uses it
    int16_t TabCount = 0;
    std::array<std::optional<QString>, ColumnTitleCount> ColumnTitles;
    std::array<std::optional<QString>, TabTotal> TabTitles;

    // Section pass.
    int16_t ItemCount = 0;
    int16_t NewLineCount = 0;
    int16_t NormalValueCount = 0;
    std::array<int16_t, LastSection + 1> SectionItemCount{};
    std::array<int16_t, LastSection + 1> SectionNewLineCount{};
    std::array<int16_t, LastSection + 1> SectionNormalValueCount{};
    std::array<QString, LastLabelIndex + 1> Section1Labels;
    std::array<QString, LastLabelIndex + 1> Section2Labels;
    std::array<QString, LastLabelIndex + 1> Section3Labels;
};

// A layout text the screen cannot be built from. The number is the one the
// language would have raised (9 subscript out of range, 6 overflow); the
// description says what in the text is wrong.
class LayoutError : public vb::Error {
public:
    LayoutError(int number, const QString& description) : vb::Error(number, description) {}
};

}  // namespace lab::my_format
