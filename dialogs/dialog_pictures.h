#pragma once
// The pictures of the dialogs' buttons, drawn rather than shipped as files.
#include <QPixmap>

namespace lab {

// A green disc with a white tick, `size` pixels square (the finish buttons).
QPixmap finishPicture(int size);
// Two heads side by side (the remarks dialog's decoration).
QPixmap usersPicture(int size);

}  // namespace lab
