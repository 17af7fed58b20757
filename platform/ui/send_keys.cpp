/*
 * Turns a SendKeys string into key strokes and plays them from the event loop. Parsing happens at
 * once, so a malformed string throws error 5 to the caller and nothing is queued. The strokes are
 * then sent in order, each under its own guard.
 */
#include "platform/ui/send_keys.h"

#include "platform/ui/boundary.h"
#include "platform/ui/detail/keys.h"
#include "platform/vb/error.h"

#include <QHash>
#include <QTimer>
#include <QCoreApplication>
#include <vector>

namespace ui {

namespace {

std::vector<detail::KeyStroke> parse(const QString& keys) {
    static const QHash<QString, QString> names = {
        {"TAB", "Tab"},       {"ENTER", "Enter"},   {"ESC", "Escape"}, {"ESCAPE", "Escape"},
        {"BACKSPACE", "Backspace"}, {"BS", "Backspace"}, {"BKSP", "Backspace"}, {"DELETE", "Delete"},
        {"DEL", "Delete"},    {"INSERT", "Insert"}, {"INS", "Insert"}, {"HOME", "Home"},
        {"END", "End"},       {"PGUP", "PageUp"},   {"PGDN", "PageDown"}, {"UP", "Up"},
        {"DOWN", "Down"},     {"LEFT", "Left"},     {"RIGHT", "Right"},
    };
    std::vector<detail::KeyStroke> out;
    Qt::KeyboardModifiers mods;
    for (int i = 0; i < keys.size(); ++i) {
        const QChar ch = keys.at(i);
        if (ch == u'+') { mods |= Qt::ShiftModifier; continue; }
        if (ch == u'^') { mods |= Qt::ControlModifier; continue; }
        if (ch == u'%') { mods |= Qt::AltModifier; continue; }
        detail::KeyStroke k;
        if (ch == u'~') {
            detail::keyByName(QStringLiteral("Enter"), k);
        } else if (ch == u'{') {
            // Searching from i + 2 gives the name at least one character, so "{}}" yields the name
            // "}".
            const int close = keys.indexOf(u'}', i + 2);
            if (close < 0) throw vb::Error(5, QStringLiteral("Invalid procedure call or argument"));
            QString name = keys.mid(i + 1, close - i - 1);
            i = close;
            const QString upper = name.toUpper();
            // Names outside the table, such as F1, go to keyByName unchanged.
            if (names.contains(upper)) name = names.value(upper);
            if (!detail::keyByName(name, k)) throw vb::Error(5, QStringLiteral("Invalid procedure call or argument"));
        } else {
            k = detail::strokeForChar(ch);
        }
        // Qt reports Shift+Tab as its own key, Backtab.
        if (mods & Qt::ShiftModifier && k.key == Qt::Key_Tab) k.key = Qt::Key_Backtab;
        k.modifiers |= mods;
        // With Ctrl or Alt the stroke is a command, so it carries no text to be typed.
        if (mods & (Qt::ControlModifier | Qt::AltModifier)) k.text.clear();
        // A prefix covers one key only: "+ab" is Shift with a, then a plain b.
        mods = {};
        out.push_back(k);
    }
    return out;
}

}  // namespace

void SendKeys(const QString& keys) {
    auto strokes = parse(keys);
    // Handled after the current handler returns, as the original queues them.
    QTimer::singleShot(0, QCoreApplication::instance(), [strokes] {
        for (const auto& k : strokes)
            guarded([&k] { detail::sendStroke(k); });
    });
}

}  // namespace ui
