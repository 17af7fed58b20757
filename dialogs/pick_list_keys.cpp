/*
 * Connects the keyboard and mouse of a search box and its grid to one shared pick action.
 */
#include "dialogs/pick_list_keys.h"

#include "platform/controls/flex_grid.h"
#include "platform/ui/constants.h"
#include "platform/ui/text_box.h"

namespace lab {

void wirePickList(ui::TextBox& search, ui::FlexGrid& list, std::function<void()> pick) {
    search.KeyDown = [&list](int16_t& KeyCode, int16_t&) {
        if (KeyCode == ui::vbKeyDown && list.canFocus()) {
            KeyCode = 0;
            list.SetFocus();
        }
    };
    list.DblClick = [&list, pick] {
        // MouseRow is the row under the pointer, so a double-click on a header cannot pick the
        // current row.
        if (list.MouseRow() >= list.FixedRows()) pick();
    };
    list.KeyDown = [pick](int16_t& KeyCode, int16_t&) {
        if (KeyCode == ui::vbKeyReturn) {
            KeyCode = 0;
            pick();
        }
    };
}

}  // namespace lab
