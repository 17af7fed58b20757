/*
 * Translates keyboard input in both directions between Qt's key values and numeric key codes,
 * shift masks and character codes. For an incoming event, vbKeyCode names the physical key,
 * vbShift the modifiers held and vbKeyAscii the character, and the three are independent of each
 * other. For outgoing input, strokeForChar and keyByName build a KeyStroke from a character or a
 * key name, and sendStroke delivers it to the widget that would receive a user's typing. The
 * punctuation tables assume a US layout, so strokes built here map back to matching codes.
 */
#include "platform/ui/detail/keys.h"

#include "platform/vb/error.h"

#include <QApplication>
#include <QHash>
#include <QTest>
#include <QWidget>

namespace ui::detail {

namespace {

// US keyboard: the unshifted key of a shifted symbol, and the key codes of punctuation.
int16_t punctuationCode(int key) {
    // Qt reports the symbol typed, not the key cap, so both symbols of a key must give one code:
    // Shift+1 arrives as Key_Exclam and gives 49, the code of "1". A result of 0 means the key has
    // no entry.
    switch (key) {
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

}  // namespace

// The tests run from specific to general, and 0 means no code is known. Letters and main-row
// digits pass through because Qt gives them their ASCII values, so A is 65 with or without Shift.
int16_t vbKeyCode(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return int16_t(k);
    // Keypad digits have a range of their own: 5 on the main row gives 53, on the keypad 96 + 5 =
    // 101.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return int16_t(keypad ? 96 + (k - Qt::Key_0) : k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return int16_t(112 + (k - Qt::Key_F1));
    // Must come before punctuationCode, which knows only the main-row keys: keypad "-" is 109 here
    // but would be 189 there. Keypad keys not listed, such as Enter and the arrows, go on to the
    // shared table below.
    if (keypad) {
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    // Qt turns Shift+Tab into Key_Backtab, so both share code 9 and the direction shows only in
    // vbShift.
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: break;
    }
    if (int16_t p = punctuationCode(k)) return p;
    return 0;
}

// The result is a sum of bits: Ctrl+Shift gives 2 + 1 = 3. Other modifiers, such as the keypad
// flag, are ignored.
int16_t vbShift(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// Returns 0 when the key produces no character. Keys with a fixed answer are settled by key value
// first, so the text Qt attaches to them does not matter; Tab and Delete count as no character.
int16_t vbKeyAscii(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    // Tested before Ctrl, so Ctrl+Alt+letter gives 0 and not a control character.
    if (e.modifiers() & Qt::AltModifier) return 0;
    // Worked out from the key, not the event's text: Ctrl+A gives 1, Ctrl+C gives 3, Ctrl+Z gives
    // 26.
    if ((e.modifiers() & Qt::ControlModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
        return int16_t(e.key() - Qt::Key_A + 1);
    const QString t = e.text();
    if (t.isEmpty()) return 0;
    // Just the first UTF-16 unit counts, and it is not converted to a code page: the euro sign
    // gives 8364.
    const char16_t c = t.at(0).unicode();
    if (c == 0x7F) return 0;
    return int16_t(c);
}

// Reverses vbKeyCode to the unshifted key. The way back is not exact: keypad code 101 gives plain
// Key_5 with no keypad mark, and 13 gives Key_Return, not Key_Enter. Codes without an entry give
// Key_unknown.
Qt::Key qtKeyFor(int16_t code) {
    if (code >= 65 && code <= 90) return Qt::Key(code);
    if (code >= 48 && code <= 57) return Qt::Key(code);
    if (code >= 96 && code <= 105) return Qt::Key(Qt::Key_0 + (code - 96));
    if (code >= 112 && code <= 135) return Qt::Key(Qt::Key_F1 + (code - 112));
    switch (code) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 16: return Qt::Key_Shift;
    case 17: return Qt::Key_Control;
    case 18: return Qt::Key_Alt;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 33: return Qt::Key_PageUp;
    case 34: return Qt::Key_PageDown;
    case 35: return Qt::Key_End;
    case 36: return Qt::Key_Home;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    case 45: return Qt::Key_Insert;
    case 46: return Qt::Key_Delete;
    case 186: return Qt::Key_Semicolon;
    case 187: return Qt::Key_Equal;
    case 188: return Qt::Key_Comma;
    case 189: return Qt::Key_Minus;
    case 190: return Qt::Key_Period;
    case 191: return Qt::Key_Slash;
    case 192: return Qt::Key_QuoteLeft;
    case 219: return Qt::Key_BracketLeft;
    case 220: return Qt::Key_Backslash;
    case 221: return Qt::Key_BracketRight;
    case 222: return Qt::Key_Apostrophe;
    default: return Qt::Key_unknown;
    }
}

// Builds the stroke a US keyboard would send for one character; the text holds the character
// itself and the modifiers say whether Shift is needed.
KeyStroke strokeForChar(QChar c) {
    KeyStroke k;
    k.text = QString(c);
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') {
        k.key = Qt::Key(Qt::Key_A + (u - 'a'));
    } else if (u >= 'A' && u <= 'Z') {
        k.key = Qt::Key(u);
        k.modifiers = Qt::ShiftModifier;
    } else if (u == '\r' || u == '\n') {
        k.key = Qt::Key_Return;
        // Both line ends become the Return key, whose text is a carriage return, so "\n" arrives
        // as 13.
        k.text = QStringLiteral("\r");
    } else if (u == '\t') {
        k.key = Qt::Key_Tab;
    } else if (u == '\b') {
        k.key = Qt::Key_Backspace;
    } else if (u < 0x7F) {
        // Qt's values for printable ASCII symbols equal their character codes. Shift is added for
        // symbols on the upper half of a key, so "!" is later read as code 49 with shift 1.
        k.key = Qt::Key(u);
        if (QStringLiteral("~!@#$%^&*()_+{}|:\"<>?").contains(c)) k.modifiers = Qt::ShiftModifier;
    } else {
        // Characters beyond ASCII have no key here but can still be typed, since the text carries
        // them.
        k.key = Qt::Key_unknown;
    }
    return k;
}

// Parses names such as "ctrl+shift+f5" without regard to case. On an unknown key or modifier it
// returns false and leaves out untouched. For named and function keys the modifiers are added to
// those already in out, so pass a fresh KeyStroke.
bool keyByName(const QString& name, KeyStroke& out) {
    static const QHash<QString, std::pair<Qt::Key, QString>> named = {
        {"enter", {Qt::Key_Return, "\r"}},     {"return", {Qt::Key_Return, "\r"}},
        {"tab", {Qt::Key_Tab, "\t"}},          {"escape", {Qt::Key_Escape, "\x1b"}},
        {"esc", {Qt::Key_Escape, "\x1b"}},     {"backspace", {Qt::Key_Backspace, "\b"}},
        {"bs", {Qt::Key_Backspace, "\b"}},     {"delete", {Qt::Key_Delete, ""}},
        {"del", {Qt::Key_Delete, ""}},         {"insert", {Qt::Key_Insert, ""}},
        {"space", {Qt::Key_Space, " "}},       {"up", {Qt::Key_Up, ""}},
        {"down", {Qt::Key_Down, ""}},          {"left", {Qt::Key_Left, ""}},
        {"right", {Qt::Key_Right, ""}},        {"home", {Qt::Key_Home, ""}},
        {"end", {Qt::Key_End, ""}},            {"pageup", {Qt::Key_PageUp, ""}},
        {"pgup", {Qt::Key_PageUp, ""}},        {"pagedown", {Qt::Key_PageDown, ""}},
        {"pgdn", {Qt::Key_PageDown, ""}},
    };
    QString rest = name.trimmed();
    Qt::KeyboardModifiers mods;
    for (;;) {
        // Searching from position 1 lets "+" itself be the key: "ctrl++" splits into "ctrl" and
        // "+", and the loop then ends. Spaces around an inner "+" are not trimmed, so "ctrl + a"
        // is refused.
        const int plus = rest.indexOf(u'+', 1);
        if (plus < 0) break;
        const QString m = rest.left(plus).toLower();
        if (m == u"shift") mods |= Qt::ShiftModifier;
        else if (m == u"ctrl" || m == u"control") mods |= Qt::ControlModifier;
        else if (m == u"alt") mods |= Qt::AltModifier;
        else return false;
        rest = rest.mid(plus + 1);
    }
    const QString key = rest.toLower();
    if (auto it = named.constFind(key); it != named.constEnd()) {
        out.key = it->first;
        out.text = it->second;
    } else if (key.size() >= 2 && key.size() <= 3 && key.startsWith(u'f') && key.mid(1).toInt() >= 1 &&
               key.mid(1).toInt() <= 12) {
        // "f10" gives Key_F1 + 9. toInt yields 0 for non-digits, so "fx" fails the range test,
        // while a lone "f" is too short and is taken as a letter.
        out.key = Qt::Key(Qt::Key_F1 + key.mid(1).toInt() - 1);
        out.text.clear();
    } else if (rest.size() == 1) {
        KeyStroke c = strokeForChar(rest.at(0));
        if (mods & (Qt::AltModifier | Qt::ControlModifier)) {
            c.key = Qt::Key(rest.at(0).toUpper().unicode());
            // Ctrl+letter carries its control character; Alt+letter the letter, as a keyboard sends it.
            if (mods & Qt::ControlModifier)
                c.text = c.key >= Qt::Key_A && c.key <= Qt::Key_Z ? QString(QChar(char16_t(c.key - Qt::Key_A + 1)))
                                                                   : QString();
            else
                c.text = QString((mods & Qt::ShiftModifier) ? rest.at(0).toUpper() : rest.at(0).toLower());
            // Drops the Shift that strokeForChar derives from a capital, so "ctrl+A" means the
            // same as "ctrl+a"; Shift counts here only when it is named.
            c.modifiers = {};
        }
        out = c;
    } else {
        return false;
    }
    // Qt widgets expect Key_Backtab for Shift+Tab, so a plain Key_Tab would not match what a
    // keyboard sends.
    if (out.key == Qt::Key_Tab && (mods & Qt::ShiftModifier)) out.key = Qt::Key_Backtab;
    out.modifiers |= mods;
    return true;
}

void sendStroke(const KeyStroke& k) {
    // An open popup (a combo box's list) takes the keys, as it does a user's.
    QWidget* target = QApplication::activePopupWidget();
    // Keys go to the popup's focused child if it has one, then the popup, the focus widget and
    // last the active window.
    if (target && target->focusWidget()) target = target->focusWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) throw vb::Error(vb::err::InvalidProcedureCall, QStringLiteral("No window has the keyboard focus"));
    // Click sends a press and a release, and their handlers run before this returns.
    QTest::sendKeyEvent(QTest::Click, target, k.key, k.text, k.modifiers);
}

}  // namespace ui::detail
