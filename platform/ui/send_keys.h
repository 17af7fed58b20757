#pragma once
// SendKeys: keys queued to whatever has the focus, handled after the current
// event handler returns, as the original's SendKeys "{TAB}". The keys take
// the path of real keys (KeyPreview, KeyDown, KeyPress, Validate).
//
//     ui::SendKeys("{TAB}");
//     ui::SendKeys("+{TAB}");  // Shift+Tab
//     ui::SendKeys("abc{ENTER}");
//
// Names: {TAB} {ENTER} ~ {ESC} {BACKSPACE} {BS} {DELETE} {DEL} {INSERT} {HOME}
// {END} {PGUP} {PGDN} {UP} {DOWN} {LEFT} {RIGHT} {F1}..{F12}; prefixes + Shift,
// ^ Ctrl, % Alt.
#include <QString>

namespace ui {

void SendKeys(const QString& keys);

}  // namespace ui
