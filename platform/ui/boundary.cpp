/*
 * Runs event handlers so that an exception ends in a message box instead of travelling on into the
 * event loop. guarded returns true when the action finished and false when it threw.
 */
#include "platform/ui/boundary.h"

#include "platform/ui/detail/registry.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/error.h"

#include <QDebug>

namespace ui {

QString errorMessage(const std::exception& e) {
    if (const auto* v = dynamic_cast<const vb::Error*>(&e))
        return QStringLiteral("Run-time error '%1':\n\n%2").arg(v->number()).arg(v->description());
    return QStringLiteral("Run-time error:\n\n%1").arg(QString::fromUtf8(e.what()));
}

void showError(const std::exception& e) {
    const QString text = errorMessage(e);
    // Logged before the box opens, so the error is on record even if the box fails; line breaks
    // become spaces to keep it on one line.
    qWarning().noquote() << "error in an event handler:" << QString(text).replace(u'\n', u' ');
    try {
        MsgBox(text, vbCritical, appTitle());
    } catch (...) {
        // The box itself failed: the warning above is all we can do.
    }
}

bool guarded(const std::function<void()>& action) {
    detail::HandlerScope scope;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        showError(e);
    } catch (...) {
        showError(std::runtime_error("Unknown error"));
    }
    return false;
}

}  // namespace ui
