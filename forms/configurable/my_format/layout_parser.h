#pragma once
// The layout language: items separated by "|", sections by "^", titles
// inside a title item by "/". Line breaks carry no meaning.
//
//     <FRAME-TEXT>|<TAB>|<TITLE>/Examination/Result/Normal Values|<TABTITLE>/Results|
//     ^|Hemoglobin|<NL>|<NC>|Hematocrit|<NL>|<NC>|
//
// The header pass counts the frame and tab tags and takes the titles; the
// section pass counts rows ("<NL>"), normal-value cells ("<NC>") and labels
// per section. A text without "|" leaves the state as it is. Both throw
// LayoutError for a text beyond the screen's limits and leave the state
// partly filled then (the caller discards it).
#include "forms/configurable/my_format/layout_state.h"

namespace lab::my_format {

void Parse_LayoutHeader(const QString& layoutText, LayoutState& state);
void Parse_LayoutSections(const QString& layoutText, LayoutState& state);

// Both passes on a fresh state.
LayoutState parseLayout(const QString& layoutText);

}  // namespace lab::my_format
