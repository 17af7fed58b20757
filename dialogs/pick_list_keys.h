#pragma once
// The keys and clicks of a search list (the technologist and doctor lists):
// Down from the search box goes to the rows, where Enter picks, and a
// double-click on a listed row picks it (one on the headers picks nobody).
#include <functional>

namespace ui {
class FlexGrid;
class TextBox;
}  // namespace ui

namespace lab {

void wirePickList(ui::TextBox& search, ui::FlexGrid& list, std::function<void()> pick);

}  // namespace lab
