#pragma once
// A pick list that overlays the bacteriology form: a panel with a title,
// a close icon, a search box over a grid of a build table (column 0
// hidden, column 1 the description, its cells in alternating colours), a
// "Select" button and, for the culture list, an "Add" button.
#include <QString>

namespace ui {
class CommandButton;
class FlexGrid;
class Form;
class Image;
class PictureBox;
class TextBox;
}  // namespace ui

namespace lab {
struct QueryRows;
}

namespace lab::bacteriology {

// The names and captions of one list's controls.
struct PickListNames {
    const char* panel;
    const char* titleLabel;
    const char* title;
    const char* closeIcon;
    const char* promptLabel;
    const char* searchBox;
    const char* grid;
    const char* selectButton;
    const char* addButton;  // nullptr: the list has none
};

class PickListPanel {
public:
    void build(ui::Form& form, const PickListNames& names, int left, int top);

    // The table's rows below the header row, column 0 hidden, column 1 in
    // alternating colours.
    void fill(const QueryRows& rows);
    // Shown at (left, top), row 1 current, the search box emptied and focused.
    void show(int left, int top);
    void hide();
    bool visible() const;
    // The search of the search box's text: the first row whose description
    // begins with it (case aside) becomes the current row, at the top.
    // Returns the trimmed text; an empty one disables "Add".
    QString search();
    // Column 1 (the description) of the current row; "" without data rows.
    QString currentDescription() const;

    ui::PictureBox* panel = nullptr;
    ui::TextBox* searchBox = nullptr;
    ui::FlexGrid* grid = nullptr;
    ui::CommandButton* cmdSelect = nullptr;
    ui::CommandButton* cmdAdd = nullptr;
    ui::Image* closeIcon = nullptr;
};

}  // namespace lab::bacteriology
