#pragma once
// The layout area of the layout-text form and the steps that build a screen
// on it from a LayoutState: the designed controls (member 0 of every row
// array), the tabs, the row members loaded at run time and their placing.
//
//     designLayoutArea(form);                 // in the form's constructor
//     checkScreenLimits(state);               // LayoutError before anything changes
//     Apply_Titles(form, state); Setup_Tabs(form, state);
//     Load_Controls(form, state); Arrange_Frames(form, state);
#include "forms/configurable/my_format/layout_state.h"

namespace ui {
class Form;
class Frame;
class TabControl;
}  // namespace ui

namespace lab::my_format {

// Design values (twips).
inline constexpr int RowTop = 510;        // top of the first result row
inline constexpr int RowGap = 20;         // between one row's box and the next row
inline constexpr int LongRowStep = 1250;  // between two long-text rows
inline constexpr int LongColumnShift = 5000;
inline constexpr int LastRowTop = 32767;  // tops are 16-bit
inline constexpr int LastLongTopBeforeGrowth = LastRowTop - LongRowStep;

struct LayoutArea {
    ui::Frame* fmeMain = nullptr;
    ui::TabControl* tabResult = nullptr;
    ui::Frame* fmResultLong = nullptr;
    ui::Frame* fmeResultTextbox = nullptr;
    ui::Frame* fmeResultTextBoxT2 = nullptr;
};

// Makes the designed controls of the layout area on the form.
LayoutArea designLayoutArea(ui::Form& form);

// The screen kinds a layout chooses.
enum class ScreenKind { None, LabelledRows, LongText };
ScreenKind screenKind(const LayoutState& state);

// A layout whose rows would be placed beyond the last top a control can take.
void checkScreenLimits(const LayoutState& state);

// The header pass's titles: the column titles of the first text tab and the tab captions.
void Apply_Titles(ui::Form& form, const LayoutState& state);
void Setup_Tabs(ui::Form& form, const LayoutState& state);
void Load_Controls(ui::Form& form, const LayoutState& state);
void Arrange_Frames(ui::Form& form, const LayoutState& state);

}  // namespace lab::my_format
