#pragma once
// The public controls placed on forms beside the standard ones (platform/ui):
// flex grid, date and time picker, spin button, progress bar, tab control,
// rich text box, forms check box, flat picture button. They are ui::Controls:
// a form adds them with add<ui::FlexGrid>(name, left, top, width, height)
// and reaches them by name like any other control.
#include "platform/controls/date_picker.h"
#include "platform/controls/flat_button.h"
#include "platform/controls/flex_grid.h"
#include "platform/controls/forms_check_box.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/up_down.h"
