#pragma once
// The original's Screen object and Forms collection: the active form and
// control, and the mouse pointer for the whole application.
#include <vector>

namespace ui {

class Form;
class Control;

class Screen {
public:
    // The form whose window is active (the innermost modal form while one is up); nullptr when none.
    static Form* ActiveForm();
    // The active form's ActiveControl.
    static Control* ActiveControl();
    static int MousePointer();
    static void setMousePointer(int pointer);  // vbHourglass (11) ... vbDefault (0)
};

// The loaded forms, in the order they were loaded.
std::vector<Form*> Forms();

}  // namespace ui
