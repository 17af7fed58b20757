#pragma once
// The original's key codes for Qt keys, and key events for names.
#include <QKeyEvent>
#include <QString>
#include <cstdint>

namespace ui::detail {

int16_t vbKeyCode(const QKeyEvent& e);
int16_t vbShift(Qt::KeyboardModifiers m);
// The character code KeyPress gets for the key (0: none).
int16_t vbKeyAscii(const QKeyEvent& e);
// A Qt key for a key code (for a KeyDown handler that changed KeyCode).
Qt::Key qtKeyFor(int16_t keyCode);

struct KeyStroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
// "Enter", "Shift+Tab", "F4", "Alt+S", "a" ...; false when the name is unknown.
bool keyByName(const QString& name, KeyStroke& out);
// A key press and release sent to the focused widget through the application, as a real key.
void sendStroke(const KeyStroke& k);
// The typed character as a stroke.
KeyStroke strokeForChar(QChar c);

}  // namespace ui::detail
